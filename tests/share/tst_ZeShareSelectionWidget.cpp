#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "XRootGrabber.h"
#include "ZeApplication.h"
#include "ZeApplicationObserver.h"
#include "ZeDialog.h"
#include "ZeDialogButton.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeShareSelectionCell.h"
#include "ZeShareSelectionWidget.h"
#include "ZeShareSelectionWidgetDataSource.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeTestModal.h"
#include "ZeTextFit.h"
#include "ZeWidgetShot.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The window that opens the picker, as the picker sees it: region and whiteboard entries, the
// stored option bits and whether a choice replaces someone else's share.
class FakePickerSource : public ZeShareSelectionWidgetDataSource
{
public:
    ~FakePickerSource() = default;
    QVector<ShareSource> shareItemsMonitorDataSource() override { return {}; }
    QVector<ShareSource> shareItemsMediaDataSource() override
    {
        QVector<ShareSource> list;
        if (region)
            list.append(ShareSource(ShareSourceType_Region));
        if (whiteboard)
            list.append(ShareSource(ShareSourceType_Whiteboard));
        return list;
    }
    QVector<ShareSource> shareItemsAppDataSource() override { return {}; }
    int shareItemsDefaultOptions() override { return options; }
    bool isShareConflicted(ShareSource source) override
    {
        asked.append(source.type);
        return conflicted;
    }

    bool region = true;
    bool whiteboard = true;
    int options = 0;
    bool conflicted = false;
    QList<ShareSourceType> asked;
};

QByteArray windowsJson(int count)
{
    QByteArray json("[");
    for (int i = 0; i < count; ++i) {
        if (i)
            json += ',';
        json += QByteArray(R"({"id":)") + QByteArray::number(100 + i) + R"(,"title":"Window )" + QByteArray::number(i)
                + R"(","handle":)" + QByteArray::number(9000 + i) + "}";
    }
    return json + "]";
}

QString primaryName()
{
    return QGuiApplication::primaryScreen()->name();
}

int visibleTiles(ZeShareSelectionWidget *picker)
{
    int visible = 0;
    for (int k = 0; k < ZeShareSelectionWidget::kTilesPerPage; ++k)
        visible += picker->tile(k) && picker->tile(k)->isVisible() ? 1 : 0;
    return visible;
}

// Answers the next question with the button of that sign (0 the first button, 1 the second).
void answerNextDialog(QObject *context, std::function<ZeDialog *()> dialog, int sign, std::shared_ptr<bool> answered,
                      const QString &shot = QString())
{
    ZeTestModal::whenVisible(
        context, [dialog] { return dialog(); },
        [sign, answered, shot](QWidget *widget) {
            if (!shot.isEmpty())
                ZeWidgetShot::save(widget, shot);
            *answered = true;
            for (ZeDialogButton *button : widget->findChildren<ZeDialogButton *>()) {
                if (button->sign() == sign) {
                    button->click();
                    return;
                }
            }
        });
}

void clickShare(ZeShareSelectionWidget *picker)
{
    // The slot itself: the question's modal loop may delete the picker before it returns.
    QMetaObject::invokeMethod(picker, "on_shareButton_clicked", Qt::DirectConnection);
}

} // namespace

// The share picker under Xvfb against the stand-in engine's monitors and windows: source order and
// paging, the screens' titles, the option boxes, the speaker and conflict questions and the window
// list fetched on the pool.
class tst_ZeShareSelectionWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowListNamesIt();
    void initTestCase();
    void init();
    void cleanup();
    void sourcesAndPages_data();
    void sourcesAndPages();
    void screenTitles_data();
    void screenTitles();
    void contentDisabledLeavesScreensAndWindowsOut();
    void optionBoxesReportTheWholeSet();
    void questionsInEachLanguage_data();
    void questionsInEachLanguage();
    void speakerQuestionForOneChannel_data();
    void speakerQuestionForOneChannel();
    void conflictQuestionAndItsRecheck();
    void rebuildDuringAFetchShowsTheWindowsAtTheNextDrawing();
    void eachWindowIsReadOncePerRefresh();
    void destructionDuringAFetch();
    void destructionDuringAQuestion();

