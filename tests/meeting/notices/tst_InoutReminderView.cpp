#include "InoutReminderView.h"
#include "NoticeTestSupport.h"
#include "ZeApplicationObserver.h"
#include "ZeTestMain.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <memory>

using namespace NoticeTestSupport;

namespace {

const QString kJoined = QStringLiteral(" 加入了会议");
const QString kLeft = QStringLiteral(" 离开了会议");

QLabel *line(const InoutReminderView &view, int row)
{
    return view.findChild<QLabel *>(QStringLiteral("lb_%1").arg(row));
}

QWidget *row(const InoutReminderView &view, int index)
{
    return view.findChild<QWidget *>(QStringLiteral("widget_%1").arg(index));
}

QWidget *listInoutReminderView(const InoutReminderView &view)
{
    return view.findChild<QWidget *>(QStringLiteral("widget_inout"));
}

QPushButton *toggle(const InoutReminderView &view)
{
    return view.findChild<QPushButton *>(QStringLiteral("bt_showHide"));
}

// What a label shows to the eye: its rich text reduced to plain text.
QString shown(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

int visibleRows(const InoutReminderView &view)
{
    int count = 0;
    for (int i = 1; i <= 4; ++i)
        count += row(view, i)->isVisible() ? 1 : 0;
    return count;
}

// Records the mouse events its widget receives.
class MouseRecorder : public QObject
{
public:
    struct Seen
    {
        QEvent::Type type;
        QPoint pos;
        Qt::MouseButton button;
    };
    QList<Seen> seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            seen << Seen{event->type(), mouse->pos(), mouse->button()};
        }
        return QObject::eventFilter(watched, event);
    }
};

// The meeting video behind the reminders.
struct Host
{
    QWidget video;
    InoutReminderView *view;
    Host()
        : view(new InoutReminderView(&video))
    {
        video.resize(600, 400);
        // The meeting video behind; only the host itself is dark, not its children.
        video.setObjectName(QStringLiteral("video"));
        video.setStyleSheet(QStringLiteral("#video{background: #1C2331;}"));
        view->setGeometry(0, 200, 320, 156);
        video.show();
        view->show();
    }
};

} // namespace

// The join and leave reminders: the kind texts, at most four lines, folding, long and marked-up
// names, the hide that forgets, and double clicks passed on to the video.
class tst_InoutReminderView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void kindText_data();
    void kindText();
    void fifthReminderDropsTheOldest();
    void reminderWhileFolded();
    void remindersReuseTheButtonPicture_data();
    void remindersReuseTheButtonPicture();
    void longNameIsCutButActionIsWhole();
    void markupInANameIsShownAsTyped();
    void hideForgetsTheLines();
    void showRestartsTheHideTimer();
    void doubleClickReachesTheVideo();
    void shot_data();
    void shot();
};

void tst_InoutReminderView::initTestCase()
{
    QVERIFY(registerMeetingKit());
}

void tst_InoutReminderView::kindText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("action");
    QTest::newRow("out") << QStringLiteral("out") << kLeft;
    QTest::newRow("in") << QStringLiteral("in") << kJoined;
    QTest::newRow("Out, other case") << QStringLiteral("Out") << kJoined;
    QTest::newRow("OUT") << QStringLiteral("OUT") << kJoined;
    QTest::newRow("empty") << QString() << kJoined;
    QTest::newRow("phrase") << QStringLiteral("离开") << kJoined;
}

void tst_InoutReminderView::kindText()
{
    QFETCH(QString, kind);
    QFETCH(QString, action);
    Host host;
    host.view->loadInoutData(QStringLiteral("张三"), kind);
    QCOMPARE(shown(line(*host.view, 1)), QStringLiteral("张三") + action);
    QVERIFY(line(*host.view, 1)->text().contains(QLatin1String("color:#92BFFF")));
}

