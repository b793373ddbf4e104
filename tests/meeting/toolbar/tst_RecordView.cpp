// The recording view with a small host window: the leave question, the audio-only notice,
// recording actions, toolbar clicks and the menu of both hosts; the menu's flags, clicks, widths
// and painted arrow.
#include "../notices/NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "RecordManager.h"
#include "RecordModel.h"
#include "RecordPresenter.h"
#include "RecordView.h"
#include "RecordViewHandler.h"
#include "RecordingAction.h"
#include "RecordingSelectionMenuItem.h"
#include "StandinTestClient.h"
#include "VideoTestSupport.h"
#include "ZEQUICKEVENT.h"
#include "ZeDialog.h"
#include "ZeTestMain.h"
#include "ZeToolBarButton.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>

using namespace OrvaSDK;
using Menu = RecordingSelectionMenu;

namespace {

constexpr int kStartCloudRecordRecordView = 160;
constexpr int kStopCloudRecordRecordView = 161;
constexpr int kStartLocalRecordRecordView = 162;
constexpr int kStopLocalRecord = 163;

// The window that hosts a view: the main meeting window or the share toolbar.
class TestHost : public QWidget, public RecordViewHandler
{
public:
    RecordParam param;
    RecordParam recordParam() override { return param; }
};

} // namespace

inline QString text(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

class ActionLog : public QObject
{
    Q_OBJECT
public:
    QStringList lines;
    ActionLog()
    {
        for (const QString &name :
             {ZEQUICKEVENT::sigSetMeetingwindowRecordAction, ZEQUICKEVENT::sigRecordingSelectionMenuIsShowed,
              ZEQUICKEVENT::sigSetupSharetoolbarRecordingSelectionMenuStates})
            QuickApplication::subscibeEvent(this, name.toLatin1(), -1);
    }
    ~ActionLog() override { QuickApplication::UnsubscribeEvent(this); }
    QStringList without(const QString &prefix) const
    {
        QStringList kept;
        for (const QString &l : lines) {
            if (!l.startsWith(prefix))
                kept << l;
        }
        return kept;
    }
public Q_SLOTS:
    void on_sigSetMeetingwindowRecordAction(QString action, bool flag)
    {
        lines << QStringLiteral("%1 %2").arg(action, text(flag));
    }
    void on_sigRecordingSelectionMenuIsShowed(bool shown) { lines << QStringLiteral("menu shown %1").arg(text(shown)); }
    void on_sigSetupSharetoolbarRecordingSelectionMenuStates(RecordingSelectionMenu::RecordingType type, bool on)
    {
        lines << QStringLiteral("share menu %1 %2").arg(int(type)).arg(text(on));
    }
};

class tst_RecordView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void leaving_data();
    void leaving();
    void leaveQuestionAnswers_data();
    void leaveQuestionAnswers();
    void audioOnlyNotice_data();
    void audioOnlyNotice();
    void recordingActions_data();
    void recordingActions();
    void recordClickTogglesOtherClicksHideMenu();
    void localStatusReachesTheWindow();
    void shareToolbarMenuPublishesChoices();
    void menuSetup_data();
    void menuSetup();
    void menuClicks_data();
    void menuClicks();
    void menuWidth();
    void menuArrow_data();
    void menuArrow();

private:
    RecordModel &_model() const { return *RecordManager::instance()->model(); }
    void _ownRecording();

    StandinTestClient _standin;
    std::unique_ptr<TestHost> _host;
    std::unique_ptr<RecordView> _view;
};

void tst_RecordView::initTestCase()
{
    QVERIFY(QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR")
                                        + QStringLiteral("/bin/ZeMeetingkit.rcc")));
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    for (int slot : {kStartCloudRecordRecordView, kStopCloudRecordRecordView, kStartLocalRecordRecordView, kStopLocalRecord})
        _standin.setAnswer(slot, 0, StandinCallback()); // requests only; states come from the tests
    OrvaSdkAdaptor::getInstance()->userInfo.clientConfig.customization.showRecording() = true;
}

void tst_RecordView::init()
{
    _model().setCloudRecordParam(CloudRecordDisabledByClientConfig, true);
    QuickApplication::publishEvent(ZEQUICKEVENT::sigCloudReocordReset.toLatin1(), Qt::AutoConnection, true);
    QTRY_VERIFY(!_model().getCloudRecordParam(CloudRecordDisabledByClientConfig));
    _host = std::make_unique<TestHost>();
    _host->resize(900, 600);
    _host->show();
    QVERIFY(QTest::qWaitForWindowExposed(_host.get()));
    _host->param.menuParent = _host.get();
    _host->param.menuPos = QPoint(400, 500);
    _view = std::make_unique<RecordView>(false, _host.get());
}

