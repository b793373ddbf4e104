#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "StandinTestClient.h"
#include "ZEQUICKEVENT.h"
#include "ZeApp.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeTestMain.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>
#include <QThread>

#include <memory>

using namespace OrvaSDK;

class LowPerfSubscriber : public QObject
{
    Q_OBJECT
public:
    QList<bool> decisions;
    QList<bool> recordingSwitches;

public Q_SLOTS:
    void on_sigLowPerfMode(bool isLowPerfMode) { decisions << isLowPerfMode; }
    void on_sigClientConfigResult(ZeClientConfigResult result)
    {
        recordingSwitches << result.customization.showRecording();
    }
};

// The session state the bridge keeps across sign-in, kick-out and sign-out, the client
// configuration, the call history and the page parameters built from them.
class tst_OrvaSdkAdaptorSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void signInOpensTheUserStore();
    void allowedNameCharactersNeedSuccess();
    void clientConfigurationWritesSwitchesAndDecides();
    void displayChangeUpdatesTheCachedSwitches();
    void roomSettingsUpdateKeepsWhatDidNotChange();
    void callHistory();
    void callHistoryFloodIsCoalesced();
    void pageParameters();
    void kickOutClosesTheUserStore();
    void signOutAppliesAPendingServerOnce();

private:
    void _inject(const StandinCallback &callback);
    QJsonObject _lastArguments(int slot) const;

    StandinTestClient _standin;
    LowPerfSubscriber _subscriber;
    bool _serverPending = true;
    int _restServerUpdates = 0;
    bool _restServerOnGuiThread = false;
};

QJsonObject tst_OrvaSdkAdaptorSession::_lastArguments(int slot) const
{
    return QJsonDocument::fromJson(_standin.lastArguments(slot)).object();
}

void tst_OrvaSdkAdaptorSession::_inject(const StandinCallback &callback)
{
    _standin.inject(callback);
    _standin.flush();
    QCoreApplication::sendPostedEvents();
}

void tst_OrvaSdkAdaptorSession::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeEngineHooks hooks;
    hooks.checkCapabilityState = [](ZeAbilityType ability) { return ability == ZeAbilityIMSendDocument; };
    hooks.isNeedUpdateServer = [this] { return _serverPending; };
    hooks.setNeedUpdateServer = [this](bool pending) { _serverPending = pending; };
    hooks.updateRestServer = [this] {
        ++_restServerUpdates;
        _restServerOnGuiThread = QThread::currentThread() == qApp->thread();
    };
    OrvaSdkAdaptor::getInstance()->setHooks(hooks);
    QuickApplication::subscibeEvent(&_subscriber, ZEQUICKEVENT::sigLowPerfMode.toLocal8Bit());
    QuickApplication::subscibeEvent(&_subscriber, ZEQUICKEVENT::sigClientConfigResult.toLocal8Bit());
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
}

void tst_OrvaSdkAdaptorSession::signInOpensTheUserStore()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QCOMPARE(int(bridge->loginState()), 3);
    QSignalSpy before(bridge, &OrvaSdkAdaptor::sigLoginResult);
    bridge->getLoginState();
    QCOMPARE(before.count(), 1);
    QCOMPARE(before.at(0).at(0).value<ZeLoginState>(), ZeLoginState_LoggedOut);
    QCOMPARE(before.at(0).at(1).toInt(), 0);

    // Per-user keys are dropped while nobody is signed in.
    ZeCache::instance()->set(true, ZeCacheKey::cameraMuteDefault());
    QVERIFY(!ZeCache::instance()->getBool(ZeCacheKey::cameraMuteDefault(), false));

    QList<ZeCallRecord> history;
    connect(bridge, &OrvaSdkAdaptor::sigCallHistory, this,
            [&history](const QList<ZeCallRecord> &records) { history = records; });
    int loggedIn = 0;
    connect(bridge, &OrvaSdkAdaptor::sigLoginResult, this, [&loggedIn](ZeLoginState state, int, const ZeAccountInfo &) {
        loggedIn += state == ZeLoginState_LoggedIn ? 1 : 0;
    });
    bridge->login(std::string("demo@vemora.test"), std::string("Demo@2024"));
    QTRY_COMPARE(loggedIn, 1);
    QTRY_VERIFY(!history.isEmpty());
    disconnect(bridge, &OrvaSdkAdaptor::sigCallHistory, this, nullptr);
    disconnect(bridge, &OrvaSdkAdaptor::sigLoginResult, this, nullptr);

    QCOMPARE(int(bridge->loginState()), 0);
    QCOMPARE(bridge->getCallUri(), QStringLiteral("10001@vemora.test"));
    QCOMPARE(bridge->getSecurityKey(), QStringLiteral("sk-demo-10001"));
    const UserInfo user = bridge->userInfoCopy();
    QCOMPARE(user.userId, qint64(10001));
    QCOMPARE(user.displayName, QStringLiteral("Demo User"));
    QCOMPARE(user.meetingRoomNumber, QStringLiteral("6000001"));
    // The client configuration asked for the history; the own room is in it.
    bool ownRoom = false;
    for (const ZeCallRecord &record : history)
        ownRoom = ownRoom || (record.number == QLatin1String("6000001") && record.callType == 3);
    QVERIFY(ownRoom);

    ZeCache::instance()->set(true, ZeCacheKey::cameraMuteDefault());
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::cameraMuteDefault(), false));
}