void tst_InoutReminderView::fifthReminderDropsTheOldest()
{
    Host host;
    const QStringList names{"一号", "二号", "三号", "四号", "五号"};
    for (int i = 0; i < names.size(); ++i)
        host.view->loadInoutData(names.at(i), i % 2 ? QStringLiteral("out") : QStringLiteral("in"));
    QCOMPARE(host.view->entries().size(), 4);
    QCOMPARE(shown(line(*host.view, 1)), QStringLiteral("二号") + kLeft);
    QCOMPARE(shown(line(*host.view, 2)), QStringLiteral("三号") + kJoined);
    QCOMPARE(shown(line(*host.view, 3)), QStringLiteral("四号") + kLeft);
    QCOMPARE(shown(line(*host.view, 4)), QStringLiteral("五号") + kJoined);
    QCOMPARE(visibleRows(*host.view), 4);
    // Each label keeps the width of the line it now shows.
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(line(*host.view, i)->width(), host.view->entries().at(i - 1).width);
}

void tst_InoutReminderView::reminderWhileFolded()
{
    Host host;
    QSignalSpy toggled(host.view, &InoutReminderView::sigShowHideAction);
    host.view->loadInoutData(QStringLiteral("张三"), QStringLiteral("in"));
    QVERIFY(listInoutReminderView(*host.view)->isVisible());
    QCOMPARE(toggle(*host.view)->text(), QStringLiteral("隐藏"));
    QCOMPARE(toggle(*host.view)->size(), QSize(66, 32));

    QTest::mouseClick(toggle(*host.view), Qt::LeftButton);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), false);
    QVERIFY(!listInoutReminderView(*host.view)->isVisible());
    QCOMPARE(toggle(*host.view)->text(), QString());
    QCOMPARE(toggle(*host.view)->size(), QSize(26, 32));

    host.view->loadInoutData(QStringLiteral("李四"), QStringLiteral("out"));
    QCOMPARE(host.view->entries().size(), 2);
    QVERIFY(!listInoutReminderView(*host.view)->isVisible());
    QVERIFY(host.view->hideTimer()->isActive());

    QTest::mouseClick(toggle(*host.view), Qt::LeftButton);
    QCOMPARE(toggled.at(1).at(0).toBool(), true);
    QVERIFY(listInoutReminderView(*host.view)->isVisible());
    QCOMPARE(visibleRows(*host.view), 2);
    QCOMPARE(shown(line(*host.view, 2)), QStringLiteral("李四") + kLeft);
}

void tst_InoutReminderView::remindersReuseTheButtonPicture_data()
{
    QTest::addColumn<bool>("folded");
    QTest::newRow("open") << false;
    QTest::newRow("folded") << true;
}

// Each reminder sets the fold button's icon again. The picture painted must stay the one made
// first: a picture read anew for every join or leave leaves one more scaled copy in the program's
// pixmap cache each time, and a long meeting with people coming and going fills that cache to its
// limit with copies of one arrow.
void tst_InoutReminderView::remindersReuseTheButtonPicture()
{
    QFETCH(bool, folded);
    Host host;
    host.view->loadInoutData(QStringLiteral("张三"), QStringLiteral("in"));
    if (folded)
        QTest::mouseClick(toggle(*host.view), Qt::LeftButton);
    QPushButton *button = toggle(*host.view);
    const qint64 painted = button->icon().pixmap(QSize(22, 22)).cacheKey();
    for (int i = 0; i < 6; ++i) {
        host.view->loadInoutData(QStringLiteral("参会者%1").arg(i),
                                 i % 2 ? QStringLiteral("out") : QStringLiteral("in"));
        QCOMPARE(listInoutReminderView(*host.view)->isVisible(), !folded);
        QCOMPARE(button->icon().pixmap(QSize(22, 22)).cacheKey(), painted);
    }
}

void tst_InoutReminderView::longNameIsCutButActionIsWhole()
{
    Host host;
    const QString name = QStringLiteral("一位名字非常非常非常非常非常非常非常非常非常长的参会者");
    host.view->loadInoutData(name, QStringLiteral("in"));
    QLabel *label = line(*host.view, 1);
    const QFontMetrics metrics = label->fontMetrics();
    const int padding = metrics.lineSpacing() + 10;
    const int rowWidth = row(*host.view, 1)->width();
    const QString elided =
        metrics.elidedText(name, Qt::ElideRight, rowWidth - ZeTools::horizontalAdvance(metrics, kJoined) - padding);
    QVERIFY(elided.endsWith(QChar(0x2026)));
    QCOMPARE(shown(label), elided + kJoined);
    QCOMPARE(label->width(), padding + ZeTools::horizontalAdvance(metrics, elided + kJoined));
    QVERIFY(label->width() <= rowWidth);

    // A short name is not touched.
    const InoutReminder shortLine = host.view->inoutReminder(rowWidth, metrics, QStringLiteral("王五"), kLeft);
    QVERIFY(shortLine.text.contains(QStringLiteral(">王五</font> 离开了会议")));
}

