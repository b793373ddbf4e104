// The recording presenter and the shared model: the engine's state answers as the bridge
// publishes them, the record button by condition, cloud and local requests in the stand-in's
// journal, and the local recording layout against a small video area.
#include "IZeMeetingRecordLayout.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "RecordManager.h"
#include "RecordModel.h"
#include "RecordPresenter.h"
#include "StandinTestClient.h"
#include "ToolbarTestSupport.h"
#include "VideoCell.h"
#include "VideoTestSupport.h"
#include "ZEQUICKEVENT.h"
#include "ZeTestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace OrvaSDK;

namespace {

constexpr int kStartCloudRecord = 160;
constexpr int kStopCloudRecord = 161;
constexpr int kStartLocalRecord = 162;
constexpr int kUpdateLocalRecordLayout = 164;

class TestLayout : public QObject, public IZeMeetingRecordLayout
{
public:
    VideoCell *fullScreen = nullptr;
    QVector<VideoCell *> cells;
    RectProportion recordVideoCellRectProportion(const QString &, bool) override { return {0, 0, 0.5F, 0.5F}; }
    VideoCell *recordFullScreenVideoCell() override { return fullScreen; }
    QVector<VideoCell *> recordVideoCells() override { return cells; }
};

} // namespace

// Listens to what the presenter and the model publish, in arrival order.
class EventLog : public QObject
{
    Q_OBJECT
public:
    QStringList lines;
    EventLog()
    {
        for (const QString &name :
             {ZEQUICKEVENT::sigSetMeetingwindowRecordAction, ZEQUICKEVENT::sigSetCloudRecordState,
              ZEQUICKEVENT::sigShowCloseCloudRecordDialog, ZEQUICKEVENT::sigHandleCloudRecordIdleState,
              ZEQUICKEVENT::sigShowRecordModelDialog})
            QuickApplication::subscibeEvent(this, name.toLatin1(), -1);
    }
    ~EventLog() override { QuickApplication::UnsubscribeEvent(this); }
    QString lastButton() const
    {
        for (int i = lines.size() - 1; i >= 0; --i) {
            if (lines.at(i).startsWith(QLatin1String("button ")))
                return lines.at(i).mid(7);
        }
        return QString();
    }
public Q_SLOTS:
    void on_sigSetMeetingwindowRecordAction(QString action, bool flag)
    {
        lines << QStringLiteral("button %1").arg(action);
        Q_UNUSED(flag)
    }
    void on_sigSetCloudRecordState(OrvaSDK::ZeCloudRecordState state)
    {
        lines << QStringLiteral("state %1").arg(int(state));
    }
    void on_sigShowCloseCloudRecordDialog(bool show)
    {
        lines << QStringLiteral("close dialog %1").arg(show ? "true" : "false");
    }
    void on_sigHandleCloudRecordIdleState(int err, QString reason)
    {
        lines << QStringLiteral("idle %1 '%2'").arg(err).arg(reason);
    }
    void on_sigShowRecordModelDialog(QString info) { lines << QStringLiteral("mode %1").arg(info); }
};

class tst_RecordPresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void responseTable_data();
    void responseTable();
    void idleAnswerAndRecordingTakenOver();
    void shareToolbarPresenterIgnoresAnswers();
    void buttonState_data();
    void buttonState();
    void toggleByState_data();
    void toggleByState();
    void cloudRecordingThroughTheEngine();
    void recordErrorClearsOwnFlag();
    void acceptingAnotherCallStopsOnlyOwnRecording();
    void resetClearsConditions();
    void localRecordingRequest();
    void layoutElements_data();
    void layoutElements();

private:
    void _publishState(int state, int err = 0, const QString &reason = QString(), const QString &info = QString());
    RecordModel &_model() const { return *RecordManager::instance()->model(); }

    StandinTestClient _standin;
    QTemporaryDir _dir;
    QString _journal;
    std::unique_ptr<RecordPresenter> _presenter;
};