void tst_RecordView::cleanup()
{
    _view.reset();
    _host.reset();
}

void tst_RecordView::_ownRecording()
{
    _view->presenter()->startCloudRecording();
    _model().setCloudRecordState(ZeCloudRecordState(1));
}

void tst_RecordView::leaving_data()
{
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("endForAll");
    QTest::addColumn<int>("participants");
    QTest::addColumn<bool>("askEvenAlone");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("stops");
    QTest::newRow("no own recording leaves at once") << false << false << 5 << false << false << false;
    QTest::newRow("no own recording, end for all") << false << true << 5 << true << false << false;
    QTest::newRow("own recording, others stay: ask") << true << false << 3 << false << true << false;
    QTest::newRow("own recording, alone, asked to ask") << true << false << 1 << true << true << false;
    QTest::newRow("own recording, alone: stop and leave") << true << false << 1 << false << false << true;
    QTest::newRow("own recording, end for all: stop") << true << true << 3 << true << false << true;
}

void tst_RecordView::leaving()
{
    QFETCH(bool, own);
    QFETCH(bool, endForAll);
    QFETCH(int, participants);
    QFETCH(bool, askEvenAlone);
    QFETCH(bool, asks);
    QFETCH(bool, stops);
    if (own)
        _ownRecording();
    ActionLog log;
    const int stopsBefore = _standin.requestCount(kStopCloudRecordRecordView);
    const int startsBefore = _standin.requestCount(kStartCloudRecordRecordView);
    bool asked = false;
    if (asks) {
        NoticeTestSupport::whenModal([&] {
            asked = true;
            ZeDialog *dialog = _view->leaveDialog().data();
            QCOMPARE(NoticeTestSupport::buttonTexts(dialog), (QStringList{"暂不退会", "停止录制并退会"}));
            QVERIFY(!ZeWidgetShot::saveFromScreen(dialog, QStringLiteral("record_leave_question")).isEmpty());
            NoticeTestSupport::press(NoticeTestSupport::buttonWithSign(dialog, 0));
        });
    }
    _view->handleRecordStateOnClosed(endForAll, participants, askEvenAlone, _host.get(), _host.get());
    QCOMPARE(asked, asks);
    _standin.flush();
    QCOMPARE(_standin.requestCount(kStopCloudRecordRecordView) - stopsBefore, stops ? 1 : 0);
    QCOMPARE(_standin.requestCount(kStartCloudRecordRecordView), startsBefore);
    const QStringList expected =
        asks ? QStringList() : QStringList{QStringLiteral("realCloseMeeting %1").arg(text(endForAll))};
    QTRY_COMPARE(log.without(QStringLiteral("reset")), expected);
}

void tst_RecordView::leaveQuestionAnswers_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("stops");
    QTest::addColumn<QString>("published");
    QTest::newRow("not leave") << 0 << false << "";
    QTest::newRow("stop recording and leave") << 1 << true << "realCloseMeeting false";
}

void tst_RecordView::leaveQuestionAnswers()
{
    QFETCH(int, sign);
    QFETCH(bool, stops);
    QFETCH(QString, published);
    _ownRecording();
    // The engine already reported the recording as idle: the answer must still stop, not start.
    _model().setCloudRecordState(ZeCloudRecordState(0));
    ActionLog log;
    const int stopsBefore = _standin.requestCount(kStopCloudRecordRecordView);
    const int startsBefore = _standin.requestCount(kStartCloudRecordRecordView);
    NoticeTestSupport::whenModal(
        [&] { NoticeTestSupport::press(NoticeTestSupport::buttonWithSign(_view->leaveDialog().data(), sign)); });
    _view->handleRecordStateOnClosed(false, 4, false, _host.get(), _host.get());
    QVERIFY(!_view->leaveDialog()->isVisible());
    _standin.flush();
    QCOMPARE(_standin.requestCount(kStopCloudRecordRecordView) - stopsBefore, stops ? 1 : 0);
    QCOMPARE(_standin.requestCount(kStartCloudRecordRecordView), startsBefore);
    QuickApplication::publishEvent(ZEQUICKEVENT::sigSetMeetingwindowRecordAction.toLatin1(), Qt::AutoConnection,
                                   QStringLiteral("end"), true);
    QTRY_VERIFY(log.lines.contains(QStringLiteral("end true")));
    QCOMPARE(log.without(QStringLiteral("reset")).filter(QStringLiteral("realCloseMeeting")).join(QString()),
             published);
}

