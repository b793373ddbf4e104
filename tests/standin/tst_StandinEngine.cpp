#include "StandinTestClient.h"
#include "StandinWebControl.h"
#include "ZeTestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <set>
#include <thread>

using namespace OrvaSDK;

// The stand-in engine loaded by file name as the client loads the real one, driven through its
// request interface; every answer must arrive on the stand-in's own thread.

namespace {

// Request slots used here.
constexpr int kSlotInit = 0;
constexpr int kSlotLogin = 14;
constexpr int kSlotLogout = 25;
constexpr int kSlotGetClientConfig = 36;
constexpr int kSlotMakeCall = 50;
constexpr int kSlotChangeLayout = 135;
constexpr int kSlotGetMicVolume = 74;

const char kDemoAccount[] = "demo@vemora.test";
const char kDemoPassword[] = "Demo@2024";

ZeArray<uint64_t> handles(std::initializer_list<uint64_t> values)
{
    ZeArray<uint64_t> array;
    array.resize(int32_t(values.size()));
    int32_t i = 0;
    for (uint64_t v : values)
        array[i++] = v;
    return array;
}

} // namespace

class tst_StandinEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void start_reportsNetworkOnWorkerThread();
    void signIn_wrongThenDemo_data();
    void signIn_wrongThenDemo();
    void signIn_mainRoadInOrder();
    void call_layoutFramesAndDrop();
    void call_refused_data();
    void call_refused();
    void sharingAndMute_followTheRequests();
    void control_injectRunsOnWorker();
    void control_answerReplacesService();
    void requestFromInsideCallback_isAccepted();
    void log_appendsToEngineLog();
    void download_staysInFolder_data();
    void download_staysInFolder();
    void webPackages_replacedWholeWhenInstalledAgain();
    void devices_listAndChoose();
    void journal_holdsRequestsInOrder();
    void shutdown_acceptsLaterRequests();

private:
    bool _waitFor(const std::string &name, int count = 1);

    QTemporaryDir _dir;
    StandinTestClient _client;
    StandinRecorder _recorder;
    ZeInitSettings _settings;
    QByteArray _logPath;
    std::thread::id _testThread;
};

bool tst_StandinEngine::_waitFor(const std::string &name, int count)
{
    return QTest::qWaitFor([&] { return _recorder.count(name) >= count; }, 5000);
}

void tst_StandinEngine::initTestCase()
{
    QVERIFY(_dir.isValid());
    _testThread = std::this_thread::get_id();
    qputenv("RTCSDK_STANDIN_JOURNAL", QFile::encodeName(_dir.filePath(QStringLiteral("journal.jsonl"))));
    qunsetenv("RTCSDK_STANDIN_SCENARIO");
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    _logPath = QFile::encodeName(_dir.filePath(QStringLiteral("log")));
    _settings.logPath = _logPath.constData();
    _settings.clientSecret = "secret-not-for-the-journal";
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
    _client.setFrameInterval(20);
}

void tst_StandinEngine::init()
{
    _client.reset();
    _client.setFrameInterval(20);
    _client.flush();
    _recorder.onEvent = nullptr;
    _recorder.clear();
}

void tst_StandinEngine::cleanupTestCase()
{
    _client.flush();
    _recorder.onEvent = nullptr;
}

void tst_StandinEngine::start_reportsNetworkOnWorkerThread()
{
    // The first test sees the announcement of init; later ones start from a reset.
    StandinRecorder fresh;
    QCOMPARE(_client.engine->init(&fresh, &_settings), 0);
    QTRY_COMPARE(fresh.count("onNetworkStateChanged"), 1);
    const StandinEvent network = fresh.all("onNetworkStateChanged").front();
    QCOMPARE(network.number, int64_t(1));
    QVERIFY(network.thread != _testThread);
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
    _client.flush();
}

void tst_StandinEngine::signIn_wrongThenDemo_data()
{
    QTest::addColumn<QByteArray>("account");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("error");
    QTest::newRow("wrong password") << QByteArray(kDemoAccount) << QByteArray("wrong") << 3 << 4104;
    QTest::newRow("unknown account") << QByteArray("nobody@vemora.test") << QByteArray(kDemoPassword) << 3 << 4104;
    QTest::newRow("empty password") << QByteArray(kDemoAccount) << QByteArray() << 3 << 4104;
    QTest::newRow("demo account") << QByteArray(kDemoAccount) << QByteArray(kDemoPassword) << 0 << 0;
    QTest::newRow("demo by phone") << QByteArray("13800000000") << QByteArray(kDemoPassword) << 0 << 0;
}

