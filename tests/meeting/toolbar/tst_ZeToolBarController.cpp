// The toolbar controller's answers as the toolbar shows them: the button set, titles, colours,
// icons, hidden and enabled rules, badges, which setters redraw what, cloud switches and clicks.
#include "IMChatTestSupport.h"
#include "IMManager.h"
#include "QuickApplication.h"
#include "ToolbarTestSupport.h"
#include "ZEQUICKEVENT.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeTestMain.h"
#include "ZeToolBar.h"
#include "ZeToolBarController.h"
#include "ZeToolBarControllerDelegate.h"
#include "ZeWidgetShot.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QResource>
#include <QSignalSpy>
#include <QTranslator>

using Type = ZeToolBarButton::ZeToolBarButtonType;

namespace {

// The meeting window's side: records clicks and visibility in the order they arrive.
class TestWindow : public QWidget, public ZeToolBarControllerDelegate
{
public:
    QStringList *log = nullptr;
    void toolBarClickEvent(Type type) override { log->append(QStringLiteral("window %1").arg(int(type))); }
    void toolBarVisible(bool visible) override { log->append(QStringLiteral("visible %1").arg(visible)); }
};

} // namespace

// Counts the style changes of a widget: each new style sheet restyles it.
class StyleChangeCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Receives the click as the recording view and the chat manager do.
class ClickListener : public QObject
{
    Q_OBJECT
public:
    QStringList *log = nullptr;
public Q_SLOTS:
    void on_sigToolBarClickEvent(int type) { log->append(QStringLiteral("event %1").arg(type)); }
};

class tst_ZeToolBarController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void buttonSet();
    void titles_data();
    void titles();
    void hoverColoursAndIcons_data();
    void hoverColoursAndIcons();
    void hiddenRules_data();
    void hiddenRules();
    void inviteFollowsStoredSwitchWithoutCloudPriority();
    void shareDisabledOnlyWhenContentAndWhiteboardAre();
    void setterRedraws_data();
    void setterRedraws();
    void microphoneStatusAndLevel();
    void captionsVisibleFalseTurnsThemOff();
    void cameraOffEnablesTheButton();
    void cloudChangeRedrawsWithoutWindowCall();
    void clickReachesWindowBeforeEvent();
    void chatBadge_data();
    void chatBadge();
    void chatMessagesRedrawOnlyTheBadge();
    void hidingPolicyFollowsMenus();
    void shot();

private:
    ZeToolBarButton *_button(Type type) const;
    void _setMeetingSwitches(bool on);

    std::unique_ptr<TestWindow> _window;
    ZeToolBarController *_controller = nullptr;
    QStringList _log;
};

void tst_ZeToolBarController::initTestCase()
{
    // The toolbar's stored switches are per-user settings.
    ZeCache::instance()->initWithUserId(42);
    QVERIFY(QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR")
                                        + QStringLiteral("/bin/ZeMeetingkit.rcc")));
    ZeCache::instance()->set(true, ZeCacheKey::uiconfigMeetingInvite());
}

void tst_ZeToolBarController::_setMeetingSwitches(bool on)
{
    const QString value = on ? QStringLiteral("true") : QStringLiteral("false");
    QVERIFY(ToolbarTestSupport::setCloudSwitches({{"showMeetingRecord", value},
                                                  {"showLiveRecord", value},
                                                  {"showShareConfig", value},
                                                  {"showMeetingShare", value},
                                                  {"enableMeetingShare", value},
                                                  {"priorityCloudControlConfig", "false"}}));
}

void tst_ZeToolBarController::init()
{
    _setMeetingSwitches(true);
    _log.clear();
    _window = std::make_unique<TestWindow>();
    _window->log = &_log;
    _window->resize(1000, 200);
    _controller = new ZeToolBarController(_window.get(), _window.get());
    _controller->setDelegate(_window.get());
    _controller->toolBar()->setHiddenPolicy(ZeToolBarHidenPolicyAlwaysShow);
    _controller->toolBar()->move(0, 100);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
}

void tst_ZeToolBarController::cleanup()
{
    _window.reset();
    _controller = nullptr;
}