void tst_OrvaSdkAdaptorSession::allowedNameCharactersNeedSuccess()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QStringList seen;
    connect(bridge, &OrvaSdkAdaptor::sigUserServerConfigResult, this, [&seen](const QString &text) { seen << text; });
    _inject([](IOrvaSDKCallbacks *cb) {
        cb->onGetExclusiveNameCharactersResult(ZeExclusiveNameCharactersResult{0, "abc;123"});
    });
    QTRY_COMPARE(seen, QStringList{"abc;123"});
    _inject([](IOrvaSDKCallbacks *cb) {
        cb->onGetExclusiveNameCharactersResult(ZeExclusiveNameCharactersResult{7, "zzz"});
    });
    QCOMPARE(seen, QStringList{"abc;123"});
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::nameSupportCharacters()), QStringLiteral("abc;123"));
    disconnect(bridge, &OrvaSdkAdaptor::sigUserServerConfigResult, this, nullptr);

    _inject([](IOrvaSDKCallbacks *cb) {
        cb->onGetDefaultNameCharactersResult(ZeDefaultNameCharactersResult{0, "def"});
    });
    _inject([](IOrvaSDKCallbacks *cb) { cb->onGetDefaultNameCharactersResult(ZeDefaultNameCharactersResult{2, ""}); });
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::nameDefaultSupportCharacters()), QStringLiteral("def"));
}

void tst_OrvaSdkAdaptorSession::clientConfigurationWritesSwitchesAndDecides()
{
    ZeCache *cache = ZeCache::instance();
    _subscriber.decisions.clear();
    const int historyRequests = _standin.requestCount(49);
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    _inject([host](IOrvaSDKCallbacks *cb) {
        ZeClientConfigResult result;
        result.showPreSalesService = false;
        result.showFeedbackServiceNumber = true;
        result.showStartMeetingInvite = true;
        result.hiddenInviteChannels.resize(1);
        result.hiddenInviteChannels[0] = "wx";
        result.avatarMode = 0;
        result.customization.lowPerformanceList.hostNames.resize(1);
        result.customization.lowPerformanceList.hostNames[0] = (QByteArray("  ") + host + "  ").constData();
        cb->onClientConfigResult(result);
    });
    QTRY_COMPARE(_subscriber.decisions, QList<bool>{true});
    QTRY_VERIFY(!_subscriber.recordingSwitches.isEmpty());
    const int namedEventsBefore = _subscriber.recordingSwitches.size();
    QVERIFY(!cache->getBool(ZeCacheKey::uiconfigPreSaleEntry(), true));
    QVERIFY(cache->getBool(ZeCacheKey::uiconfigVideoServiceEntry(), false));
    QVERIFY(!cache->getBool(ZeCacheKey::uiconfigStartMeetingWx(), true));
    QVERIFY(cache->getBool(ZeCacheKey::perModeState(), false));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->userInfoCopy().clientConfig.avatarMode, 0);
    QCOMPARE(_standin.requestCount(49), historyRequests + 1);

    // A user who chose the performance mode keeps it; a failed result asks for the history and
    // reaches the bridge's signal with its code, but neither the caches nor the named event.
    cache->set(true, ZeCacheKey::perModeUserHaveBeenChecked());
    cache->set(false, ZeCacheKey::perModeState());
    QList<int> signalledCodes;
    QObject context;
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigClientConfigResult, &context,
            [&signalledCodes](ZeClientConfigResult result) { signalledCodes << result.code; });
    _inject([](IOrvaSDKCallbacks *cb) { cb->onClientConfigResult(ZeClientConfigResult()); });
    QTRY_COMPARE(_subscriber.recordingSwitches.size(), 1 + namedEventsBefore);
    _inject([](IOrvaSDKCallbacks *cb) {
        ZeClientConfigResult failed;
        failed.code = 5;
        failed.avatarMode = 3;
        cb->onClientConfigResult(failed);
    });
    QTRY_COMPARE(signalledCodes, (QList<int>{0, 5}));
    QCoreApplication::processEvents();
    QCOMPARE(_subscriber.recordingSwitches.size(), 1 + namedEventsBefore);
    QCOMPARE(_subscriber.decisions, QList<bool>{true});
    QVERIFY(!cache->getBool(ZeCacheKey::perModeState(), true));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->userInfoCopy().clientConfig.avatarMode, 0);
    QCOMPARE(_standin.requestCount(49), historyRequests + 3);
    cache->set(false, ZeCacheKey::perModeUserHaveBeenChecked());
}

