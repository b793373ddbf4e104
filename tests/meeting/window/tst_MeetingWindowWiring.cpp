#include "AudioNameView.h"
#include "CloseMeetingAlert.h"
#include "ImageButton.h"
#include "InfoShow.h"
#include "MeetingLayout.h"
#include "MeetingStateWidget.h"
#include "MeetingWindow.h"
#include "MeetingWindowHooks.h"
#include "MeetingWindowTestSession.h"
#include "NoticeTestSupport.h"
#include "TestLayoutWindow.h"
#include "VideoCell.h"
#include "ZeApplicationObserver.h"
#include "ZeAwakeEvent.h"
#include "ZeCapability.h"
#include "ZeEventBus.h"
#include "ZeMeetingDataProvider.h"
#include "ZeToolBarButton.h"
#include "ZeVideoContainerWidget.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The window's wiring through a real meeting: the title and the information button from the
// meeting information, the information popup and the statistics double click, what each toolbar
// button does, the layout-window contract, the call-centre delegate and a URL scheme asking for
// another meeting.
class tst_MeetingWindowWiring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void title_data();
    void title();
    void longNamesAreElided();
    void infoButton_data();
    void infoButton();
    void infoPopupAtTheLeftEdge();
    void statisticsByDoubleClick();
    void toolbarButtons_data();
    void toolbarButtons();
    void lockedScreenItemUnlocks();
    void meetingModeChanges();
    void layoutWindowId();
    void configuration();
    void secondDisplay();
    void callCentrePage();
    void scheme_data();
    void scheme();
    void meetingEndsWhileTheSchemeQuestionIsOpen();
    void startOfCallRecordLeavesTheMicrophoneAsTheEngineHasIt();
    void linkKeepsTheMicrophoneAsTheUserChose_data();
    void linkKeepsTheMicrophoneAsTheUserChose();
    void newerLinkReplacesTheOpenQuestion();

private:
    QWidget *child(const char *name) const;
    void setMeeting(const QString &number, const QString &display, bool showNumber, bool customerService);
    MeetingWindowTestSession _session;
};

namespace {

// What the service answers about abilities: exactly `types`.
void answerAbilities(const QVector<int> &types)
{
    OrvaSDK::ZeCapabilityResult result;
    OrvaSDK::ZeArray<OrvaSDK::ZeAbilityType> array;
    array.data = new OrvaSDK::ZeAbilityType[types.size()];
    array.count = types.size();
    for (int i = 0; i < types.size(); ++i)
        array.data[i] = static_cast<OrvaSDK::ZeAbilityType>(types.at(i));
    result.abilities = array;
    ZeCapability::instance()->onReportCapabilityResult(result);
}

} // namespace

void tst_MeetingWindowWiring::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_MeetingWindowWiring::init()
{
    QVERIFY(_session.open());
    QVERIFY(_session.join());
    _session.window()->move(200, 100);
    QVERIFY(QTest::qWaitForWindowExposed(_session.window()));
    // The instant-room information (invitation title and link) follows the connection.
    QTRY_VERIFY(_session.data()->showInviteInfoVisible());
    TestLayoutWindow::journal.clear();
}

void tst_MeetingWindowWiring::cleanup()
{
    MeetingWindowHooks::install({});
    _session.close();
}

QWidget *tst_MeetingWindowWiring::child(const char *name) const
{
    return _session.window()->findChild<QWidget *>(QString::fromLatin1(name));
}

void tst_MeetingWindowWiring::setMeeting(const QString &number, const QString &display, bool showNumber,
                                         bool customerService)
{
    ZEMK::ZeMeetingInfo info = _session.data()->meetingInfo();
    info.number = number;
    info.displayTitle = display;
    info.displayConfNo = showNumber;
    info.isCustomerService = customerService;
    _session.data()->setMeetingInfo(info);
}