void tst_StandinEngine::signIn_wrongThenDemo()
{
    QFETCH(QByteArray, account);
    QFETCH(QByteArray, password);
    QFETCH(int, state);
    QFETCH(int, error);
    _client.engine->login(account.constData(), password.constData(), "true");
    QVERIFY(_waitFor("onLoginStateChanged"));
    const StandinEvent login = _recorder.all("onLoginStateChanged").front();
    QCOMPARE(int(login.number), state);
    QCOMPARE(int(login.number2), error);
    QVERIFY(login.thread != _testThread);
    if (state == 0)
        QCOMPARE(QByteArray::fromStdString(login.text), QByteArray("Demo User"));
}

void tst_StandinEngine::signIn_mainRoadInOrder()
{
    _client.engine->login(kDemoAccount, kDemoPassword, "true");
    QVERIFY(_waitFor("onReportCapabilityResult"));
    const std::vector<std::string> expected = {
        "onLoginStateChanged",  "onNetworkStateChanged",     "onServerConfigChanged",   "onApiGatewayInfoChanged",
        "onClientConfigResult", "onMeetingRoomConfigResult", "onReportCapabilityResult"};
    QCOMPARE(_recorder.names(), expected);
    const StandinEvent room = _recorder.all("onMeetingRoomConfigResult").front();
    QCOMPARE(QByteArray::fromStdString(room.text), QByteArray("6000001"));
    // The scenario's web addresses name the port the stand-in's web server was given.
    const auto webPort =
        reinterpret_cast<StandinWebPortFunction>(QLibrary(QStringLiteral("librtcsdk.so")).resolve("standinWebPort"));
    QVERIFY(webPort && webPort() > 0);
    QCOMPARE(QByteArray::fromStdString(_recorder.all("onServerConfigChanged").front().text),
             "https://im.vemora.localhost:" + QByteArray::number(webPort()) + "/chat");

    _recorder.clear();
    _client.engine->logout();
    QVERIFY(_waitFor("onLoginStateChanged"));
    QCOMPARE(_recorder.all("onLoginStateChanged").front().number, int64_t(3));
    QCOMPARE(_recorder.all("onLoginStateChanged").front().number2, int64_t(0));
}

