#include "CloseMeetingAlert.h"
#include "DialogFactory.h"
#include "GroupHandler.h"
#include "ImageButton.h"
#include "MeetingCallFixture.h"
#include "MeetingNotifyWidget.h"
#include "MeetingSettings.h"
#include "MeetingTipsView.h"
#include "MeetingWindow.h"
#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "RecordManager.h"
#include "SideBarWindow.h"
#include "WaitingRoomBubbleView.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeDialog.h"
#include "ZeCutTextWatch.h"
#include "ZeDialogButton.h"
#include "ZeMeetingBubbleView.h"
#include "ZeMeetingWindow.h"
#include "ZeTestMain.h"
#include "ZeTestModal.h"
#include "ZeTestPointer.h"
#include "ZeTestWindowManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBar.h"
#include "ZeToolBarButton.h"
#include "ZeToolBarController.h"
#include "ZeWidgetShot.h"
#include "recordFinishNotice.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <climits>

using namespace NoticeTestSupport;
using namespace OrvaSDK;

namespace {

QString toastTextMeetingWindowTips()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->textLabel() ? toast->textLabel()->text() : QString();
}

recordFinishNotice *findRecordNotice()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *notice = qobject_cast<recordFinishNotice *>(widget);
        if (notice && !notice->isHidden())
            return notice;
    }
    return nullptr;
}

} // namespace

// The main meeting window's small notices: the network and lock tips, the waiting-room and
// content-on-hold bubbles, howling protection, the listening mark, the recording notices and the
// live layout, through the facade against the stand-in.
class tst_MeetingWindowTips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void networkLevel_data();
    void networkLevel();
    void lockTip_data();
    void lockTip();
    void waitingRoomCounts();
    void waitingRoomOnlyForTheHost();
    void contentOnHoldBubble_data();
    void contentOnHoldBubble();
    void bubblesOverTheParticipantsButtonQueue();
    void contentOnHoldBubbleRules_data();
    void contentOnHoldBubbleRules();
    void howlingIsNotProtected_data();
    void howlingIsNotProtected();
    void howlingMutesAndTheButtonRestores();
    void howlingEndsWithTheVolumeReport();
    void usersMuteOutlastsTheHowlingInAGroup_data();
    void usersMuteOutlastsTheHowlingInAGroup();
    void listeningForbiddenAndAllowed();
    void leavingWhileListeningIsForbidden_data();
    void leavingWhileListeningIsForbidden();
    void recordingTexts_data();
    void recordingTexts();
    void recordNoticeLivesThreeTicks();
    void recordErrorsAndLocalResults();
    void toolbarPolicyKeepsTheMenusBar_data();
    void toolbarPolicyKeepsTheMenusBar();
    void liveLayout();

private:
    void _connect(const QString &number);
    void _sendConf(int holdCount, int contentCount, int endpoints = 3, bool flag9 = false);
    void _sendManagement(const char *listening);
    ImageButton *_button(const char *name) const
    {
        return _fixture.window()->findChild<ImageButton *>(QLatin1String(name));
    }
    MeetingNotifyWidget *_strip() const { return _fixture.window()->findChild<MeetingNotifyWidget *>(); }
    MeetingCallFixture _fixture;
    ZeTestWindowManager _wm;
};

void tst_MeetingWindowTips::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    // The keypad, the notices and the dialogs are top-level windows placed against the meeting
    // window, as a window manager lets them be.
    if (!_wm.ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager could be started");
    captureLog();
}

void tst_MeetingWindowTips::init()
{
    ZeCache::instance()->set(true, ZeCacheKey::echoAutoMute());
    ZeCache::instance()->set(false, ZeCacheKey::alwaysShowToolbar());
}

void tst_MeetingWindowTips::cleanup()
{
    QVERIFY(_fixture.finish());
}

void tst_MeetingWindowTips::_connect(const QString &number)
{
    QVERIFY(_fixture.call(number));
    QVERIFY(_fixture.waitConnected());
    _fixture.engine().settle();
}