void tst_RecordPresenter::initTestCase()
{
    QVERIFY(_dir.isValid());
    _journal = ToolbarTestSupport::useJournal(_dir.path());
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    _standin.engine->login("demo@vemora.test", "Demo@2024", "true");
    QTRY_VERIFY_WITH_TIMEOUT(!OrvaSdkAdaptor::getInstance()->userInfo.displayName.isEmpty(), 10000);
}

void tst_RecordPresenter::init()
{
    _presenter = std::make_unique<RecordPresenter>();
    // A condition the reset clears shows when the reset has been delivered.
    _model().setCloudRecordParam(CloudRecordDisabledByClientConfig, true);
    QuickApplication::publishEvent(ZEQUICKEVENT::sigCloudReocordReset.toLatin1(), Qt::AutoConnection, true);
    QTRY_VERIFY(!_model().getCloudRecordParam(CloudRecordDisabledByClientConfig));
    OrvaSdkAdaptor::getInstance()->userInfo.clientConfig.customization.showRecording() = true;
    RecordManager::instance()->setMeetingRecordLayout(nullptr);
}

void tst_RecordPresenter::_publishState(int state, int err, const QString &reason, const QString &info)
{
    // As the bridge does from the engine's result: state, error, reason, record information.
    QuickApplication::publishEvent(ZEQUICKEVENT::sigRecvCloudRecordResponse.toLatin1(), Qt::AutoConnection,
                                   ZeCloudRecordState(state), err, reason, info);
}

void tst_RecordPresenter::responseTable_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("flags"); // flags 1, 2, 4 and 5 after the answer, as "1245" digits 0/1
    QTest::addColumn<QStringList>("events");
    // Before each answer: this client asked for a recording (flags 1 and 5) and flag 4 is set.
    QTest::newRow("0 ends it all") << 0 << "0000"
                                   << QStringList{"close dialog false", "idle 7 'gone'", "state 0",
                                                  "button resetRecordButtonStateToNormal"};
    QTest::newRow("1 recording here") << 1 << "1001"
                                      << QStringList{"mode {\"recordMode\":\"1\"}", "state 1",
                                                     "button resetRecordButtonStateToSelected"};
    QTest::newRow("2 held by another") << 2 << "0101"
                                       << QStringList{"state 2", "button resetRecordButtonStateToNormalDisabled"};
    QTest::newRow("3 keeps the permission flag")
        << 3 << "0011" << QStringList{"state 3", "button resetRecordButtonStateToNormalDisabled"};
    QTest::newRow("4 held by another") << 4 << "0111"
                                       << QStringList{"state 4", "button resetRecordButtonStateToNormalDisabled"};
    QTest::newRow("5 not permitted") << 5 << "0011"
                                     << QStringList{"state 5", "button resetRecordButtonStateToNormalDisabled"};
    QTest::newRow("unknown state") << 9 << "0001" << QStringList{"state 9", "button resetRecordButtonStateToNormal"};
}

void tst_RecordPresenter::responseTable()
{
    QFETCH(int, state);
    QFETCH(QString, flags);
    QFETCH(QStringList, events);
    RecordModel &m = _model();
    m.setCloudRecordParam(CloudRecordStartByMySelf, true);
    m.setCloudRecordParam(CloudRecordStartRequestedByMySelf, true);
    m.setCloudRecordParam(CloudRecordDisabledByCheckPermission, true);
    EventLog log;
    _publishState(state, 7, QStringLiteral("gone"), QStringLiteral("{\"recordMode\":\"1\"}"));
    // A refresh for another reason (the sign-in's configuration, delivered late on a loaded
    // machine) may come just before or after the answer; it only redraws the button. Every answer
    // starts with an event other than a redraw, so leading redraws are not the answer's, and the
    // answer's own events come in this order.
    const auto answerLines = [&log] {
        QStringList lines = log.lines;
        while (!lines.isEmpty() && lines.first().startsWith(QLatin1String("button ")))
            lines.removeFirst();
        return lines;
    };
    QTRY_VERIFY(answerLines().size() >= events.size());
    QCOMPARE(answerLines().mid(0, events.size()).join('|'), events.join('|'));
    const QString actual = QStringLiteral("%1%2%3%4")
                               .arg(int(m.getCloudRecordParam(CloudRecordStartByMySelf)))
                               .arg(int(m.getCloudRecordParam(CloudRecordStartByOthers)))
                               .arg(int(m.getCloudRecordParam(CloudRecordDisabledByCheckPermission)))
                               .arg(int(m.getCloudRecordParam(CloudRecordStartRequestedByMySelf)));
    QCOMPARE(actual, flags);
    QCOMPARE(int(m.getCloudRecordState()), state);
}