ZeToolBarButton *tst_ZeToolBarController::_button(Type type) const
{
    for (ZeToolBarPosition p : {ZeToolBarPositionLeft, ZeToolBarPositionRight}) {
        for (ZeToolBarButton *b : _controller->toolBar()->buttons(p)) {
            if (b->type() == type)
                return b;
        }
    }
    return nullptr;
}

void tst_ZeToolBarController::buttonSet()
{
    QList<int> left;
    QList<int> right;
    for (ZeToolBarButton *b : _controller->toolBar()->buttons(ZeToolBarPositionLeft))
        left << b->type();
    for (ZeToolBarButton *b : _controller->toolBar()->buttons(ZeToolBarPositionRight))
        right << b->type();
    QCOMPARE(left, (QList<int>{1, 2, 12, 3, 4, 5, 6, 10, 11}));
    QCOMPARE(right, (QList<int>{7, 8, 9}));
    QVERIFY2(!_controller->toolBar()->button(ZeToolBarButton::TypeCamera), "right-group types have no button()");
}

void tst_ZeToolBarController::titles_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::newRow("participant with count") << "count5" << 3 << QStringLiteral("参会者(5)");
    QTest::newRow("host") << "host" << 3 << QStringLiteral("主持会议(0)");
    QTest::newRow("live host wins over host") << "host live" << 3 << QStringLiteral("主持直播(0)");
    QTest::newRow("record offers start") << "" << 6 << QStringLiteral("开始录制");
    QTest::newRow("record offers stop") << "recording" << 6 << QStringLiteral("停止录制");
    QTest::newRow("camera off") << "" << 7 << QStringLiteral("打开摄像头");
    QTest::newRow("camera on") << "camera" << 7 << QStringLiteral("关闭摄像头");
    QTest::newRow("microphone unset") << "" << 8 << QString();
    QTest::newRow("microphone open") << "mic1" << 8 << QStringLiteral("静音");
    QTest::newRow("microphone muted") << "mic2" << 8 << QStringLiteral("取消静音");
    QTest::newRow("hands up") << "mic3" << 8 << QStringLiteral("举手发言");
    QTest::newRow("hands down") << "mic4" << 8 << QStringLiteral("取消举手");
    QTest::newRow("hang up") << "" << 9 << QStringLiteral("挂断");
    QTest::newRow("leave") << "leave" << 9 << QStringLiteral("离开");
    QTest::newRow("captions off") << "captions" << 10 << QStringLiteral("开启字幕");
    QTest::newRow("captions on") << "captions on" << 10 << QStringLiteral("关闭字幕");
    QTest::newRow("captions on but disabled") << "captions on disabled" << 10 << QStringLiteral("开启字幕");
    QTest::newRow("caption menu") << "captions" << 11 << QString();
    QTest::newRow("full screen") << "" << 2 << QStringLiteral("全屏");
    QTest::newRow("more") << "" << 1 << QStringLiteral("更多");
    QTest::newRow("invite") << "" << 12 << QStringLiteral("邀请");
}

void tst_ZeToolBarController::titles()
{
    QFETCH(QString, setup);
    QFETCH(int, type);
    QFETCH(QString, title);
    const QStringList steps = setup.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ZeToolBarController &c = *_controller;
    for (const QString &s : steps) {
        if (s == QLatin1String("count5"))
            c.setHostNumber(5);
        else if (s == QLatin1String("host"))
            c.setIsHost(true);
        else if (s == QLatin1String("live"))
            c.setIsLive(true);
        else if (s == QLatin1String("recording"))
            c.setRecordstart(false);
        else if (s == QLatin1String("camera"))
            c.setOpenCamera(false);
        else if (s.startsWith(QLatin1String("mic")))
            c.setMicButtonStatus(ZeMicButtonStatus(s.mid(3).toInt()));
        else if (s == QLatin1String("leave"))
            c.setHangupIsLeave(true);
        else if (s == QLatin1String("captions"))
            c.setAICaptionVisible(true);
        else if (s == QLatin1String("on"))
            c.updateAICaptionOpened();
        else if (s == QLatin1String("disabled"))
            c.setEnableAICaption(false);
    }
    ZeToolBarButton *b = _button(Type(type));
    QVERIFY(b);
    QCOMPARE(b->title(), title);
}