void tst_OrvaSdkAdaptorSession::displayChangeUpdatesTheCachedSwitches()
{
    _subscriber.recordingSwitches.clear();
    _inject([](IOrvaSDKCallbacks *cb) {
        ZeArray<ZeUIDisplayChanged> changes;
        changes.resize(2);
        changes[0] = ZeUIDisplayChanged{"showRecording", true};
        changes[1] = ZeUIDisplayChanged{"noSuchSwitch", false};
        cb->onUIDisplayChanged(changes);
        changes.resize(1);
        changes[0] = ZeUIDisplayChanged{"showRecording", false};
        cb->onUIDisplayChanged(changes);
    });
    QTRY_COMPARE(_subscriber.recordingSwitches, (QList<bool>{true, false}));
    QVERIFY(!OrvaSdkAdaptor::getInstance()->userInfoCopy().clientConfig.customization.showRecording());
}

void tst_OrvaSdkAdaptorSession::roomSettingsUpdateKeepsWhatDidNotChange()
{
    _inject([](IOrvaSDKCallbacks *cb) {
        ZeCloudMeetingRoomResult room;
        room.roomNumber = "6000009";
        room.roomName = "Room Nine";
        room.roomPassword = "1111";
        room.controlPassword = "2222";
        room.autoMute = 1;
        cb->onMeetingRoomConfigResult(room);
        room.code = 3; // refused: nothing changes
        room.roomNumber = "0";
        cb->onMeetingRoomConfigResult(room);
    });
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QVERIFY(bridge->isMyMeetingRoom(QStringLiteral("6000009")));
    bridge->updateConfConfig(QStringLiteral(R"({"password":"9999","allowJoinBeforeHost":true})"), QStringLiteral("r1"));
    const QJsonObject arguments = _lastArguments(42);
    QCOMPARE(arguments.value("id").toString(), QStringLiteral("r1"));
    const QJsonObject sent = QJsonDocument::fromJson(arguments.value("configs").toString().toUtf8()).object();
    const QJsonObject expected{{"autoMute", 1},
                               {"configs", QJsonObject{{"allowJoinBeforeHost", true}}},
                               {"displayName", "Room Nine"},
                               {"id", "r1"},
                               {"meetingControlPassword", "2222"},
                               {"meetingNumber", "6000009"},
                               {"password", "9999"}};
    QCOMPARE(sent, expected);

    bridge->updateConfConfig(QStringLiteral("not json"), QStringLiteral("r2"));
    const QJsonObject fallback =
        QJsonDocument::fromJson(_lastArguments(42).value("configs").toString().toUtf8()).object();
    QCOMPARE(fallback.value("password").toString(), QStringLiteral("1111"));
    QCOMPARE(fallback.value("configs").toObject(), QJsonObject());
}

