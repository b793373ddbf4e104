#include "AVDefaultGuideDialog.h"
#include "CommonSettingsPage.h"
#include "DialogContext.h"
#include "ErrorCodeHelper.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "MeetingSoundEffects.h"
#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "PassWordDialog.h"
#include "SimPlePasswordDialog.h"
#include "Ui_HomeWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeMeetingController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeMeetingWindowMakers.h"
#include "ZeMeetingWindowImpl.h"
#include "ZeTestMain.h"
#include "ZeTestModal.h"
#include "ZeTestPointer.h"
#include "ZeTestWindowManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"
#include "upgrade_detail_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSoundEffect>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QX11Info>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

using namespace OrvaSDK;

namespace {

// The program's top-level windows as the window manager stacks them (_NET_CLIENT_LIST_STACKING),
// bottom first; windows of other programs are left out.
QList<QWidget *> stackedWindows()
{
    QList<QWidget *> order;
    Display *display = QX11Info::display();
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    const Atom property = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
    if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False, XA_WINDOW, &type, &format,
                           &count, &remaining, &data)
            != Success
        || !data)
        return order;
    const auto *ids = reinterpret_cast<const unsigned long *>(data);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (unsigned long i = 0; i < count; ++i) {
        for (QWidget *window : windows) {
            if (window->internalWinId() == ids[i])
                order << window;
        }
    }
    XFree(data);
    return order;
}

QString stackingText()
{
    QStringList names;
    for (QWidget *window : stackedWindows())
        names << QLatin1String(window->metaObject()->className());
    return names.join(QStringLiteral(", "));
}

// Whether the window manager stacks `upper` above `lower`, both on the screen.
bool stackedAbove(const QWidget *upper, const QWidget *lower)
{
    const QList<QWidget *> order = stackedWindows();
    const int top = order.indexOf(const_cast<QWidget *>(upper));
    const int bottom = order.indexOf(const_cast<QWidget *>(lower));
    return top >= 0 && bottom >= 0 && top > bottom;
}

// The window the window manager stacks highest.
QWidget *topWindow()
{
    const QList<QWidget *> order = stackedWindows();
    return order.isEmpty() ? nullptr : order.last();
}

// A press and release through the X server where the point lies on the screen: whatever window is
// there gets it, as a user's click would.
bool clickOnScreen(const QPoint &global)
{
    if (!ZeTestPointer::moveTo(global))
        return false;
    ZeTestPointer::button(true);
    ZeTestPointer::button(false);
    QGuiApplication::sync();
    return true;
}

bool clickOnScreen(const QWidget *widget)
{
    return clickOnScreen(widget->mapToGlobal(widget->rect().center()));
}

bool connected(ZeMeetingWindow *facade)
{
    return facade
           && static_cast<ZeMeetingWindowImpl *>(facade)->controller()->dataProvider()->callStateInfo().callState
                  == ZeCallState_Connected;
}

// The stand-in's offer of a call, as the service sends it.
void offerCall(HomeTestSession &session)
{
    session.inject([](IOrvaSDKCallbacks *cb) {
        ZeCallInfo info;
        info.text1 = "10002@vemora.test";
        info.callNumber = "8000001";
        info.inviterName = QByteArray("Alice Wang").toBase64().constData();
        cb->onCallInvited(true, info);
    });
}

// The caller hangs up before the call is answered: the service withdraws the offer and ends the
// call it offered.
void withdrawCall(HomeTestSession &session)
{
    session.inject([](IOrvaSDKCallbacks *cb) {
        cb->onCallInvited(false, ZeCallInfo());
        ZeCallStateInfo ended;
        ended.callState = ZeCallState_Disconnected;
        ended.disconnectReason = "SIG:487";
        ended.number = "8000001";
        ended.displayName = "Alice Wang";
        cb->onCallStateChanged(ended);
    });
}

// The visible dialog backdrop laid over the window's content, if any.
bool dimmed(const QWidget *home)
{
    for (const QWidget *child : home->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->styleSheet().contains(QLatin1String("rgba(0, 0, 0, 0.3)")))
            return true;
    }
    return false;
}

} // namespace

// The home window's dialogs on a desktop with a window manager (openbox), with real clicks: they
// stay above the window when it leaves the screen for a call and comes back, the window is never
// left dimmed under a dialog it covers, the guide to the join defaults follows a meeting only, and
// an incoming call comes over the window's dialogs, an open upgrade offer included.
class tst_HomeWindowStacking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void guideStaysAboveTheWindowAfterACall();
    void dialogComesBackAboveTheWindowAfterADeclinedCall();
    void withdrawnCallClosesTheCallWindow();
    void callComesOverAnUpgradeOffer();

private:
    /// Starts the demo meeting from the home window and waits until it has connected.
    void _meetAndEnd();
    /// Offers a call and waits for its incoming page on top of the screen.
    void _ring(MeetingWindow **call);
    /// The home window back on the screen with its dialogs over it.
    void _waitForHome();
    /// Runs out the meeting window's finish timer now, after checking its delay.
    void _finish(MeetingWindow *call, int delayMs);

    ZeTestWindowManager _wm;
    HomeTestSession _session;
    QPointer<HomeWidget> _home;
};