void tst_ZeToolBarController::hoverColoursAndIcons_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("hover");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("hoverIcon");
    const QColor red(0xFF, 0x66, 0x66);
    const QColor blue(0x53, 0xBB, 0xFF);
    QTest::newRow("camera off is red") << "" << 7 << red << ":/res/meeting/open_camera_click.png"
                                       << ":/res/meeting/open_camera_hover.png";
    QTest::newRow("camera on is blue") << "camera" << 7 << blue << ":/res/meeting/camera_normal.png"
                                       << ":/res/meeting/camera_hover.png";
    QTest::newRow("muted microphone is red") << "mic2" << 8 << red << ":/res/meeting/open_mic_click.png"
                                             << ":/res/meeting/open_mic_click_hover.png";
    QTest::newRow("open microphone shows its level")
        << "mic1 vol73" << 8 << blue << ":/res/meeting/mic_normal_lev7@3x.png"
        << ":/res/meeting/mic_hover.png";
    QTest::newRow("hang up is always red") << "" << 9 << red << ":/res/meeting/drop_call_normal.png"
                                           << ":/res/meeting/drop_call_hover.png";
    QTest::newRow("captions on are red") << "captions on" << 10 << red << ":/res/subtitle/ic_subtitle_btn_opened.png"
                                         << ":/res/subtitle/ic_subtitle_btn_opened_hover.png";
    QTest::newRow("recording shows the stop icons")
        << "recording" << 6 << blue << ":/res/meeting/stop_record_normal.png"
        << ":/res/meeting/stop_record_hover.png";
    QTest::newRow("disabled camera shows its disabled icon")
        << "nocamera" << 7 << QColor(Qt::gray) << ":/res/meeting/camera_disabled.png"
        << ":/res/meeting/camera_disabled.png";
    QTest::newRow("disabled record button")
        << "norecord" << 6 << QColor(Qt::gray) << ":/res/meeting/start_record_disable.png"
        << ":/res/meeting/start_record_disable.png";
}

void tst_ZeToolBarController::hoverColoursAndIcons()
{
    QFETCH(QString, setup);
    QFETCH(int, type);
    QFETCH(QColor, hover);
    QFETCH(QString, icon);
    QFETCH(QString, hoverIcon);
    ZeToolBarController &c = *_controller;
    for (const QString &s : setup.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (s == QLatin1String("camera"))
            c.setOpenCamera(false);
        else if (s == QLatin1String("nocamera")) {
            c.setOpenCamera(false);
            c.setCameraEnabled(false);
        } else if (s.startsWith(QLatin1String("mic")))
            c.setMicButtonStatus(ZeMicButtonStatus(s.mid(3).toInt()));
        else if (s.startsWith(QLatin1String("vol")))
            c.updateVolume(s.mid(3).toInt());
        else if (s == QLatin1String("captions"))
            c.setAICaptionVisible(true);
        else if (s == QLatin1String("on"))
            c.updateAICaptionOpened();
        else if (s == QLatin1String("recording"))
            c.setRecordstart(false);
        else if (s == QLatin1String("norecord"))
            c.setRecordEnabled(false);
    }
    ZeToolBarButton *b = _button(Type(type));
    QVERIFY(b);
    QCOMPARE(b->textHoverColor(), hover);
    QCOMPARE(b->icon(), icon);
    QCOMPARE(b->hoverIcon(), hoverIcon);
    QCOMPARE(b->textColor(), b->isEnabled() ? QColor(Qt::white) : QColor(Qt::gray));
}

