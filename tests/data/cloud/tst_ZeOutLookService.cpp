#include "IZeCloudConfigSource.h"
#include "IZeOutLookHost.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeOutLookService.h"
#include "ZeTestMain.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QVariantMap>
#include <QWebEnginePage>

#include <memory>

namespace {

// The web engine wants its OpenGL contexts shared; this must be said before the application exists.
const bool g_sharedContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

class FakeHost : public IZeOutLookHost
{
public:
    bool isSignedIn() const override { return signedIn; }
    QString meetingScheduleUrl() const override { return scheduleUrl; }
    bool hideScheduleCreate() const override { return hideCreate; }
    QString language() const override { return lang; }
    QString cloudValue(const QString &key) const override { return cloud.value(key); }
    QVector<qint64> mixedCapabilityWords() const override { return words; }

    bool signedIn = true;
    QString scheduleUrl = QStringLiteral("qrc:/tst/schedule.html?lang=zh-CN&locale=zh_CN");
    bool hideCreate = false;
    QString lang = QStringLiteral("en_US");
    QHash<QString, QString> cloud{
        {"showCreateMeeting", "true"}, {"enableMeetingShare", "true"}, {"showContact", "true"}};
    QVector<qint64> words{3, 3};
};

class FakeCloudConfig : public IZeCloudConfigSource
{
public:
    QString value(const QString &key) const override { return key == QLatin1String("ck") ? ck : QString(); }
    void onPrivateCapabilityChanged() override {}
    QString ck;
};

QStringList g_log;

void captureLine(const char *line)
{
    g_log << QString::fromUtf8(line);
}

QByteArray request(const QString &id, const QString &subtype, const QString &data = QString(),
                   const QString &type = QStringLiteral("VemoraOutlookPlugin"))
{
    return QJsonDocument(QJsonObject{{"messageId", id}, {"type", type}, {"subtype", subtype}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

class tst_ZeOutLookService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void scheduleUrl_data();
    void scheduleUrl();
    void loadWebSetsLocale();
    void startWhileSignedInIsEchoed();
    void startWhileSignedOutWaitsForLoadWeb();
    void requestsReachThePageUnchanged_data();
    void requestsReachThePageUnchanged();
    void eachAnswerCarriesItsOwnRequest();
    void exitDropsWaitingRequests();
    void refusedRequestsGetNoAnswer();
    void requestWhileSignedOutWaitsForThePage();
    void listensOnTheAddInPort();

private:
    bool _connectClient(quint16 port);
    bool _loadPage();
    QVariant _eval(const QString &script);
    QList<QJsonObject> _answers(int count);

    FakeHost _host;
    FakeCloudConfig _cloud;
    std::unique_ptr<ZeOutLookService> _service;
    std::unique_ptr<QTcpSocket> _client;
    QByteArray _received;
};

void tst_ZeOutLookService::initTestCase()
{
    ZeLogSink::install(&captureLine);
    ZeApp::setCloudConfigSource(&_cloud);
}

void tst_ZeOutLookService::init()
{
    _host = FakeHost();
    _cloud.ck.clear();
    ZeOutLookService::setHost(&_host);
    g_log.clear();
    _received.clear();
    _service.reset(new ZeOutLookService(0));
    QVERIFY(_service->_tcpHelper->serverPort() != 0);
}

void tst_ZeOutLookService::cleanup()
{
    _client.reset();
    _service.reset();
    ZeOutLookService::setHost(nullptr);
}

bool tst_ZeOutLookService::_connectClient(quint16 port)
{
    _client = std::make_unique<QTcpSocket>();
    _client->connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    if (!_client->waitForConnected(5000))
        return false;
    connect(_client.get(), &QTcpSocket::readyRead, this, [this]() { _received += _client->readAll(); });
    return true;
}

QVariant tst_ZeOutLookService::_eval(const QString &script)
{
    // An answer that comes after the wait gave up lands in the shared state, not in this frame.
    const auto result = std::make_shared<QVariant>();
    const auto done = std::make_shared<bool>(false);
    _service->_page->runJavaScript(script, [done, result](const QVariant &value) {
        *result = value;
        *done = true;
    });
    if (!QTest::qWaitFor([done]() { return *done; }, 10000))
        return QVariant();
    return *result;
}

bool tst_ZeOutLookService::_loadPage()
{
    _service->loadWeb();
    return QTest::qWaitFor(
        [this]() { return _eval(QStringLiteral("typeof bridge !== 'undefined' && bridge !== null")).toBool(); }, 30000);
}

// Waits for `count` answers in total and returns them; answers are whole JSON objects written
// back to back.
QList<QJsonObject> tst_ZeOutLookService::_answers(int count)
{
    QList<QJsonObject> answers;
    const bool complete = QTest::qWaitFor(
        [&]() {
            answers.clear();
            QByteArray rest = _received;
            while (!rest.isEmpty()) {
                QJsonParseError error{};
                int end = rest.indexOf("}{");
                const QByteArray one = end < 0 ? rest : rest.left(end + 1);
                const QJsonDocument doc = QJsonDocument::fromJson(one, &error);
                if (error.error != QJsonParseError::NoError)
                    return false;
                answers << doc.object();
                rest = end < 0 ? QByteArray() : rest.mid(end + 1);
            }
            return answers.size() >= count;
        },
        10000);
    if (!complete)
        qWarning("only %d of %d answers arrived", int(answers.size()), count);
    return answers;
}

void tst_ZeOutLookService::scheduleUrl_data()
{
    QTest::addColumn<QString>("ck");
    QTest::addColumn<bool>("hideCreate");
    QTest::addColumn<QStringList>("offKeys");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("standard edition, everything shown")
        << QString() << false << QStringList() << "en_US"
        << "https://meet.example/schedule?lang=en-US&abilities=%5B3%2C3%5D";
    QTest::newRow("edition key vemora adds nothing")
        << "vemora" << false << QStringList() << "zh_CN"
        << "https://meet.example/schedule?lang=zh-CN&abilities=%5B3%2C3%5D";
    QTest::newRow("customised key before the hiding items")
        << "acme" << true << QStringList{"showContact"} << "en_US"
        << "https://meet.example/schedule?lang=en-US&hideScheduleCreate=true&customizedkey=acme"
           "&hideContact=true&abilities=%5B3%2C3%5D";
    QTest::newRow("customised key is encoded") << "a&b=c d" << false << QStringList() << "en_US"
                                               << "https://meet.example/schedule?lang=en-US"
                                                  "&customizedkey=a%26b%3Dc%20d&abilities=%5B3%2C3%5D";
    QTest::newRow("all hidden, in order")
        << QString() << false << QStringList{"showContact", "showCreateMeeting", "enableMeetingShare"} << "en_US"
        << "https://meet.example/schedule?lang=en-US&hideCreateMeeting=true&hideMeetingShare=true"
           "&hideContact=true&abilities=%5B3%2C3%5D";
    QTest::newRow("language is encoded") << QString() << false << QStringList() << "x&y"
                                         << "https://meet.example/schedule?lang=x%26y&abilities=%5B3%2C3%5D";
}

void tst_ZeOutLookService::scheduleUrl()
{
    QFETCH(QString, ck);
    QFETCH(bool, hideCreate);
    QFETCH(QStringList, offKeys);
    QFETCH(QString, language);
    QFETCH(QString, expected);

    _cloud.ck = ck;
    _host.scheduleUrl = QStringLiteral("https://meet.example/schedule?lang=zh-CN");
    _host.hideCreate = hideCreate;
    _host.lang = language;
    for (const QString &key : qAsConst(offKeys))
        _host.cloud.insert(key, key == QLatin1String("showContact") ? QStringLiteral("false") : QString());
    QCOMPARE(_service->getMeetingScheduleUrl(), expected);
}

void tst_ZeOutLookService::loadWebSetsLocale()
{
    QVERIFY(_loadPage());
    const QUrlQuery query(_service->_page->url());
    QCOMPARE(query.allQueryItemValues(QStringLiteral("locale")), QStringList{QStringLiteral("en_US")});
    QCOMPARE(query.queryItemValue(QStringLiteral("isOutlookAddin")), QStringLiteral("true"));
    QCOMPARE(query.queryItemValue(QStringLiteral("lang")), QStringLiteral("en-US"));
}

void tst_ZeOutLookService::startWhileSignedInIsEchoed()
{
    QSignalSpy starts(_service.get(), &ZeOutLookService::startMeeting);
    QVERIFY(_connectClient(_service->_tcpHelper->serverPort()));
    const QByteArray start = R"({ "messageId": 7, "type": "VemoraOutlookPlugin", "subtype": "OL_START_MEETING" })";
    _client->write(start);
    QTRY_COMPARE(_received, start);
    QCOMPARE(starts.count(), 1);
}

void tst_ZeOutLookService::startWhileSignedOutWaitsForLoadWeb()
{
    _host.signedIn = false;
    QSignalSpy starts(_service.get(), &ZeOutLookService::startMeeting);
    QSignalSpy logins(_service.get(), &ZeOutLookService::needLogin);
    QVERIFY(_connectClient(_service->_tcpHelper->serverPort()));
    const QByteArray start = request(QStringLiteral("s1"), ZeOutLookService::StartMeeting);
    _client->write(start);
    QTRY_COMPARE(logins.count(), 1);
    QCOMPARE(starts.count(), 0);

    _host.signedIn = true;
    _service->loadWeb(); // the next home window
    QCOMPARE(starts.count(), 1);
    QTRY_COMPARE(_received, start);
    _service->loadWeb(); // served once only
    QCOMPARE(starts.count(), 1);
}

void tst_ZeOutLookService::requestsReachThePageUnchanged_data()
{
    QTest::addColumn<QString>("subtype");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("data");
    QTest::newRow("create with quotes, backslash and line breaks")
        << ZeOutLookService::CreateMeeting << "create"
        << QStringLiteral("{\"title\":\"Bob's \\\"plan\\\"\"}\n\\n'); alert(1); //\u2028end");
    QTest::newRow("cancel") << ZeOutLookService::CancelMeeting << "delete" << QStringLiteral("id-42");
    QTest::newRow("share information") << ZeOutLookService::GetShareInfo << "share" << QString();
}

void tst_ZeOutLookService::requestsReachThePageUnchanged()
{
    QFETCH(QString, subtype);
    QFETCH(QString, call);
    QFETCH(QString, data);

    QVERIFY(_loadPage());
    QVERIFY(_connectClient(_service->_tcpHelper->serverPort()));
    _client->write(request(QStringLiteral("m1"), subtype, data));
    const QList<QJsonObject> answers = _answers(1);
    QCOMPARE(answers.size(), 1);

    QCOMPARE(_eval(QStringLiteral("calls.length")).toInt(), 1);
    QCOMPARE(_eval(QStringLiteral("calls[0].call")).toString(), call);
    if (call != QLatin1String("share")) {
        QCOMPARE(_eval(QStringLiteral("calls[0].args")).toInt(), 1);
        QCOMPARE(_eval(QStringLiteral("calls[0].data")).toString(), data);
    }
    const QJsonObject answer = answers.first();
    QCOMPARE(answer.keys(), (QStringList{"data", "messageId", "subtype", "type"}));
    QCOMPARE(answer.value("messageId").toString(), QStringLiteral("m1"));
    QCOMPARE(answer.value("subtype").toString(), subtype);
    QCOMPARE(answer.value("type").toString(), QStringLiteral("VemoraOutlookPlugin"));
    const QJsonObject pageResult = QJsonDocument::fromJson(answer.value("data").toString().toUtf8()).object();
    QCOMPARE(pageResult.value("call").toString(), call);
    QTRY_VERIFY(!g_log.filter(QStringLiteral("OutLook => ")).isEmpty());
}

void tst_ZeOutLookService::eachAnswerCarriesItsOwnRequest()
{
    QVERIFY(_loadPage());
    _eval(QStringLiteral("holdResults = true"));
    QVERIFY(_connectClient(_service->_tcpHelper->serverPort()));
    _client->write(request(QStringLiteral("first"), ZeOutLookService::CreateMeeting, QStringLiteral("A")));
    _client->write(request(QStringLiteral("second"), ZeOutLookService::CancelMeeting, QStringLiteral("B")));
    QTRY_COMPARE(_eval(QStringLiteral("held.length")).toInt(), 1);
    // The second request waits until the page has answered the first.
    QCOMPARE(_eval(QStringLiteral("calls.length")).toInt(), 1);

    _eval(QStringLiteral("releaseOne()"));
    QTRY_COMPARE(_eval(QStringLiteral("held.length")).toInt(), 1);
    QCOMPARE(_eval(QStringLiteral("calls[1].data")).toString(), QStringLiteral("B"));
    _eval(QStringLiteral("releaseOne()"));

    const QList<QJsonObject> answers = _answers(2);
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers.at(0).value("messageId").toString(), QStringLiteral("first"));
    QCOMPARE(answers.at(0).value("subtype").toString(), ZeOutLookService::CreateMeeting);
    QCOMPARE(answers.at(1).value("messageId").toString(), QStringLiteral("second"));
    QCOMPARE(answers.at(1).value("subtype").toString(), ZeOutLookService::CancelMeeting);
    QVERIFY(answers.at(1).value("data").toString().contains(QLatin1String("\"B\"")));
}

void tst_ZeOutLookService::exitDropsWaitingRequests()
{
    QVERIFY(_loadPage());
    _eval(QStringLiteral("holdResults = true"));
    QVERIFY(_connectClient(_service->_tcpHelper->serverPort()));
    _client->write(request(QStringLiteral("m1"), ZeOutLookService::CreateMeeting, QStringLiteral("A")));
    _client->write(request(QStringLiteral("m2"), ZeOutLookService::CreateMeeting, QStringLiteral("B")));
    QTRY_COMPARE(_eval(QStringLiteral("held.length")).toInt(), 1);
    _client->write(R"({"type":"exit"})");
    QTRY_VERIFY(_service->_requests.isEmpty());

    _eval(QStringLiteral("releaseOne()"));
    const QList<QJsonObject> answers = _answers(1);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers.at(0).value("messageId").toString(), QString());
    QCOMPARE(answers.at(0).value("subtype").toString(), QString());
    QCOMPARE(answers.at(0).value("type").toString(), QStringLiteral("VemoraOutlookPlugin"));
    QCOMPARE(_eval(QStringLiteral("calls.length")).toInt(), 1); // the second one never went
}

void tst_ZeOutLookService::refusedRequestsGetNoAnswer()
{
    QVERIFY(_loadPage());
    QSignalSpy starts(_service.get(), &ZeOutLookService::startMeeting);
    QVERIFY(_connectClient(_service->_tcpHelper->serverPort()));
    _client->write("not json at all");
    _client->write(R"({"type":"VemoraOutlookPlugin","subtype":"OL_SOMETHING"})");
    _client->write(request(QStringLiteral("x"), ZeOutLookService::CreateMeeting, QStringLiteral("A"),
                           QStringLiteral("OtherPlugin")));
    _client->write(R"([{"type":"VemoraOutlookPlugin","subtype":"OL_START_MEETING"}])");
    _client->write(R"({"type":"VemoraOutlookPlugin","subtype":"OL_CREATEMEETING","data":)"); // never ends
    QVERIFY(_client->waitForBytesWritten(5000));
    QTRY_COMPARE(g_log.filter(QStringLiteral("not a JSON object")).size(), 2);
    QCOMPARE(g_log.filter(QStringLiteral("subtype OL_SOMETHING")).size(), 1);
    _client->disconnectFromHost();
    QVERIFY(_connectClient(_service->_tcpHelper->serverPort()));
    const QByteArray start = request(QStringLiteral("s"), ZeOutLookService::StartMeeting);
    _client->write(start);
    QTRY_COMPARE(_received, start);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(_eval(QStringLiteral("calls.length")).toInt(), 0);
}

void tst_ZeOutLookService::requestWhileSignedOutWaitsForThePage()
{
    _host.signedIn = false;
    QSignalSpy logins(_service.get(), &ZeOutLookService::needLogin);
    QVERIFY(_connectClient(_service->_tcpHelper->serverPort()));
    _client->write(request(QStringLiteral("m1"), ZeOutLookService::GetShareInfo));
    QTRY_COMPARE(logins.count(), 1);

    _host.signedIn = true;
    QVERIFY(_loadPage()); // the page reports itself ready and takes the waiting request
    const QList<QJsonObject> answers = _answers(1);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers.at(0).value("messageId").toString(), QStringLiteral("m1"));
    QCOMPARE(_eval(QStringLiteral("calls.length")).toInt(), 1);
}

void tst_ZeOutLookService::listensOnTheAddInPort()
{
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress(QHostAddress::LocalHost), ZeOutLookService::Port))
            QSKIP("port 10001 is in use on this machine");
    }
    _service.reset(new ZeOutLookService(ZeOutLookService::Port));
    QCOMPARE(_service->_tcpHelper->serverPort(), quint16(ZeOutLookService::Port));
    QVERIFY(_connectClient(ZeOutLookService::Port));
    const QByteArray start = request(QStringLiteral("p"), ZeOutLookService::StartMeeting);
    _client->write(start);
    QTRY_COMPARE(_received, start);
}

ZE_TEST_MAIN(tst_ZeOutLookService)
#include "tst_ZeOutLookService.moc"