private:
    std::unique_ptr<ZeShareSelectionWidget> _make();

    StandinTestClient _standin;
    FakePickerSource _source;
};

void tst_ZeShareSelectionWidget::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(configs), 0);
}

void tst_ZeShareSelectionWidget::init()
{
    _source = FakePickerSource();
    QVERIFY(_standin.setMonitors("[]"));
    QVERIFY(_standin.setAppWindows(windowsJson(3).constData()));
    ZeShareSelectionWidget::setPlaybackChannelSource({});
    ZeShareSelectionWidget::setAppListSource({});
}

void tst_ZeShareSelectionWidget::cleanup()
{
    ZeShareSelectionWidget::setPlaybackChannelSource({});
    ZeShareSelectionWidget::setAppListSource({});
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<ZeShareSelectionWidget> tst_ZeShareSelectionWidget::_make()
{
    auto picker = std::make_unique<ZeShareSelectionWidget>(nullptr, &_source, QPoint(400, 300), false);
    picker->show();
    return picker;
}

void tst_ZeShareSelectionWidget::sourcesAndPages_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<QList<int>>("tilesPerPage");
    // One screen, the region and the whiteboard come before the windows.
    QTest::newRow("12 sources, one page") << 9 << QList<int>{12};
    QTest::newRow("13 sources, a second page") << 10 << QList<int>{12, 1};
    QTest::newRow("25 sources, three pages") << 22 << QList<int>{12, 12, 1};
}

void tst_ZeShareSelectionWidget::sourcesAndPages()
{
    QFETCH(int, windows);
    QFETCH(QList<int>, tilesPerPage);
    QVERIFY(_standin.setAppWindows(windowsJson(windows).constData()));
    auto picker = _make();
    QVERIFY(QTest::qWaitForWindowExposed(picker.get()));
    QCOMPARE(picker->size(), QSize(916, 656));

    const QVector<ShareSource> &sources = picker->sources();
    QCOMPARE(sources.size(), windows + 3);
    QCOMPARE(int(sources.at(0).type), int(ShareSourceType_Screen));
    QCOMPARE(int(sources.at(1).type), int(ShareSourceType_Region));
    QCOMPARE(int(sources.at(2).type), int(ShareSourceType_Whiteboard));
    QCOMPARE(sources.at(3).name, QStringLiteral("Window 0"));
    QCOMPARE(sources.last().handle, quint64(9000 + windows - 1));
    // The first source starts selected.
    QCOMPARE(int(picker->selectedSource().type), int(ShareSourceType_Screen));
    QVERIFY(picker->tile(0)->isSelected());

    auto *next = picker->findChild<QPushButton *>(QStringLiteral("nextBtn"));
    auto *previous = picker->findChild<QPushButton *>(QStringLiteral("previousBtn"));
    for (int page = 0; page < tilesPerPage.size(); ++page) {
        QCOMPARE(picker->currentPage(), page);
        QCOMPARE(visibleTiles(picker.get()), tilesPerPage.at(page));
        QCOMPARE(previous->isVisible(), page > 0);
        QCOMPARE(next->isVisible(), page + 1 < tilesPerPage.size());
        if (page == 0 && windows == 9)
            ZeWidgetShot::save(picker.get(), QStringLiteral("share_picker_page0"));
        if (page == 1 && windows == 22) {
            picker->tile(3)->select();
            ZeWidgetShot::save(picker.get(), QStringLiteral("share_picker_page1"));
        }
        if (next->isVisible())
            QTest::mouseClick(next, Qt::LeftButton);
    }
    if (tilesPerPage.size() > 1) {
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(picker->currentPage(), tilesPerPage.size() - 2);
    }
}