void tst_ZeToolBarController::hiddenRules_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<int>>("hidden"); // of types 1..12
    QTest::newRow("ordinary meeting") << "" << QList<int>{10, 11};
    QTest::newRow("content share only") << "content" << QList<int>{1, 5, 6, 7, 8, 10, 11, 12};
    QTest::newRow("call centre, not connected") << "ccc" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
    QTest::newRow("call centre, connected") << "ccc connected" << QList<int>{1, 2, 3, 4, 5, 6, 10, 11, 12};
    QTest::newRow("live without live recording switch") << "live nolive" << QList<int>{6, 9, 10, 11};
    QTest::newRow("live with its switch") << "live" << QList<int>{9, 10, 11};
    QTest::newRow("two-party call hides invite") << "p2p" << QList<int>{10, 11, 12};
    QTest::newRow("record hidden by the window") << "norecord" << QList<int>{6, 10, 11};
    QTest::newRow("captions visible, indicator hidden") << "captions noindicator" << QList<int>{11};
    QTest::newRow("invite hidden by the window") << "noinvite" << QList<int>{10, 11, 12};
}

void tst_ZeToolBarController::hiddenRules()
{
    QFETCH(QString, mode);
    QFETCH(QList<int>, hidden);
    ZeToolBarController &c = *_controller;
    for (const QString &s : mode.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (s == QLatin1String("content"))
            c.setIsContentShare(true);
        else if (s == QLatin1String("ccc"))
            c.setCCCMode(true, mode.contains(QLatin1String("connected")));
        else if (s == QLatin1String("live"))
            c.setIsLive(true);
        else if (s == QLatin1String("nolive"))
            QVERIFY(ToolbarTestSupport::setCloudSwitches({{"showLiveRecord", "false"}}));
        else if (s == QLatin1String("p2p"))
            c.setIsP2P(true);
        else if (s == QLatin1String("norecord"))
            c.setRecordHidden(true);
        else if (s == QLatin1String("captions"))
            c.setAICaptionVisible(true);
        else if (s == QLatin1String("noindicator"))
            c.setAICaptionIndicatorVisible(false);
        else if (s == QLatin1String("noinvite"))
            c.setInvitateHidden(true);
    }
    QList<int> actual;
    for (int type = 1; type <= 12; ++type) {
        ZeToolBarButton *b = _button(Type(type));
        QVERIFY(b);
        if (b->isHidden())
            actual << type;
    }
    QCOMPARE(actual, hidden);
}

void tst_ZeToolBarController::inviteFollowsStoredSwitchWithoutCloudPriority()
{
    ZeCache::instance()->set(false, ZeCacheKey::uiconfigMeetingInvite());
    _controller->setIsP2P(true);
    _controller->setIsP2P(false); // redraws the invite button
    QVERIFY2(_button(ZeToolBarButton::TypeInvite)->isHidden(), "the stored switch is off");
    QVERIFY(ToolbarTestSupport::setCloudSwitches(
        {{"priorityCloudControlConfig", "true"}, {"enableMeetingShare", "false"}}));
    QVERIFY(_button(ZeToolBarButton::TypeInvite)->isHidden());
    QVERIFY(ToolbarTestSupport::setCloudSwitches({{"enableMeetingShare", "true"}}));
    QVERIFY2(!_button(ZeToolBarButton::TypeInvite)->isHidden(), "with cloud priority the cloud switch decides");
    ZeCache::instance()->set(true, ZeCacheKey::uiconfigMeetingInvite());
}

void tst_ZeToolBarController::shareDisabledOnlyWhenContentAndWhiteboardAre()
{
    OrvaSDK::ZeConfMgmtInfo info;
    info.disableContent = true;
    _controller->onConfMgmtChanged(info);
    QVERIFY(_button(ZeToolBarButton::TypeShare)->isEnabled());
    info.disableWhiteboard = true;
    _controller->onConfMgmtChanged(info);
    QVERIFY(!_button(ZeToolBarButton::TypeShare)->isEnabled());
    QCOMPARE(_button(ZeToolBarButton::TypeShare)->icon(), QStringLiteral(":/res/meeting/share_disable.png"));
}

void tst_ZeToolBarController::setterRedraws_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<bool>("rebuild"); // true: every button is made anew; false: refreshed in place
    QTest::newRow("content share") << "content" << true;
    QTest::newRow("call centre") << "ccc" << true;
    QTest::newRow("live") << "live" << true;
    QTest::newRow("host") << "host" << false;
    QTest::newRow("record start") << "record" << false;
    QTest::newRow("camera enabled") << "camera" << false;
}