void tst_HomeWindowStacking::initTestCase()
{
    if (!QX11Info::isPlatformX11())
        ZE_SKIP_OR_FAIL_UNDER_CI("needs an X11 display");
    if (!ZeTestWindowManager::isRunning() && !ZeTestWindowManager::isOpenboxInstalled())
        ZE_SKIP_OR_FAIL_UNDER_CI("openbox is not installed");
    QVERIFY(_wm.ensureRunning());
    // The general settings page opens the login library's dialogs, as the program registers them.
    CommonSettingsPage::setChangePwdDialogMaker([](bool strongPassword, QWidget *parent) -> QWidget * {
        if (strongPassword)
            return new PassWordDialog(parent);
        return new SimPlePasswordDialog(parent);
    });
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
    // The meeting's windows as the program has them, with the meeting kit's bundle beside it.
    QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR") + QStringLiteral("/bin/ZeMeetingkit.rcc"));
    registerMeetingWindowMakers();
    DialogContext::init();
    // The built-in table of the service's reasons, which the program loads at start-up.
    ErrorCodeHelper::instance()->initErrorCode(QString());
}

void tst_HomeWindowStacking::cleanupTestCase()
{
    DialogContext::close();
    _session.finish();
    _wm.stop();
}

void tst_HomeWindowStacking::init()
{
    if (OrvaSdkAdaptor::getInstance()->loginState() != ZeLoginState_LoggedIn)
        QVERIFY(_session.signIn());
    ZeCache *cache = ZeCache::instance();
    for (const QString &key :
         {ZeCacheKey::micMuteDefault(), ZeCacheKey::cameraMuteDefault(), ZeCacheKey::cameraMicGuideDisplayed()})
        cache->set(false, key);
    _home = new HomeWidget(nullptr);
    _home->show();
    QVERIFY(QTest::qWaitForWindowExposed(_home));
    QTRY_VERIFY(stackedWindows().contains(_home));
    _session.settle();
}

void tst_HomeWindowStacking::cleanup()
{
    if (_home && _home->meetingWindow())
        _home->onMeetingEnd(QString());
    delete _home;
    _session.standin.engine->dropCall();
    _session.settle();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(window) && window->isVisible())
            window->close();
    }
}

void tst_HomeWindowStacking::_meetAndEnd()
{
    _home->onStartMeeting(QStringLiteral("8000001"));
    QTRY_VERIFY(connected(_home->meetingWindow()));
    QVERIFY(!_home->findChild<AVDefaultGuideDialog *>());
    _home->onMeetingEnd(QString());
}

void tst_HomeWindowStacking::_ring(MeetingWindow **call)
{
    offerCall(_session);
    QTRY_VERIFY((*call = homeTestLayoutWindow<MeetingWindow>(_home->meetingWindow())) && (*call)->isVisible());
    auto *accept = (*call)->findChild<QPushButton *>(QStringLiteral("bt_invite_accept"));
    QTRY_VERIFY(accept && accept->isVisible());
    QTRY_COMPARE(topWindow(), static_cast<QWidget *>(*call));
}

void tst_HomeWindowStacking::_waitForHome()
{
    QTRY_VERIFY(_home->isVisible() && stackedWindows().contains(_home));
    QVERIFY(QTest::qWaitForWindowExposed(_home));
}

void tst_HomeWindowStacking::_finish(MeetingWindow *call, int delayMs)
{
    auto *timer = call->findChild<QTimer *>(QStringLiteral("finishTimer"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), delayMs);
    timer->stop();
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

// The guide of the first meeting is still open when a call comes; declined, the call gives the
// window back, and the guide is over it, above it after a click on the window, and its Cancel
// leaves the window working.
void tst_HomeWindowStacking::guideStaysAboveTheWindowAfterACall()
{
    _meetAndEnd();
    auto *guide = _home->findChild<AVDefaultGuideDialog *>();
    QVERIFY(guide);
    QTRY_VERIFY(stackedAbove(guide, _home));

    MeetingWindow *call = nullptr;
    _ring(&call);
    QVERIFY(call && !guide->isVisible());
    clickOnScreen(call->findChild<QPushButton *>(QStringLiteral("bt_invite_drop")));
    _waitForHome();
    QTRY_VERIFY2(guide->isVisible() && stackedAbove(guide, _home), qPrintable(stackingText()));
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("home-stacking-guide-after-call"));

    // A click on the window, beside the guide: the guide stays on top.
    clickOnScreen(_home->form()->ckbt_conf_host);
    QTRY_COMPARE(topWindow(), static_cast<QWidget *>(guide));
    QVERIFY2(stackedAbove(guide, _home), qPrintable(stackingText()));

    QPointer<AVDefaultGuideDialog> guarded(guide);
    clickOnScreen(guide->findChild<QPushButton *>(QStringLiteral("bt_cancel")));
    QTRY_VERIFY(!guarded);
    QTRY_VERIFY(!dimmed(_home));
    clickOnScreen(_home->form()->ckbt_conf_sponsor);
    QTRY_VERIFY(_home->form()->ckbt_conf_sponsor->isChecked());
}

