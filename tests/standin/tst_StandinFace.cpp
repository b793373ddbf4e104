#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QTest>

#include <mutex>
#include <set>

using namespace OrvaSDK;

namespace {

struct FaceResult
{
    std::string source;
    int32_t type = 0;
    int32_t faceId = -1;
    std::string name;
    std::string text4;
    std::string enterprise;
    ZeFacePosition position;
    int32_t count = 0;
};

// Also records the face permission, the face results and the speaker reports, which come on a
// beat of their own and so tell how much time has passed for the service.
class FaceRecorder : public StandinRecorder
{
public:
    void onCanUseFaceRecognition(bool canUse, const char *enterprise) override
    {
        std::lock_guard<std::mutex> lock(_faceMutex);
        _permissions.push_back({canUse, enterprise ? enterprise : ""});
    }
    void onAIFaceInfoResult(const ZeFace &face) override
    {
        FaceResult r;
        r.source = face.sourceId.c_str();
        r.type = face.faceType;
        r.count = face.details.count;
        if (face.details.count > 0) {
            const ZeFaceDetailInfo &d = face.details.data[0];
            r.faceId = d.faceId;
            r.name = d.text1.c_str();
            r.text4 = d.text4.c_str();
            r.enterprise = d.text5.c_str();
            r.position = d.position;
        }
        std::lock_guard<std::mutex> lock(_faceMutex);
        _results.push_back(r);
    }
    void onSpeakersChanged(ZeArray<ZeSpeakersInfoPut> & /*speakers*/) override
    {
        std::lock_guard<std::mutex> lock(_faceMutex);
        ++_reports;
    }
    std::vector<std::pair<bool, std::string>> permissions() const
    {
        std::lock_guard<std::mutex> lock(_faceMutex);
        return _permissions;
    }
    std::vector<FaceResult> results() const
    {
        std::lock_guard<std::mutex> lock(_faceMutex);
        return _results;
    }
    int reports() const
    {
        std::lock_guard<std::mutex> lock(_faceMutex);
        return _reports;
    }
    void clearFaces()
    {
        std::lock_guard<std::mutex> lock(_faceMutex);
        _permissions.clear();
        _results.clear();
    }

private:
    mutable std::mutex _faceMutex;
    std::vector<std::pair<bool, std::string>> _permissions;
    std::vector<FaceResult> _results;
    int _reports = 0;
};

} // namespace

// Runs with RTCSDK_STANDIN_SCENARIO naming scenario_face.json: the permission per account and the
// results of the simulated face recognition in meeting 8200001.
class tst_StandinFace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void permissionFollowsTheAccount_data();
    void permissionFollowsTheAccount();
    void detectionOnlyWhenSwitchedOn();
    void nameplatesOnTheirOwnSwitch();
    void aNewCallStartsWithBothOff();

private:
    void _signIn(const char *account);
    void _connect();
    // Lets the service's beat run on for `beats` speaker reports, more than two face results.
    bool _quietFor(int beats)
    {
        const int until = _recorder.reports() + beats;
        return QTest::qWaitFor([&] { return _recorder.reports() >= until; }, 10000);
    }
    std::set<std::string> _sourcesOfType(int32_t type) const
    {
        std::set<std::string> sources;
        for (const FaceResult &r : _recorder.results())
            if (r.type == type)
                sources.insert(r.source);
        return sources;
    }

    StandinTestClient _client;
    FaceRecorder _recorder;
    ZeInitSettings _settings;
};

void tst_StandinFace::initTestCase()
{
    QVERIFY(!qgetenv("RTCSDK_STANDIN_SCENARIO").isEmpty());
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
}

void tst_StandinFace::init()
{
    _client.reset();
    _recorder.clear();
    _recorder.clearFaces();
}

void tst_StandinFace::_signIn(const char *account)
{
    _client.engine->autoLogin(account, "P4ss!word", true);
    QVERIFY(QTest::qWaitFor([&] { return !_recorder.permissions().empty(); }, 5000));
}

void tst_StandinFace::_connect()
{
    _recorder.clear();
    _client.engine->makeCall("8200001", "", ZeCallMode(0), "Tess", "", "", false, false);
    QVERIFY(QTest::qWaitFor([&] { return _recorder.sawCallState(ZeCallState_Connected); }, 5000));
}