void tst_ZeToolBarController::setterRedraws()
{
    QFETCH(QString, setter);
    QFETCH(bool, rebuild);
    ZeToolBarController &c = *_controller;
    const auto apply = [&] {
        if (setter == QLatin1String("content"))
            c.setIsContentShare(true);
        else if (setter == QLatin1String("ccc"))
            c.setCCCMode(true, false);
        else if (setter == QLatin1String("live"))
            c.setIsLive(true);
        else if (setter == QLatin1String("host"))
            c.setIsHost(true);
        else if (setter == QLatin1String("record"))
            c.setRecordstart(false);
        else if (setter == QLatin1String("camera"))
            c.setCameraEnabled(false);
    };
    ZeToolBarButton *before = _button(ZeToolBarButton::TypeMore);
    apply();
    ZeToolBarButton *after = _button(ZeToolBarButton::TypeMore);
    QCOMPARE(after != before, rebuild);
    apply();
    QVERIFY2(_button(ZeToolBarButton::TypeMore) == after, "an unchanged value redraws nothing");
}

void tst_ZeToolBarController::microphoneStatusAndLevel()
{
    ZeToolBarController &c = *_controller;
    ZeToolBarButton *mic = _button(ZeToolBarButton::TypeMicrophone);
    c.setMicButtonStatus(ZeMicButtonStatusOpen);
    c.updateVolume(59);
    QCOMPARE(mic->icon(), QStringLiteral(":/res/meeting/mic_normal_lev5@3x.png"));
    c.updateVolume(50);
    QCOMPARE(mic->icon(), QStringLiteral(":/res/meeting/mic_normal_lev5@3x.png"));
    c.updateVolume(-19);
    QCOMPARE(mic->icon(), QStringLiteral(":/res/meeting/mic_normal_lev-1@3x.png"));
    c.updateVolume(100);
    QCOMPARE(mic->icon(), QStringLiteral(":/res/meeting/mic_normal_lev10@3x.png"));
}

void tst_ZeToolBarController::captionsVisibleFalseTurnsThemOff()
{
    ZeToolBarController &c = *_controller;
    c.setAICaptionVisible(true);
    c.updateAICaptionOpened();
    QVERIFY(c.isAICaptionOpened());
    c.setAICaptionVisible(false);
    QVERIFY(!c.isAICaptionOpened());
    QVERIFY(_button(ZeToolBarButton::TypeCaptions)->isHidden());
    c.setAICaptionVisible(true);
    QCOMPARE(_button(ZeToolBarButton::TypeCaptions)->title(), QStringLiteral("开启字幕"));
    QCOMPARE(_button(ZeToolBarButton::TypeCaptionLanguage)->width(), 12);
}

void tst_ZeToolBarController::cameraOffEnablesTheButton()
{
    ZeToolBarController &c = *_controller;
    c.setOpenCamera(false);
    c.setCameraEnabled(false);
    QVERIFY(!_button(ZeToolBarButton::TypeCamera)->isEnabled());
    c.setOpenCamera(true);
    QVERIFY(_button(ZeToolBarButton::TypeCamera)->isEnabled());
}

void tst_ZeToolBarController::cloudChangeRedrawsWithoutWindowCall()
{
    _setMeetingSwitches(false);
    QVERIFY(_button(ZeToolBarButton::TypeShare)->isHidden());
    QVERIFY(_button(ZeToolBarButton::TypeRecord)->isHidden());
    QVERIFY(ToolbarTestSupport::setCloudSwitches({{"showMeetingShare", "true"}, {"showShareConfig", "true"}}));
    QVERIFY(!_button(ZeToolBarButton::TypeShare)->isHidden());
    QVERIFY(_button(ZeToolBarButton::TypeRecord)->isHidden());
    QVERIFY2(ToolbarTestSupport::setCloudSwitches({{"showMeetingRecord", "TRUE"}}), "not exactly \"true\"");
    QVERIFY(_button(ZeToolBarButton::TypeRecord)->isHidden());
    QVERIFY(ToolbarTestSupport::setCloudSwitches({{"showMeetingRecord", "true"}}));
    QVERIFY(!_button(ZeToolBarButton::TypeRecord)->isHidden());
}