void tst_RecordPresenter::idleAnswerAndRecordingTakenOver()
{
    // An idle answer with no reason still reaches the window, after the dialog is told to close.
    EventLog log;
    _publishState(0);
    QTRY_VERIFY(log.lines.contains(QStringLiteral("idle 0 ''")));
    QVERIFY(log.lines.indexOf(QStringLiteral("close dialog false")) < log.lines.indexOf(QStringLiteral("idle 0 ''")));
    _model().setCloudRecordParam(CloudRecordStartByMySelf, true);
    _publishState(4);
    QTRY_COMPARE(int(_model().getCloudRecordState()), 4);
    QVERIFY(!_model().getCloudRecordParam(CloudRecordStartByMySelf));
    QVERIFY(_model().getCloudRecordParam(CloudRecordStartByOthers));
}

void tst_RecordPresenter::shareToolbarPresenterIgnoresAnswers()
{
    _presenter.reset();
    RecordPresenter shareToolbar;
    shareToolbar.setIsShowFromShareToolBar(true);
    EventLog log;
    _publishState(1);
    // The share toolbar's presenter still follows the conditions; a later event proves the
    // answer above was delivered and ignored.
    QuickApplication::publishEvent(ZEQUICKEVENT::sigShareToolbarIsShowed.toLatin1(), Qt::AutoConnection, true);
    QTRY_VERIFY(!log.lines.isEmpty());
    // Only the button's state: a loaded machine may deliver the conditions twice, never an answer.
    for (const QString &line : log.lines)
        QVERIFY2(line.startsWith(QLatin1String("button ")), qPrintable(line));
    QCOMPARE(int(_model().getCloudRecordState()), 0);
}

void tst_RecordPresenter::buttonState_data()
{
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<QString>("button");
    QTest::newRow("nothing in the way") << ""
                                        << "resetRecordButtonStateToNormal";
    QTest::newRow("started here") << "mine"
                                  << "resetRecordButtonStateToSelected";
    QTest::newRow("display switch never received") << "noshow mine"
                                                   << "resetRecordButtonStateToNormalDisabled";
    QTest::newRow("client configuration forbids") << "config"
                                                  << "resetRecordButtonStateToNormalDisabled";
    QTest::newRow("another participant records") << "others"
                                                 << "resetRecordButtonStateToNormalDisabled";
    QTest::newRow("management lock") << "lock"
                                     << "resetRecordButtonStateToNormalDisabled";
    QTest::newRow("no permission") << "permission"
                                   << "resetRecordButtonStateToNormalDisabled";
    QTest::newRow("local recording does not disable") << "local"
                                                      << "resetRecordButtonStateToNormal";
}