void tst_StandinEngine::call_layoutFramesAndDrop()
{
    _client.engine->login(kDemoAccount, kDemoPassword, "true");
    QVERIFY(_waitFor("onReportCapabilityResult"));
    const ZeArray<uint64_t> local = handles({11, 12, 13, 14, 15});
    const ZeArray<uint64_t> remote = handles({21, 22, 23, 24});
    _client.engine->setVideoRenderConfig(false, &local, 99);
    _client.engine->setRenderResources(&remote);
    _recorder.clear();

    _client.engine->makeCall("8000001", "", ZeCallMode_Normal, "Demo User", "", "", false, false);
    QVERIFY(_waitFor("onRosterChanged"));
    const std::vector<StandinEvent> states = _recorder.all("onCallStateChanged");
    QCOMPARE(states.size(), size_t(2));
    QCOMPARE(states[0].number, int64_t(ZeCallState_Connecting));
    QCOMPARE(states[1].number, int64_t(ZeCallState_Connected));
    QCOMPARE(QByteArray::fromStdString(states[1].text2), QByteArray("8000001"));
    QCOMPARE(_recorder.all("onConfInfoChanged").back().number, int64_t(4)); // the user and three present
    QCOMPARE(QByteArray::fromStdString(_recorder.all("onRosterChanged").back().text),
             QByteArray("Demo User;Alice Wang;Bob Li;Chen Hao;"));

    ZeArray<ZeUnityLayoutRequest> requests;
    requests.resize(1);
    requests[0].viewId = "main-window";
    requests[0].layoutMode = ZeUnityLayoutMode_Gallery;
    _client.engine->changeLayout(&requests);
    QVERIFY(_waitFor("onVideoStreamChanged"));
    const std::vector<StandinStream> streams = _recorder.streams();
    QCOMPARE(streams.size(), size_t(4));
    const std::set<uint64_t> renders = {streams[0].renderId, streams[1].renderId, streams[2].renderId,
                                        streams[3].renderId};
    QCOMPARE(renders, (std::set<uint64_t>{11, 21, 22, 23}));
    QCOMPARE(QByteArray::fromStdString(streams[0].dataSourceId), QByteArray("LocalPreviewID"));
    for (const StandinStream &s : streams) {
        QCOMPARE(QByteArray::fromStdString(s.windowId), QByteArray("main-window"));
        QCOMPARE(s.width, 0.5f); // a 2 x 2 grid
        QVERIFY(s.x + s.width <= 1.0f && s.y + s.height <= 1.0f);
    }
    QCOMPARE(streams[3].videoState, 1); // Chen's camera is off
    QCOMPARE(streams[1].videoState, 5);

    // Frames for every stream with video, distinct per participant and moving over time.
    QTRY_VERIFY_WITH_TIMEOUT(_recorder.count("onVideoFrameReady") >= 12, 5000);
    std::map<std::string, std::vector<StandinFrame>> bySource;
    for (const StandinFrame &f : _recorder.frames())
        bySource[f.source].push_back(f);
    QCOMPARE(bySource.size(), size_t(3));
    QVERIFY(!bySource.count(streams[3].dataSourceId));
    std::set<std::pair<int, int>> tints;
    for (const auto &entry : bySource) {
        const StandinFrame &first = entry.second.front();
        const StandinFrame &last = entry.second.back();
        QCOMPARE(first.size, uint64_t(first.width) * uint64_t(first.height) * 3 / 2);
        QVERIFY(entry.second.size() >= 2);
        QVERIFY2(first.luma != last.luma, entry.first.c_str());
        tints.insert({first.u, first.v});
    }
    QCOMPARE(tints.size(), size_t(3));
    for (const StandinEvent &e : _recorder.all("onVideoFrameReady"))
        QVERIFY(e.thread != _testThread);

    _recorder.clear();
    _client.engine->dropCall();
    QVERIFY(_waitFor("onCallStateChanged"));
    const StandinEvent drop = _recorder.all("onCallStateChanged").front();
    QCOMPARE(drop.number, int64_t(ZeCallState_Disconnected));
    QCOMPARE(QByteArray::fromStdString(drop.text), QByteArray("STATE:200"));
}

void tst_StandinEngine::call_refused_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("sdkError");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("wrong meeting password") << QByteArray("8000002") << QByteArray("0000") << 1005
                                            << QByteArray("InvalidConfPasswd");
    QTest::newRow("no meeting password") << QByteArray("8000002") << QByteArray() << 1005
                                         << QByteArray("InvalidConfPasswd");
    QTest::newRow("unknown number") << QByteArray("1234567") << QByteArray() << 0 << QByteArray();
}

void tst_StandinEngine::call_refused()
{
    QFETCH(QByteArray, number);
    QFETCH(QByteArray, password);
    QFETCH(int, sdkError);
    QFETCH(QByteArray, reason);
    _client.engine->makeCall(number.constData(), password.constData(), ZeCallMode_Normal, "Guest", "", "", true, true);
    QVERIFY(_waitFor("onCallStateChanged", 2));
    const std::vector<StandinEvent> states = _recorder.all("onCallStateChanged");
    QCOMPARE(states[0].number, int64_t(ZeCallState_Connecting));
    QCOMPARE(states[1].number, int64_t(ZeCallState_Disconnected));
    QCOMPARE(int(states[1].number2), sdkError);
    QCOMPARE(QByteArray::fromStdString(states[1].text), reason);
    QCOMPARE(_recorder.count("onRosterChanged"), 0);
}