void tst_ZeToolBarController::clickReachesWindowBeforeEvent()
{
    ClickListener listener;
    listener.log = &_log;
    QuickApplication::subscibeEvent(&listener, ZEQUICKEVENT::sigToolBarClickEvent.toLatin1(), -1);
    _log.clear();
    QTest::mouseClick(_button(ZeToolBarButton::TypeRecord), Qt::LeftButton);
    QTest::mouseClick(_button(ZeToolBarButton::TypeHangUp), Qt::LeftButton);
    QTRY_COMPARE(_log.size(), 4);
    QCOMPARE(_log, (QStringList{"window 6", "window 9", "event 6", "event 9"}));

    _controller->setDelegate(nullptr);
    _log.clear();
    QTest::mouseClick(_button(ZeToolBarButton::TypeMore), Qt::LeftButton);
    QTRY_COMPARE(_log, QStringList{"event 1"});
    QuickApplication::UnsubscribeEvent(&listener);
}

void tst_ZeToolBarController::chatBadge_data()
{
    QTest::addColumn<bool>("chatOn");
    QTest::addColumn<int>("unread");
    QTest::addColumn<bool>("shareJoin");
    QTest::addColumn<bool>("settingsHidden");
    QTest::addColumn<QString>("badge"); // empty: no badge
    QTest::newRow("shown") << true << 3 << false << true << "3";
    QTest::newRow("above 99") << true << 120 << false << true << "...";
    QTest::newRow("chat off") << false << 3 << false << true << "";
    QTest::newRow("nothing unread") << true << 0 << false << true << "";
    QTest::newRow("share-join meeting") << true << 3 << true << true << "";
    QTest::newRow("settings menu open") << true << 3 << false << false << "";
}

void tst_ZeToolBarController::chatBadge()
{
    QFETCH(bool, chatOn);
    QFETCH(int, unread);
    QFETCH(bool, shareJoin);
    QFETCH(bool, settingsHidden);
    QFETCH(QString, badge);
    // The count is the chat manager's: messages the page reported while chat ran unseen. A host
    // who switches chat off closes it, and the count goes with it.
    IMChatTestSupport::runChat(unread);
    if (!chatOn)
        IMManager::instance()->onUpdatePermission(IMChatTestSupport::permission("off", "on"));
    _controller->enableShareJoinMeeting(shareJoin);
    _controller->on_sigMeetingSettingsIsHidden(settingsHidden);
    _controller->on_sigIMUnreadCountDidChanged(unread);
    QLabel *label = _button(ZeToolBarButton::TypeMore)->badgeLabel();
    QCOMPARE(label->isVisible() ? label->text() : QString(), badge);
}