void tst_MeetingWindowWiring::title_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("showNumber");
    QTest::addColumn<bool>("customerService");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("dualTitle");
    QTest::addColumn<bool>("ownerInvite"); // only the owner may invite, and the service offers ability 29
    QTest::addColumn<bool>("ability");
    const QString review = QStringLiteral("Team sync(8000001)");
    QTest::newRow("name and number") << "8000001" << review << QString() << true << false << 0 << review
                                     << QStringLiteral("Team sync") << false << false;
    QTest::newRow("topic replaces the name") << "8000001" << review << "周会" << true << false << 0
                                             << QStringLiteral("周会(8000001)") << QStringLiteral("周会") << false << false;
    QTest::newRow("number at the start") << "8000001" << "8000001" << QString() << true << false << 0
                                         << QStringLiteral("8000001(8000001)") << QStringLiteral("8000001(8000001)") << false << false;
    QTest::newRow("number not shown") << "8000001" << "Weekly product review" << QString() << false << false << 0
                                      << QStringLiteral("Weekly product review")
                                      << QStringLiteral("Weekly product review") << false << false;
    QTest::newRow("call centre keeps the display title")
        << "8000001" << QStringLiteral(" Service desk(8000001) ") << QString() << true << false << 2
        << QStringLiteral("Service desk(8000001)") << QStringLiteral(" Service desk") << false << false;
    QTest::newRow("pre-sale service") << "10000" << "(10000)" << QString() << false << true << 0
                                      << QStringLiteral("云视频演示体验(10000)") << QStringLiteral("云视频演示体验(10000)") << false << false;
    QTest::newRow("after-sale service") << "10001" << "(10001)" << QString() << false << true << 0
                                        << QStringLiteral("Vemora支持中心(10001)")
                                        << QStringLiteral("Vemora支持中心(10001)") << false << false;
    QTest::newRow("owner-only invitations show the number")
        << "8000001" << "Team sync" << QString() << false << false << 0 << QStringLiteral("Team sync(8000001)")
        << QStringLiteral("Team sync(8000001)") << true << true;
    QTest::newRow("owner-only invitations without the ability")
        << "8000001" << "Team sync" << QString() << false << false << 0 << QStringLiteral("Team sync")
        << QStringLiteral("Team sync") << true << false;
}

void tst_MeetingWindowWiring::title()
{
    QFETCH(QString, number);
    QFETCH(QString, display);
    QFETCH(QString, topic);
    QFETCH(bool, showNumber);
    QFETCH(bool, customerService);
    QFETCH(int, mode);
    QFETCH(QString, label);
    QFETCH(QString, dualTitle);
    QFETCH(bool, ownerInvite);
    QFETCH(bool, ability);
    ZeMeetingDataProvider *data = _session.data();
    answerAbilities({ability ? 29 : 2});
    OrvaSDK::ZeConfProperty property = data->confProperty();
    property.onlyOwnerInvite = ownerInvite;
    data->setConfProperty(property);
    ZEMK::ZeMeetingConfigData config = data->meetingDataConfig();
    config.schemeTopic = topic;
    data->setMeetingConfig(config);
    data->setMeetingMode(ZEMK::ZeMeetingMode(mode));
    setMeeting(number, display, showNumber, customerService);

    // The instant-room information refreshes the title.
    _session.window()->onMeetingDataChanged(MDT_InstantRoomInfo);
    QCOMPARE(static_cast<QLabel *>(child("tv_meeting_number"))->text(), label);
    QCOMPARE(data->dualWindowInfo()->text1, dualTitle);
    QVERIFY(TestLayoutWindow::journal.contains(QStringLiteral("dual:data:17")));
    QVERIFY(!TestLayoutWindow::journal.contains(QStringLiteral("float:data:17")));
    auto *shownLabel = static_cast<QLabel *>(child("tv_meeting_number"));
    QTRY_VERIFY(shownLabel->contentsRect().width() >= QFontMetrics(shownLabel->font()).horizontalAdvance(label));
    ZeWidgetShot::save(child("titlebar"), QStringLiteral("MeetingWindow_title_") + QTest::currentDataTag());
    data->setMeetingMode(ZEMK::ZeMeetingMode_Normal);
    property.onlyOwnerInvite = false;
    data->setConfProperty(property);
}