void tst_ZeShareSelectionWidget::screenTitles_data()
{
    QTest::addColumn<QStringList>("monitors");
    QTest::addColumn<QStringList>("titles");
    const QString primary = QStringLiteral("<primary>");
    QTest::newRow("primary first") << QStringList{primary, QStringLiteral("HDMI-2")}
                                   << QStringList{QStringLiteral("当前屏幕"), QStringLiteral("共享屏幕1")};
    QTest::newRow("primary second") << QStringList{QStringLiteral("HDMI-2"), primary}
                                    << QStringList{QStringLiteral("共享屏幕1"), QStringLiteral("当前屏幕")};
    QTest::newRow("primary absent") << QStringList{QStringLiteral("HDMI-2"), QStringLiteral("DP-1"),
                                                   QStringLiteral("DP-2")}
                                    << QStringList{QStringLiteral("共享屏幕1"), QStringLiteral("共享屏幕1"),
                                                   QStringLiteral("共享屏幕2")};
}

void tst_ZeShareSelectionWidget::screenTitles()
{
    QFETCH(QStringList, monitors);
    QFETCH(QStringList, titles);
    QStringList names;
    for (const QString &monitor : monitors)
        names << (monitor == QLatin1String("<primary>") ? primaryName() : monitor);
    QVERIFY(_standin.setMonitors(QJsonDocument(QJsonArray::fromStringList(names)).toJson().constData()));
    auto picker = _make();
    QStringList shown;
    for (const ShareSource &source : picker->sources()) {
        if (source.type == ShareSourceType_Screen) {
            shown << source.title;
            QCOMPARE(source.icon, QStringLiteral(":/res/meeting/share_monitor.png"));
        }
    }
    QCOMPARE(shown, titles);
    QCOMPARE(picker->tile(0)->caption(), titles.first());
}

void tst_ZeShareSelectionWidget::contentDisabledLeavesScreensAndWindowsOut()
{
    auto picker = _make();
    QCOMPARE(picker->sources().size(), 6);
    picker->disableContent(true);
    QCOMPARE(picker->sources().size(), 2);
    QCOMPARE(int(picker->sources().at(0).type), int(ShareSourceType_Region));
    QCOMPARE(int(picker->sources().at(1).type), int(ShareSourceType_Whiteboard));
    QCOMPARE(visibleTiles(picker.get()), 2);
    // Nothing to share at all: the picker hides.
    _source.region = false;
    _source.whiteboard = false;
    picker->updateDataSource();
    QVERIFY(picker->sources().isEmpty());
    QVERIFY(!picker->isVisible());
}

void tst_ZeShareSelectionWidget::optionBoxesReportTheWholeSet()
{
    _source.options = 1 | 4;
    auto picker = _make();
    auto *audio = picker->findChild<QCheckBox *>(QStringLiteral("checkBox_audio"));
    auto *hideWindow = picker->findChild<QCheckBox *>(QStringLiteral("checkBox_hideWin"));
    QVERIFY(audio->isVisible() && hideWindow->isVisible());
    QVERIFY(!picker->findChild<QCheckBox *>(QStringLiteral("checkBox_fluent"))->isVisible());
    QVERIFY(!picker->findChild<QCheckBox *>(QStringLiteral("checkBox_forbid"))->isVisible());
    QVERIFY(audio->isChecked());
    QVERIFY(picker->findChild<QCheckBox *>(QStringLiteral("checkBox_forbid"))->isChecked());

    QSignalSpy changed(picker.get(), &ZeShareSelectionWidget::onShareOptionChanged);
    QTest::mouseClick(hideWindow, Qt::LeftButton, {}, QPoint(4, hideWindow->height() / 2));
    QCOMPARE(changed.count(), 1);
    // The hidden forbid bit is kept in the set.
    QCOMPARE(changed.last().at(0).toInt(), 1 | 4 | 8);
    QTest::mouseClick(audio, Qt::LeftButton, {}, QPoint(4, audio->height() / 2));
    QCOMPARE(changed.last().at(0).toInt(), 4 | 8);
}