void tst_ZeToolBarController::chatMessagesRedrawOnlyTheBadge()
{
    // A long meeting's chat changes the unread count with every message: the badge follows it,
    // while the buttons stay the ones the meeting has (none made anew, none restyled).
    IMChatTestSupport::runChat(1);
    _controller->on_sigMeetingSettingsIsHidden(true);
    _controller->on_sigIMUnreadCountDidChanged(0);
    QList<QPointer<ZeToolBarButton>> buttons;
    for (ZeToolBarPosition p : {ZeToolBarPositionLeft, ZeToolBarPositionRight}) {
        for (ZeToolBarButton *b : _controller->toolBar()->buttons(p))
            buttons.append(b);
    }
    QCOMPARE(buttons.size(), 12);
    QPointer<QLabel> badge = _button(ZeToolBarButton::TypeMore)->badgeLabel();
    QVERIFY(badge->isVisible());
    StyleChangeCounter styleChanges;
    badge->installEventFilter(&styleChanges);
    IMManager *chat = IMManager::instance();
    const unsigned int first = chat->getUnreadCount();
    constexpr unsigned int kMessages = 30;
    for (unsigned int i = 0; i < kMessages; ++i)
        chat->onMessageFromH5(QStringLiteral("{\"msgId\":\"long-%1\",\"fromName\":\"Bob\"}").arg(i));
    QCOMPARE(chat->getUnreadCount(), first + kMessages);
    QTRY_COMPARE(_button(ZeToolBarButton::TypeMore)->badgeLabel()->text(), QString::number(first + kMessages));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int kept = 0;
    for (const QPointer<ZeToolBarButton> &b : buttons)
        kept += b ? 1 : 0;
    QCOMPARE(kept, 12);
    QVERIFY(badge);
    QCOMPARE(styleChanges.count, 0);
    badge->removeEventFilter(&styleChanges);
    _window->setStyleSheet(QStringLiteral("background:rgb(36,41,54)"));
    _controller->toolBar()->resize(_window->width(), _controller->toolBar()->height());
    QVERIFY(!ZeWidgetShot::save(_window.get(), QStringLiteral("toolbar_chat_badge")).isEmpty());
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/en_US.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    _controller->toolBar()->reload();
    _controller->toolBar()->resize(_window->width(), _controller->toolBar()->height());
    QVERIFY(!ZeWidgetShot::save(_window.get(), QStringLiteral("toolbar_chat_badge_en")).isEmpty());
    QCoreApplication::removeTranslator(&english);
    chat->exitMeeting();
}

void tst_ZeToolBarController::hidingPolicyFollowsMenus()
{
    ZeCache::instance()->set(false, ZeCacheKey::alwaysShowToolbar());
    ZeToolBarController &c = *_controller;
    c.on_sigMeetingSettingsIsHidden(true);
    QCOMPARE(c.toolBar()->hiddenPolicy(), ZeToolBarHidenPolicyAutoHide);
    c.on_sigRecordingSelectionMenuIsShowed(true);
    QCOMPARE(c.toolBar()->hiddenPolicy(), ZeToolBarHidenPolicyAlwaysShow);
    c.on_sigRecordingSelectionMenuIsShowed(false);
    c.on_sigAICaptionMenuVisible(true);
    QCOMPARE(c.toolBar()->hiddenPolicy(), ZeToolBarHidenPolicyAlwaysShow);
    c.on_sigAICaptionMenuVisible(false);
    c.on_sigMeetingSettingsIsHidden(false);
    QCOMPARE(c.toolBar()->hiddenPolicy(), ZeToolBarHidenPolicyAlwaysShow);
    c.on_sigMeetingSettingsIsHidden(true);
    QCOMPARE(c.toolBar()->hiddenPolicy(), ZeToolBarHidenPolicyAutoHide);
    ZeCache::instance()->set(true, ZeCacheKey::alwaysShowToolbar());
    c.on_sigMeetingSettingsIsHidden(true);
    QCOMPARE(c.toolBar()->hiddenPolicy(), ZeToolBarHidenPolicyAlwaysShow);
}

void tst_ZeToolBarController::shot()
{
    ZeToolBarController &c = *_controller;
    c.setHostNumber(12);
    c.setHostWaitingNumber(3);
    c.setMicButtonStatus(ZeMicButtonStatusOpen);
    c.updateVolume(60);
    c.setOpenCamera(false);
    c.setAICaptionVisible(true);
    c.setIsHost(true);
    _window->setStyleSheet(QStringLiteral("background:rgb(36,41,54)"));
    c.toolBar()->resize(_window->width(), c.toolBar()->height());
    QVERIFY(!ZeWidgetShot::save(_window.get(), QStringLiteral("toolbar_host")).isEmpty());
    c.setRecordstart(false);
    c.setMicButtonStatus(ZeMicButtonStatusMuted);
    c.setOpenCamera(true);
    c.setIsHost(false);
    c.setHangupIsLeave(true);
    QVERIFY(!ZeWidgetShot::save(_window.get(), QStringLiteral("toolbar_recording_muted")).isEmpty());
}

ZE_TEST_MAIN(tst_ZeToolBarController)
#include "tst_ZeToolBarController.moc"
