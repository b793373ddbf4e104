// The small panels no window makes yet: the invisible-watermark notice, the conflicting-meeting
// form, the content share panel, the content tool menu and the watching banner.
#include "ConlictMeetingDialog.h"
#include "ContentShareWidget.h"
#include "ContentToolMenu.h"
#include "ContentToolMenuDelegate.h"
#include "ContentToolMenuItem.h"
#include "ContentToolWidget.h"
#include "DarkWatermarkToast.h"
#include "NoticeTestSupport.h"
#include "ZeApplicationObserver.h"
#include "ZeTestMain.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace NoticeTestSupport;

namespace {

// A delegate with a table of sections; it records what the menu reports.
class TableDelegate : public ContentToolMenuDelegate
{
public:
    struct Section
    {
        QString title;
        QStringList items;
        bool separator;
    };
    QList<Section> sections;
    bool firstDimmed = false;
    QList<QPair<int, int>> selected;

    int numberOfSections() override { return sections.size(); }
    QString titleForSection(int section) override { return sections.value(section).title; }
    int numberOfItemsInSection(int section) override { return sections.value(section).items.size(); }
    QString titleForItem(int section, int index) override { return sections.value(section).items.value(index); }
    int separatorForSection(int section) override { return sections.value(section).separator ? section : -1; }
    void didSelectItem(int section, int index) override { selected << qMakePair(section, index); }
    bool isFirstSectionTitleDimmed() override { return firstDimmed; }
};

TableDelegate viewDelegate()
{
    TableDelegate delegate;
    delegate.sections = {
        {QStringLiteral("视图"), {QStringLiteral("适应窗口"), QStringLiteral("原始大小")}, true},
        {QStringLiteral("标注"), {QStringLiteral("开启"), QStringLiteral("关闭"), QStringLiteral("清除")}, false}};
    return delegate;
}

QList<ContentToolMenuItem *> rows(const ContentToolMenu &menu)
{
    return menu.findChildren<ContentToolMenuItem *>();
}

QList<bool> marks(const ContentToolMenu &menu, int section)
{
    QList<bool> checked;
    for (ContentToolMenuItem *item : menu.sectionItems(section))
        checked << item->isChecked();
    return checked;
}

} // namespace

class tst_NoticePanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void watermarkToastHidesAfterThreeSecondsFromConstruction();
    void watermarkToastTakesNoClicks();
    void conflictDialogReportsWithoutClosing();
    void sharePanelOnlyFollowsItsOwner();
    void menuBuildsFromItsDelegate();
    void menuWithoutSectionsOrDelegateBuildsNothing();
    void secondDelegateReplacesTheRows();
    void menuClicksMarkOneItemPerSection();
    void menuSetCheckedKeepsOtherMarks();
    void menuPointerColour();
    void bannerWidth_data();
    void bannerWidth();
    void bannerInEnglishHasNoPrefix();
    void bannerButtonAndPlainName();
    void shots();
};

void tst_NoticePanels::initTestCase()
{
    QVERIFY(registerMeetingKit());
}

void tst_NoticePanels::watermarkToastHidesAfterThreeSecondsFromConstruction()
{
    QWidget window;
    window.resize(600, 300);
    DarkWatermarkToast lasting(&window, false);
    QVERIFY(!lasting.hideTimer());

    auto *toast = new DarkWatermarkToast(&window, true);
    QTimer *timer = toast->hideTimer();
    QVERIFY(timer && timer->isActive() && timer->isSingleShot());
    QCOMPARE(timer->interval(), 3000);
    // Shown later than built: the timer already runs from construction and showing does not restart it.
    const int runningId = timer->timerId();
    window.show();
    toast->show();
    lasting.show();
    QCOMPARE(timer->timerId(), runningId);
    fireTimers(timer);
    QVERIFY(!toast->isVisible());
    QVERIFY(lasting.isVisible());
    QCOMPARE(toast->findChild<QLabel *>(QStringLiteral("content"))->text(),
             QStringLiteral("本次会议已开启隐形水印，请勿截屏和翻拍会议画面"));
    QCOMPARE(toast->findChild<QLabel *>(QStringLiteral("content"))->font().pixelSize(), 11);
    toast->setContentTextSize(13);
    QCOMPARE(toast->findChild<QLabel *>(QStringLiteral("content"))->font().pixelSize(), 13);
}

