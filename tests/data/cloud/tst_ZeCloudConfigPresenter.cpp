#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

constexpr int kGetCloudConfigSlot = 214;

using Table = QMap<QString, QString>;

QStringList g_linesZeCloudConfigPresenter;

void captureLineZeCloudConfigPresenter(const char *line)
{
    g_linesZeCloudConfigPresenter.append(QString::fromUtf8(line));
}

ZeCloudConfigPresenter *presenter();

// Records every call; may run an action while it is being called. Like the program's windows it
// unsubscribes when it goes, so a failed check cannot leave a dangling subscriber behind.
class Subscriber : public ZeCloudConfigInterface
{
public:
    ~Subscriber() { presenter()->unSubscript(this); }
    QList<Table> calls;
    std::function<void()> onCall;
    void onCloudConfigChanged(QMap<QString, QString> changed) override
    {
        calls.append(changed);
        if (onCall)
            onCall();
    }
};

OrvaSDK::ZeCloudConfigResult cloudResult(const QByteArray &json, int code = 0)
{
    OrvaSDK::ZeCloudConfigResult result;
    result.code = code;
    result.text = OrvaSDK::ZeString(json.constData(), json.size());
    return result;
}

ZeCloudConfigPresenter *presenter()
{
    return ZeCloudConfigPresenter::shareInstance();
}

} // namespace

class tst_ZeCloudConfigPresenter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void overrideFile_data();
    void overrideFile();
    void overrideFileMissing();
    void engineResult_data();
    void engineResult();
    void failedEngineResultIsDropped();
    void engineResultThatIsNotJsonStillMerges();
    void subscribeCallsBackAtOnce();
    void subscribersHearOnlyTheirChangedKeys();
    void removalDuringNotification();
    void defaultsReloadTellsSubscribers();
    void defaultsAreKeptWithOverrideFileOrCloudPriority();
    void priorityNeedsTheExactText();
    void updateConfig_data();
    void updateConfig();
    void loginStatesAskForTheConfiguration();
    void editionFactsReadTheTable();

private:
    void _writeOverride(const QByteArray &json);
    void _removeOverride();
    int _requests() const { return _standin.requestCount(kGetCloudConfigSlot); }
    QJsonObject _lastRequest() const
    {
        return QJsonDocument::fromJson(_standin.lastArguments(kGetCloudConfigSlot)).object();
    }

    StandinTestClient _standin;
    QTemporaryDir _workDir;
};

void tst_ZeCloudConfigPresenter::initTestCase()
{
    QVERIFY(_workDir.isValid());
    QVERIFY(QDir::setCurrent(_workDir.path()));
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(configs), 0);
    presenter(); // made before the application object in the program, and before any check here
    _standin.setAnswer(kGetCloudConfigSlot, 0, {}); // requests are only counted; results are fed directly
}

void tst_ZeCloudConfigPresenter::init()
{
    g_linesZeCloudConfigPresenter.clear();
    ZeLogSink::install(&captureLineZeCloudConfigPresenter);
}

void tst_ZeCloudConfigPresenter::cleanup()
{
    ZeLogSink::install(nullptr);
    _removeOverride();
}