void tst_RecordPresenter::buttonState()
{
    QFETCH(QString, conditions);
    QFETCH(QString, button);
    const QStringList c = conditions.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    OrvaSdkAdaptor::getInstance()->userInfo.clientConfig.customization.showRecording() =
        !c.contains(QStringLiteral("noshow"));
    EventLog log;
    if (c.contains(QStringLiteral("mine")))
        _model().setCloudRecordParam(CloudRecordStartByMySelf, true);
    if (c.contains(QStringLiteral("others")))
        _model().setCloudRecordParam(CloudRecordStartByOthers, true);
    if (c.contains(QStringLiteral("config"))) {
        ZeClientConfigResult config;
        config.customization.showRecording() = false;
        QuickApplication::publishEvent(ZEQUICKEVENT::sigClientConfigResult.toLatin1(), Qt::AutoConnection, config);
        QTRY_COMPARE(int(_model().getCloudRecordState()), 5);
    }
    if (c.contains(QStringLiteral("lock"))) {
        ZeConfMgmtInfo info;
        info.disableRecord = true;
        QuickApplication::publishEvent(ZEQUICKEVENT::sigConfMgmtChanged.toLatin1(), Qt::AutoConnection, info);
        QTRY_VERIFY(_model().getCloudRecordParam(CloudRecordDisabledByConfMgmt));
    }
    if (c.contains(QStringLiteral("permission"))) {
        QuickApplication::publishEvent(ZEQUICKEVENT::sigCloudRecordPermissionChanged.toLatin1(), Qt::AutoConnection,
                                       false);
        QTRY_VERIFY(_model().getCloudRecordParam(CloudRecordDisabledByCheckPermission));
    }
    if (c.contains(QStringLiteral("local")))
        RecordManager::instance()->onLocalRecordStatusChanged(true, QStringLiteral("lr-x"));
    _presenter->refreshRecordButtonState();
    QTRY_COMPARE(log.lastButton(), button);
    RecordManager::instance()->onLocalRecordStatusChanged(false, QString());
}

void tst_RecordPresenter::toggleByState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("stops");
    QTest::newRow("0 starts") << 0 << 1 << 0;
    QTest::newRow("3 starts") << 3 << 1 << 0;
    QTest::newRow("1 stops") << 1 << 0 << 1;
    QTest::newRow("2 stops") << 2 << 0 << 1;
    QTest::newRow("4 stops") << 4 << 0 << 1;
    QTest::newRow("5 does nothing") << 5 << 0 << 0;
}

void tst_RecordPresenter::toggleByState()
{
    QFETCH(int, state);
    QFETCH(int, starts);
    QFETCH(int, stops);
    // Requests only: the stand-in's answers are switched off.
    _standin.setAnswer(kStartCloudRecord, 0, StandinCallback());
    _standin.setAnswer(kStopCloudRecord, 0, StandinCallback());
    _model().setCloudRecordState(ZeCloudRecordState(state));
    const int startsBefore = _standin.requestCount(kStartCloudRecord);
    const int stopsBefore = _standin.requestCount(kStopCloudRecord);
    _presenter->handleCloudRecording();
    _standin.flush();
    QCOMPARE(_standin.requestCount(kStartCloudRecord) - startsBefore, starts);
    QCOMPARE(_standin.requestCount(kStopCloudRecord) - stopsBefore, stops);
    _standin.clearAnswer(kStartCloudRecord);
    _standin.clearAnswer(kStopCloudRecord);
}

void tst_RecordPresenter::cloudRecordingThroughTheEngine()
{
    EventLog log;
    _presenter->startCloudRecording();
    QVERIFY(_model().getCloudRecordParam(CloudRecordStartRequestedByMySelf));
    QVERIFY(_standin.waitForRequest(kStartCloudRecord, 1, 5000));
    QCOMPARE(ToolbarTestSupport::requests(_journal, kStartCloudRecord).last().value("flag").toBool(), false);
    QTRY_COMPARE(int(_model().getCloudRecordState()), 1);
    QTRY_COMPARE(log.lastButton(), QStringLiteral("resetRecordButtonStateToSelected"));

    log.lines.clear();
    _presenter->handleCloudRecording();
    QVERIFY2(!_model().getCloudRecordParam(CloudRecordStartRequestedByMySelf), "the stop is asked for");
    QTRY_VERIFY(log.lines.contains(QStringLiteral("idle 0 ''")));
    QCOMPARE(log.lines.first(), QStringLiteral("state 0")); // published before the engine answers
    QCOMPARE(log.lastButton(), QStringLiteral("resetRecordButtonStateToNormal"));
}