void tst_RecordView::audioOnlyNotice_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("ownRoom");
    QTest::addColumn<QString>("message"); // empty: no notice
    const QString hint = QStringLiteral("，如需同时录制视频，请前往客户端\"设置 - 录制\"修改。");
    QTest::newRow("own room") << "{\"recordMode\":\"1\"}" << true
                              << QStringLiteral("该会议室已开启仅音频录制功能") + hint;
    QTest::newRow("another room") << "{\"recordMode\":\"1\"}" << false
                                  << QStringLiteral("该会议室已开启仅音频录制功能");
    QTest::newRow("a number is not audio only") << "{\"recordMode\":1}" << true << "";
    QTest::newRow("audio and video") << "{\"recordMode\":\"0\"}" << true << "";
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("not an object") << "[\"1\"]" << true << "";
    QTest::newRow("damaged") << "{\"recordMode\":" << true << "";
}

void tst_RecordView::audioOnlyNotice()
{
    QFETCH(QString, info);
    QFETCH(bool, ownRoom);
    QFETCH(QString, message);
    _host->param.isMyMeetingRoom = ownRoom;
    for (int round = 0; round < (message.isEmpty() ? 1 : 2); ++round) {
        QStringList texts;
        bool shown = false;
        if (!message.isEmpty()) {
            NoticeTestSupport::whenModal([&] {
                shown = true;
                ZeDialog *dialog = _view->tipsDialog().data();
                texts = NoticeTestSupport::visibleLabelTexts(dialog);
                if (round == 0 && ownRoom)
                    QVERIFY(!ZeWidgetShot::saveFromScreen(dialog, QStringLiteral("record_audio_only")).isEmpty());
                NoticeTestSupport::press(NoticeTestSupport::buttonWithSign(dialog, 0));
            });
        }
        ZeDialog *before = _view->tipsDialog().data();
        _view->on_sigShowRecordModelDialog(info);
        QCOMPARE(shown, !message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(!_view->tipsDialog());
            return;
        }
        QVERIFY2(texts.contains(QStringLiteral("仅音频录制中")), qPrintable(texts.join('|')));
        // The dialog breaks long messages into lines.
        const QRegularExpression breaks(QStringLiteral("[\\s\\x{2028}]"));
        const QStringList unwrapped = texts.replaceInStrings(breaks, QString());
        QVERIFY2(unwrapped.contains(QString(message).remove(breaks)), qPrintable(unwrapped.join('|')));
        if (round == 1)
            QCOMPARE(_view->tipsDialog().data(), before); // the second notice reuses the dialog
    }
}

void tst_RecordView::recordingActions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("slot");
    QTest::newRow("start local") << int(StartLocalRecording) << kStartLocalRecordRecordView;
    QTest::newRow("stop local") << int(StopLocalRecording) << kStopLocalRecord;
    QTest::newRow("start cloud") << int(StartCloudRecording) << kStartCloudRecordRecordView;
    QTest::newRow("stop cloud") << int(StopCloudRecording) << kStopCloudRecordRecordView;
    QTest::newRow("unknown") << 7 << -1;
}

void tst_RecordView::recordingActions()
{
    QFETCH(int, action);
    QFETCH(int, slot);
    QMap<int, int> before;
    for (int s : {kStartCloudRecordRecordView, kStopCloudRecordRecordView, kStartLocalRecordRecordView, kStopLocalRecord})
        before[s] = _standin.requestCount(s);
    QuickApplication::publishEvent(ZEQUICKEVENT::sigRecordingAction.toLatin1(), Qt::AutoConnection, action);
    // The action arrives through the event queue; a later event shows it has been handled.
    ActionLog log;
    QuickApplication::publishEvent(ZEQUICKEVENT::sigSetMeetingwindowRecordAction.toLatin1(), Qt::AutoConnection,
                                   QStringLiteral("marker"), true);
    QTRY_VERIFY(log.lines.contains(QStringLiteral("marker true")));
    for (int s : before.keys())
        QCOMPARE(_standin.requestCount(s) - before[s], s == slot ? 1 : 0);
    RecordManager::instance()->onLocalRecordStatusChanged(false, QString());
}