void tst_ZeCloudConfigPresenter::_writeOverride(const QByteArray &json)
{
    QFile file(presenter()->packConfigPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(json);
}

void tst_ZeCloudConfigPresenter::_removeOverride()
{
    QFile::remove(presenter()->packConfigPath());
}

void tst_ZeCloudConfigPresenter::overrideFile_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Table>("taken");
    QTest::addColumn<Table>("notTaken"); // key -> the value the file offered

    QTest::newRow("top-level string and a group")
        << QByteArray(R"({"enterpriseid":"ent-1","grp":{"host":"h1.test","showChat":false},"num":5,"flag":true})")
        << Table{{"enterpriseid", "ent-1"}, {"host", "h1.test"}, {"showChat", "false"}, {"num", ""}, {"flag", ""}}
        << Table{};
    QTest::newRow("guarded key in the package group")
        << QByteArray(R"({"packageConfigurationMenu":{"host":"h2.test","showFecc":"false","httpsPort":"9443"}})")
        << Table{{"showFecc", "false"}} << Table{{"host", "h2.test"}, {"httpsPort", "9443"}};
    QTest::newRow("proxy keys are taken from the file")
        << QByteArray(R"({"g":{"proxyHost":"px.test"}})") << Table{{"proxyHost", "px.test"}} << Table{};
    QTest::newRow("never-taken key in a group")
        << QByteArray(R"({"g":{"enterpriseIconAndroid":"a.png","enterpriseIconiOS":"i.png"}})") << Table{}
        << Table{{"enterpriseIconAndroid", "a.png"}, {"enterpriseIconiOS", "i.png"}};
    QTest::newRow("top-level strings skip no key")
        << QByteArray(R"({"enterpriseIconiOS":"top.png"})") << Table{{"enterpriseIconiOS", "top.png"}} << Table{};
    QTest::newRow("clientProxy expands into keys")
        << QByteArray(R"({"g":{"clientProxy":"{\"proxyType\":\"http\",\"proxyPort\":8080,\"proxyMode\":true}"}})")
        << Table{{"proxyType", "http"}, {"proxyPort", "8080"}, {"proxyMode", "true"}, {"clientProxy", ""}} << Table{};
    QTest::newRow("clientProxy as an object adds nothing")
        << QByteArray(R"({"g":{"clientProxy":{"proxyType":"socks"}}})") << Table{{"clientProxy", ""}}
        << Table{{"proxyType", "socks"}};
    QTest::newRow("clientProxy that is not JSON adds nothing")
        << QByteArray(R"({"g":{"clientProxy":"proxyType=ftp"}})") << Table{{"clientProxy", ""}} << Table{};
    QTest::newRow("values become texts") << QByteArray(
        R"({"g":{"n1":8080,"n2":1.5,"n3":-2,"nul":null,"arr":[1],"obj":{"a":1},"t":true}})")
                                         << Table{{"n1", "8080"}, {"n2", "1.5"}, {"n3", "-2"}, {"nul", ""},
                                                  {"arr", ""},    {"obj", ""},   {"t", "true"}}
                                         << Table{};
    QTest::newRow("the group that sorts last wins")
        << QByteArray(R"({"b":{"dup":"from b"},"a":{"dup":"from a"},"B":{"dup":"from B"}})") << Table{{"dup", "from b"}}
        << Table{};
    QTest::newRow("a later group overrides a top-level string")
        << QByteArray(R"({"zz":{"topdup":"group"},"topdup":"top"})") << Table{{"topdup", "group"}} << Table{};
    QTest::newRow("broken JSON adds nothing")
        << QByteArray(R"({"g":{"brokenKey":"x"})") << Table{{"brokenKey", ""}} << Table{};
    QTest::newRow("array document adds nothing")
        << QByteArray(R"([{"g":{"arrayKey":"x"}}])") << Table{{"arrayKey", ""}} << Table{};
}

void tst_ZeCloudConfigPresenter::overrideFile()
{
    QFETCH(QByteArray, json);
    QFETCH(Table, taken);
    QFETCH(Table, notTaken);

    _writeOverride(json);
    presenter()->loadLocalJson();
    QCOMPARE(g_linesZeCloudConfigPresenter.value(0), "UI loadLocalJson  " + QDir::cleanPath(_workDir.path() + "/all_config.json"));
    for (auto it = taken.cbegin(); it != taken.cend(); ++it)
        QCOMPARE(presenter()->getValue(it.key()), it.value());
    for (auto it = notTaken.cbegin(); it != notTaken.cend(); ++it)
        QVERIFY2(presenter()->getValue(it.key()) != it.value(), qPrintable(it.key()));
}

void tst_ZeCloudConfigPresenter::overrideFileMissing()
{
    QVERIFY(!presenter()->hasLocalJson());
    const QString before = presenter()->getValue("showChat");
    presenter()->loadLocalJson();
    QCOMPARE(g_linesZeCloudConfigPresenter.size(), 1); // only the path
    QCOMPARE(presenter()->getValue("showChat"), before);
}