void tst_MeetingWindowTips::_sendConf(int holdCount, int contentCount, int endpoints, bool flag9)
{
    _fixture.engine().inject([=](IOrvaSDKCallbacks *cb) {
        ZeConfInfo conf;
        conf.chairman = "10002@vemora.test";
        conf.totalPeopleNum = endpoints;
        conf.totalEpCount = endpoints;
        conf.totalDisplayPeopleNum = endpoints;
        conf.holdcount = holdCount;
        conf.contentValue = contentCount;
        conf.flag9 = flag9;
        cb->onConfInfoChanged(conf);
    });
    _fixture.engine().settle();
}

void tst_MeetingWindowTips::_sendManagement(const char *listening)
{
    const QByteArray word(listening);
    _fixture.engine().inject([word](IOrvaSDKCallbacks *cb) {
        ZeConfMgmtInfo mgmt;
        mgmt.chirmanUri = "10001@vemora.test";
        mgmt.muteSpk = word.constData();
        cb->onConfMgmtChanged(mgmt);
    });
    _fixture.engine().settle();
}

// ---- Tips

void tst_MeetingWindowTips::networkLevel_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("tip");
    const QString poor = QStringLiteral("网络质量不佳");
    const QString good = QStringLiteral("网络连接正常");
    QTest::newRow("-1") << -1 << 4 << good;
    QTest::newRow("0") << 0 << 4 << good;
    QTest::newRow("1") << 1 << 1 << poor;
    QTest::newRow("2") << 2 << 2 << poor;
    QTest::newRow("3") << 3 << 3 << good;
    QTest::newRow("7") << 7 << 4 << good;
    QTest::newRow("INT_MAX") << INT_MAX << 4 << good;
}