void tst_NoticePanels::watermarkToastTakesNoClicks()
{
    QWidget window;
    window.resize(600, 300);
    auto *toast = new DarkWatermarkToast(&window, false);
    window.show();
    toast->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!toast->isEnabled());
    const QPoint before = toast->pos();
    QTest::mousePress(toast, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTest::mouseMove(toast, QPoint(80, 40));
    QTest::mouseRelease(toast, Qt::LeftButton, Qt::NoModifier, QPoint(80, 40));
    // Although built drag-movable, a disabled notice does not move.
    QCOMPARE(toast->pos(), before);
}

void tst_NoticePanels::conflictDialogReportsWithoutClosing()
{
    ConlictMeetingDialog dialog;
    dialog.setContentInfo(QStringLiteral("9001 2345"), QStringLiteral("周会"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lb_number"))->text(), QStringLiteral("会议号：9001 2345"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lb_meetingTitle"))->text(), QStringLiteral("会议主题：周会"));
    QSignalSpy answers(&dialog, &ConlictMeetingDialog::sigBtnClicked);
    QSignalSpy closes(&dialog, &ConlictMeetingDialog::sigCloseBtnClicked);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("bt_confirm")), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("bt_cancel")), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("bt_close")), Qt::LeftButton);
    QCOMPARE(answers.count(), 2);
    QCOMPARE(answers.at(0).at(0).toInt(), 0);
    QCOMPARE(answers.at(1).at(0).toInt(), 1);
    QCOMPARE(closes.count(), 1);
    QVERIFY(dialog.isVisible());
}

void tst_NoticePanels::sharePanelOnlyFollowsItsOwner()
{
    QWidget window;
    window.resize(400, 300);
    int presses = 0;
    auto *panel = new ContentShareWidget([&presses] { ++presses; }, &window);
    auto *button = panel->findChild<QPushButton *>(QStringLiteral("share_buttton"));
    auto *status = panel->findChild<QLabel *>(QStringLiteral("status_label"));
    QCOMPARE(button->text(), QString());
    panel->hide();
    window.show();

    panel->setShareStatus(false);
    QVERIFY(panel->isVisible());
    QCOMPARE(button->text(), QStringLiteral("开始共享"));
    QVERIFY(status->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(presses, 1);
    QCOMPARE(button->text(), QStringLiteral("开始共享"));

    // The lock of the strip's panel does not exist here.
    panel->setLocked(true);
    panel->setShareStatus(true);
    QCOMPARE(button->text(), QStringLiteral("结束共享"));
    QVERIFY(button->styleSheet().contains(QLatin1String("#FF6666")));
    QVERIFY(!status->isVisible());

    // The backdrop follows the panel's size.
    panel->resize(500, 320);
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("backgroundLabel"))->size(), QSize(500, 320));
}

void tst_NoticePanels::menuBuildsFromItsDelegate()
{
    ContentToolMenu menu;
    TableDelegate delegate = viewDelegate();
    delegate.firstDimmed = true;
    menu.setDelegate(&delegate);
    const QList<ContentToolMenuItem *> built = rows(menu);
    QCOMPARE(built.size(), 7);
    QStringList titles;
    for (ContentToolMenuItem *row : built)
        titles << row->titleLabel()->text();
    QCOMPARE(titles, (QStringList{"视图", "适应窗口", "原始大小", "标注", "开启", "关闭", "清除"}));
    QVERIFY(built.at(0)->isSectionTitle());
    QVERIFY(built.at(0)->titleLabel()->styleSheet().contains(QLatin1String("0.4")));
    QVERIFY(built.at(3)->titleLabel()->styleSheet().contains(QLatin1String("0.8")));
    QCOMPARE(menu.sectionItems(1).size(), 3);
    QCOMPARE(menu.sectionItems(1).at(2)->index(), 2);
    // Only the first section asks for a separator.
    const QList<QWidget *> separators = menu.findChildren<QWidget *>(QStringLiteral("separator"));
    QCOMPARE(separators.size(), 1);
    QCOMPARE(separators.at(0)->size(), QSize(140 - 24, 1));
    // A check item's title leaves room for its mark.
    QCOMPARE(built.at(1)->titleLabel()->x(), 16);
    QCOMPARE(built.at(0)->titleLabel()->x(), 0);
    QVERIFY(!marks(menu, 0).contains(true));
}