void tst_ZeCloudConfigPresenter::engineResult_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Table>("taken");
    QTest::addColumn<Table>("notTaken");

    QTest::newRow("group members") << QByteArray(R"({"g":{"eKey":"v","eBool":false,"eNum":3}})")
                                   << Table{{"eKey", "v"}, {"eBool", "false"}, {"eNum", "3"}} << Table{};
    QTest::newRow("top-level string is ignored") << QByteArray(R"({"eTop":"x"})") << Table{{"eTop", ""}} << Table{};
    QTest::newRow("host in the package group is ignored")
        << QByteArray(R"({"packageConfigurationMenu":{"host":"e1.host","eOther":"y"}})") << Table{{"eOther", "y"}}
        << Table{{"host", "e1.host"}};
    QTest::newRow("host in another group is taken")
        << QByteArray(R"({"server":{"host":"e2.host"}})") << Table{{"host", "e2.host"}} << Table{};
    QTest::newRow("proxy keys are ignored") << QByteArray(R"({"g":{"proxyHost":"e.proxy","proxyPassword":"secret"}})")
                                            << Table{} << Table{{"proxyHost", "e.proxy"}, {"proxyPassword", "secret"}};
    QTest::newRow("clientProxy stays a text")
        << QByteArray(R"({"g":{"clientProxy":"{\"proxyType\":\"e-http\"}"}})")
        << Table{{"clientProxy", R"({"proxyType":"e-http"})"}} << Table{{"proxyType", "e-http"}};
    QTest::newRow("never-taken key") << QByteArray(R"({"g":{"enterpriseIconAndroid":"e.png"}})") << Table{}
                                     << Table{{"enterpriseIconAndroid", "e.png"}};
    QTest::newRow("the group that sorts last wins")
        << QByteArray(R"({"y":{"eDup":"from y"},"x":{"eDup":"from x"}})") << Table{{"eDup", "from y"}} << Table{};
}

void tst_ZeCloudConfigPresenter::engineResult()
{
    QFETCH(QByteArray, json);
    QFETCH(Table, taken);
    QFETCH(Table, notTaken);

    presenter()->onCloudConfigResult(cloudResult(json));
    for (auto it = taken.cbegin(); it != taken.cend(); ++it)
        QCOMPARE(presenter()->getValue(it.key()), it.value());
    for (auto it = notTaken.cbegin(); it != notTaken.cend(); ++it)
        QVERIFY2(presenter()->getValue(it.key()) != it.value(), qPrintable(it.key()));
}

void tst_ZeCloudConfigPresenter::failedEngineResultIsDropped()
{
    Subscriber subscriber;
    presenter()->subscript(&subscriber, {"showChat"});
    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"showChat":"nope"}})", 1));
    QVERIFY(presenter()->getValue("showChat") != QLatin1String("nope"));
    QCOMPARE(subscriber.calls.size(), 1); // only the call of subscript
    QCOMPARE(g_linesZeCloudConfigPresenter, QStringList());
    presenter()->unSubscript(&subscriber);
}

void tst_ZeCloudConfigPresenter::engineResultThatIsNotJsonStillMerges()
{
    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"showFecc":"","ck":"brand-7","WindowsAddress":"w"}})"));
    QCOMPARE(g_linesZeCloudConfigPresenter.value(0), QString("UI onCloudConfigResult, show appUpgrade:, windows upgrade:, ck:brand-7, "
                                       "address:w"));
    QCOMPARE(presenter()->getValue("showFecc"), QString());

    Subscriber subscriber;
    presenter()->subscript(&subscriber, {"showFecc", "ck"});
    presenter()->onCloudConfigResult(cloudResult("not json"));
    // The empty switch falls back to its default and the subscriber hears of it; ck keeps its value.
    QCOMPARE(subscriber.calls.size(), 2);
    QCOMPARE(subscriber.calls.last(), (Table{{"showFecc", "true"}}));
    presenter()->unSubscript(&subscriber);
}

void tst_ZeCloudConfigPresenter::subscribeCallsBackAtOnce()
{
    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"showChat":"true"}})"));
    Subscriber subscriber;
    presenter()->subscript(&subscriber, {"showChat", "neverHeldKey"});
    QCOMPARE(subscriber.calls, (QList<Table>{{{"showChat", "true"}, {"neverHeldKey", ""}}}));

    presenter()->subscript(&subscriber, {"showFecc"}); // replaces the list
    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"showChat":"false"}})"));
    QCOMPARE(subscriber.calls.size(), 2);
    QCOMPARE(subscriber.calls.last(), (Table{{"showFecc", presenter()->getValue("showFecc")}}));
    presenter()->unSubscript(&subscriber);
    presenter()->unSubscript(&subscriber); // a second removal does nothing
}