void tst_MeetingWindowTips::networkLevel()
{
    QFETCH(int, reported);
    QFETCH(int, level);
    QFETCH(QString, tip);
    _connect(QStringLiteral("8000052"));
    _fixture.engine().inject([reported](IOrvaSDKCallbacks *cb) { cb->onNetworkIndicatorLevelChanged(reported); });
    _fixture.engine().settle();
    ImageButton *net = _button("bt_net_level");
    const QString icon = QStringLiteral(":/res/meeting/meeting_net_%1.png").arg(level);
    QTRY_COMPARE(net->icon(), icon);
    QVERIFY(QFile::exists(icon));

    // Hovering shows the tip under the button; leaving takes it away.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(net, &enter);
    auto *tips = _fixture.window()->findChild<MeetingTipsView *>(QStringLiteral("networkTips"));
    QVERIFY(tips);
    QVERIFY(tips->isVisible());
    QCOMPARE(tips->tips(), tip);
    QCOMPARE(net->icon(), QStringLiteral(":/res/meeting/meeting_net_%1_hover.png").arg(level));
    const QPoint anchor = net->mapTo(_fixture.window(), QPoint(0, net->height()));
    QCOMPARE(tips->y(), anchor.y());
    QCOMPARE(tips->x(), int(tips->getXDependingOnArrow(net) + 4.5));
    if (reported == 1)
        ZeWidgetShot::saveFromScreen(_fixture.window(), QStringLiteral("MeetingWindow_networkTip"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(net, &leave);
    QCOMPARE(net->icon(), icon);
    QTRY_VERIFY(!_fixture.window()->findChild<MeetingTipsView *>(QStringLiteral("networkTips")));
}

void tst_MeetingWindowTips::lockTip_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("tip"); // empty: none shows
    QTest::newRow("encrypted") << "8000052" << QStringLiteral("已经使用 AES-256 加密");
    QTest::newRow("no encryption name") << "8000053" << QString();
}

void tst_MeetingWindowTips::lockTip()
{
    QFETCH(QString, number);
    QFETCH(QString, tip);
    _connect(number);
    ImageButton *lock = _button("bt_lock");
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(lock, &enter);
    auto *tips = _fixture.window()->findChild<MeetingTipsView *>(QStringLiteral("lockTips"));
    if (tip.isEmpty()) {
        QVERIFY(!tips);
    } else {
        QVERIFY(tips && tips->isVisible());
        QCOMPARE(tips->tips(), tip);
        QCOMPARE(tips->y(), lock->mapTo(_fixture.window(), QPoint(0, lock->height())).y());
        ZeWidgetShot::saveFromScreen(_fixture.window(), QStringLiteral("MeetingWindow_lockTip"));
    }
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(lock, &leave);
    QTRY_VERIFY(!_fixture.window()->findChild<MeetingTipsView *>(QStringLiteral("lockTips")));
}

// ---- Waiting room

void tst_MeetingWindowTips::waitingRoomCounts()
{
    _connect(QStringLiteral("8000052"));
    MeetingWindow *window = _fixture.window();
    _sendConf(3, 0);
    auto *bubble = window->findChild<WaitingRoomBubbleView *>();
    QVERIFY(bubble);
    QTRY_VERIFY(bubble->isVisible());
    QCOMPARE(bubble->countText(), QStringLiteral("3"));
    QCOMPARE(bubble->tipsText(), QStringLiteral("人正在等候室"));
    QPointer<QTimer> first = window->findChild<QTimer *>(QStringLiteral("waitingRoomHideTimer"));
    QVERIFY(first && first->isActive() && first->isSingleShot());
    QCOMPARE(first->interval(), 20000);
    // Over the participants button, above the bottom edge.
    ZeToolBar *bar = _fixture.toolBar()->toolBar();
    QCOMPARE(bubble->x(), int(bar->getXDependingOnArrow(ZeToolBarButton::TypeParticipants)));
    QVERIFY(bubble->geometry().bottom() < bubble->parentWidget()->height());
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("MeetingWindow_waitingRoomBubble"));

    // More people: a fresh 20-second timer.
    _sendConf(5, 0);
    QTRY_COMPARE(bubble->countText(), QStringLiteral("5"));
    QVERIFY(first.isNull());
    QTimer *second = window->findChild<QTimer *>(QStringLiteral("waitingRoomHideTimer"));
    QVERIFY(second && second->isActive());
    // Fewer people while it shows: the number follows, the timer goes on.
    _sendConf(4, 0);
    QTRY_COMPARE(bubble->countText(), QStringLiteral("4"));
    QVERIFY(bubble->isVisible());
    QCOMPARE(window->findChild<QTimer *>(QStringLiteral("waitingRoomHideTimer")), second);

    // Its time is up: it hides, and a shrinking queue does not bring it back.
    second->stop();
    QMetaObject::invokeMethod(second, "timeout");
    QVERIFY(bubble->isHidden());
    _sendConf(3, 0);
    QVERIFY(bubble->isHidden());
    // A longer queue shows it again; none hides it.
    _sendConf(6, 0);
    QTRY_VERIFY(bubble->isVisible());
    _sendConf(0, 0);
    QTRY_VERIFY(bubble->isHidden());

    // "Do not remind" holds for the rest of the meeting; "view" opens the waiting tab.
    _sendConf(2, 0);
    QTRY_VERIFY(bubble->isVisible());
    bubble->findChild<QPushButton *>(QStringLiteral("btn_never_prompt"))->click();
    _sendConf(7, 0);
    QVERIFY(bubble->isHidden());
}

void tst_MeetingWindowTips::waitingRoomOnlyForTheHost()
{
    _connect(QStringLiteral("8000053"));
    _sendConf(3, 0);
    QVERIFY(!_fixture.window()->findChild<WaitingRoomBubbleView *>());
}

// ---- Content on hold

void tst_MeetingWindowTips::contentOnHoldBubble_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("zh") << QStringLiteral("zh_CN");
    QTest::newRow("en") << QStringLiteral("en_US");
}