void tst_ZeShareSelectionWidget::questionsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("optionSpacing");
    QTest::addColumn<int>("speakerHeight");
    QTest::addColumn<int>("conflictHeight");
    QTest::newRow("zh") << QStringLiteral("zh_CN") << 24 << 200 << 170;
    // English texts are longer: the option boxes stand closer; the questions' gaps give way to the
    // messages' longer lines, which fit the same heights.
    QTest::newRow("en") << QStringLiteral("en_US") << 12 << 200 << 170;
}

void tst_ZeShareSelectionWidget::questionsInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, optionSpacing);
    QFETCH(int, speakerHeight);
    QFETCH(int, conflictHeight);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto restore =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    ZeShareSelectionWidget::setPlaybackChannelSource([] { return 1; });
    _source.options = 1;
    _source.conflicted = true;
    QCOMPARE(ZeApplication::currentLanguage(), language);
    auto picker = _make();
    QWidget *boxes = picker->findChild<QCheckBox *>(QStringLiteral("checkBox_audio"))->parentWidget();
    QCOMPARE(static_cast<QHBoxLayout *>(boxes->layout())->spacing(), optionSpacing);
    // Each question keeps its height and shows its whole message above its buttons.
    const auto fits = [](ZeDialog *question) {
        auto *message = question->findChild<QLabel *>(QStringLiteral("lb_msg_p1"));
        auto *buttons = question->findChild<QWidget *>(QStringLiteral("bottomStackedWidget"));
        if (!message || !buttons)
            return QStringLiteral("no message or buttons");
        const QStringList lines = message->text().split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (message->fontMetrics().horizontalAdvance(line) > message->width())
                return QStringLiteral("a line wider than the message: ") + line;
            if (line.startsWith(QLatin1Char(' ')))
                return QStringLiteral("a line that starts further in: ") + line;
        }
        if (lines.size() * message->fontMetrics().lineSpacing() > message->height() + 2)
            return QStringLiteral("%1 lines in %2 px").arg(lines.size()).arg(message->height());
        if (message->mapTo(question, QPoint(0, message->height())).y() > buttons->mapTo(question, QPoint(0, 0)).y())
            return QStringLiteral("the message runs into the buttons");
        // Nothing of the message, nor of the subject, is cut by its label or the dialog around it.
        for (const char *name : {"lb_msg_p1", "lb_subTitle_p1"}) {
            const ZeTextFit::Measure measure = ZeTextFit::measure(question->findChild<QLabel *>(QLatin1String(name)));
            if (measure.cut())
                return QStringLiteral("%1 needs %2x%3 in %4x%5%6")
                    .arg(QLatin1String(name))
                    .arg(measure.needed.width())
                    .arg(measure.needed.height())
                    .arg(measure.room.width())
                    .arg(measure.room.height())
                    .arg(measure.clipped ? QStringLiteral(", cut by the dialog") : QString());
        }
        return QString();
    };
    struct Seen
    {
        int height = 0;
        QSize subject;
        QString fit;
    };
    auto speaker = std::make_shared<Seen>();
    auto conflict = std::make_shared<Seen>();
    auto speakerAnswered = std::make_shared<bool>(false);
    auto conflictAnswered = std::make_shared<bool>(false);
    ZeShareSelectionWidget *p = picker.get();
    const QString suffix = language == QLatin1String("en_US") ? QStringLiteral("_en") : QString();
    // Notes the question's height and fit each time it is looked for while it shows.
    const auto watched = [fits](std::function<ZeDialog *()> question, std::shared_ptr<Seen> seen) {
        return [question, seen, fits] {
            ZeDialog *d = question();
            if (d && d->isVisible()) {
                seen->height = d->height();
                if (const auto *subject = d->findChild<QLabel *>(QStringLiteral("lb_subTitle_p1")))
                    seen->subject = subject->size();
                seen->fit = fits(d);
            }
            return d;
        };
    };
    answerNextDialog(p, watched([p] { return p->speakerDialog(); }, speaker), 1, speakerAnswered,
                     QStringLiteral("share_picker_speaker_question") + suffix);
    answerNextDialog(p, watched([p] { return p->conflictDialog(); }, conflict), 0, conflictAnswered,
                     QStringLiteral("share_picker_conflict_question") + suffix);
    clickShare(p);
    QVERIFY(*speakerAnswered);
    QVERIFY(*conflictAnswered);
    // The subject on the form's one line of 26 pixels where its glyphs fit it, whatever blank
    // leading its font's line has; the question at the form's height where its texts fit it, as
    // both languages' do once the gaps around them give way: not a pixel more.
    QCOMPARE(speaker->subject, QSize(380, 26));
    QCOMPARE(conflict->subject, QSize(380, 26));
    QCOMPARE(speaker->height, speakerHeight);
    QVERIFY2(speaker->fit.isEmpty(), qPrintable(speaker->fit));
    QCOMPARE(conflict->height, conflictHeight);
    QVERIFY2(conflict->fit.isEmpty(), qPrintable(conflict->fit));
}