void tst_StandinFace::permissionFollowsTheAccount_data()
{
    QTest::addColumn<QByteArray>("account");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QByteArray>("enterprise");
    QTest::newRow("allowed") << QByteArray("allowed") << true << QByteArray("维摩拉科技");
    QTest::newRow("not allowed") << QByteArray("denied") << false << QByteArray("Other");
    QTest::newRow("no entry") << QByteArray("plain") << false << QByteArray();
}

void tst_StandinFace::permissionFollowsTheAccount()
{
    QFETCH(QByteArray, account);
    QFETCH(bool, allowed);
    QFETCH(QByteArray, enterprise);
    _signIn(account.constData());
    _client.flush();
    const auto permissions = _recorder.permissions();
    QCOMPARE(int(permissions.size()), 1);
    QCOMPARE(permissions.front().first, allowed);
    QCOMPARE(QByteArray::fromStdString(permissions.front().second), enterprise);
}

void tst_StandinFace::detectionOnlyWhenSwitchedOn()
{
    _signIn("allowed");
    _connect();
    QVERIFY(_quietFor(8));
    QVERIFY(_recorder.results().empty());

    _client.engine->startAIFace(true, ZeFaceType_FarEndDetection);
    QVERIFY(QTest::qWaitFor([&] { return _recorder.results().size() >= 4; }, 5000));
    // Present participants with a camera and a face; never the one without a camera or the late one.
    QCOMPARE(_sourcesOfType(0), std::set<std::string>({"61@vemora.test", "63@vemora.test"}));
    for (const FaceResult &r : _recorder.results()) {
        QCOMPARE(r.count, 1);
        QVERIFY(r.position.left < r.position.right && r.position.right <= 10000);
        QVERIFY(r.position.top < r.position.bottom && r.position.bottom <= 10000);
        if (r.source == "61@vemora.test") {
            QCOMPARE(r.faceId, 1);
            QCOMPARE(r.position.faceId, 1);
            QCOMPARE(QByteArray::fromStdString(r.name), QByteArray("王五"));
            QCOMPARE(QByteArray::fromStdString(r.enterprise), QByteArray("维摩拉科技"));
            QCOMPARE(QByteArray::fromStdString(r.text4), QByteArray("访客"));
        } else {
            // A rectangle that is not one is put in the middle of the picture.
            QVERIFY(r.position.left >= 3000 && r.position.right <= 7000);
        }
    }
    _client.engine->startAIFace(false, ZeFaceType_FarEndDetection);
    _client.flush();
    const size_t stopped = _recorder.results().size();
    QVERIFY(_quietFor(8));
    QCOMPARE(_recorder.results().size(), stopped);
}

void tst_StandinFace::nameplatesOnTheirOwnSwitch()
{
    _signIn("allowed");
    _connect();
    _client.engine->startAIFace(true, ZeFaceType_ElectronicNameplate);
    QVERIFY(QTest::qWaitFor([&] { return _recorder.results().size() >= 2; }, 5000));
    QCOMPARE(_sourcesOfType(2), std::set<std::string>({"64@vemora.test"}));
    QVERIFY(_sourcesOfType(0).empty());
    const FaceResult first = _recorder.results().front();
    QCOMPARE(first.faceId, 4);
    QCOMPARE(QByteArray::fromStdString(first.enterprise), QByteArray("Vemora"));
    // The second detection kind reports under its own type beside the nameplates.
    _client.engine->startAIFace(true, ZeFaceType_Detection2);
    QVERIFY(QTest::qWaitFor([&] { return !_sourcesOfType(1).empty(); }, 5000));
    QCOMPARE(_sourcesOfType(2), std::set<std::string>({"64@vemora.test"}));
}

void tst_StandinFace::aNewCallStartsWithBothOff()
{
    _signIn("allowed");
    _connect();
    _client.engine->startAIFace(true, ZeFaceType_FarEndDetection);
    _client.engine->startAIFace(true, ZeFaceType_ElectronicNameplate);
    QVERIFY(QTest::qWaitFor([&] { return !_recorder.results().empty(); }, 5000));
    _recorder.clear();
    _client.engine->dropCall();
    QVERIFY(QTest::qWaitFor([&] { return _recorder.count("onCallStateChanged") >= 1; }, 5000));
    _client.flush();
    _recorder.clearFaces();
    _connect();
    QVERIFY(_quietFor(8));
    QVERIFY(_recorder.results().empty());
}

ZE_TEST_MAIN(tst_StandinFace)
#include "tst_StandinFace.moc"