void tst_NoticePanels::menuWithoutSectionsOrDelegateBuildsNothing()
{
    ContentToolMenu menu;
    menu.setDelegate(nullptr);
    TableDelegate empty;
    menu.setDelegate(&empty);
    QVERIFY(rows(menu).isEmpty());
    menu.setChecked(0, 0);
    menu.setChecked(-1, 3);
}

void tst_NoticePanels::secondDelegateReplacesTheRows()
{
    ContentToolMenu menu;
    TableDelegate first = viewDelegate();
    menu.setDelegate(&first);
    TableDelegate second;
    second.sections = {{QStringLiteral("画质"), {QStringLiteral("高清")}, true}};
    menu.setDelegate(&second);
    QTRY_COMPARE(rows(menu).size(), 2);
    QCOMPARE(menu.sectionItems(1).size(), 0);
    QTRY_COMPARE(menu.findChildren<QWidget *>(QStringLiteral("separator")).size(), 1);
    QTest::mousePress(menu.sectionItems(0).at(0), Qt::LeftButton);
    QCOMPARE(second.selected, (QList<QPair<int, int>>{{0, 0}}));
    QVERIFY(first.selected.isEmpty());
}

void tst_NoticePanels::menuClicksMarkOneItemPerSection()
{
    ContentToolMenu menu;
    TableDelegate delegate = viewDelegate();
    menu.setDelegate(&delegate);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTest::mousePress(menu.sectionItems(0).at(0), Qt::LeftButton);
    QTest::mousePress(menu.sectionItems(1).at(2), Qt::LeftButton);
    QTest::mousePress(menu.sectionItems(0).at(1), Qt::LeftButton);
    QCOMPARE(marks(menu, 0), (QList<bool>{false, true}));
    QCOMPARE(marks(menu, 1), (QList<bool>{false, false, true}));
    // A section title reports index 0, like the first item, and changes no mark.
    QTest::mousePress(rows(menu).at(3), Qt::LeftButton);
    QCOMPARE(marks(menu, 1), (QList<bool>{false, false, true}));
    QCOMPARE(delegate.selected, (QList<QPair<int, int>>{{0, 0}, {1, 2}, {0, 1}, {1, 0}}));
}

void tst_NoticePanels::menuSetCheckedKeepsOtherMarks()
{
    ContentToolMenu menu;
    TableDelegate delegate = viewDelegate();
    menu.setDelegate(&delegate);
    menu.setChecked(1, 0);
    menu.setChecked(1, 2);
    QCOMPARE(marks(menu, 1), (QList<bool>{true, false, true}));
    menu.setChecked(1, 3);
    menu.setChecked(5, 0);
    QCOMPARE(marks(menu, 1), (QList<bool>{true, false, true}));
    QCOMPARE(marks(menu, 0), (QList<bool>{false, false}));
    QVERIFY(delegate.selected.isEmpty());
}

void tst_NoticePanels::menuPointerColour()
{
    QWidget window;
    window.setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    window.resize(200, 240);
    auto *menu = new ContentToolMenu(&window);
    menu->move(10, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = menu->grab().toImage();
    const QColor container(36, 41, 54);
    auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
    };
    // The tip rises above the container's top edge (y 5) at its left part, and only there.
    const qreal ratio = image.devicePixelRatio();
    auto at = [&](int x, int y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };
    QVERIFY2(near(at(22, 3), container), qPrintable(at(22, 3).name()));
    QVERIFY(near(at(22, 4), container));
    QVERIFY(!near(at(60, 3), container));
    QVERIFY(!near(at(10, 3), container));
}