void tst_InoutReminderView::markupInANameIsShownAsTyped()
{
    Host host;
    const QString name = QStringLiteral("<b>Bo</b> & <img src=x>");
    host.view->loadInoutData(name, QStringLiteral("in"));
    QLabel *label = line(*host.view, 1);
    QCOMPARE(shown(label), name + kJoined);
    QVERIFY(!label->text().contains(QLatin1String("<b>")));
    // The width is that of the text as typed, not of its escaped form.
    const QFontMetrics metrics = label->fontMetrics();
    QCOMPARE(label->width(), metrics.lineSpacing() + 10 + ZeTools::horizontalAdvance(metrics, name + kJoined));
}

void tst_InoutReminderView::hideForgetsTheLines()
{
    Host host;
    host.view->loadInoutData(QStringLiteral("张三"), QStringLiteral("in"));
    host.view->loadInoutData(QStringLiteral("李四"), QStringLiteral("in"));
    QTimer *timer = host.view->hideTimer();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10000);

    fireTimers(timer);
    QVERIFY(!host.view->isVisible());
    QVERIFY(host.view->entries().isEmpty());
    QVERIFY(!timer->isActive());

    // The next reminder starts a list of one line.
    host.view->show();
    host.view->loadInoutData(QStringLiteral("王五"), QStringLiteral("out"));
    QCOMPARE(host.view->entries().size(), 1);
    QCOMPARE(visibleRows(*host.view), 1);
    QCOMPARE(shown(line(*host.view, 1)), QStringLiteral("王五") + kLeft);
}

void tst_InoutReminderView::showRestartsTheHideTimer()
{
    Host host;
    host.view->hide();
    host.view->reset();
    QVERIFY(!host.view->hideTimer()->isActive());
    host.view->show();
    QVERIFY(host.view->hideTimer()->isActive());
    QVERIFY(host.view->entries().isEmpty());
}

void tst_InoutReminderView::doubleClickReachesTheVideo()
{
    Host host;
    MouseRecorder recorder;
    host.video.installEventFilter(&recorder);
    host.view->loadInoutData(QStringLiteral("张三"), QStringLiteral("in"));
    QVERIFY(QTest::qWaitForWindowExposed(&host.video));
    const QPoint at(40, 60);
    QTest::mouseDClick(host.view, Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(recorder.seen.size(), 1);
    QCOMPARE(recorder.seen.at(0).pos, host.view->mapToParent(at));
    QCOMPARE(recorder.seen.at(0).button, Qt::LeftButton);
    // The view takes mouse events again afterwards.
    QVERIFY(!host.view->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void tst_InoutReminderView::shot_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
    QTest::newRow("English") << QStringLiteral("en_US");
}

void tst_InoutReminderView::shot()
{
    QFETCH(QString, language);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const QString suffix = language == QLatin1String("zh_CN") ? QString() : QLatin1Char('-') + language;
    Host host;
    host.view->loadInoutData(QStringLiteral("张三"), QStringLiteral("in"));
    host.view->loadInoutData(QStringLiteral("Alexander Maximilian Fitzgerald-Worthington"), QStringLiteral("out"));
    host.view->loadInoutData(QStringLiteral("<b>李四</b>"), QStringLiteral("in"));
    QVERIFY(QTest::qWaitForWindowExposed(&host.video));
    const bool openSaved =
        !ZeWidgetShot::save(&host.video, QStringLiteral("InoutReminderView-open") + suffix).isEmpty();
    host.view->showHideAction();
    const bool foldedSaved =
        !ZeWidgetShot::save(&host.video, QStringLiteral("InoutReminderView-folded") + suffix).isEmpty();
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
    QVERIFY(openSaved);
    QVERIFY(foldedSaved);
}

ZE_TEST_MAIN(tst_InoutReminderView)
#include "tst_InoutReminderView.moc"