void tst_MeetingWindowTips::contentOnHoldBubble()
{
    QFETCH(QString, language);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto restore =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    _connect(QStringLiteral("8000052"));
    _fixture.window()->toolBarVisible(false);
    _sendConf(0, 3);
    auto *bubble = _strip()->findChild<ZeMeetingBubbleView *>(QStringLiteral("contentOnHoldBubble"));
    QVERIFY(bubble);
    QTRY_VERIFY(bubble->isVisible());
    QVERIFY2(bubble->tipsText().contains(QStringLiteral(">3<")), qPrintable(bubble->tipsText()));
    QCOMPARE(bubble->buttonText(), QCoreApplication::translate("MeetingWindow", "查看"));
    QVERIFY(bubble->hideTimer()->isActive());
    QCOMPARE(bubble->hideTimer()->interval(), 20000);
    // The toolbar hidden and not kept: on the strip's bottom edge.
    QTRY_COMPARE(bubble->y(), _strip()->height() - bubble->height());
    ZeToolBar *bar = _fixture.toolBar()->toolBar();
    QCOMPARE(bubble->x(), int(bar->getXDependingOnArrow(ZeToolBarButton::TypeParticipants)));
    ZeWidgetShot::saveFromScreen(_fixture.window(), QStringLiteral("MeetingWindow_contentOnHoldBubble_") + language);
    // Its lines whole above its buttons, in the meeting window's fonts.
    const QStringList cuts = ZeCutTextWatch::faultsIn(bubble);
    // Its last line clear of the buttons' row below it.
    const QWidget *tips = bubble->findChild<QWidget *>(QStringLiteral("lb_tips"));
    const QWidget *never = bubble->findChild<QWidget *>(QStringLiteral("btn_never_prompt"));
    QVERIFY(tips && never);
    QVERIFY2(tips->mapTo(bubble, tips->contentsRect().bottomLeft()).y() < never->mapTo(bubble, QPoint()).y() - 2,
             qPrintable(QStringLiteral("%1 over %2").arg(tips->geometry().bottom()).arg(never->y())));
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));

    // The count back at 0 takes it away.
    _sendConf(0, 0);
    QTRY_VERIFY(bubble->isHidden());
}

void tst_MeetingWindowTips::bubblesOverTheParticipantsButtonQueue()
{
    // The host's two bubbles point at the participants button: the waiting room's and the held
    // content's. Both come in the workshop meeting a second apart.
    _connect(QStringLiteral("8000052"));
    MeetingWindow *window = _fixture.window();
    window->toolBarVisible(false);
    _sendConf(3, 2);
    auto *waiting = window->findChild<WaitingRoomBubbleView *>();
    QVERIFY(waiting);
    QTRY_VERIFY(waiting->isVisible());
    ZeMeetingBubbleView *content = nullptr;
    QTRY_VERIFY((content = _strip()->findChild<ZeMeetingBubbleView *>(QStringLiteral("contentOnHoldBubble")))
                && content->isVisible());
    const auto globalRect = [](const QWidget *widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    // Neither covers the other: the held content's bubble queues above the waiting room's, which
    // keeps its place over the button.
    QTRY_VERIFY(!globalRect(content).intersects(globalRect(waiting)));
    QVERIFY(globalRect(content).bottom() < globalRect(waiting).top());
    ZeToolBar *bar = _fixture.toolBar()->toolBar();
    QCOMPARE(waiting->x(), int(bar->getXDependingOnArrow(ZeToolBarButton::TypeParticipants)));
    QCOMPARE(content->x(), int(bar->getXDependingOnArrow(ZeToolBarButton::TypeParticipants)));
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("MeetingWindow_participantsBubbles"));

    // The waiting room's time is up: the held content's bubble takes the button.
    QTimer *timer = window->findChild<QTimer *>(QStringLiteral("waitingRoomHideTimer"));
    QVERIFY(timer);
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
    QVERIFY(waiting->isHidden());
    QTRY_COMPARE(content->y(), _strip()->height() - content->height());
}

void tst_MeetingWindowTips::contentOnHoldBubbleRules_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("flag9");
    QTest::newRow("not host") << "8000053" << 3 << false;
    QTest::newRow("a lone marked starter") << "8000052" << 1 << true;
}

void tst_MeetingWindowTips::contentOnHoldBubbleRules()
{
    QFETCH(QString, number);
    QFETCH(int, count);
    QFETCH(bool, flag9);
    _connect(number);
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) {
        ZeConfProperty property;
        property.flag3 = true;
        cb->onConfPropertyChanged(property);
    });
    _fixture.engine().settle();
    _sendConf(0, count, 3, flag9);
    // The bubble is made when the report asks for it and only shown later, so none made means
    // none will show.
    QVERIFY(!_strip()->findChild<ZeMeetingBubbleView *>(QStringLiteral("contentOnHoldBubble")));
}

// ---- Howling

void tst_MeetingWindowTips::howlingIsNotProtected_data()
{
    QTest::addColumn<bool>("autoMute");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("endpoints");
    QTest::addColumn<bool>("detected");
    QTest::newRow("echo protection off") << false << false << 3 << true;
    QTest::newRow("muted both ways") << true << true << 3 << true;
    QTest::newRow("alone") << true << false << 1 << true;
    QTest::newRow("not detected") << true << false << 3 << false;
}