// Modify Password open when the call comes: the call comes over the window without it, a decline
// brings both back with the dialog on top, and no guide is offered, since no meeting took place.
void tst_HomeWindowStacking::dialogComesBackAboveTheWindowAfterADeclinedCall()
{
    _home->onSetChange();
    QPushButton *change = _home->commonSettingsPage()->findChild<QPushButton *>(QStringLiteral("bt_change_pwd"));
    QVERIFY(change);
    QTRY_VERIFY(change->isVisible());
    // The page is laid out once it shows; the button is further down than the page shows at first.
    _session.settle();
    for (QWidget *up = change->parentWidget(); up; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(change);
            break;
        }
    }
    QTRY_VERIFY(change->visibleRegion().contains(change->rect().center()));
    clickOnScreen(change);
    QDialog *password = nullptr;
    QTRY_VERIFY((password = _home->findChild<PassWordDialog *>()) || (password = _home->findChild<SimPlePasswordDialog *>()));
    QTRY_VERIFY(password->isVisible() && stackedAbove(password, _home));
    QVERIFY(dimmed(_home));

    MeetingWindow *call = nullptr;
    _ring(&call);
    QVERIFY(call && !password->isVisible());
    clickOnScreen(call->findChild<QPushButton *>(QStringLiteral("bt_invite_drop")));
    _waitForHome();
    QTRY_VERIFY2(password->isVisible() && stackedAbove(password, _home), qPrintable(stackingText()));
    QVERIFY(!_home->findChild<AVDefaultGuideDialog *>());
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("home-stacking-password-after-call"));

    clickOnScreen(_home->form()->moduleBar->mapToGlobal(QPoint(_home->form()->moduleBar->width() / 2, 300)));
    QTRY_COMPARE(topWindow(), static_cast<QWidget *>(password));
    QVERIFY(dimmed(_home));
    password->close();
    QTRY_VERIFY(!dimmed(_home));
}

// The caller hangs up while the call rings: the ring stops at once, the call window says why and
// closes, and the home window is back without the guide.
void tst_HomeWindowStacking::withdrawnCallClosesTheCallWindow()
{
    MeetingWindow *call = nullptr;
    _ring(&call);
    QVERIFY(call);
    QPointer<MeetingWindow> guarded(call);
    // Asked for whether or not a sound server is there to play it (MeetingSoundEffects).
    QTRY_VERIFY(call->sounds() && call->sounds()->sounding());
    QCOMPARE(call->sounds()->lastSound(), ZeConfig::ringResPath());
    ZeToast::instance()->onATimerOut();
    withdrawCall(_session);
    QTRY_VERIFY(!call->sounds()->sounding());
    QVERIFY(!call->soundPlayer());
    QTRY_VERIFY(call->findChild<QTimer *>(QStringLiteral("finishTimer")));
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    QVERIFY(toast && toast->isVisible());
    QCOMPARE(toast->textLabel()->text(), QStringLiteral("呼叫已取消"));
    ZeWidgetShot::saveFromScreen(call, QStringLiteral("home-stacking-withdrawn-call"));
    _finish(call, 2000);
    QTRY_VERIFY(!guarded || !guarded->isVisible());
    QTRY_VERIFY(!_home->meetingWindow());
    _waitForHome();
    QVERIFY(!_home->findChild<AVDefaultGuideDialog *>());
}

// The upgrade offer holds every window while it is up: a call puts it away and comes on top, and its
// buttons answer it.
void tst_HomeWindowStacking::callComesOverAnUpgradeOffer()
{
    auto answered = std::make_shared<bool>(false);
    ZeTestModal::whenVisible(
        this,
        ZeTestModal::visibleWindow<upgrade_detail_dialog>,
        [this, answered](QWidget *offer) {
            QPointer<QWidget> guarded(offer);
            // An offer still up at the end holds the test in its loop: it is closed then.
            const auto release = qScopeGuard([&guarded] {
                if (guarded && guarded->isVisible())
                    static_cast<QDialog *>(guarded.data())->reject();
            });
            if (!QTest::qWaitForWindowExposed(offer))
                return;
            MeetingWindow *call = nullptr;
            _ring(&call);
            if (!call || (guarded && guarded->isVisible()))
                return;
            ZeWidgetShot::saveFromScreen(call, QStringLiteral("home-stacking-call-over-upgrade-offer"));
            QPointer<MeetingWindow> window(call);
            clickOnScreen(call->findChild<QPushButton *>(QStringLiteral("bt_invite_drop")));
            *answered = QTest::qWaitFor([&] { return !window || !window->isVisible(); }, 10000);
        });
    _home->showDetailUpgradeDialog();
    QVERIFY(*answered);
    _waitForHome();
}

ZE_TEST_MAIN(tst_HomeWindowStacking)
#include "tst_HomeWindowStacking.moc"