void tst_MeetingWindowWiring::longNamesAreElided()
{
    const QString name = QStringLiteral("季度产品规划与路线图评审会议（全体研发、测试、设计与运营同事参加）");
    setMeeting(QStringLiteral("8000001"), name + QStringLiteral("(8000001)"), true, false);
    _session.window()->onMeetingDataChanged(MDT_InstantRoomInfo);
    auto *label = static_cast<QLabel *>(child("tv_meeting_number"));
    const QString shown = label->text();
    QVERIFY2(shown.endsWith(QStringLiteral("…(8000001)")), qPrintable(shown));
    // The name part is elided to 150 pixels of the label's own font.
    const QString namePart = shown.left(shown.size() - QStringLiteral("(8000001)").size());
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(namePart) <= 150);
    QCOMPARE(_session.data()->dualWindowInfo()->text1, name);
    // The title bar makes room for the whole shortened title.
    QTRY_VERIFY(label->contentsRect().width() >= QFontMetrics(label->font()).horizontalAdvance(shown));
    ZeWidgetShot::save(child("titlebar"), QStringLiteral("MeetingWindow_title_elided"));
}

void tst_MeetingWindowWiring::infoButton_data()
{
    QTest::addColumn<bool>("showNumber");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("content");
    QTest::addColumn<bool>("visibleBefore");
    QTest::addColumn<bool>("visible");
    QTest::newRow("number in the title: no button") << true << 0 << false << true << false;
    QTest::newRow("number not in the title") << false << 0 << false << false << true;
    QTest::newRow("call centre") << false << 2 << false << true << false;
    QTest::newRow("content keeps it shown") << true << 0 << true << true << true;
    QTest::newRow("content keeps it hidden") << false << 0 << true << false << false;
}

void tst_MeetingWindowWiring::infoButton()
{
    QFETCH(bool, showNumber);
    QFETCH(int, mode);
    QFETCH(bool, content);
    QFETCH(bool, visibleBefore);
    QFETCH(bool, visible);
    ZeMeetingDataProvider *data = _session.data();
    QVERIFY2(data->showInviteInfoVisible() && data->isConference(), "the stand-in's meeting has an invitation");
    ZEMK::ZeMeetingInfo info = data->meetingInfo();
    info.displayConfNo = showNumber;
    info.memberInfo.hasContent = content;
    data->setMeetingInfo(info);
    data->setMeetingMode(ZEMK::ZeMeetingMode(mode));
    child("bt_info_show")->setVisible(visibleBefore);

    _session.window()->onMeetingDataChanged(MDT_InstantRoomInfo);
    QCOMPARE(child("bt_info_show")->isVisible(), visible);
    data->setMeetingMode(ZEMK::ZeMeetingMode_Normal);
}

void tst_MeetingWindowWiring::infoPopupAtTheLeftEdge()
{
    ZeMeetingDataProvider *data = _session.data();
    ZEMK::ZeMeetingInfo info = data->meetingInfo();
    info.displayConfNo = false;
    data->setMeetingInfo(info);
    _session.window()->onMeetingDataChanged(MDT_InstantRoomInfo);
    QWidget *button = child("bt_info_show");
    QVERIFY(button->isVisible());

    // Far enough left that a centred popup would leave the screen.
    MeetingWindow *window = _session.window();
    window->move(-button->mapTo(window, QPoint(0, 0)).x() + 20, 100);
    QTRY_VERIFY(button->mapToGlobal(QPoint(0, 0)).x() < 150);
    QEvent enter(QEvent::HoverEnter);
    QCoreApplication::sendEvent(button, &enter);
    auto *popup = window->findChild<InfoShow *>();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->mapToGlobal(QPoint(0, 0)).x(), 5);
    QVERIFY(popup->arrowOffset() < 0);
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("MeetingWindow_info_popup"));

    // A move closes it.
    window->move(200, 100);
    QTRY_VERIFY(!window->findChild<InfoShow *>() || !window->findChild<InfoShow *>()->isVisible());
}