void tst_MeetingWindowTips::howlingIsNotProtected()
{
    QFETCH(bool, autoMute);
    QFETCH(bool, silent);
    QFETCH(int, endpoints);
    QFETCH(bool, detected);
    _connect(QStringLiteral("8000052"));
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    ZeCache::instance()->set(autoMute, ZeCacheKey::echoAutoMute());
    bridge->setSpeakerVolume(silent ? 0 : 60);
    if (silent)
        _fixture.window()->onAudioMute(true);
    _sendConf(0, 0, endpoints);
    const bool micMuted = bridge->isMicMuted();
    _fixture.engine().inject([detected](IOrvaSDKCallbacks *cb) { cb->onHowlingDetected(detected); });
    _fixture.engine().settle();
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(bridge->getSpeakerVolume(), silent ? 0 : 60);
    QCOMPARE(bridge->isMicMuted(), micMuted);
}

void tst_MeetingWindowTips::howlingMutesAndTheButtonRestores()
{
    _connect(QStringLiteral("8000052"));
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setSpeakerVolume(60);
    QTRY_VERIFY(!bridge->isMicMuted());
    bool checked = false;
    ModalAnswer answer([&](QWidget *modal) {
        checked = bridge->getSpeakerVolume() == 0 && bridge->isMicMuted();
        ZeWidgetShot::saveFromScreen(modal, QStringLiteral("MeetingWindow_howling"));
        buttonWithSign(modal, 1)->click();
    });
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) { cb->onHowlingDetected(true); });
    _fixture.engine().settle();
    QTRY_VERIFY(answer.answered());
    QVERIFY(checked);
    QTRY_COMPARE(bridge->getSpeakerVolume(), 60);
    QTRY_VERIFY(!bridge->isMicMuted());
    QVERIFY(!logLines().filter(QStringLiteral("(howlingDetected) recovery _speakerVolume: 60")).isEmpty());
}

void tst_MeetingWindowTips::howlingEndsWithTheVolumeReport()
{
    _connect(QStringLiteral("8000052"));
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setSpeakerVolume(60);
    QTRY_VERIFY(!bridge->isMicMuted());
    ModalAnswer answer([bridge](QWidget *) {
        // The user turns the speaker up: the engine's volume report ends the protection.
        bridge->setSpeakerVolume(40);
        Q_EMIT bridge->sigAudioVolumeChanged(ZeAudioDataType_Speaker, false);
    });
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) { cb->onHowlingDetected(true); });
    _fixture.engine().settle();
    QTRY_VERIFY(answer.answered());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(!bridge->isMicMuted());
    QCOMPARE(bridge->getSpeakerVolume(), 40);
}

void tst_MeetingWindowTips::usersMuteOutlastsTheHowlingInAGroup_data()
{
    QTest::addColumn<bool>("cancel"); // the dialog's "Cancel"; else its close button, then the toolbar
    QTest::newRow("Cancel keeps the sound off") << true;
    QTest::newRow("closed, then unmuted and muted again") << false;
}

