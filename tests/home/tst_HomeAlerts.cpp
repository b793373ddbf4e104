#include "AVDefaultGuideDialog.h"
#include "FirstVideoDialog.h"
#include "HomeAccount.h"
#include "HomeNoticeHelpers.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "OrvaSdkAdaptor.h"
#include "Ui_HomeWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeDialog.h"
#include "ZeDialogButton.h"
#include "ZeMeetingController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeMeetingWindowImpl.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

using namespace HomeNoticeHelpers;

// The home window's account and password alerts, read from the first client configuration after
// the window is built, and the guides it offers once per user, with the demo account signed in to
// the stand-in engine.
class tst_HomeAlerts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void firstResultDecides_data();
    void firstResultDecides();
    void laterResultIsIgnored();
    void expiryAlertNeverPromptAgain();
    void expiryAlertOpensTheSettings();
    void reLoginButtonLogsOut_data();
    void reLoginButtonLogsOut();
    void guideConditions_data();
    void guideConditions();
    void guideComesAfterAMeetingOnly_data();
    void guideComesAfterAMeetingOnly();
    void firstVideoConditions_data();
    void firstVideoConditions();

private:
    /// Makes and shows a home window whose first client configuration carries `code`.
    void _makeHome(int code);
    void _resetStore();

    HomeTestSession _session;
    QPointer<HomeWidget> _home;
};

namespace {

constexpr int kClientConfigSlot = 36;
constexpr int kLogoutSlot = 25;

} // namespace

void tst_HomeAlerts::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_HomeAlerts::cleanupTestCase()
{
    _session.finish();
}

void tst_HomeAlerts::cleanup()
{
    _session.standin.clearAnswer(kClientConfigSlot);
    if (_home && _home->meetingWindow())
        _home->onMeetingEnd(QString());
    delete _home;
    for (const QPointer<QWidget> &window : _session.loginWindows)
        delete window;
    _session.loginWindows.clear();
    _session.loginRequests.clear();
    OrvaSdkAdaptor::getInstance()->setLoginType(OrvaSdkAdaptor::LoginTypePassword);
    if (OrvaSdkAdaptor::getInstance()->userInfo.meetingRoomNumber.isEmpty())
        QVERIFY(_session.signIn());
    _resetStore();
    _session.settle();
}

void tst_HomeAlerts::_resetStore()
{
    ZeCache *cache = ZeCache::instance();
    for (const QString &key :
         {ZeCacheKey::notShowPwdWillExpired(), ZeCacheKey::micMuteDefault(), ZeCacheKey::cameraMuteDefault(),
          ZeCacheKey::cameraMicGuideDisplayed(), ZeCacheKey::usedFirstVideo()})
        cache->set(false, key);
    cache->set(QString(), ZeCacheKey::firstVideoUserIds());
}

void tst_HomeAlerts::_makeHome(int code)
{
    _session.standin.setAnswer(kClientConfigSlot, 0, [code](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeClientConfigResult result;
        result.code = code;
        cb->onClientConfigResult(result);
    });
    HomeTestSession::clearLog();
    _home = new HomeWidget(nullptr);
    _home->show();
    QVERIFY(QTest::qWaitForWindowExposed(_home));
    // The answer crosses the stand-in's thread and the bridge's queue: wait until it was read.
    QTRY_VERIFY(HomeTestSession::logged(QStringLiteral("onAccountStatusDidUpdated errorCode=")));
    _session.settle();
    _session.standin.clearAnswer(kClientConfigSlot);
}

void tst_HomeAlerts::firstResultDecides_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("bySms");
    QTest::addColumn<QString>("subTitle");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("0: no alert") << 0 << false << QString() << QString() << QStringList();
    QTest::newRow("201: about to expire")
        << 201 << false << QStringLiteral("密码即将到期")
        << QStringLiteral("管理员提高了密码的安全性，您的密码即将到期，请您尽快修改密码")
        << QStringList{QStringLiteral("修改密码"), QStringLiteral("取消")};
    QTest::newRow("202: reset by the administrator")
        << 202 << false << QStringLiteral("重新登录") << QStringLiteral("企业管理员重置您的密码，请重新登录")
        << QStringList{QStringLiteral("我知道了")};
    QTest::newRow("203: policy raised") << 203 << false << QStringLiteral("重新登录")
                                        << QStringLiteral("管理员提高了密码的安全性，重置密码后，才能登录")
                                        << QStringList{QStringLiteral("我知道了")};
    QTest::newRow("203 after an SMS sign-in") << 203 << true << QString() << QString() << QStringList();
    QTest::newRow("an unknown code") << 204 << false << QString() << QString() << QStringList();
}