void tst_ZeShareSelectionWidget::speakerQuestionForOneChannel_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("shared");
    QTest::newRow("one channel, share anyway") << 1 << 1 << 1 << true << true;
    QTest::newRow("one channel, cancel") << 1 << 1 << 0 << true << false;
    QTest::newRow("two channels") << 2 << 1 << 1 << false << true;
    QTest::newRow("no format reported") << 0 << 1 << 1 << false << true;
    QTest::newRow("one channel, sound not shared") << 1 << 0 << 1 << false << true;
}

void tst_ZeShareSelectionWidget::speakerQuestionForOneChannel()
{
    QFETCH(int, channels);
    QFETCH(int, options);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, shared);
    ZeShareSelectionWidget::setPlaybackChannelSource([channels] { return channels; });
    _source.options = options;
    auto picker = _make();
    QSignalSpy chosen(picker.get(), &ZeShareSelectionWidget::onShareClick);
    auto answered = std::make_shared<bool>(false);
    ZeShareSelectionWidget *p = picker.get();
    answerNextDialog(
        p, [p] { return p->speakerDialog(); }, answer, answered, QStringLiteral("share_picker_speaker_question"));
    clickShare(p);
    QCOMPARE(*answered, asked);
    QCOMPARE(chosen.count(), shared ? 1 : 0);
    if (shared)
        QCOMPARE(int(chosen.first().at(0).value<ShareSource>().type), int(ShareSourceType_Screen));
    // An answered question is gone; the next click asks again.
    QTRY_VERIFY(!picker->speakerDialog());
}

void tst_ZeShareSelectionWidget::conflictQuestionAndItsRecheck()
{
    _source.conflicted = true;
    auto picker = _make();
    ZeShareSelectionWidget *p = picker.get();
    QSignalSpy chosen(p, &ZeShareSelectionWidget::onShareClick);
    const auto dialog = [p]() -> QWidget * { return p->conflictDialog(); };

    auto answered = std::make_shared<bool>(false);
    answerNextDialog(
        p, [p] { return p->conflictDialog(); }, 1, answered, QStringLiteral("share_picker_conflict_question"));
    clickShare(p);
    QVERIFY(*answered);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(_source.asked, QList<ShareSourceType>{ShareSourceType_Screen});

    // The whiteboard is chosen; while the question is up the whiteboard leaves the lists: the
    // question goes too, and nothing is chosen.
    p->tile(2)->select();
    QCOMPARE(int(p->selectedSource().type), int(ShareSourceType_Whiteboard));
    ZeTestModal::whenVisible(p, dialog, [this, p](QWidget *) {
        _source.whiteboard = false;
        p->updateDataSource();
    });
    clickShare(p);
    QVERIFY(!p->conflictDialog()->isVisible());
    QCOMPARE(chosen.count(), 1);

    // A rebuild that keeps the chosen kind keeps the question.
    p->tile(0)->select();
    bool kept = false;
    ZeTestModal::whenVisible(p, dialog, [&kept, p](QWidget *widget) {
        p->updateDataSource();
        kept = widget->isVisible();
        widget->close();
    });
    clickShare(p);
    QVERIFY(kept);
    QCOMPARE(chosen.count(), 1);
}