void tst_MeetingWindowWiring::statisticsByDoubleClick()
{
    MeetingWindow *window = _session.window();
    qint64 now = 1000000;
    window->setClickClock([&now] { return now; });
    QWidget *net = child("bt_net_level");

    // Without the panel's maker a double click opens nothing.
    MeetingWindowTestSession::clearLog();
    QTest::mouseClick(net, Qt::LeftButton);
    now += 300;
    QTest::mouseClick(net, Qt::LeftButton);
    QVERIFY(MeetingWindowTestSession::logged(QStringLiteral("the call statistics panel is not available")));

    int made = 0;
    std::function<void()> closePanel;
    QPointer<QWidget> panel;
    MeetingWindowHooks hooks;
    hooks.networkDataShow = [&](std::function<void()> onClosed) -> QWidget * {
        ++made;
        closePanel = onClosed;
        panel = new QWidget(nullptr);
        panel->setObjectName(QStringLiteral("statistics"));
        return panel;
    };
    MeetingWindowHooks::install(hooks);

    // 1000 ms apart is too slow, and the second click starts no new count.
    now += 5000;
    QTest::mouseClick(net, Qt::LeftButton);
    now += 1000;
    QTest::mouseClick(net, Qt::LeftButton);
    now += 10;
    QTest::mouseClick(net, Qt::LeftButton);
    QCOMPARE(made, 0);
    // 999 ms apart opens the panel, once.
    now += 999;
    QTest::mouseClick(net, Qt::LeftButton);
    QCOMPARE(made, 1);
    QVERIFY(panel && panel->isVisible());
    for (int i = 0; i < 4; ++i) {
        now += 100;
        QTest::mouseClick(net, Qt::LeftButton);
    }
    QCOMPARE(made, 1);

    // Closed by itself, a new double click opens a new one.
    closePanel();
    QTRY_VERIFY(!panel);
    now += 5000;
    QTest::mouseClick(net, Qt::LeftButton);
    now += 200;
    QTest::mouseClick(net, Qt::LeftButton);
    QCOMPARE(made, 2);
    delete panel.data();
}

void tst_MeetingWindowWiring::toolbarButtons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("layoutRequests");  // more requests to the engine than before
    QTest::addColumn<QString>("dualJournal"); // what the second-display group heard, if anything
    QTest::addColumn<QString>("logLine");
    QTest::newRow("layout") << int(ZeToolBarButton::TypeLayout) << 1 << QString() << QString();
    QTest::newRow("microphone") << int(ZeToolBarButton::TypeMicrophone) << 0 << QStringLiteral("dual:data:14")
                                << QString();
    QTest::newRow("record") << int(ZeToolBarButton::TypeRecord) << 0 << QString()
                            << QStringLiteral("(record) btRecord clicked");
}

void tst_MeetingWindowWiring::toolbarButtons()
{
    QFETCH(int, type);
    QFETCH(int, layoutRequests);
    QFETCH(QString, dualJournal);
    QFETCH(QString, logLine);
    const int layoutsBefore = _session.requests(MeetingWindowSlots::changeLayout);
    MeetingWindowTestSession::clearLog();
    _session.window()->toolBarClickEvent(ZeToolBarButton::ZeToolBarButtonType(type));
    _session.settle();
    QCOMPARE(_session.requests(MeetingWindowSlots::changeLayout) - layoutsBefore >= 1, layoutRequests >= 1);
    if (!dualJournal.isEmpty())
        QVERIFY2(TestLayoutWindow::journal.contains(dualJournal), qPrintable(TestLayoutWindow::journal.join(' ')));
    if (!logLine.isEmpty())
        QVERIFY(MeetingWindowTestSession::logged(logLine));
}

void tst_MeetingWindowWiring::lockedScreenItemUnlocks()
{
    auto *container = _session.window()->findChild<ZeVideoContainerWidget *>();
    QVERIFY(container);
    // Unlocking goes back to the layout the meeting had before the lock.
    const int modeBeforeLock = container->layoutMode();
    container->setLayoutMode(8, false);
    const int layoutsBefore = _session.requests(MeetingWindowSlots::changeLayout);
    _session.window()->onNotifyBtnClicked(MeetingNotifyWidget::ScreenLockedNotify);
    QCOMPARE(container->layoutMode(), modeBeforeLock);
    QTRY_VERIFY(_session.requests(MeetingWindowSlots::changeLayout) > layoutsBefore);
}

void tst_MeetingWindowWiring::meetingModeChanges()
{
    QWidget *holder = child("bottom_bar_holder");
    QVERIFY(holder->isVisible());
    // Back to a normal meeting: the bar hides until the toolbar shows it again.
    _session.facade()->enableShareJoinMeeting(true);
    _session.facade()->enableShareJoinMeeting(false);
    QVERIFY(!holder->isVisible());
}