void tst_StandinEngine::sharingAndMute_followTheRequests()
{
    _client.engine->makeCall("8000001", "", ZeCallMode_Normal, "Demo User", "", "", false, false);
    QVERIFY(_waitFor("onRosterChanged"));
    ZeArray<ZeUnityLayoutRequest> requests;
    requests.resize(1);
    requests[0].viewId = "main-window";
    requests[0].layoutMode = ZeUnityLayoutMode_Gallery; // the first gallery page starts with the local camera
    requests[0].videoCount = 1;                          // only the local camera
    _client.engine->changeLayout(&requests);
    QVERIFY(_waitFor("onVideoStreamChanged"));
    QCOMPARE(_recorder.streams().size(), size_t(1));
    QCOMPARE(_recorder.streams().front().videoState, 5);

    _client.engine->setVideoMute(true);
    QVERIFY(_waitFor("onVideoStreamChanged", 2));
    QCOMPARE(_recorder.streams().front().videoState, 1);
    QVERIFY(_recorder.all("onRosterChanged").size() >= 2);

    _client.engine->startContentSharing(ZeDualStreamMode_Screen, false, false);
    _client.engine->stopContentSharing();
    QVERIFY(_waitFor("onContentStateChanged", 2));
    const std::vector<StandinEvent> content = _recorder.all("onContentStateChanged");
    QCOMPARE(content[0].number, int64_t(ZeContentState_Started));
    QCOMPARE(content[1].number, int64_t(ZeContentState_Stopped));
    _client.engine->dropCall();
    QVERIFY(_waitFor("onCallStateChanged", 3));
}

void tst_StandinEngine::control_injectRunsOnWorker()
{
    _client.inject([](IOrvaSDKCallbacks *cb) { cb->onKickOut(ZeKickOutReason_SignedInElsewhere); });
    QVERIFY(_waitFor("onKickOut"));
    const StandinEvent kick = _recorder.all("onKickOut").front();
    QCOMPARE(kick.number, int64_t(4001));
    QVERIFY(kick.thread != _testThread);
}

void tst_StandinEngine::control_answerReplacesService()
{
    _client.setAnswer(kSlotLogin, 0, [](IOrvaSDKCallbacks *cb) {
        cb->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(5705), ZeAccountInfo());
    });
    _client.setAnswer(kSlotGetMicVolume, 37, StandinCallback());
    _client.engine->login(kDemoAccount, kDemoPassword, "true");
    QVERIFY(_waitFor("onLoginStateChanged"));
    QCOMPARE(_recorder.all("onLoginStateChanged").front().number2, int64_t(5705));
    QCOMPARE(_client.engine->getMicVolume(), 37);

    _client.clearAnswer(kSlotLogin);
    _recorder.clear();
    _client.engine->login(kDemoAccount, kDemoPassword, "true");
    QVERIFY(_waitFor("onLoginStateChanged"));
    QCOMPARE(_recorder.all("onLoginStateChanged").front().number, int64_t(0));
}

void tst_StandinEngine::requestFromInsideCallback_isAccepted()
{
    IOrvaSDK *engine = _client.engine;
    _recorder.onEvent = [engine](const StandinEvent &event) {
        if (event.name == "onLoginStateChanged")
            engine->getClientConfig("again");
    };
    _client.engine->login(kDemoAccount, kDemoPassword, "true");
    QVERIFY(_waitFor("onClientConfigResult", 2)); // one of the sign-in, one asked from the callback
    _recorder.onEvent = nullptr;
    QVERIFY(_client.waitForRequest(kSlotGetClientConfig, 1, 1000));
    QCOMPARE(QJsonDocument::fromJson(_client.lastArguments(kSlotGetClientConfig)).object().value("text").toString(),
             QStringLiteral("again"));
}

void tst_StandinEngine::log_appendsToEngineLog()
{
    _client.engine->log("UI 2 first line");
    _client.engine->log("UI 2 second line\n");
    _client.engine->log(nullptr);
    QFile file(QDir(QFile::decodeName(_logPath)).filePath(QStringLiteral("rtcsdk.log")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.endsWith("UI 2 first line\nUI 2 second line\n"));
}

void tst_StandinEngine::download_staysInFolder_data()
{
    // Files are named by the MD5 of the URL, so no URL can steer the name out of the folder.
    QTest::addColumn<QByteArray>("url");
    QTest::newRow("plain") << QByteArray("https://files.vemora.test/chat/report.pdf");
    QTest::newRow("escaped traversal") << QByteArray("https://files.vemora.test/a/..%2F..%2Fevil.sh");
    QTest::newRow("no file name") << QByteArray("https://files.vemora.test/");
}

void tst_StandinEngine::download_staysInFolder()
{
    QFETCH(QByteArray, url);
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(url, QCryptographicHash::Md5).toHex());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray folderPath = QFile::encodeName(folder.path());
    _client.engine->downloadFile(url.constData(), folderPath.constData());
    QVERIFY(_waitFor("onDownloadStatusChanged"));
    const StandinEvent status = _recorder.all("onDownloadStatusChanged").front();
    QCOMPARE(status.number, int64_t(2));
    const QString path = QString::fromStdString(status.text);
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    QCOMPARE(QFileInfo(path).fileName(), digest);
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);

    _recorder.clear();
    _client.engine->downloadFile(url.constData(), QFile::encodeName(folder.filePath("missing")).constData());
    QVERIFY(_waitFor("onDownloadStatusChanged"));
    QCOMPARE(_recorder.all("onDownloadStatusChanged").front().number, int64_t(3));
}