void tst_ZeShareSelectionWidget::rebuildDuringAFetchShowsTheWindowsAtTheNextDrawing()
{
    auto picker = _make();
    QCOMPARE(picker->sources().size(), 6);
    QCOMPARE(visibleTiles(picker.get()), 6);
    auto gate = std::make_shared<QSemaphore>(0);
    ZeShareSelectionWidget::setAppListSource([gate](QVector<ShareSource> &list) {
        gate->acquire();
        ShareSource window(ShareSourceType_AppWindow);
        window.name = QStringLiteral("Fetched");
        window.handle = 77;
        list.append(window);
    });
    // Every list after the first one comes from the pool.
    picker->updateDataSource();
    QVERIFY(picker->isFetchingApps());
    QCOMPARE(picker->sources().size(), 3);
    // A second rebuild while the first fetch runs waits for it and skips its redraw.
    picker->updateDataSource();
    gate->release();
    QTRY_COMPARE(picker->sources().size(), 4);
    QVERIFY(!picker->isFetchingApps());
    QCOMPARE(picker->sources().last().name, QStringLiteral("Fetched"));
    // The skipped redraw leaves the page as it was drawn before.
    QCOMPARE(visibleTiles(picker.get()), 6);
    picker->reloadItems();
    QCOMPARE(visibleTiles(picker.get()), 4);
    QCOMPARE(picker->tile(3)->caption(), QStringLiteral("Fetched"));
}

// The tiles' pictures are read from the display once per rebuild of the sources, a page's windows
// together, not again at every change of page; a tile still shows its own window's picture.
void tst_ZeShareSelectionWidget::eachWindowIsReadOncePerRefresh()
{
    QWidget coloured;
    coloured.setAutoFillBackground(true);
    // Painted in a colour and read back from the display until it shows it.
    const auto paintIn = [&coloured](const QColor &colour) {
        QPalette palette = coloured.palette();
        palette.setColor(QPalette::Window, colour);
        coloured.setPalette(palette);
        coloured.repaint();
        return QTest::qWaitFor(
            [&] { return XRootGrabber::grabWindow(coloured.winId()).pixelColor(200, 125) == colour; });
    };
    // Clear of the picker: without a compositing manager a covered part reads as what covers it.
    coloured.setGeometry(1500, 820, 400, 250);
    coloured.show();
    QVERIFY(QTest::qWaitForWindowExposed(&coloured));
    QVERIFY(paintIn(QColor(220, 20, 60)));
    // The first window is a real one; the stand-in's other handles name no window on this display.
    const QByteArray json = windowsJson(22).replace(R"("handle":9000})",
                                                    R"("handle":)" + QByteArray::number(coloured.winId()) + "}");
    QVERIFY(_standin.setAppWindows(json.constData()));
    const auto centre = [](ZeShareSelectionCell *cell) {
        const QImage image = cell->findChild<QLabel *>(QStringLiteral("imageLabel"))->pixmap(Qt::ReturnByValue).toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };

    const int before = XRootGrabber::windowReads();
    auto picker = _make();
    QVERIFY(QTest::qWaitForWindowExposed(picker.get()));
    QTRY_VERIFY(!picker->isFetchingApps());
    const QVector<ShareSource> &sources = picker->sources();
    const auto windowsOnPage = [&sources](int page) {
        int count = 0;
        for (int i = page * 12; i < qMin(sources.size(), page * 12 + 12); ++i)
            count += sources.at(i).type == ShareSourceType_AppWindow ? 1 : 0;
        return count;
    };
    int first = 0;
    while (sources.at(first).type != ShareSourceType_AppWindow)
        ++first;
    QVERIFY(first < 12);
    QCOMPARE(XRootGrabber::windowReads() - before, windowsOnPage(0));
    QCOMPARE(centre(picker->tile(first)), QColor(220, 20, 60));
    ZeWidgetShot::save(picker.get(), QStringLiteral("share_picker_window_tiles"));

    // Pages back and forth: each window read when its page is first drawn, never again.
    auto *next = picker->findChild<QPushButton *>(QStringLiteral("nextBtn"));
    auto *previous = picker->findChild<QPushButton *>(QStringLiteral("previousBtn"));
    for (QPushButton *button : {next, next, previous, previous, next, previous})
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(picker->currentPage(), 0);
    QCOMPARE(XRootGrabber::windowReads() - before, windowsOnPage(0) + windowsOnPage(1) + windowsOnPage(2));
    QCOMPARE(centre(picker->tile(first)), QColor(220, 20, 60));
    // A window's tile shows its picture or the drawn window, never a blank card; a screen's tile
    // shows whatever the shared display has there, white included.
    for (int k = 0; k < visibleTiles(picker.get()); ++k) {
        if (sources.at(k).type == ShareSourceType_AppWindow)
            QVERIFY2(centre(picker->tile(k)) != Qt::white, qPrintable(picker->tile(k)->caption()));
    }

    // A rebuild reads the shown page's windows again, as they are now.
    QVERIFY(paintIn(QColor(20, 160, 60)));
    const int rebuilt = XRootGrabber::windowReads();
    picker->updateDataSource();
    QTRY_VERIFY(!picker->isFetchingApps());
    QTRY_COMPARE(centre(picker->tile(first)), QColor(20, 160, 60));
    QCOMPARE(XRootGrabber::windowReads() - rebuilt, windowsOnPage(0));
}