void tst_OrvaSdkAdaptorSession::callHistory()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QList<ZeCallRecord> list;
    int emitted = 0;
    connect(bridge, &OrvaSdkAdaptor::sigCallHistory, this, [&](const QList<ZeCallRecord> &records) {
        list = records;
        ++emitted;
    });
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime yesterday = now.addDays(-1);
    const QDateTime lastYear(QDate(now.date().year() - 1, 6, 15), QTime(10, 0));
    const auto stamp = [](const QDateTime &time) {
        return (QString::number(time.toSecsSinceEpoch()) + "123").toStdString();
    };
    const std::string today = stamp(now), before = stamp(yesterday), old = stamp(lastYear);
    const std::string preSale = ZeConfig::preSaleCustomerService().toStdString();
    ZeCache::instance()->set(false, ZeCacheKey::uiconfigPreSaleEntry());

    // The program passes its language as the application names it.
    bridge->updateLocale(QStringLiteral("en_US"));
    const auto history = [&](bool withOwnRoom) {
        return StandinCallback([=](IOrvaSDKCallbacks *cb) {
            ZeCallHistoryResult result;
            result.entries.resize(withOwnRoom ? 5 : 4);
            const auto entry = [](ZeCallHistoryEntry &e, const char *name, const std::string &number, int type,
                                  const std::string &time) {
                e.name = name;
                e.number = number.c_str();
                e.callType = type;
                e.time = time.c_str();
                e.deviceType = "APP";
            };
            entry(result.entries[0], "Alice", "8000001", 0, today);
            entry(result.entries[1], "Bob", "8000002", 1, before);
            entry(result.entries[2], "Service", preSale, 0, today);
            entry(result.entries[3], "Old", "8000003", 7, old);
            if (withOwnRoom)
                entry(result.entries[4], "Mine", "6000009", 0, "not a time");
            cb->onGetCallHistoryResult(result);
        });
    };
    _inject(history(false));
    QTRY_COMPARE(emitted, 1);
    QCOMPARE(list.size(), 4); // the own room first, the service number hidden
    QVERIFY(list[0].isOwnRoomEntry);
    QCOMPARE(list[0].number, QStringLiteral("6000009"));
    QCOMPARE(list[0].displayName, QStringLiteral("Room Nine"));
    QCOMPARE(list[0].deviceType, QStringLiteral("CONFERENCE"));
    QCOMPARE(list[0].callType, 3);
    QVERIFY(!list[0].roomIcon.isNull() || QImage(QStringLiteral(":/res/home/conf_room.png")).isNull());
    QCOMPARE(list[1].timeText, now.toString(QStringLiteral("hh:mm")));
    QCOMPARE(list[2].timeText, QStringLiteral("昨天"));
    QCOMPARE(list[3].timeText, lastYear.toString(QStringLiteral("yy/MM/dd")));
    QCOMPARE(list[3].callType, 7);
    QVERIFY(list[3].typeIcon.isNull());
    QCOMPARE(bridge->currentCallHestoryList().size(), 4);

    bridge->updateLocale(QStringLiteral("zh_CN"));
    _inject(history(true));
    QTRY_COMPARE(emitted, 2);
    QCOMPARE(list.size(), 4); // the listed own room is not added again
    QCOMPARE(list[3].number, QStringLiteral("6000009"));
    QCOMPARE(list[3].callType, 3);
    QCOMPARE(list[2].timeText, lastYear.toString(QStringLiteral("yy年MM月dd日")));
    QCOMPARE(list[3].timeText, QDateTime::fromSecsSinceEpoch(0).toString(QStringLiteral("yy年MM月dd日")));

    ZeCallRecord inserted;
    inserted.number = QStringLiteral("1");
    bridge->insertCallHestoryList(inserted);
    QCOMPARE(bridge->currentCallHestoryList().first().number, QStringLiteral("1"));
    bridge->clearCallHestoryList();
    QVERIFY(bridge->currentCallHestoryList().isEmpty());

    // A failed result changes nothing; an empty one without an own room is an empty list.
    _inject([](IOrvaSDKCallbacks *cb) {
        ZeCallHistoryResult failed;
        failed.code = 1;
        cb->onGetCallHistoryResult(failed);
    });
    QCOMPARE(emitted, 2);
    bridge->reUserInfo();
    _inject([](IOrvaSDKCallbacks *cb) { cb->onGetCallHistoryResult(ZeCallHistoryResult()); });
    QTRY_COMPARE(emitted, 3);
    QVERIFY(list.isEmpty());
    disconnect(bridge, &OrvaSdkAdaptor::sigCallHistory, this, nullptr);
    ZeCache::instance()->set(true, ZeCacheKey::uiconfigPreSaleEntry());
}