// Each sign-in installs the packages again into their versions' folders while pages load from
// them: a file is replaced by a new one (another inode), never truncated and written in place,
// where a page reading it at that moment got a short script ("standinText is not defined").
void tst_StandinEngine::webPackages_replacedWholeWhenInstalledAgain()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray folderPath = QFile::encodeName(folder.path());
    _client.engine->setDynUpsModuleFilePath(folderPath.constData());
    const auto inode = [&folder](const char *name) {
        struct stat status = {};
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("11/1.0.0/") + QLatin1String(name)));
        return ::stat(path.constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    // data.js is written last.
    _client.engine->requestDynUpsModuleWithType(OrvaSDK::ZeDynUpsModuleType(2), "");
    QTRY_VERIFY(inode("data.js"));
    const ino_t data = inode("data.js");
    const ino_t script = inode("i18n.js");
    const ino_t page = inode("notice.html");
    QVERIFY(script && page);
    const auto files = [&folder] {
        return QDir(folder.filePath(QStringLiteral("11/1.0.0"))).entryList(QDir::Files | QDir::Hidden);
    };
    const QStringList installed = files();
    QFile held(folder.filePath(QStringLiteral("11/1.0.0/i18n.js")));
    QVERIFY(held.open(QIODevice::ReadOnly));
    _client.engine->requestDynUpsModuleWithType(OrvaSDK::ZeDynUpsModuleType(2), "");
    QTRY_VERIFY(inode("data.js") && inode("data.js") != data);
    QVERIFY(inode("i18n.js") && inode("i18n.js") != script);
    QVERIFY(inode("notice.html") && inode("notice.html") != page);
    // The file a reader holds stays whole.
    const QByteArray read = held.readAll();
    QVERIFY(read.contains("standinText"));
    QFile fresh(folder.filePath(QStringLiteral("11/1.0.0/i18n.js")));
    QVERIFY(fresh.open(QIODevice::ReadOnly));
    QCOMPARE(fresh.readAll(), read);
    // Nothing is left beside the package's files.
    QCOMPARE(files(), installed);
}

void tst_StandinEngine::devices_listAndChoose()
{
    const ZeArray<ZeMediaDevInfo> *speakers = _client.engine->getDevList(ZeMediaDevType_Speaker);
    QVERIFY(speakers);
    QCOMPARE(speakers->size(), 2);
    QVERIFY((*speakers)[0].selected);
    _client.engine->chooseDev(ZeMediaDevType_Speaker, "standin-speaker-1", "", false);
    QVERIFY(!(*speakers)[0].selected);
    QVERIFY((*speakers)[1].selected);
    _client.engine->chooseDev(ZeMediaDevType_Speaker, "no-such-device", "", false);
    QVERIFY((*speakers)[1].selected);
    QVERIFY(_client.engine->getDevList(ZeMediaDevType(9)) == nullptr);
    // The default scenario's cameras: the stand-in's own, the document camera, one named "Cam: Cam"
    // and one without a name.
    const ZeArray<ZeMediaDevInfo> *cameras = _client.engine->getDevList(ZeMediaDevType_Camera);
    QCOMPARE(cameras->size(), 4);
    QVERIFY((*cameras)[0].selected);
    // A camera captured beside the meeting's own one leaves the meeting's camera selected.
    _client.engine->chooseDev(ZeMediaDevType_Camera, "standin-camera-1", "second device", false);
    QVERIFY((*cameras)[0].selected);
    QVERIFY(!(*cameras)[1].selected);
}