void tst_MeetingWindowWiring::layoutWindowId()
{
    MeetingWindow *window = _session.window();
    const QString id = QString::number(window->winId());
    QVector<OrvaSDK::ZeUnityLayoutRequest> requests;
    window->layoutRequest(requests);
    QVERIFY(window->containsWindowId(id));
    QVERIFY(!window->containsWindowId(QStringLiteral("0") + id));
    QVERIFY(!window->containsWindowId(id + QStringLiteral(" ")));
    QVERIFY(!window->containsWindowId(QString()));
    window->layoutRequest(requests);
    QVERIFY(window->containsWindowId(id));

    // The engine is asked for this window's streams under that id; other windows' streams stay theirs.
    window->toolBarClickEvent(ZeToolBarButton::TypeLayout);
    QTRY_VERIFY(_session.requests(MeetingWindowSlots::changeLayout) > 0);
    const QJsonArray sent = QJsonDocument::fromJson(_session.lastArguments(MeetingWindowSlots::changeLayout))
                                .object()
                                .value(QStringLiteral("requests"))
                                .toArray();
    QStringList ids;
    for (const QJsonValue &request : sent)
        ids << request.toObject().value(QStringLiteral("viewId")).toString();
    QVERIFY2(ids.contains(id), qPrintable(ids.join(',')));
    QTRY_VERIFY(!_session.floating()->responses.isEmpty() || !_session.dual()->responses.isEmpty());
    for (TestLayoutWindow *other : {_session.floating(), _session.dual()}) {
        for (const ZEMK::ZeLayoutResponse &response : other->responses) {
            for (const OrvaSDK::ZeVideoStreamInfo &stream : response.streamList)
                QVERIFY(QString::fromUtf8(stream.windowId.c_str()) != id);
        }
    }
}

void tst_MeetingWindowWiring::configuration()
{
    MeetingWindow *window = _session.window();
    const QString appTitle = window->windowTitle();
    // A configuration without a meeting title keeps the application's name on the window.
    _session.facade()->setSchemeTopic(QStringLiteral("周会"));
    QCOMPARE(window->windowTitle(), appTitle);
    _session.facade()->setMeetingTitle(QStringLiteral("季度评审"));
    QCOMPARE(window->windowTitle(), QStringLiteral("季度评审"));

    const auto recordButtons = [window] {
        int shown = 0;
        for (ZeToolBarButton *button : window->findChildren<ZeToolBarButton *>())
            shown += button->type() == ZeToolBarButton::TypeRecord && button->isVisibleTo(window) ? 1 : 0;
        return shown;
    };
    QCOMPARE(recordButtons(), 1);
    QVERIFY(_session.facade()->setRecordVisilbe(false));
    QTRY_COMPARE(recordButtons(), 0);
    QVERIFY(_session.facade()->setRecordVisilbe(true));
    QTRY_COMPARE(recordButtons(), 1);
}

void tst_MeetingWindowWiring::secondDisplay()
{
    MeetingWindow *window = _session.window();
    ZeMeetingDataProvider *data = _session.data();
    window->showMaximized();
    // A second display in use: the window goes back to normal on the primary screen and a new
    // layout is asked for.
    data->dualWindowInfo()->displayMode = 1;
    const int layoutsBefore = _session.requests(MeetingWindowSlots::changeLayout);
    window->onMeetingDataChanged(MDT_DualArrangement);
    QVERIFY(!window->isMaximized());
    QTRY_VERIFY(_session.requests(MeetingWindowSlots::changeLayout) > layoutsBefore);
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    QTRY_VERIFY((window->frameGeometry().center() - primary.center()).manhattanLength() <= 2);
    data->dualWindowInfo()->displayMode = 4;
}

void tst_MeetingWindowWiring::callCentrePage()
{
    MeetingWindow *window = _session.window();
    auto *pages = window->findChild<MeetingStateWidget *>();
    ZeMeetingController *controller = _session.controller();

    window->hideWebView();
    QVERIFY(controller->testMeetingPendState(MPS_CallCentreViewUp));
    QVERIFY(!pages->isVisible());
    // The engine's own log gets the line.
    QTRY_VERIFY(_session.lastArguments(MeetingWindowSlots::engineLog).contains("hidewebWebview cccCalluri"));

    window->resetCCCUI();
    QVERIFY(!controller->testMeetingPendState(MPS_CallCentreViewUp));

    window->hideWebView();
    window->destoryCallCenterView();
    QVERIFY(!pages->isVisible());
    window->showWebView();
    QVERIFY(!controller->testMeetingPendState(MPS_CallCentreViewUp));
    QVERIFY(pages->isVisible());
}