void tst_ZeShareSelectionWidget::destructionDuringAFetch()
{
    auto picker = _make();
    auto gate = std::make_shared<QSemaphore>(0);
    auto done = std::make_shared<QSemaphore>(0);
    ZeShareSelectionWidget::setAppListSource([gate, done](QVector<ShareSource> &list) {
        gate->acquire();
        list.append(ShareSource(ShareSourceType_AppWindow));
        done->release();
    });
    picker->updateDataSource();
    QVERIFY(picker->isFetchingApps());
    picker.reset();
    gate->release();
    QVERIFY(done->tryAcquire(1, 10000));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

void tst_ZeShareSelectionWidget::destructionDuringAQuestion()
{
    _source.conflicted = true;
    auto *picker = new ZeShareSelectionWidget(nullptr, &_source, QPoint(), false);
    picker->show();
    QPointer<ZeShareSelectionWidget> guard(picker);
    QSignalSpy chosen(picker, &ZeShareSelectionWidget::onShareClick);
    // The meeting ends while the question is up: the window detaches itself and deletes the picker.
    ZeTestModal::whenVisible(
        this, [guard]() -> QWidget * { return guard ? guard->conflictDialog() : nullptr; },
        [guard](QWidget *) {
            guard->detachDataSource();
            guard->close();
            guard->deleteLater();
        });
    clickShare(picker);
    QTRY_VERIFY(!guard);
    QCOMPARE(chosen.count(), 0);
}

void tst_ZeShareSelectionWidget::windowListNamesIt()
{
    const std::unique_ptr<ZeShareSelectionWidget> picker = _make();
    QVERIFY(QTest::qWaitForWindowExposed(picker.get()));
    QCOMPARE(picker->windowTitle(), QCoreApplication::translate("ZeShareSelectionWidget", "请选择共享内容"));
}

ZE_TEST_MAIN(tst_ZeShareSelectionWidget)
#include "tst_ZeShareSelectionWidget.moc"