void tst_ZeCloudConfigPresenter::subscribersHearOnlyTheirChangedKeys()
{
    presenter()->onCloudConfigResult(
        cloudResult(R"({"g":{"showChat":"true","showFecc":"true","showKeyboard":"true"}})"));
    Subscriber watcher;
    Subscriber other;
    presenter()->subscript(&watcher, {"showChat", "showFecc"});
    presenter()->subscript(&other, {"showKeyboard"});
    watcher.calls.clear();
    other.calls.clear();

    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"showChat":"false","showKeyboard":"true"}})"));
    QCOMPARE(watcher.calls, (QList<Table>{{{"showChat", "false"}}}));
    QCOMPARE(other.calls, QList<Table>());

    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"showChat":"false","showKeyboard":"true"}})"));
    QCOMPARE(watcher.calls.size(), 1); // the same values again tell nobody

    presenter()->onCloudConfigResult(cloudResult(R"({"a":{"showChat":"true"},"b":{"showFecc":"false"}})"));
    QCOMPARE(watcher.calls.size(), 2);
    QCOMPARE(watcher.calls.last(), (Table{{"showChat", "true"}, {"showFecc", "false"}})); // one call per result
    presenter()->unSubscript(&watcher);
    presenter()->unSubscript(&other);
}

void tst_ZeCloudConfigPresenter::removalDuringNotification()
{
    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"rmKey":"1"}})"));
    Subscriber first;
    Subscriber second;
    presenter()->subscript(&first, {"rmKey"});
    presenter()->subscript(&second, {"rmKey"});
    first.calls.clear();
    second.calls.clear();
    // Whichever is called first removes the other.
    first.onCall = [&] { presenter()->unSubscript(&second); };
    second.onCall = [&] { presenter()->unSubscript(&first); };

    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"rmKey":"2"}})"));
    QCOMPARE(first.calls.size() + second.calls.size(), 1);

    first.onCall = nullptr;
    second.onCall = nullptr;
    Subscriber *survivor = first.calls.isEmpty() ? &second : &first;
    Subscriber *removed = first.calls.isEmpty() ? &first : &second;
    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"rmKey":"3"}})"));
    QCOMPARE(survivor->calls.size(), 2);
    QCOMPARE(removed->calls.size(), 0); // not put back
    presenter()->unSubscript(survivor);
}

void tst_ZeCloudConfigPresenter::defaultsReloadTellsSubscribers()
{
    presenter()->onCloudConfigResult(
        cloudResult(R"({"g":{"showChat":"false","reloadKey":"kept","priorityCloudControlConfig":"false"}})"));
    Subscriber subscriber;
    presenter()->subscript(&subscriber, {"showChat", "reloadKey"});
    subscriber.calls.clear();

    ZeApp::setPrivateFromCapability(ZeApp::PublicService);
    QCOMPARE(presenter()->getValue("showChat"), QString("true"));
    QCOMPARE(subscriber.calls, (QList<Table>{{{"showChat", "true"}}}));
    presenter()->unSubscript(&subscriber);
}

void tst_ZeCloudConfigPresenter::defaultsAreKeptWithOverrideFileOrCloudPriority()
{
    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"showChat":"false","priorityCloudControlConfig":"false"}})"));
    _writeOverride("{}");
    presenter()->onPrivateCapabilityChanged();
    QCOMPARE(presenter()->getValue("showChat"), QString("false"));
    _removeOverride();

    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"priorityCloudControlConfig":"true"}})"));
    presenter()->onPrivateCapabilityChanged();
    QCOMPARE(presenter()->getValue("showChat"), QString("false"));

    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"priorityCloudControlConfig":"false"}})"));
    presenter()->onPrivateCapabilityChanged();
    QCOMPARE(presenter()->getValue("showChat"), QString("true"));
}

void tst_ZeCloudConfigPresenter::priorityNeedsTheExactText()
{
    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"priorityCloudControlConfig":"True"}})"));
    QVERIFY(!presenter()->isPriorityCloudControlConfig());
    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"priorityCloudControlConfig":"true"}})"));
    QVERIFY(presenter()->isPriorityCloudControlConfig());
    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"priorityCloudControlConfig":"false"}})"));
}