void tst_RecordView::recordClickTogglesOtherClicksHideMenu()
{
    const int starts = _standin.requestCount(kStartCloudRecordRecordView);
    _view->onToolBarClickEvent(ZeToolBarButton::TypeRecord);
    QCOMPARE(_standin.requestCount(kStartCloudRecordRecordView), starts + 1);

    ActionLog log;
    _view->showRecordingSelectionMenu(false);
    QVERIFY(_view->menu()->isVisible());
    QVERIFY(!ZeWidgetShot::save(_view->menu().data(), QStringLiteral("record_menu_main")).isEmpty());
    _view->onToolBarClickEvent(ZeToolBarButton::TypeShare);
    QVERIFY(!_view->menu()->isVisible());
    QTRY_COMPARE(log.lines, (QStringList{"menu shown true", "refreshToolBarPolicy true", "menu shown false",
                                         "refreshToolBarPolicy false"}));
    // The main window's menu sits above the point, centred on it.
    _view->showRecordingSelectionMenu(false);
    QCOMPARE(_view->menu()->y(), 500 - _view->menu()->height());
    QCOMPARE(_view->menu()->x(), 400 - int(_view->menu()->getTrueWidgetX() / 2));
    _view->hideRecordingSelectionMenu();
    _view->showRecordingSelectionMenu(true);
    QVERIFY2(!_view->menu()->isVisible(), "the moving form does not open a closed menu");
}

void tst_RecordView::localStatusReachesTheWindow()
{
    ActionLog log;
    RecordManager::instance()->onLocalRecordStatusChanged(true, QStringLiteral("lr-9"));
    RecordManager::instance()->onLocalRecordStatusChanged(false, QStringLiteral("lr-9"));
    QTRY_VERIFY(log.lines.contains(QStringLiteral("LocalRecordStatusChanged false")));
    QCOMPARE(log.lines.filter(QStringLiteral("LocalRecordStatusChanged")),
             (QStringList{"LocalRecordStatusChanged true", "LocalRecordStatusChanged false"}));
}

void tst_RecordView::shareToolbarMenuPublishesChoices()
{
    TestHost shareToolbar;
    auto *recordButton = new QPushButton(QStringLiteral("录制"), &shareToolbar);
    recordButton->setObjectName(QStringLiteral("toolbarButton_4"));
    recordButton->setGeometry(200, 10, 60, 40);
    shareToolbar.setGeometry(300, 200, 600, 60);
    shareToolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shareToolbar));
    shareToolbar.param.anchorWidget = recordButton;
    shareToolbar.param.menuPos = QPoint(0, 270);
    RecordView view(true, &shareToolbar);
    QVERIFY(view.menu());
    ActionLog log;
    view.showRecordingSelectionMenu(false);
    QVERIFY(QTest::qWaitForWindowExposed(view.menu().data()));
    // The arrow's tip is over the record button's centre.
    const int tip = view.menu()->x() + 5 + 21;
    QCOMPARE(tip, recordButton->mapToGlobal(QPoint(0, 0)).x() + recordButton->width() / 2);
    QCOMPARE(view.menu()->y(), 270);
    QVERIFY(!ZeWidgetShot::saveFromScreen(view.menu().data(), QStringLiteral("record_menu_share_toolbar")).isEmpty());
    QTest::mouseClick(view.menu()->cloudItem(), Qt::LeftButton);
    QTRY_COMPARE(log.lines, QStringList{"share menu 1 true"});
    QVERIFY(!view.menu()->isVisible());
    QVERIFY2(!log.lines.join(' ').contains(QLatin1String("menu shown")), "only the main window's menu is announced");
}

void tst_RecordView::menuSetup_data()
{
    QTest::addColumn<QList<int>>("calls"); // each a set of flags given to setupRecordingState
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("cloud");
    QTest::newRow("after construction") << QList<int>{} << (4 | 32) << "本地录制"
                                        << "云端录制";
    QTest::newRow("2 after 1 keeps only 2") << QList<int>{1, 2} << (2 | 32) << "本地录制"
                                            << "远端云录制中";
    QTest::newRow("1 and 2 together: 1 rules") << QList<int>{1 | 2} << (1 | 2 | 32) << "本地录制"
                                               << "停止云端录制";
    QTest::newRow("local recording") << QList<int>{16} << (4 | 16) << "停止本地录制"
                                     << "云端录制";
    QTest::newRow("disabled cloud") << QList<int>{8 | 16, 32} << (8 | 32) << "本地录制"
                                    << "云端录制";
    QTest::newRow("empty set only refreshes") << QList<int>{0} << (4 | 32) << "本地录制"
                                              << "云端录制";
}

void tst_RecordView::menuSetup()
{
    QFETCH(QList<int>, calls);
    QFETCH(int, states);
    QFETCH(QString, local);
    QFETCH(QString, cloud);
    Menu menu(nullptr, Menu::ArrowDown, Menu::MeetingWindowHost);
    for (int flags : calls)
        menu.setupRecordingState(Menu::RecordingState(flags));
    QCOMPARE(int(menu.currentRecordingStates()), states);
    QCOMPARE(menu.localItem()->title(), local);
    QCOMPARE(menu.cloudItem()->title(), cloud);
    QCOMPARE(menu.cloudItem()->isIconVisible(), cloud == QStringLiteral("停止云端录制"));
}