void tst_RecordPresenter::recordErrorClearsOwnFlag()
{
    _standin.setAnswer(kStartCloudRecord, 0, [](IOrvaSDKCallbacks *cb) { cb->onRecordErrorResult(ZeBaseResult()); });
    EventLog log;
    _presenter->startCloudRecording();
    QTRY_COMPARE(log.lastButton(), QStringLiteral("resetRecordButtonStateToNormal"));
    QVERIFY(!_model().getCloudRecordParam(CloudRecordStartByMySelf));
    _standin.clearAnswer(kStartCloudRecord);
}

void tst_RecordPresenter::acceptingAnotherCallStopsOnlyOwnRecording()
{
    _standin.setAnswer(kStopCloudRecord, 0, StandinCallback());
    const int stops = _standin.requestCount(kStopCloudRecord);
    _model().setCloudRecordParam(CloudRecordStartByOthers, true);
    _presenter->updateCloudRecordingStateWhenAcceptedCall();
    _standin.flush();
    QCOMPARE(_standin.requestCount(kStopCloudRecord), stops);

    _model().setCloudRecordParam(CloudRecordStartRequestedByMySelf, true);
    _model().setCloudRecordParam(CloudRecordStartByMySelf, true);
    _presenter->updateCloudRecordingStateWhenAcceptedCall();
    QVERIFY(_standin.waitForRequest(kStopCloudRecord, stops + 1, 5000));
    QuickApplication::publishEvent(ZEQUICKEVENT::sigAcceptCall.toLatin1(), Qt::AutoConnection, true);
    QTRY_VERIFY(!_model().getCloudRecordParam(CloudRecordStartByOthers));
    _standin.clearAnswer(kStopCloudRecord);
}

void tst_RecordPresenter::resetClearsConditions()
{
    RecordModel &m = _model();
    ZeCallStateInfo call;
    call.number = "8000001";
    QuickApplication::publishEvent(ZEQUICKEVENT::sigConfStateChanged.toLatin1(), Qt::AutoConnection, call);
    for (int flag = 0; flag < 6; ++flag)
        m.setCloudRecordParam(cloudRecordParamType(flag), true);
    m.setCloudRecordState(ZeCloudRecordState(4));
    QuickApplication::publishEvent(ZEQUICKEVENT::sigCloudReocordReset.toLatin1(), Qt::AutoConnection, true);
    QTRY_COMPARE(int(m.getCloudRecordState()), 0);
    for (int flag = 0; flag < 6; ++flag)
        QVERIFY(!m.getCloudRecordParam(cloudRecordParamType(flag)));
    QCOMPARE(QString::fromUtf8(m.getCallStateInfo().number.c_str()), QStringLiteral("8000001"));
}

void tst_RecordPresenter::localRecordingRequest()
{
    ZeCallStateInfo call;
    call.number = "8000001";
    QuickApplication::publishEvent(ZEQUICKEVENT::sigConfStateChanged.toLatin1(), Qt::AutoConnection, call);
    QTRY_COMPARE(QString::fromUtf8(_model().getCallStateInfo().number.c_str()), QStringLiteral("8000001"));
    const int before = _standin.requestCount(kStartLocalRecord);
    RecordParam param;
    param.rect = QRect(0, 0, 1280, 720);
    _presenter->startLocalRecording(param);
    QVERIFY(_standin.waitForRequest(kStartLocalRecord, before + 1, 5000));
    const QJsonObject args = ToolbarTestSupport::requests(_journal, kStartLocalRecord).last();
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(args.value("path").toString()).hasMatch(),
             qPrintable(args.value("path").toString()));
    QCOMPARE(args.value("type").toInt(), 1);
    QCOMPARE(args.value("mode").toInt(), 2);
    QCOMPARE(args.value("resolution").toInt(), 3);
    QCOMPARE(args.value("flag").toBool(), false);
    const QJsonObject info = args.value("info").toObject();
    const QString name = OrvaSdkAdaptor::getInstance()->userInfo.displayName;
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^%1_\\d\\d月\\d\\d日_\\d\\d:\\d\\d_8000001$").arg(QRegularExpression::escape(name)))
                 .match(info.value("title").toString())
                 .hasMatch(),
             qPrintable(info.value("title").toString()));
    QCOMPARE(info.value("displayName").toString(), name);
    QCOMPARE(info.value("meetingNumber").toString(), QStringLiteral("8000001"));
    // Running at once, so the layout went out with the canvas size and no elements.
    QVERIFY(_standin.waitForRequest(kUpdateLocalRecordLayout, 1, 5000));
    QVERIFY(ToolbarTestSupport::requests(_journal, kUpdateLocalRecordLayout)
                .last()
                .value("layout")
                .toString()
                .startsWith(QLatin1String("{\"canvasAspectWidth\": 1280, \"canvasAspectHeight\": 720, "
                                          "\"elementsLength\": 0")));
    _presenter->stopLocalRecording();
    QVERIFY(!RecordManager::instance()->isLocalRecordRunning());
}