void tst_HomeAlerts::firstResultDecides()
{
    QFETCH(int, code);
    QFETCH(bool, bySms);
    QFETCH(QString, subTitle);
    QFETCH(QString, message);
    QFETCH(QStringList, buttons);
    if (bySms)
        OrvaSdkAdaptor::getInstance()->setLoginType(OrvaSdkAdaptor::LoginTypeVerifyCode);
    _makeHome(code);
    QVERIFY(HomeTestSession::logged(QStringLiteral("onAccountStatusDidUpdated errorCode=%1").arg(code)));
    QCOMPARE(HomeTestSession::logged(QStringLiteral("onAccountStatusDidUpdated, login by captcha!")), bySms);
    ZeDialog *alert = _home->passwordAlert();
    if (subTitle.isEmpty()) {
        QVERIFY(!alert);
        return;
    }
    QVERIFY(alert);
    QVERIFY(alert->isVisible());
    QVERIFY(!alert->isModal());
    QCOMPARE(labelText(alert, "lb_subTitle_p1"), subTitle);
    QCOMPARE(labelText(alert, "lb_msg_p1"), message);
    QVERIFY(!alert->findChild<QAbstractButton *>(QStringLiteral("closeBtn"))->isVisible());
    for (int sign = 0; sign < buttons.size(); ++sign) {
        ZeDialogButton *b = button(alert, sign);
        QVERIFY(b);
        QCOMPARE(b->text(), buttons.at(sign));
        QCOMPARE(b->style(), sign == 0 ? ZeDialogButton::Primary : ZeDialogButton::Secondary);
    }
    QVERIFY(!button(alert, buttons.size()));
    auto *box = alert->findChild<QCheckBox *>(QStringLiteral("cb_2"));
    QCOMPARE(box != nullptr, code == 201);
    if (box)
        QCOMPARE(box->text(), QStringLiteral("不再提醒"));
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("home-password-alert-%1").arg(code));
}

void tst_HomeAlerts::laterResultIsIgnored()
{
    _makeHome(0);
    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeClientConfigResult result;
        result.code = 201;
        cb->onClientConfigResult(result);
    });
    QVERIFY(!_home->passwordAlert());
    QVERIFY(!HomeTestSession::logged(QStringLiteral("onAccountStatusDidUpdated errorCode=201")));
}

void tst_HomeAlerts::expiryAlertNeverPromptAgain()
{
    _makeHome(201);
    ZeDialog *alert = _home->passwordAlert();
    QVERIFY(alert);
    // The choice is stored at once, and "cancel" does not open the settings.
    QTest::mouseClick(alert->findChild<QCheckBox *>(QStringLiteral("cb_2")), Qt::LeftButton);
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::notShowPwdWillExpired(), false));
    QTest::mouseClick(button(alert, 1), Qt::LeftButton);
    QVERIFY(!_home->passwordAlert());
    QCOMPARE(_home->form()->outStackedWidget->currentIndex(), 0);
    delete _home;

    // The next sign-in's window of the same user stays quiet.
    _makeHome(201);
    QVERIFY(HomeTestSession::logged(QStringLiteral("onAccountStatusDidUpdated errorCode=201")));
    QVERIFY(!_home->passwordAlert());
}

void tst_HomeAlerts::expiryAlertOpensTheSettings()
{
    _makeHome(201);
    QPointer<ZeDialog> alert = _home->passwordAlert();
    HomeTestSession::clearLog();
    QTest::mouseClick(button(alert, 0), Qt::LeftButton);
    QVERIFY(!_home->passwordAlert());
    QTRY_VERIFY(!alert);
    QCOMPARE(_home->form()->outStackedWidget->currentIndex(), 3);
    QVERIFY(_home->form()->ckbt_set->isChecked());
    // No change-password dialog maker is registered in this test program: the page says so.
    QVERIFY(HomeTestSession::logged(QStringLiteral("no change-password dialog maker registered")));
    QVERIFY(!ZeCache::instance()->getBool(ZeCacheKey::notShowPwdWillExpired(), false));
}

void tst_HomeAlerts::reLoginButtonLogsOut_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("password reset") << 202;
    QTest::newRow("policy raised") << 203;
}

void tst_HomeAlerts::reLoginButtonLogsOut()
{
    QFETCH(int, code);
    _makeHome(code);
    QPointer<ZeDialog> alert = _home->passwordAlert();
    QVERIFY(alert);
    const int logouts = _session.requests(kLogoutSlot);
    QTest::mouseClick(button(alert, 0), Qt::LeftButton);
    _session.settle();
    QCOMPARE(_session.requests(kLogoutSlot), logouts + 1);
    QCOMPARE(_session.loginRequests.size(), 1);
    QCOMPARE(_session.loginRequests.first().kind, 1);
    QTRY_VERIFY(!_home);
    QTRY_VERIFY(!alert);
}

void tst_HomeAlerts::guideConditions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("offered");
    QTest::newRow("nothing set yet") << QString() << true;
    QTest::newRow("joins muted") << ZeCacheKey::micMuteDefault() << false;
    QTest::newRow("joins without camera") << ZeCacheKey::cameraMuteDefault() << false;
    QTest::newRow("already shown") << ZeCacheKey::cameraMicGuideDisplayed() << false;
}