void tst_RecordView::menuClicks_data()
{
    QTest::addColumn<int>("states");
    QTest::addColumn<bool>("cloudItem");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("callback"); // "type inRecording" or empty
    QTest::addColumn<bool>("hidden");
    QTest::newRow("start local") << 32 << false << (4 | 16) << "0 1" << true;
    QTest::newRow("stop local") << 16 << false << (4 | 32) << "0 0" << true;
    QTest::newRow("start cloud") << 4 << true << (1 | 32) << "1 1" << true;
    QTest::newRow("stop cloud") << 1 << true << (4 | 32) << "1 0" << true;
    QTest::newRow("another participant records") << 2 << true << (2 | 32) << "" << false;
    QTest::newRow("cloud disabled") << 8 << true << (8 | 32) << "" << false;
}

void tst_RecordView::menuClicks()
{
    QFETCH(int, states);
    QFETCH(bool, cloudItem);
    QFETCH(int, after);
    QFETCH(QString, callback);
    QFETCH(bool, hidden);
    for (bool withCallback : {true, false}) {
        Menu menu(nullptr, Menu::ArrowUp, Menu::ShareToolbarHost);
        menu.setupRecordingState(Menu::RecordingState(states));
        QString called;
        if (withCallback)
            menu.recordingItemClickedCallback = [&](Menu::RecordingType type, bool on) {
                called = QStringLiteral("%1 %2").arg(int(type)).arg(int(on));
                // The items are refreshed before the owner hears of the click.
                QVERIFY(menu.currentRecordingStates() == Menu::RecordingState(after));
            };
        menu.show(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::mouseClick(cloudItem ? menu.cloudItem() : menu.localItem(), Qt::LeftButton);
        QCOMPARE(int(menu.currentRecordingStates()), after);
        QCOMPARE(called, withCallback ? callback : QString());
        QCOMPARE(menu.isHidden(), hidden);
        QTest::mouseClick(menu.localItem(), Qt::RightButton);
        QCOMPARE(int(menu.currentRecordingStates()), after); // other buttons are ignored
    }
}

void tst_RecordView::menuWidth()
{
    Menu menu(nullptr, Menu::ArrowDown, Menu::MeetingWindowHost);
    menu.show(QPoint(50, 50));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const auto fitting = [&menu] {
        int widest = 0;
        for (RecordingSelectionMenuItem *item : {menu.localItem(), menu.cloudItem()}) {
            QLabel *title = item->findChild<QLabel *>(QStringLiteral("label_title"));
            widest =
                qMax(widest, ZeTools::horizontalAdvance(title->fontMetrics(), title->text()) + 16
                                 + item->findChild<QWidget *>(QStringLiteral("containerWidget"))->layout()->spacing()
                                 + 16 + 12);
        }
        return qMax(108, widest + 10);
    };
    QCOMPARE(menu.width(), fitting());
    QVERIFY2(menu.width() >= 108, "short titles still give the minimum width");
    menu.setupRecordingState(Menu::LocalRecording | Menu::CloudRecordingByMySelf);
    QCOMPARE(menu.width(), fitting());
}

void tst_RecordView::menuArrow_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("inside"); // a point well inside the triangle
    QTest::newRow("up") << int(Menu::ArrowUp) << QPoint(5 + 21, 3);
    QTest::newRow("down") << int(Menu::ArrowDown) << QPoint(5 + 21, -3); // from the bottom edge
}

void tst_RecordView::menuArrow()
{
    QFETCH(int, direction);
    QFETCH(QPoint, inside);
    Menu menu(nullptr, Menu::ArrowDirection(direction), Menu::MeetingWindowHost);
    menu.show(QPoint(60, 60));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QImage image = menu.grab().toImage();
    const QPoint point = inside.y() < 0 ? QPoint(inside.x(), image.height() + inside.y()) : inside;
    const QColor colour = image.pixelColor(point);
    QCOMPARE(colour.alpha(), 245);
    QCOMPARE(colour.red(), 35);
    QCOMPARE(colour.green(), 36);
    QCOMPARE(colour.blue(), 51);
    // Beside the arrow, in the margin, nothing is painted.
    const QPoint beside = inside.y() < 0 ? QPoint(2, image.height() - 2) : QPoint(2, 2);
    QCOMPARE(image.pixelColor(beside).alpha(), 0);
}

ZE_TEST_MAIN(tst_RecordView)
#include "tst_RecordView.moc"