// Echo muted the microphone; the user kept it off, by the dialog's "Cancel" or by muting it
// again themselves. Moving to a breakout group ends the protection: the speaker comes back, the
// microphone stays as the user left it, in the engine, on the toolbar and in the self video cell.
void tst_MeetingWindowTips::usersMuteOutlastsTheHowlingInAGroup()
{
    QFETCH(bool, cancel);
    _connect(QStringLiteral("8000052"));
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setSpeakerVolume(60);
    QTRY_VERIFY(!bridge->isMicMuted());
    ModalAnswer answer([cancel](QWidget *modal) {
        if (cancel)
            buttonWithSign(modal, 0)->click();
        else
            pressClose(modal);
    });
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) { cb->onHowlingDetected(true); });
    _fixture.engine().settle();
    QTRY_VERIFY(answer.answered());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(bridge->isMicMuted());
    QCOMPARE(bridge->getSpeakerVolume(), 0);
    ZeToolBarButton *mic = _fixture.toolButton(ZeToolBarButton::TypeMicrophone);
    QVERIFY(mic);
    if (!cancel) {
        _fixture.window()->toolBarClickEvent(ZeToolBarButton::TypeMicrophone);
        QTRY_VERIFY(!bridge->isMicMuted());
        _fixture.window()->toolBarClickEvent(ZeToolBarButton::TypeMicrophone);
        QTRY_VERIFY(bridge->isMicMuted());
    }
    const int micRequests = _fixture.engine().count(MeetingTestEngine::SetMicMute);

    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) {
        const QByteArray name = QByteArray("Room A").toBase64();
        ZeConfMgmtInfo mgmt;
        mgmt.chirmanUri = "10001@vemora.test";
        mgmt.groups.resize(1);
        mgmt.groups[0].type = 1;
        mgmt.groups[0].name = name.constData();
        cb->onConfMgmtChanged(mgmt);
    });
    _fixture.engine().settle();
    QTRY_VERIFY(_fixture.window()->findChild<GroupHandler *>());
    QTRY_COMPARE(bridge->getSpeakerVolume(), 60);
    QVERIFY(!logLines().filter(QStringLiteral("restartHowlingState _speakerVolume: 60  micMute: 1")).isEmpty());
    QVERIFY(bridge->isMicMuted());
    QCOMPARE(_fixture.engine().count(MeetingTestEngine::SetMicMute), micRequests);
    QCOMPARE(mic->title(), QStringLiteral("取消静音"));
    ZeWidgetShot::save(_fixture.window(), QStringLiteral("MeetingWindow_group_after_howling"));
}

// ---- Listening

void tst_MeetingWindowTips::listeningForbiddenAndAllowed()
{
    _connect(QStringLiteral("8000052"));
    // Allowed without having been forbidden: nothing to tell.
    _sendManagement("off");
    QVERIFY(!_strip()->notifyItem(MeetingNotifyWidget::ListenForbiddenNotify));
    QVERIFY(toastTextMeetingWindowTips() != QStringLiteral("您已被主持人允许收听"));

    _sendManagement("on");
    QTRY_VERIFY(_strip()->notifyItem(MeetingNotifyWidget::ListenForbiddenNotify));
    // Other words change nothing.
    _sendManagement("unmute");
    QVERIFY(_strip()->notifyItem(MeetingNotifyWidget::ListenForbiddenNotify));
    _sendManagement("off");
    QTRY_VERIFY(!_strip()->notifyItem(MeetingNotifyWidget::ListenForbiddenNotify));
    QCOMPARE(toastTextMeetingWindowTips(), QStringLiteral("您已被主持人允许收听"));
}

void tst_MeetingWindowTips::leavingWhileListeningIsForbidden_data()
{
    QTest::addColumn<QByteArray>("before"); // the host's listening word before the chooser opens
    QTest::addColumn<QByteArray>("meanwhile"); // and while it is open
    QTest::newRow("forbidden") << QByteArray("on") << QByteArray();
    QTest::newRow("allowed while the chooser is open") << QByteArray("on") << QByteArray("off");
    QTest::newRow("forbidden while the chooser is open") << QByteArray() << QByteArray("on");
}

// The host, forbidden to listen, leaves through the chooser with the pointer: the first click on
// "离开会议" leaves, also when listening is forbidden or allowed (the strip and its toast change)
// while the chooser is open.
void tst_MeetingWindowTips::leavingWhileListeningIsForbidden()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, meanwhile);
    _connect(QStringLiteral("8000052"));
    if (!before.isEmpty()) {
        _sendManagement(before.constData());
        QTRY_VERIFY(_strip()->notifyItem(MeetingNotifyWidget::ListenForbiddenNotify));
    }
    const int drops = _fixture.engine().count(MeetingTestEngine::DropCall);
    QPointer<MeetingWindow> window = _fixture.window();
    bool clicked = false;
    ZeTestModal::whenVisible(
        window, []() -> QWidget * { return qobject_cast<CloseMeetingAlert *>(QApplication::activeModalWidget()); },
        [this, meanwhile, &clicked](QWidget *chooser) {
            ZeDialogButton *leave = nullptr;
            for (ZeDialogButton *button : chooser->findChildren<ZeDialogButton *>()) {
                if (button->text() == QStringLiteral("离开会议"))
                    leave = button;
            }
            if (!leave || !QTest::qWaitForWindowExposed(chooser))
                return;
            if (!meanwhile.isEmpty())
                _sendManagement(meanwhile.constData());
            const QPoint centre = leave->mapToGlobal(leave->rect().center());
            if (!ZeTestPointer::moveTo(centre) || !QTest::qWaitFor([leave] { return leave->underMouse(); }, 5000))
                return;
            ZeWidgetShot::saveFromScreen(chooser, QStringLiteral("meeting_leave_chooser_listening_forbidden"));
            ZeTestPointer::button(true);
            ZeTestPointer::button(false);
            clicked = true;
        });
    // The hang-up asks from the window's next turn of the event loop.
    window->toolBarClickEvent(ZeToolBarButton::TypeHangUp);
    QTRY_VERIFY(clicked);
    QTRY_VERIFY(_fixture.engine().count(MeetingTestEngine::DropCall) > drops);
}