void tst_StandinEngine::journal_holdsRequestsInOrder()
{
    _client.engine->login(kDemoAccount, "a-secret-password", "false");
    _client.engine->makeCall("8000002", "2468", ZeCallMode_Normal, "Demo", "live-1", "sched-1", true, false);
    ZeArray<ZeUnityLayoutRequest> requests;
    requests.resize(1);
    requests[0].viewId = "second-window";
    requests[0].videoCount = 2;
    _client.engine->changeLayout(&requests);
    _client.engine->logout();
    QVERIFY(_client.waitForRequest(kSlotLogout, 1, 2000));
    _client.engine->updateConfConfig("{\"password\":\"room-secret-1357\"}", "room-1");

    QFile file(_dir.filePath(QStringLiteral("journal.jsonl")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QJsonObject> lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        QVERIFY2(doc.isObject(), line.constData());
        lines.append(doc.object());
    }
    // The last four requests, in order, with their decoded arguments.
    QVERIFY(lines.size() >= 5);
    const QList<QJsonObject> tail = lines.mid(lines.size() - 5);
    QCOMPARE(tail[0].value("slot").toInt(), kSlotLogin);
    QCOMPARE(tail[0].value("name").toString(), QStringLiteral("login"));
    QCOMPARE(tail[0].value("args").toObject().value("account").toString(), QString::fromLatin1(kDemoAccount));
    QCOMPARE(tail[0].value("args").toObject().value("strongPassword").toString(), QStringLiteral("false"));
    QCOMPARE(tail[1].value("slot").toInt(), kSlotMakeCall);
    const QJsonObject call = tail[1].value("args").toObject();
    QCOMPARE(call.value("number").toString(), QStringLiteral("8000002"));
    QCOMPARE(call.value("callMode").toInt(), 0);
    QCOMPARE(call.value("scheduleId").toString(), QStringLiteral("sched-1"));
    QCOMPARE(call.value("cameraOff").toBool(), true);
    QCOMPARE(tail[2].value("slot").toInt(), kSlotChangeLayout);
    const QJsonObject request = tail[2].value("args").toObject().value("requests").toArray().at(0).toObject();
    QCOMPARE(request.value("viewId").toString(), QStringLiteral("second-window"));
    QCOMPARE(request.value("videoCount").toInt(), 2);
    QCOMPARE(tail[3].value("name").toString(), QStringLiteral("logout"));

    // Secrets never reach the file; the control API still sees them for assertions.
    file.seek(0);
    const QByteArray text = file.readAll();
    QVERIFY(!text.contains("a-secret-password"));
    QVERIFY(!text.contains("2468"));
    QVERIFY(!text.contains("secret-not-for-the-journal"));
    QVERIFY(!text.contains("room-secret-1357"));
    QCOMPARE(tail[4].value("args").toObject().value("id").toString(), QStringLiteral("room-1"));
    QVERIFY(text.contains("<redacted>"));
    QVERIFY(_client.lastArguments(kSlotLogin).contains("a-secret-password"));
    QCOMPARE(lines.first().value("slot").toInt(), kSlotInit);
}

void tst_StandinEngine::shutdown_acceptsLaterRequests()
{
    _client.engine->login(kDemoAccount, kDemoPassword, "true");
    QVERIFY(_waitFor("onReportCapabilityResult"));
    _client.engine->shutdown();
    _client.flush();
    _recorder.clear();
    _client.engine->login(kDemoAccount, kDemoPassword, "true");
    _client.engine->makeCall("8000001", "", ZeCallMode_Normal, "Demo", "", "", false, false);
    _client.engine->log("after shutdown");
    _client.inject([](IOrvaSDKCallbacks *cb) { cb->onKickOut(ZeKickOutReason_Network); });
    QVERIFY(_client.waitForRequest(kSlotMakeCall, 1, 1000));
    _client.flush();
    QCOMPARE(_recorder.events().size(), size_t(0));

    // A new init brings the engine back.
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
    QVERIFY(_waitFor("onNetworkStateChanged"));
}

ZE_TEST_MAIN(tst_StandinEngine)
#include "tst_StandinEngine.moc"