// A service (or anything in its place) answering with a history of thousands of entries, or with
// many histories in a row: the bridge keeps every entry, with one picture per kind, and a burst
// that arrives before the GUI thread turns reaches the pages once, as the newest history.
void tst_OrvaSdkAdaptorSession::callHistoryFloodIsCoalesced()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->reUserInfo(); // no own room, whose entry would come first
    QList<ZeCallRecord> list;
    int emitted = 0;
    connect(bridge, &OrvaSdkAdaptor::sigCallHistory, this, [&](const QList<ZeCallRecord> &records) {
        list = records;
        ++emitted;
    });
    const auto history = [](int entries, int first) {
        return StandinCallback([=](IOrvaSDKCallbacks *cb) {
            std::vector<std::string> numbers;
            for (int i = 0; i < entries; ++i)
                numbers.push_back(std::to_string(first + i));
            ZeCallHistoryResult result;
            result.entries.resize(entries);
            for (int i = 0; i < entries; ++i) {
                result.entries[i].name = "Caller";
                result.entries[i].number = numbers[i].c_str();
                result.entries[i].callType = i % 3;
                result.entries[i].time = "1700000000000";
            }
            cb->onGetCallHistoryResult(result);
        });
    };
    // A long history is kept whole, newest first.
    _inject(history(10000, 90000000));
    QTRY_COMPARE(emitted, 1);
    QCOMPARE(list.size(), 10000);
    QCOMPARE(list.first().number, QStringLiteral("90000000"));
    QCOMPARE(list.last().number, QStringLiteral("90009999"));
    QCOMPARE(bridge->currentCallHestoryList().size(), 10000);
    // Entries of a kind share their picture instead of holding a copy each (where this program
    // has the pictures).
    if (!QImage(QStringLiteral(":/res/home/call_out.png")).isNull())
        QCOMPARE(list.at(0).typeIcon.cacheKey(), list.at(3).typeIcon.cacheKey());

    // Fifty histories before the GUI thread takes any: one delivery, the last one's.
    for (int n = 0; n < 50; ++n)
        _standin.inject(history(20, 1000 * n));
    _standin.flush();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(emitted, 2);
    QCOMPARE(list.size(), 20);
    QCOMPARE(list.first().number, QStringLiteral("49000"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(emitted, 2);
    disconnect(bridge, &OrvaSdkAdaptor::sigCallHistory, this, nullptr);
    bridge->clearCallHestoryList();
}

void tst_OrvaSdkAdaptorSession::pageParameters()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    _inject([](IOrvaSDKCallbacks *cb) {
        ZeAccountInfo account;
        account.callUri = "10001@vemora.test";
        account.securityKey = "k+/=&h=evil";
        account.userId = 10001;
        cb->onLoginStateChanged(ZeLoginState_LoggedIn, ZeError_None, account);
        ZeServerConfig config;
        config.imPageUrl = "https://im.example.test/chat";
        config.imWebSocketUrl = "wss://ws.example.test/im";
        config.serviceHost = "https://svc.example.test:8443";
        cb->onServerConfigChanged(config);
        cb->onApiGatewayInfoChanged(ZeApiGatewayInfo{"token-1", "secret-1"});
    });
    bridge->userInfo.deviceId = QStringLiteral("70010001");
    bridge->updateLocale(QStringLiteral("en_US"));
    const QString version = QString::fromLatin1(QUrl::toPercentEncoding(ZeApp::appRealVersion()));

    // Every value is percent-encoded, so the key cannot add a parameter of its own.
    QCOMPARE(
        bridge->getQuizH5UrlParam(),
        QStringLiteral("h=svc.example.test%3A8443&uid=10001&sk=k%2B%2F%3D%26h%3Devil&deviceId=70010001&deviceType=5"
                       "&locale=en_US&version=")
            + version);
    QCOMPARE(bridge->getIMH5Url(), QStringLiteral("https://im.example.test/chat?h=https%3A%2F%2Fws.example.test%2Fim"
                                                  "&securityKey=k%2B%2F%3D%26h%3Devil&hideFile=false&hideImage=true"));

    const QJsonObject gateway =
        QJsonDocument::fromJson(QByteArray::fromBase64(bridge->getApiGatewayParams().toLatin1())).object();
    QCOMPARE(gateway.value("access_token").toString(), QStringLiteral("token-1"));
    QCOMPARE(gateway.value("signSecret").toString(), QStringLiteral("secret-1"));
    QCOMPARE(gateway.value("securityKey").toString(), QStringLiteral("k+/=&h=evil"));
    QCOMPARE(gateway.value("clientType").toString(), QStringLiteral("windows_qt"));
    QCOMPARE(gateway.value("ua").toString(),
             bridge->userAgent() + QStringLiteral("&ZeClientVersion=") + ZeApp::appRealVersion());

    // Without a server configuration the stored server name is the host.
    ZeCache::instance()->set(QStringLiteral("http://stored.example.test"), ZeCacheKey::serverName());
    _inject([](IOrvaSDKCallbacks *cb) { cb->onServerConfigChanged(ZeServerConfig()); });
    QVERIFY(bridge->getQuizH5UrlParam().startsWith(QStringLiteral("h=stored.example.test&")));
    QCOMPARE(bridge->getIMH5Url(),
             QStringLiteral("?h=http%3A%2F%2Fstored.example.test&securityKey=k%2B%2F%3D%26h%3Devil"
                            "&hideFile=false&hideImage=true"));

    // This edition has no customer key.
    QCOMPARE(bridge->convertUrlToCustomWithCK(QStringLiteral("https://p.example.test/a?b=1"), true),
             QStringLiteral("https://p.example.test/a?b=1"));

    ZeVirtualBgImageList backgrounds;
    backgrounds.urls.resize(2);
    backgrounds.urls[0] = "https://bg.example.test/1.png";
    bridge->setRemoteBgUrls(backgrounds);
    QCOMPARE(bridge->getRemoteBgUrls(), (QVector<QString>{"https://bg.example.test/1.png", QString()}));
    bridge->setRemoteBgUrls(ZeVirtualBgImageList());
    QVERIFY(bridge->getRemoteBgUrls().isEmpty());
}