void tst_NoticePanels::bannerWidth_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("short") << QStringLiteral("张三");
    QTest::newRow("middle") << QStringLiteral("一位名字较长的参会者张三");
    QTest::newRow("long") << QStringLiteral("一位名字非常非常非常非常非常非常非常非常非常非常非常长的参会者");
    QTest::newRow("markup") << QStringLiteral("<b>Bo</b>");
}

void tst_NoticePanels::bannerWidth()
{
    QFETCH(QString, name);
    ContentToolWidget banner;
    const QFontMetrics metrics(ContentToolWidget::bannerFont());
    const QString prefix = QStringLiteral("您正在观看");
    const QString suffix = QStringLiteral("的共享");
    const int natural = ZeTools::horizontalAdvance(metrics, prefix + name + suffix) + 92;

    const int width = banner.setContentOwerName(name);
    auto *title = banner.findChild<QLabel *>(QStringLiteral("title_label"));
    QCOMPARE(banner.width(), width);
    QCOMPARE(title->width(), width - 44);
    QVERIFY(width >= 256 && width <= 356);
    if (natural < 256) {
        QCOMPARE(width, 256);
        QCOMPARE(title->text(), prefix + name + suffix);
    } else if (natural <= 356) {
        QCOMPARE(width, natural);
        QCOMPARE(title->text(), prefix + name + suffix);
    } else {
        // Cut at the name's end, no ellipsis, until the text is narrower than 265.
        const QString shown = title->text();
        QVERIFY(shown.startsWith(prefix) && shown.endsWith(suffix));
        const QString kept = shown.mid(prefix.size(), shown.size() - prefix.size() - suffix.size());
        QVERIFY(name.startsWith(kept) && kept.size() < name.size());
        QVERIFY(ZeTools::horizontalAdvance(metrics, shown) < 265);
        QVERIFY(ZeTools::horizontalAdvance(metrics, prefix + name.left(kept.size() + 1) + suffix) >= 265);
        QCOMPARE(width, ZeTools::horizontalAdvance(metrics, shown) + 92);
    }
}

void tst_NoticePanels::bannerInEnglishHasNoPrefix()
{
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    ContentToolWidget banner;
    banner.setContentOwerName(QStringLiteral("Bo"));
    const QString text = banner.findChild<QLabel *>(QStringLiteral("title_label"))->text();
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
    QCOMPARE(text, QStringLiteral("Bo is sharing contents"));
}

void tst_NoticePanels::bannerButtonAndPlainName()
{
    ContentToolWidget banner;
    QSignalSpy clicked(&banner, &ContentToolWidget::sigtoolButtonClicked);
    banner.setContentOwerName(QStringLiteral("<i>x</i>"));
    QCOMPARE(banner.findChild<QLabel *>(QStringLiteral("title_label"))->textFormat(), Qt::PlainText);
    banner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&banner));
    QTest::mouseClick(banner.findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void tst_NoticePanels::shots()
{
    QWidget window;
    window.resize(640, 420);
    window.setStyleSheet(QStringLiteral("#shotWindow{background: #1C2331;}"));
    window.setObjectName(QStringLiteral("shotWindow"));
    auto *toast = new DarkWatermarkToast(&window, false);
    toast->move(150, 10);
    auto *banner = new ContentToolWidget(&window);
    banner->setContentOwerName(QStringLiteral("张三"));
    banner->move(150, 60);
    auto *menu = new ContentToolMenu(&window);
    TableDelegate delegate = viewDelegate();
    menu->setDelegate(&delegate);
    menu->setChecked(0, 0);
    menu->setChecked(1, 1);
    menu->move(20, 100);
    auto *share = new ContentShareWidget([] {}, &window);
    share->setGeometry(200, 110, 400, 300);
    share->setShareStatus(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!ZeWidgetShot::save(&window, QStringLiteral("NoticePanels")).isEmpty());

    ConlictMeetingDialog dialog;
    dialog.setContentInfo(QStringLiteral("9001 2345"), QStringLiteral("项目周会"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!ZeWidgetShot::save(&dialog, QStringLiteral("ConlictMeetingDialog")).isEmpty());
}

ZE_TEST_MAIN(tst_NoticePanels)
#include "tst_NoticePanels.moc"