void tst_MeetingWindowWiring::scheme_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<int>("answer"); // button sign, when asked
    QTest::addColumn<bool>("redials");
    const QString join = QStringLiteral("vemora://joinmeeting?number=8000002&quitWhenCallFinish=true");
    QTest::newRow("join, leave") << join << int(ZeAwakeJoinMeeting) << true << 1 << true;
    QTest::newRow("join, cancel") << join << int(ZeAwakeJoinMeeting) << true << 0 << false;
    QTest::newRow("join without a number") << QStringLiteral("vemora://joinmeeting?pwd=1") << int(ZeAwakeJoinMeeting)
                                           << false << 0 << false;
    QTest::newRow("activation") << join << int(ZeAwakeActivate) << false << 0 << false;
    QTest::newRow("external sign-in") << join << int(ZeAwakeThirdLogin) << false << 0 << false;
}

void tst_MeetingWindowWiring::scheme()
{
    QFETCH(QString, url);
    QFETCH(int, kind);
    QFETCH(bool, asks);
    QFETCH(int, answer);
    QFETCH(bool, redials);
    const int drops = _session.requests(MeetingWindowSlots::dropCall);
    const int calls = _session.requests(MeetingWindowSlots::makeCall);
    bool asked = false;
    if (asks) {
        NoticeTestSupport::whenModal([&asked, answer] {
            auto *chooser = qobject_cast<CloseMeetingAlert *>(QApplication::activeModalWidget());
            asked = chooser != nullptr;
            if (chooser) {
                ZeWidgetShot::saveFromScreen(chooser, QStringLiteral("MeetingWindow_scheme_chooser"));
                NoticeTestSupport::press(NoticeTestSupport::buttonWithSign(chooser, answer));
            }
        });
    }
    // The user has the microphone muted (the camera stayed off since the join) when the link comes.
    OrvaSdkAdaptor::getInstance()->setMicMute(true, true);
    _session.settle();
    ZeAwakeEvent request(url, ZeAwakeType(kind));
    ZeEventBus::instance()->postEvent(&request);
    _session.settle();
    if (asks)
        QTRY_VERIFY(asked);
    _session.settle();
    QCOMPARE(_session.requests(MeetingWindowSlots::dropCall) - drops, redials ? 1 : 0);
    QCOMPARE(_session.requests(MeetingWindowSlots::makeCall) - calls, redials ? 1 : 0);
    if (redials) {
        const QJsonObject call = QJsonDocument::fromJson(_session.lastArguments(MeetingWindowSlots::makeCall)).object();
        QVERIFY2(QJsonDocument(call).toJson().contains("8000002"), QJsonDocument(call).toJson().constData());
        // Camera and microphone were off, and the link chose neither: the new call keeps them
        // off, under the signed-in user's name.
        QCOMPARE(call.value(QStringLiteral("cameraOff")).toBool(), true);
        QCOMPARE(call.value(QStringLiteral("micMuted")).toBool(), true);
        QVERIFY(!OrvaSdkAdaptor::getInstance()->userInfo.displayName.isEmpty());
        QCOMPARE(call.value(QStringLiteral("displayName")).toString(), OrvaSdkAdaptor::getInstance()->userInfo.displayName);
        QVERIFY(_session.data()->meetingDataConfig().quitWhenCallFinish);
        QVERIFY(_session.window()->findChild<MeetingStateWidget *>()->isVisible());
    }
}