void tst_OrvaSdkAdaptorSession::kickOutClosesTheUserStore()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::cameraMuteDefault(), false));
    QList<int> reasons;
    connect(bridge, &OrvaSdkAdaptor::sigKickOut, this, [&reasons](ZeKickOutReason reason) { reasons << int(reason); });
    _inject([](IOrvaSDKCallbacks *cb) { cb->onKickOut(ZeKickOutReason_SignedInElsewhere); });
    QTRY_COMPARE(reasons, QList<int>{4001});
    QVERIFY(!ZeCache::instance()->getBool(ZeCacheKey::cameraMuteDefault(), false));
    QVERIFY(bridge->getSchemeKickoutStatus());
    QCOMPARE(int(bridge->loginState()), 0); // a kick-out does not change the login state
    disconnect(bridge, &OrvaSdkAdaptor::sigKickOut, this, nullptr);
}

void tst_OrvaSdkAdaptorSession::signOutAppliesAPendingServerOnce()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    _inject([](IOrvaSDKCallbacks *cb) {
        ZeAccountInfo account;
        account.userId = 10001;
        cb->onLoginStateChanged(ZeLoginState_LoggedIn, ZeError_None, account);
    });
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::cameraMuteDefault(), false)); // opened again
    _serverPending = true;
    _inject([](IOrvaSDKCallbacks *cb) {
        cb->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError_None, ZeAccountInfo());
        cb->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(4104), ZeAccountInfo());
    });
    QTRY_COMPARE(_restServerUpdates, 1);
    QVERIFY(_restServerOnGuiThread);
    QVERIFY(!_serverPending);
    QCOMPARE(int(bridge->loginState()), 3);
    QVERIFY(!ZeCache::instance()->getBool(ZeCacheKey::cameraMuteDefault(), false));

    QSignalSpy again(bridge, &OrvaSdkAdaptor::sigLoginResult);
    bridge->getLoginState();
    QCOMPARE(again.count(), 1);
    QCOMPARE(again.at(0).at(1).toInt(), 4104);
}

ZE_TEST_MAIN(tst_OrvaSdkAdaptorSession)
#include "tst_OrvaSdkAdaptorSession.moc"