void tst_RecordPresenter::layoutElements_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("onHold");
    QTest::addColumn<bool>("sponsor");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QString>("expected"); // element names and flags in the description; "-": nothing sent
    QTest::newRow("not recording sends nothing") << false << true << false << false << "-";
    QTest::newRow("on hold wins") << true << true << true << true << "1 local preview";
    QTest::newRow("own content next") << true << false << true << true << "1 content";
    QTest::newRow("full-screen cell next") << true << false << false << true << "1 Alice";
    QTest::newRow("every cell otherwise") << true << false << false << false << "2 Alice Bob";
}

void tst_RecordPresenter::layoutElements()
{
    QFETCH(bool, running);
    QFETCH(bool, onHold);
    QFETCH(bool, sponsor);
    QFETCH(bool, fullScreen);
    QFETCH(QString, expected);
    QWidget host;
    auto *alice = new VideoCell(&host, false);
    alice->setVideoInfo(VideoTestSupport::stream(QStringLiteral("alice@x"), 5, false, QStringLiteral("Alice")));
    auto *bob = new VideoCell(&host, false);
    bob->setVideoInfo(VideoTestSupport::stream(QStringLiteral("bob@x"), 5, false, QStringLiteral("Bob")));
    TestLayout layout;
    layout.cells = {alice, bob};
    layout.fullScreen = fullScreen ? alice : nullptr;
    RecordManager::instance()->setMeetingRecordLayout(&layout);
    RecordManager::instance()->onLocalRecordStatusChanged(running, QStringLiteral("lr-t"));

    const int before = _standin.requestCount(kUpdateLocalRecordLayout);
    RecordParam param;
    param.rect = QRect(0, 0, 640, 360);
    param.onHold = onHold;
    param.isContentSponsor = sponsor;
    _presenter->updateLocalRecordLayoutIfNeeded(param);
    _standin.flush();
    if (expected == QLatin1String("-")) {
        QCOMPARE(_standin.requestCount(kUpdateLocalRecordLayout), before);
        return;
    }
    QVERIFY(_standin.waitForRequest(kUpdateLocalRecordLayout, before + 1, 5000));
    const QString text =
        ToolbarTestSupport::requests(_journal, kUpdateLocalRecordLayout).last().value("layout").toString();
    const QStringList parts = expected.split(QLatin1Char(' '));
    QVERIFY2(text.contains(QStringLiteral("\"elementsLength\": %1").arg(parts.first())), qPrintable(text));
    if (expected.endsWith(QLatin1String("content")))
        QVERIFY2(text.contains(QLatin1String("\"bContent\": 1")), qPrintable(text));
    else if (expected.endsWith(QLatin1String("preview")))
        QVERIFY2(text.contains(QLatin1String("\"isVideoReceived\": false"))
                     && text.contains(QLatin1String("\"bContent\": 0")),
                 qPrintable(text));
    else
        for (const QString &name : parts.mid(1))
            QVERIFY2(text.contains(QStringLiteral("\"displayName\": \"%1\"").arg(name)), qPrintable(text));
    RecordManager::instance()->onLocalRecordStatusChanged(false, QString());
    RecordManager::instance()->setMeetingRecordLayout(nullptr);
}

ZE_TEST_MAIN(tst_RecordPresenter)
#include "tst_RecordPresenter.moc"