void tst_ZeCloudConfigPresenter::updateConfig_data()
{
    QTest::addColumn<bool>("overrideFile");
    QTest::addColumn<QString>("tableEnterprise");
    QTest::addColumn<bool>("priority");
    QTest::addColumn<bool>("afterLogin");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("sent"); // empty: nothing is sent

    QTest::newRow("no override file") << false << "ent-t" << false << false << ""
                                      << "";
    QTest::newRow("no override file after login") << false << "ent-t" << false << true << "ent-g"
                                                  << "";
    QTest::newRow("start-up with the table's id") << true << "ent-t" << false << false << "ent-g"
                                                  << "ent-t";
    QTest::newRow("start-up without an id") << true << "" << false << false << ""
                                            << "";
    QTest::newRow("after login, the given id") << true << "ent-t" << false << true << "ent-g"
                                               << "ent-g";
    QTest::newRow("after login, no given id") << true << "ent-t" << false << true << ""
                                              << "";
    QTest::newRow("after login, cloud priority") << true << "ent-t" << true << true << "ent-g"
                                                 << "ent-t";
    QTest::newRow("after login, cloud priority, no table id") << true << "" << true << true << "ent-g"
                                                              << "";
    QTest::newRow("start-up, cloud priority") << true << "ent-t" << true << false << ""
                                              << "ent-t";
}

void tst_ZeCloudConfigPresenter::updateConfig()
{
    QFETCH(bool, overrideFile);
    QFETCH(QString, tableEnterprise);
    QFETCH(bool, priority);
    QFETCH(bool, afterLogin);
    QFETCH(QString, given);
    QFETCH(QString, sent);

    _writeOverride(QStringLiteral(R"({"enterpriseid":"%1","g":{"priorityCloudControlConfig":"%2"}})")
                       .arg(tableEnterprise, priority ? "true" : "false")
                       .toUtf8());
    presenter()->loadLocalJson();
    if (!overrideFile)
        _removeOverride();

    const int before = _requests();
    presenter()->updateConfig(afterLogin, given);
    if (sent.isEmpty()) {
        QCOMPARE(_requests(), before);
        return;
    }
    QVERIFY(_standin.waitForRequest(kGetCloudConfigSlot, before + 1, 5000));
    QCOMPARE(_lastRequest().value("text").toString(), sent);
    QCOMPARE(_lastRequest().value("flag").toBool(), afterLogin);
}

void tst_ZeCloudConfigPresenter::loginStatesAskForTheConfiguration()
{
    _writeOverride(R"({"enterpriseid":"ent-file","g":{"priorityCloudControlConfig":"false"}})");
    presenter()->loadLocalJson();
    OrvaSDK::ZeAccountInfo account;
    account.text15 = "ent-account";

    int before = _requests();
    presenter()->onLoginResult(OrvaSDK::ZeLoginState_LoggedIn, 0, account);
    QVERIFY(_standin.waitForRequest(kGetCloudConfigSlot, before + 1, 5000));
    QCOMPARE(_lastRequest(), (QJsonObject{{"text", "ent-account"}, {"flag", true}}));

    before = _requests();
    presenter()->onLoginResult(OrvaSDK::ZeLoginState_LoggedOut, 0, account);
    QVERIFY(_standin.waitForRequest(kGetCloudConfigSlot, before + 1, 5000));
    QCOMPARE(_lastRequest(), (QJsonObject{{"text", "ent-file"}, {"flag", false}}));

    before = _requests();
    presenter()->onLoginResult(static_cast<OrvaSDK::ZeLoginState>(1), 0, account);
    QCOMPARE(_requests(), before);
}

void tst_ZeCloudConfigPresenter::editionFactsReadTheTable()
{
    presenter(); // registers itself with the edition facts when made
    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"ck":"brand-ck"}})"));
    QCOMPARE(ZeApp::appCK(), QString("brand-ck"));
    presenter()->onCloudConfigResult(cloudResult(R"({"g":{"ck":""}})"));
    QCOMPARE(ZeApp::appCK(), QString("vemora"));
}

ZE_TEST_MAIN(tst_ZeCloudConfigPresenter)
#include "tst_ZeCloudConfigPresenter.moc"