void tst_HomeAlerts::guideConditions()
{
    QFETCH(QString, key);
    QFETCH(bool, offered);
    if (!key.isEmpty())
        ZeCache::instance()->set(true, key);
    _makeHome(0);
    _home->presentAVDefaultGuideDialog();
    auto *guide = _home->findChild<AVDefaultGuideDialog *>();
    QCOMPARE(guide != nullptr, offered);
    if (!offered)
        return;
    QVERIFY(guide->isVisible());
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::cameraMicGuideDisplayed(), false));
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("home-av-guide"));
    // Offered once per user: a second meeting's end shows nothing new.
    guide->close();
    _home->presentAVDefaultGuideDialog();
    QCOMPARE(_home->findChildren<AVDefaultGuideDialog *>().size(), 1);
    QVERIFY(!guide->isVisible());
    // "Go to settings" opens the video settings and lets the guide go.
    QPointer<AVDefaultGuideDialog> guarded(guide);
    Q_EMIT guide->sigGoSetting(true);
    QCOMPARE(_home->form()->outStackedWidget->currentIndex(), 3);
    QTRY_VERIFY(!guarded);
}

void tst_HomeAlerts::guideComesAfterAMeetingOnly_data()
{
    QTest::addColumn<bool>("connects");
    QTest::newRow("a meeting that connected") << true;
    // Declined, withdrawn by its caller or refused by the service: no meeting took place.
    QTest::newRow("a call that ended before it connected") << false;
}

void tst_HomeAlerts::guideComesAfterAMeetingOnly()
{
    QFETCH(bool, connects);
    _makeHome(0);
    QVERIFY(!_home->findChild<AVDefaultGuideDialog *>());
    _home->onStartMeeting(QStringLiteral("8000001"));
    QVERIFY(_home->meetingWindow());
    if (connects) {
        ZeMeetingDataProvider *provider =
            static_cast<ZeMeetingWindowImpl *>(_home->meetingWindow())->controller()->dataProvider();
        QTRY_COMPARE(provider->callStateInfo().callState, int(OrvaSDK::ZeCallState_Connected));
    }
    QVERIFY(!_home->findChild<AVDefaultGuideDialog *>());
    _home->onMeetingEnd(QString());
    auto *guide = _home->findChild<AVDefaultGuideDialog *>();
    QCOMPARE(guide != nullptr, connects);
    QVERIFY(!guide || guide->isVisible());
    QCOMPARE(ZeCache::instance()->getBool(ZeCacheKey::cameraMicGuideDisplayed(), false), connects);
}

void tst_HomeAlerts::firstVideoConditions_data()
{
    QTest::addColumn<bool>("inMeeting");
    QTest::addColumn<bool>("used");
    QTest::addColumn<bool>("idHandled");
    QTest::addColumn<bool>("offered");
    QTest::newRow("first time") << false << false << false << true;
    QTest::newRow("during a meeting") << true << false << false << false;
    QTest::newRow("offer used") << false << true << false << false;
    QTest::newRow("account handled") << false << false << true << false;
}

void tst_HomeAlerts::firstVideoConditions()
{
    QFETCH(bool, inMeeting);
    QFETCH(bool, used);
    QFETCH(bool, idHandled);
    QFETCH(bool, offered);
    ZeCache *cache = ZeCache::instance();
    cache->set(used, ZeCacheKey::usedFirstVideo());
    if (idHandled)
        cache->set(QStringLiteral("other,") + HomeAccount::resumeAccount() + QStringLiteral(",more"),
                   ZeCacheKey::firstVideoUserIds());
    _makeHome(0);
    if (inMeeting)
        _home->onStartMeeting(QStringLiteral("8000001"));
    HomeTestSession::clearLog();
    _home->presentFirstVideoDialog();
    if (inMeeting) {
        QVERIFY(HomeTestSession::logged(QStringLiteral("presentFirstVideoDialog")));
        QVERIFY(!HomeTestSession::logged(QStringLiteral("bFirstVideo")));
    } else {
        QVERIFY(HomeTestSession::logged(QStringLiteral("presentFirstVideoDialog bFirstVideo: %1, idCompere: %2")
                                            .arg(used ? 1 : 0)
                                            .arg(idHandled ? 1 : 0)));
    }
    QWidget *cover = _home->findChild<QWidget *>(QStringLiteral("cover"));
    QVERIFY(cover);
    QCOMPARE(cover->isVisible(), offered);
    if (!offered)
        return;
    QVERIFY(cache->getBool(ZeCacheKey::usedFirstVideo(), false));
    FirstVideoDialog *dialog = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<FirstVideoDialog *>(window))
            dialog = candidate->isVisible() ? candidate : dialog;
    }
    QVERIFY(dialog);
    QVERIFY(dialog->windowFlags() & Qt::Tool);
    // Closing only lifts the cover.
    QPointer<FirstVideoDialog> guarded(dialog);
    Q_EMIT dialog->sigCall188(true);
    QVERIFY(!cover->isVisible());
    QTRY_VERIFY(!guarded);
}

ZE_TEST_MAIN(tst_HomeAlerts)
#include "tst_HomeAlerts.moc"