// ---- Recording

void tst_MeetingWindowTips::recordingTexts_data()
{
    QTest::addColumn<bool>("cloudIdle");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("idle 0") << true << 0 << "录制完成，录制视频已保存到云会议室管理员的文件夹中";
    QTest::newRow("idle 3903") << true << 3903 << "云会议室不属于任何企业，无法录制";
    QTest::newRow("idle 3907") << true << 3907 << "所属企业的云会议室存储空间已满，不能再发起录制";
    QTest::newRow("idle unknown") << true << 4000 << "未知原因，无法发起录制";
    QTest::newRow("error 639") << false << 639 << "云会议室存储空间已满，不能再发起录制";
    QTest::newRow("error 3903") << false << 3903 << "云会议室不属于任何单位，无法录制";
    QTest::newRow("error 3904") << false << 3904 << "录制的存储空间已满，录制服务暂时不可用";
    QTest::newRow("error unknown") << false << 3905 << "";
}

void tst_MeetingWindowTips::recordingTexts()
{
    QFETCH(bool, cloudIdle);
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(cloudIdle ? MeetingWindow::cloudRecordIdleText(code) : MeetingWindow::recordErrorText(code), text);
}

void tst_MeetingWindowTips::recordNoticeLivesThreeTicks()
{
    _connect(QStringLiteral("8000052"));
    MeetingWindow *window = _fixture.window();
    // The clock is ticked by the test alone.
    _fixture.clockTimer()->stop();
    // The event's own text wins over the table.
    QuickApplication::publishEvent("sigHandleCloudRecordIdleState", Qt::AutoConnection, 3903,
                                   QStringLiteral("录制已停止"));
    QTRY_VERIFY(findRecordNotice());
    recordFinishNotice *notice = findRecordNotice();
    QCOMPARE(notice->description(), QStringLiteral("录制已停止"));
    window->on_sigHandleCloudRecordIdleState(0, QString());
    QTRY_VERIFY(findRecordNotice() && findRecordNotice() != notice);
    notice = findRecordNotice();
    QCOMPARE(notice->description(), MeetingWindow::cloudRecordIdleText(0));
    // Centred under the title bar.
    const int title = window->findChild<QWidget *>(QStringLiteral("titlebar"))->height();
    QCOMPARE(notice->pos(), window->mapToGlobal(QPoint((window->width() - notice->width()) / 2, title)));
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("MeetingWindow_recordNotice"));
    QPointer<recordFinishNotice> shown(notice);
    _fixture.tick(2);
    QVERIFY(shown && !shown->isHidden());
    _fixture.tick(1);
    QVERIFY(!shown || shown->isHidden());
    QTRY_VERIFY(shown.isNull());
}

void tst_MeetingWindowTips::recordErrorsAndLocalResults()
{
    _connect(QStringLiteral("8000052"));
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) {
        ZeBaseResult result;
        result.code = 639;
        cb->onRecordErrorResult(result);
    });
    _fixture.engine().settle();
    QTRY_COMPARE(toastTextMeetingWindowTips(), QStringLiteral("云会议室存储空间已满，不能再发起录制"));
    QCOMPARE(ZeToast::instance()->currentToast()->parentWidget(), static_cast<QWidget *>(_strip()));

    Q_EMIT RecordManager::instance()->sigLocalRecordResult(false, ZeLocalRecordErrorType(3), QString(), QString());
    QVERIFY(!findRecordNotice());
    QVERIFY(!logLines().filter(QStringLiteral("onLocalRecordResult Local Recording error code: 3")).isEmpty());
    Q_EMIT RecordManager::instance()->sigLocalRecordResult(true, ZeLocalRecordErrorType_None, QStringLiteral("/tmp/a.mp4"),
                                                           QStringLiteral("lr-1"));
    QTRY_VERIFY(findRecordNotice());
    QCOMPARE(findRecordNotice()->description(), QStringLiteral("本地录制视频已保存指定文件夹"));
}

