// The recording control against the stand-in's recording meetings: record information, the
// permission and management locks on connect, another participant's recording and a failing start.
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "RecordManager.h"
#include "RecordModel.h"
#include "RecordPresenter.h"
#include "StandinTestClient.h"
#include "VideoTestSupport.h"
#include "ZEQUICKEVENT.h"
#include "ZeTestMain.h"

using namespace OrvaSDK;

class ModeLog : public QObject
{
    Q_OBJECT
public:
    QStringList modes;
    QStringList idle;
    QList<int> states;
    ModeLog()
    {
        for (const QString &name : {ZEQUICKEVENT::sigShowRecordModelDialog, ZEQUICKEVENT::sigHandleCloudRecordIdleState,
                                    ZEQUICKEVENT::sigSetCloudRecordState})
            QuickApplication::subscibeEvent(this, name.toLatin1(), -1);
    }
    ~ModeLog() override { QuickApplication::UnsubscribeEvent(this); }
public Q_SLOTS:
    void on_sigShowRecordModelDialog(QString info) { modes << info; }
    void on_sigHandleCloudRecordIdleState(int err, QString reason)
    {
        idle << QStringLiteral("%1 '%2'").arg(err).arg(reason);
    }
    void on_sigSetCloudRecordState(OrvaSDK::ZeCloudRecordState state) { states << int(state); }
};

class tst_StandinRecording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void audioOnlyRoomSendsItsRecordInformation();
    void lockedMeetingAndAnotherParticipantsRecording();
    void failingStartClearsOwnRecording();

private:
    void _join(const char *number);
    RecordModel &_model() const { return *RecordManager::instance()->model(); }

    StandinTestClient _standin;
    std::unique_ptr<RecordPresenter> _presenter;
};

void tst_StandinRecording::initTestCase()
{
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    _standin.engine->login("tester", "T3st!pass", "true");
    QTRY_VERIFY_WITH_TIMEOUT(!OrvaSdkAdaptor::getInstance()->userInfo.displayName.isEmpty(), 10000);
    OrvaSdkAdaptor::getInstance()->userInfo.clientConfig.customization.showRecording() = true;
}

void tst_StandinRecording::init()
{
    _presenter = std::make_unique<RecordPresenter>();
    _model().setCloudRecordParam(CloudRecordDisabledByClientConfig, true);
    QuickApplication::publishEvent(ZEQUICKEVENT::sigCloudReocordReset.toLatin1(), Qt::AutoConnection, true);
    QTRY_VERIFY(!_model().getCloudRecordParam(CloudRecordDisabledByClientConfig));
}

void tst_StandinRecording::cleanup()
{
    _standin.engine->dropCall();
    QTRY_COMPARE_WITH_TIMEOUT(_model().getCallStateInfo().callState, 1, 5000);
    _presenter.reset();
}

void tst_StandinRecording::_join(const char *number)
{
    _standin.engine->makeCall(number, "", ZeCallMode_Normal, "Tess Tester", "", "", false, false);
    QTRY_VERIFY_WITH_TIMEOUT(_model().getCallStateInfo().callState == 0
                                 && QByteArray(_model().getCallStateInfo().number.c_str()) == number,
                             10000);
}

void tst_StandinRecording::audioOnlyRoomSendsItsRecordInformation()
{
    _join("8200001");
    ModeLog log;
    _presenter->startCloudRecording();
    QTRY_COMPARE_WITH_TIMEOUT(log.modes, QStringList{"{\"recordMode\":\"1\"}"}, 5000);
    QTRY_COMPARE(int(_model().getCloudRecordState()), 1);
    _presenter->handleCloudRecording();
    // The stop's reason is empty, so the window shows its own "recording finished" notice.
    QTRY_COMPARE_WITH_TIMEOUT(log.idle, QStringList{"0 ''"}, 5000);
}

void tst_StandinRecording::lockedMeetingAndAnotherParticipantsRecording()
{
    ModeLog log;
    // The meeting window hands conference management on as a named event; this test does it.
    QObject window;
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigConfMgmtChanged, &window,
            [](OrvaSDK::ZeConfMgmtInfo info) {
                QuickApplication::publishEvent(ZEQUICKEVENT::sigConfMgmtChanged.toLatin1(), Qt::AutoConnection, info);
            });
    _join("8200002");
    QTRY_VERIFY_WITH_TIMEOUT(_model().getCloudRecordParam(CloudRecordDisabledByCheckPermission), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(_model().getCloudRecordParam(CloudRecordDisabledByConfMgmt), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(log.states.contains(4), 5000);
    QVERIFY(_model().getCloudRecordParam(CloudRecordStartByOthers));
    QTRY_COMPARE_WITH_TIMEOUT(int(_model().getCloudRecordState()), 0, 5000);
    QVERIFY(!_model().getCloudRecordParam(CloudRecordStartByOthers));
}

void tst_StandinRecording::failingStartClearsOwnRecording()
{
    _join("8200003");
    ModeLog log;
    _presenter->startCloudRecording();
    QVERIFY(_model().getCloudRecordParam(CloudRecordStartByMySelf));
    QTRY_VERIFY_WITH_TIMEOUT(!_model().getCloudRecordParam(CloudRecordStartByMySelf), 5000);
    QVERIFY2(log.modes.isEmpty(), "no recording started");
    QCOMPARE(int(_model().getCloudRecordState()), 0);
}

ZE_TEST_MAIN(tst_StandinRecording)
#include "tst_StandinRecording.moc"