void tst_MeetingWindowWiring::meetingEndsWhileTheSchemeQuestionIsOpen()
{
    QPointer<MeetingWindow> window = _session.window();
    const int calls = _session.requests(MeetingWindowSlots::makeCall);
    bool asked = false;
    NoticeTestSupport::whenModal([this, &asked] {
        asked = qobject_cast<CloseMeetingAlert *>(QApplication::activeModalWidget()) != nullptr;
        // The meeting ends under the open question: its windows are destroyed in this modal run,
        // the question with them.
        _session.facade()->closeWindow(ZeMeetingWindow::FromHome);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    ZeAwakeEvent request(QStringLiteral("vemora://joinmeeting?number=8000002"), ZeAwakeJoinMeeting);
    ZeEventBus::instance()->postEvent(&request);
    QTRY_VERIFY(asked);
    QTRY_VERIFY(!window);
    _session.settle();
    QCOMPARE(_session.requests(MeetingWindowSlots::makeCall), calls);
}

// The session joins muted, and the stand-in's start-of-call record says "unmute": the toolbar, the
// self video cell and the bridge show the microphone muted, as the engine has it, and the engine
// is never asked to open it. The toolbar's microphone then opens it through the engine.
void tst_MeetingWindowWiring::startOfCallRecordLeavesTheMicrophoneAsTheEngineHasIt()
{
    constexpr int kSetMicMuteSlot = 132;
    const auto micTitle = [this] {
        for (ZeToolBarButton *button : _session.window()->findChildren<ZeToolBarButton *>()) {
            if (button->type() == ZeToolBarButton::TypeMicrophone)
                return button->title();
        }
        return QString();
    };
    const auto cellShowsLive = [this] {
        auto *container = _session.window()->findChild<ZeVideoContainerWidget *>();
        VideoCell *cell = container ? container->meetingLayout()->localVideoCell() : nullptr;
        auto *strip = cell ? cell->findChild<AudioNameView *>() : nullptr;
        return strip && strip->isMeterVisible();
    };
    QTRY_VERIFY(_session.data()->meetingConfMgmtInfo().muteChangedByHost);
    _session.settle();
    QCOMPARE(QString::fromUtf8(_session.data()->meetingConfMgmtInfo().mgmtInfo.muteMic.c_str()), QStringLiteral("unmute"));
    QVERIFY(OrvaSdkAdaptor::getInstance()->isMicMuted());
    QVERIFY(_session.data()->localVideoInfo().isAudioMute);
    QCOMPARE(micTitle(), QStringLiteral("取消静音"));
    QVERIFY(!cellShowsLive());
    const bool engineAsked = _session.requests(kSetMicMuteSlot) > 0;
    QVERIFY(!engineAsked || QJsonDocument::fromJson(_session.lastArguments(kSetMicMuteSlot)).object().value("mute").toBool());
    ZeWidgetShot::save(_session.window(), QStringLiteral("MeetingWindow_joinedMuted"));

    const int requests = _session.requests(kSetMicMuteSlot);
    _session.window()->toolBarClickEvent(ZeToolBarButton::TypeMicrophone);
    _session.settle();
    QVERIFY(_session.requests(kSetMicMuteSlot) > requests);
    QCOMPARE(QJsonDocument::fromJson(_session.lastArguments(kSetMicMuteSlot)).object().value("mute").toBool(), false);
    QVERIFY(!OrvaSdkAdaptor::getInstance()->isMicMuted());
    QCOMPARE(micTitle(), QStringLiteral("静音"));
    QTRY_VERIFY(cellShowsLive());

    // The same call in English, joined muted again.
    _session.close();
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    const bool joined = _session.open() && _session.join();
    const bool shown = joined && QTest::qWaitFor([this, &micTitle] {
        _session.settle();
        return _session.data()->meetingConfMgmtInfo().muteChangedByHost && micTitle() == QLatin1String("Unmute");
    });
    if (shown)
        ZeWidgetShot::save(_session.window(), QStringLiteral("MeetingWindow_joinedMuted_en"));
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
    QVERIFY(shown);
    QVERIFY(OrvaSdkAdaptor::getInstance()->isMicMuted());
}

void tst_MeetingWindowWiring::linkKeepsTheMicrophoneAsTheUserChose_data()
{
    QTest::addColumn<int>("clicks"); // on the toolbar's microphone after the join
    QTest::addColumn<bool>("micMuted");
    // The session joins muted; the service's start-of-call record then says "unmute", which
    // leaves the microphone muted.
    QTest::newRow("joined muted") << 0 << true;
    QTest::newRow("unmuted from the toolbar") << 1 << false;
    QTest::newRow("unmuted, then muted from the toolbar") << 2 << true;
}

// A link that moves the user to another meeting: the new call takes the microphone and the camera
// as the user last set them, not as a record of the service about the meeting being left.
void tst_MeetingWindowWiring::linkKeepsTheMicrophoneAsTheUserChose()
{
    QFETCH(int, clicks);
    QFETCH(bool, micMuted);
    for (int n = 0; n < clicks; ++n) {
        _session.window()->toolBarClickEvent(ZeToolBarButton::TypeMicrophone);
        _session.settle();
    }
    const int calls = _session.requests(MeetingWindowSlots::makeCall);
    bool asked = false;
    NoticeTestSupport::whenModal([&asked] {
        auto *chooser = qobject_cast<CloseMeetingAlert *>(QApplication::activeModalWidget());
        asked = chooser != nullptr;
        if (chooser)
            NoticeTestSupport::press(NoticeTestSupport::buttonWithSign(chooser, 1));
    });
    ZeAwakeEvent request(QStringLiteral("vemora://joinmeeting?number=8000002"), ZeAwakeJoinMeeting);
    ZeEventBus::instance()->postEvent(&request);
    QTRY_VERIFY(asked);
    QTRY_COMPARE(_session.requests(MeetingWindowSlots::makeCall), calls + 1);
    const QJsonObject call = QJsonDocument::fromJson(_session.lastArguments(MeetingWindowSlots::makeCall)).object();
    QCOMPARE(call.value(QStringLiteral("number")).toString(), QStringLiteral("8000002"));
    QCOMPARE(call.value(QStringLiteral("micMuted")).toBool(), micMuted);
    QCOMPARE(call.value(QStringLiteral("cameraOff")).toBool(), true);
}

// Links keep coming while the leave question of the first is open (a meeting joined from a link,
// then more links): the open question closes unanswered and the newest link asks once; answering
// it leaves for the newest link's meeting, never for the first.
void tst_MeetingWindowWiring::newerLinkReplacesTheOpenQuestion()
{
    const auto openQuestions = [] {
        int open = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            open += qobject_cast<CloseMeetingAlert *>(widget) && widget->isVisible() ? 1 : 0;
        return open;
    };
    const int drops = _session.requests(MeetingWindowSlots::dropCall);
    const int calls = _session.requests(MeetingWindowSlots::makeCall);
    int seen = 0;
    int mostOpen = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // Marked, not compared by address: a new question may take a deleted one's place.
        if (!qobject_cast<CloseMeetingAlert *>(modal) || modal->property("zeSeen").toBool())
            return;
        modal->setProperty("zeSeen", true);
        mostOpen = qMax(mostOpen, openQuestions());
        if (++seen == 1) {
            for (const char *number : {"8000003", "8000004"}) {
                ZeAwakeEvent later(QStringLiteral("vemora://joinmeeting?number=") + QLatin1String(number),
                                   ZeAwakeJoinMeeting);
                ZeEventBus::instance()->postEvent(&later);
            }
            return;
        }
        NoticeTestSupport::press(NoticeTestSupport::buttonWithSign(modal, 1));
    });
    poll.start(10);
    ZeAwakeEvent request(QStringLiteral("vemora://joinmeeting?number=8000002"), ZeAwakeJoinMeeting);
    ZeEventBus::instance()->postEvent(&request);
    QTRY_COMPARE(_session.requests(MeetingWindowSlots::makeCall), calls + 1);
    poll.stop();
    _session.settle();
    QCOMPARE(mostOpen, 1);
    QVERIFY(MeetingWindowTestSession::logged(QStringLiteral("a newer link closes the open question")));
    QCOMPARE(_session.requests(MeetingWindowSlots::dropCall), drops + 1);
    QCOMPARE(_session.requests(MeetingWindowSlots::makeCall), calls + 1);
    const QJsonObject call = QJsonDocument::fromJson(_session.lastArguments(MeetingWindowSlots::makeCall)).object();
    QCOMPARE(call.value(QStringLiteral("number")).toString(), QStringLiteral("8000004"));
    QCOMPARE(openQuestions(), 0);
}

MEETING_WINDOW_TEST_MAIN(tst_MeetingWindowWiring)

#include "tst_MeetingWindowWiring.moc"