void tst_MeetingWindowTips::toolbarPolicyKeepsTheMenusBar_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("menuShown");
    QTest::addColumn<int>("policy");
    QTest::newRow("nothing open") << false << false << int(ZeToolBarHidenPolicyAutoHide);
    QTest::newRow("flag set") << true << false << int(ZeToolBarHidenPolicyAlwaysShow);
    QTest::newRow("menu shown") << false << true << int(ZeToolBarHidenPolicyAlwaysShow);
}

void tst_MeetingWindowTips::toolbarPolicyKeepsTheMenusBar()
{
    QFETCH(bool, flag);
    QFETCH(bool, menuShown);
    QFETCH(int, policy);
    _connect(QStringLiteral("8000052"));
    auto *menu = _fixture.window()->findChild<MeetingSettings *>();
    menu->setVisible(menuShown);
    _fixture.window()->on_sigSetMeetingwindowRecordAction(QStringLiteral("refreshToolBarPolicy"), flag);
    QCOMPARE(int(_fixture.toolBar()->toolBar()->hiddenPolicy()), policy);
}

// ---- Live

void tst_MeetingWindowTips::liveLayout()
{
    _connect(QStringLiteral("8000052"));
    MeetingWindow *window = _fixture.window();
    _fixture.facade()->setLiveUrl(QStringLiteral("about:blank"));
    QTRY_VERIFY(window->findChild<QPushButton *>(QStringLiteral("liveButton")));
    auto *button = window->findChild<QPushButton *>(QStringLiteral("liveButton"));
    QCOMPARE(button->text(), QStringLiteral("退出直播"));
    QCOMPARE(button->parentWidget(), window->findChild<QWidget *>(QStringLiteral("bottom_bar")));
    // The window never shrinks below its size at construction, which may carry the frame's pixel.
    QTRY_COMPARE(window->width(), 1320);
    QCOMPARE(window->height(), qMax(628, window->minimumHeight()));
    QCOMPARE(window->findChild<QWidget *>(QStringLiteral("wgt_sidebar"))->width(), 360);
    QVERIFY(window->findChild<SideBarWindow *>(QStringLiteral("liveSideBar")));

    // Who runs the broadcast decides the button's word.
    const auto live = [this](const char *callUri) {
        const QByteArray uri(callUri);
        _fixture.engine().inject([uri](IOrvaSDKCallbacks *cb) {
            cb->onLiveStatusNotification(0, true, "8000052", uri.constData());
        });
        _fixture.engine().settle();
    };
    live("10001@vemora.test");
    QTRY_COMPARE(button->text(), QStringLiteral("结束直播"));
    // The bar kept, so that it does not hide itself while the picture is taken.
    _fixture.toolBar()->toolBar()->setHiddenPolicy(ZeToolBarHidenPolicyAlwaysShow);
    window->toolBarVisible(true);
    QTRY_VERIFY(button->isVisible());
    // On the screen in its red, left of its text.
    const auto redOnScreen = [button] {
        const QPoint point = button->mapToGlobal(QPoint(3, button->height() / 2));
        const QColor shown = button->screen()->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixelColor(0, 0);
        return shown.red() > 150 && shown.green() < 120 && shown.blue() < 120;
    };
    QTRY_VERIFY(redOnScreen());
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("MeetingWindow_live"));
    live("10002@vemora.test");
    QTRY_COMPARE(button->text(), QStringLiteral("退出直播"));
    // The bar's visibility carries the button.
    window->toolBarVisible(false);
    QVERIFY(button->isHidden());
}

ZE_TEST_MAIN(tst_MeetingWindowTips)
#include "tst_MeetingWindowTips.moc"
