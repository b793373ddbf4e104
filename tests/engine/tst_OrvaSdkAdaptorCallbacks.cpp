#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "StandinTestClient.h"
#include "ZEQUICKEVENT.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeVideoFrameWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTextCodec>
#include <QThread>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace OrvaSDK;

// What the GUI thread saw: one line per signal or named event, in arrival order. A line that
// arrives on another thread is recorded as a failure.
class Recorder : public QObject
{
    Q_OBJECT
public:
    void add(const QString &line)
    {
        records << (QThread::currentThread() == qApp->thread() ? line : QStringLiteral("wrong thread: ") + line);
    }
    QStringList records;
};

// Subscribes to the bridge's named events with the receivers' short type names.
class EventSubscriber : public QObject
{
    Q_OBJECT
public:
    Recorder *recorder = nullptr;

public Q_SLOTS:
    void on_sigConfStateChanged(ZeCallStateInfo callStateInfo)
    {
        _add(QStringLiteral("event sigConfStateChanged %1 %2")
                 .arg(callStateInfo.callState)
                 .arg(callStateInfo.number.c_str()));
    }
    void on_sigClientConfigResult(ZeClientConfigResult result)
    {
        _add(QStringLiteral("event sigClientConfigResult %1").arg(result.code));
    }
    void on_sigRecvCloudRecordResponse(ZeCloudRecordState response, int err, QString reason, QString recordInfo)
    {
        _add(QStringLiteral("event sigRecvCloudRecordResponse %1 %2 %3 %4")
                 .arg(int(response))
                 .arg(err)
                 .arg(reason, recordInfo));
    }
    void on_sigRecordErrorResponse(ZeBaseResult response)
    {
        _add(QStringLiteral("event sigRecordErrorResponse %1 %2").arg(response.code).arg(response.text.c_str()));
    }
    void on_sigCloudRecordPermissionChanged(bool authorized)
    {
        _add(QStringLiteral("event sigCloudRecordPermissionChanged %1").arg(authorized));
    }
    void on_sigIMPermissionResult(bool enabled) { _add(QStringLiteral("event sigIMPermissionResult %1").arg(enabled)); }
    void on_sigDynUpsDidFinishDownloadModule(ZeDynUpsModuleType type, ZeDynUpsInfo info)
    {
        _add(QStringLiteral("event sigDynUpsDidFinishDownloadModule %1 %2").arg(int(type)).arg(info.version.c_str()));
    }

private:
    void _add(const QString &line)
    {
        if (recorder)
            recorder->add(line);
    }
};

using Watch = std::function<void(OrvaSdkAdaptor *, Recorder *)>;
using Check = std::function<void(OrvaSdkAdaptor *)>;
Q_DECLARE_METATYPE(StandinCallback)
Q_DECLARE_METATYPE(Watch)
Q_DECLARE_METATYPE(Check)

// Engine callbacks injected from the stand-in's worker thread: each must reach the GUI thread as
// its signal and named event, after the bridge has updated what it caches.
class tst_OrvaSdkAdaptorCallbacks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstLossBeforeAnyReportIsDropped();
    void callbackReachesTheGuiThread_data();
    void callbackReachesTheGuiThread();
    void contentStateStopsSharingOnlyWhenItEnds();
    void annotationLinesTellTheEngineOnce();
    void videoFrameIsCopiedAndLimited();
    void framesOfUnwatchedSourcesAreNotCopied();
    void busyGuiThreadGetsTheNewestFrameOfEachSource();
    void rosterIsSharedOnlyWithReceivers();
    void groupNamesOutliveTheCallback();
    void interpretationTextsOutliveTheCallback_data();
    void interpretationTextsOutliveTheCallback();
    void interpretationAnswersAndCaptionFlag();
    void namedEventsFollowTheSignalInOrder();

private:
    // Injects, then a marker that every row watches, and waits for the marker on the GUI thread.
    void _deliver(const StandinCallback &inject, Recorder *recorder);
    QJsonObject _lastArguments(int slot) const;

    StandinTestClient _standin;
    EventSubscriber _subscriber;
};

namespace {

ZeArray<ZePaintPoint> points(std::initializer_list<ZePaintPoint> list)
{
    ZeArray<ZePaintPoint> array;
    array.resize(int32_t(list.size()));
    int32_t i = 0;
    for (const ZePaintPoint &p : list)
        array[i++] = p;
    return array;
}

} // namespace

QJsonObject tst_OrvaSdkAdaptorCallbacks::_lastArguments(int slot) const
{
    return QJsonDocument::fromJson(_standin.lastArguments(slot)).object();
}

void tst_OrvaSdkAdaptorCallbacks::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    for (const QString &name : {ZEQUICKEVENT::sigConfStateChanged, ZEQUICKEVENT::sigClientConfigResult,
                                ZEQUICKEVENT::sigRecvCloudRecordResponse, ZEQUICKEVENT::sigRecordErrorResponse,
                                ZEQUICKEVENT::sigCloudRecordPermissionChanged, ZEQUICKEVENT::sigIMPermissionResult,
                                ZEQUICKEVENT::sigDynUpsDidFinishDownloadModule})
        QuickApplication::subscibeEvent(&_subscriber, name.toLocal8Bit());

    // The engine's start reports two losses before any connection: the first is no loss at all.
    _standin.setAnswer(0, 0, [](IOrvaSDKCallbacks *cb) {
        cb->onNetworkStateChanged(false, "10.0.0.9");
        cb->onNetworkStateChanged(false, "10.0.0.9");
        cb->onNetworkStateChanged(true, "10.0.0.8");
    });
}

void tst_OrvaSdkAdaptorCallbacks::_deliver(const StandinCallback &inject, Recorder *recorder)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const QMetaObject::Connection marker =
        connect(bridge, &OrvaSdkAdaptor::sigMicEnergyReported, recorder, [recorder](int energy) {
            if (energy == -4242)
                recorder->add(QStringLiteral("marker"));
        });
    _subscriber.recorder = recorder;
    _standin.inject(inject);
    _standin.inject([](IOrvaSDKCallbacks *cb) { cb->onMicEnergyChanged(-4242); });
    QTRY_VERIFY(!recorder->records.isEmpty() && recorder->records.last() == QLatin1String("marker"));
    recorder->records.removeLast();
    disconnect(marker);
    _subscriber.recorder = nullptr;
}

void tst_OrvaSdkAdaptorCallbacks::firstLossBeforeAnyReportIsDropped()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    Recorder recorder;
    connect(bridge, &OrvaSdkAdaptor::sigConnectionChanged, &recorder, [&recorder](bool connected, const QString &ip) {
        recorder.add(QStringLiteral("%1 %2").arg(connected).arg(ip));
    });
    QCOMPARE(bridge->init(ZeMeetingKitConfigs()), 0);
    _standin.flush();
    QTRY_COMPARE(recorder.records, (QStringList{"0 10.0.0.9", "1 10.0.0.8"}));
    QVERIFY(bridge->isConnected());
    QCOMPARE(bridge->currentLocalIP(), QStringLiteral("10.0.0.8"));
    // Every handled report tells the engine the address and, when connected, the newest timestamp.
    QCOMPARE(_lastArguments(183).value("address").toString(), QStringLiteral("10.0.0.8"));
    QCOMPARE(_standin.requestCount(182), 1);
    _standin.clearAnswer(0);

    // A real loss later on is reported.
    Recorder later;
    connect(bridge, &OrvaSdkAdaptor::sigConnectionChanged, &later,
            [&later](bool connected, const QString &) { later.add(QString::number(connected)); });
    _deliver([](IOrvaSDKCallbacks *cb) { cb->onNetworkStateChanged(false, "10.0.0.8"); }, &later);
    QCOMPARE(later.records, QStringList{"0"});
    QVERIFY(!bridge->isConnected());
}

void tst_OrvaSdkAdaptorCallbacks::callbackReachesTheGuiThread_data()
{
    QTest::addColumn<StandinCallback>("inject");
    QTest::addColumn<Watch>("watch");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<Check>("check");

    QTest::newRow("onError is an init result") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        cb->onError(ZeError(5));
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::initResult, r,
                         [r](int code) { r->add(QStringLiteral("initResult %1").arg(code)); });
    }) << QStringList{"initResult 5"} << Check();
    QTest::newRow("null text reads as empty") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        cb->onSocksProxyValidateResult(nullptr);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigSocksProxyValidateCompleted, r,
                         [r](const QString &code) { r->add(QStringLiteral("socks [%1]").arg(code)); });
    }) << QStringList{"socks []"} << Check();
    QTest::newRow("empty route list emits nothing") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        cb->onGetRouteListResult(ZeRouteListResult());
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigGetRouteListResult, r,
                         [r](const ZeRouteListResult &) { r->add("routes"); });
    }) << QStringList() << Check();
    QTest::newRow("route list with a route") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeRouteListResult result;
        result.sites.resize(1);
        result.sites[0].name = "site";
        cb->onGetRouteListResult(result);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigGetRouteListResult, r, [r](const ZeRouteListResult &routes) {
            r->add(QStringLiteral("routes %1").arg(routes.sites[0].name.c_str()));
        });
    }) << QStringList{"routes site"} << Check();
    QTest::newRow("password changed") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        cb->onChangePasswordResult(ZeBaseResult{0, "x"});
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigPasswordChange, r, [r](bool ok, const QString &message) {
            r->add(QStringLiteral("password %1 %2").arg(ok).arg(message));
        });
    }) << QStringList{"password 1 0"} << Check();
    QTest::newRow("password refused") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        cb->onChangePasswordResult(ZeBaseResult{1007, "x"});
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigPasswordChange, r, [r](bool ok, const QString &message) {
            r->add(QStringLiteral("password %1 %2").arg(ok).arg(message));
        });
    }) << QStringList{"password 0 1007"}
                                      << Check();
    QTest::newRow("call connected") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeCallStateInfo info;
        info.callState = ZeCallState_Connected;
        info.number = "8000001";
        info.meetingId = "m-8000001";
        cb->onCallStateChanged(info);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigConfStateChanged, r, [r](const ZeCallStateInfo &info) {
            r->add(QStringLiteral("sigConfStateChanged %1 %2").arg(info.callState).arg(info.number.c_str()));
        });
    }) << QStringList{"sigConfStateChanged 0 8000001", "event sigConfStateChanged 0 8000001"}
                                    << Check([](OrvaSdkAdaptor *b) {
                                           QString number, id;
                                           b->getMeetingNumAndMeetingId(number, id);
                                           QCOMPARE(number, QStringLiteral("8000001"));
                                           QCOMPARE(id, QStringLiteral("m-8000001"));
                                       });
    QTest::newRow("invitation cancelled") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        cb->onCallInvited(false, ZeCallInfo());
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigCallInvited, r, [r](const ZeCallInfo &) { r->add("invited"); });
        QObject::connect(b, &OrvaSdkAdaptor::sigInvitedCanceled, r, [r] { r->add("cancelled"); });
    }) << QStringList{"cancelled"} << Check();
    QTest::newRow("cloud record result: signal gets the second text, event both reversed") << StandinCallback(
        [](IOrvaSDKCallbacks *cb) {
            cb->onRecordResult(ZeCloudRecordState(2), 5, "first", "second");
        }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(
            b, &OrvaSdkAdaptor::sigRecvCloudRecordResponse, r, [r](ZeCloudRecordState s, int e, const QString &reason) {
                r->add(QStringLiteral("sigRecvCloudRecordResponse %1 %2 %3").arg(int(s)).arg(e).arg(reason));
            });
    }) << QStringList{"sigRecvCloudRecordResponse 2 5 second", "event sigRecvCloudRecordResponse 2 5 second first"}
                                                                                           << Check();
    QTest::newRow("record error") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        cb->onRecordErrorResult(ZeBaseResult{9, "busy"});
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigRecordErrorResponse, r, [r](const ZeBaseResult &result) {
            r->add(QStringLiteral("sigRecordErrorResponse %1").arg(result.code));
        });
    }) << QStringList{"sigRecordErrorResponse 9", "event sigRecordErrorResponse 9 busy"}
                                  << Check();
    QTest::newRow("cloud record permission")
        << StandinCallback([](IOrvaSDKCallbacks *cb) { cb->onCloudRecordPermissionChanged(true); })
        << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
               QObject::connect(b, &OrvaSdkAdaptor::sigCloudRecordPermissionChanged, r,
                                [r](bool on) { r->add(QStringLiteral("sigCloudRecordPermissionChanged %1").arg(on)); });
           })
        << QStringList{"sigCloudRecordPermissionChanged 1", "event sigCloudRecordPermissionChanged 1"} << Check();
    QTest::newRow("chat permission is an event only")
        << StandinCallback([](IOrvaSDKCallbacks *cb) { cb->onGetIMPermissionsResult(true); }) << Watch()
        << QStringList{"event sigIMPermissionResult 1"} << Check();
    QTest::newRow("web package is an event only") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeDynUpsInfo info;
        info.version = "1.2.3";
        cb->onDynUpsDidFinishDownloadModule(ZeDynUpsModuleType(4), info);
    }) << Watch() << QStringList{"event sigDynUpsDidFinishDownloadModule 4 1.2.3"}
                                                  << Check();
    QTest::newRow("host right") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        cb->onHostAuthorityChanged(true);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigHostByPWResult, r,
                         [r](bool isHost, bool state) { r->add(QStringLiteral("host %1 %2").arg(isHost).arg(state)); });
    }) << QStringList{"host 1 1"}
                                << Check([](OrvaSdkAdaptor *b) { QVERIFY(b->isMeetingHost()); });
    QTest::newRow("co-chair without host right") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        cb->onHostAuthorityChanged(false);
        cb->onCoChairAuthorityChanged(true);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigCochairResult, r, [r](bool isHost, bool cochair) {
            r->add(QStringLiteral("cochair %1 %2").arg(isHost).arg(cochair));
        });
    }) << QStringList{"cochair 0 1"} << Check([](OrvaSdkAdaptor *b) {
        QVERIFY(b->isMeetingHost());
        QVERIFY(b->isChairHost());
        QVERIFY(!b->userInfoCopy().isHost);
    });
    QTest::newRow("empty stream array") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        cb->onVideoStreamChanged(ZeArray<ZeVideoStreamInfo>());
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigStreamChanged, r, [r](const std::vector<ZeVideoStreamInfo> &streams) {
            r->add(QStringLiteral("streams %1").arg(streams.size()));
        });
    }) << QStringList{"streams 0"} << Check();
    QTest::newRow("third platforms without the success status") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeThirdPlatformsResult result;
        result.status = "10201";
        result.platforms.resize(1);
        cb->onGetThirdPlatformsResult(result);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigGetThirdCompanyInfo, r,
                         [r](const std::vector<ZeThirdPlatformInfo> &) { r->add("platforms"); });
    }) << QStringList() << Check();
    QTest::newRow("third platforms") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeThirdPlatformsResult result;
        result.status = "10200";
        result.platforms.resize(2);
        result.platforms[1].name = "corp";
        cb->onGetThirdPlatformsResult(result);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigGetThirdCompanyInfo, r,
                         [r](const std::vector<ZeThirdPlatformInfo> &list) {
                             r->add(QStringLiteral("platforms %1 %2").arg(list.size()).arg(list[1].name.c_str()));
                         });
    }) << QStringList{"platforms 2 corp"}
                                     << Check();
    QTest::newRow("enterprise domain with another status is an error text") << StandinCallback(
        [](IOrvaSDKCallbacks *cb) {
            ZeEnterpriseDomainNameResult result;
            result.status = "10404";
            result.text = "no such domain";
            result.ssoInfo.domain = "corp";
            cb->onGetEnterpriseDomainNameResult(result);
        }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigGetSSOInfo, r, [r](const ZeSSOInfo &info, const QString &error) {
            r->add(QStringLiteral("sso [%1] [%2]").arg(info.domain.c_str()).arg(error));
        });
    }) << QStringList{"sso [] [no such domain]"} << Check();
    QTest::newRow("no sensitive words emits nothing") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        cb->onGetSensitiveWordsResult(ZeSensitiveWordsInfo());
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigSensitiveWords, r,
                         [r](const QStringList &words) { r->add(words.join(",")); });
    }) << QStringList() << Check();
    QTest::newRow("sensitive words") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeSensitiveWordsInfo result;
        result.words.resize(2);
        result.words[0] = "机密";
        cb->onGetSensitiveWordsResult(result);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigSensitiveWords, r,
                         [r](const QStringList &words) { r->add(words.join(",")); });
    }) << QStringList{"机密,"} << Check();
    QTest::newRow("near-expired notice without popup only logs") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeNearExpiredVodNoticeInfo info;
        info.count = 3;
        cb->onNearExpiredVodNoticeInfo(info);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigNearExpiredVodNotice, r,
                         [r](const QString &, int, int) { r->add("notice"); });
    }) << QStringList() << Check();
    QTest::newRow("log upload of audio dumps") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeLogUploadResult result;
        result.uploadType = ZeLogUploadType_AudioDump;
        cb->onLogUploadResult(result);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigUplogResult, r,
                         [r](bool ok) { r->add(QStringLiteral("uplog %1").arg(ok)); });
    }) << QStringList{"uplog 1"} << Check();
    QTest::newRow("download path back from GBK") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeDownloadStatusInfo info;
        info.state = 2;
        info.filePath = QTextCodec::codecForName("GBK")->fromUnicode(QStringLiteral("/tmp/下载/a.txt")).constData();
        info.url = "https://files.example.test/a.txt";
        cb->onDownloadStatusChanged(info);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigDownloadResult, r, [r](const ZeDownloadStatusInfo &info) {
            r->add(QStringLiteral("download %1 %2 %3")
                       .arg(info.state)
                       .arg(QString::fromUtf8(info.filePath.c_str()))
                       .arg(info.url.c_str()));
        });
    }) << QStringList{"download 2 /tmp/下载/a.txt https://files.example.test/a.txt"}
                                                 << Check();
    QTest::newRow("call mode with a null reason") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        cb->onConfCallModeChanged(1, ZeCallMode_AudioOnly, nullptr);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(
            b, &OrvaSdkAdaptor::sigNeedChangeCallMode, r, [r](int index, ZeCallMode mode, const std::string &reason) {
                r->add(QStringLiteral("mode %1 %2 [%3]").arg(index).arg(int(mode)).arg(QString::fromStdString(reason)));
            });
    }) << QStringList{"mode 1 1 []"} << Check();
    QTest::newRow("property and content live") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeConfProperty property;
        property.enableContentLive = true;
        cb->onConfPropertyChanged(property);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigConfPropertyChanged, r,
                         [r](const ZeConfProperty &) { r->add("property"); });
        QObject::connect(b, &OrvaSdkAdaptor::sigEnableContentLive, r,
                         [r](bool on) { r->add(QStringLiteral("live %1").arg(on)); });
    }) << QStringList{"property", "live 1"} << Check();
    QTest::newRow("speaker mute is only cached")
        << StandinCallback([](IOrvaSDKCallbacks *cb) { cb->onAudioSpeakerMuteChanged(true); }) << Watch()
        << QStringList() << Check([](OrvaSdkAdaptor *b) { QVERIFY(b->isAudioDeviceMuted()); });
    QTest::newRow("choosing a speaker clears the speaker mute")
        << StandinCallback([](IOrvaSDKCallbacks *cb) { cb->onAudioSpeakerMuteChanged(true); }) << Watch()
        << QStringList() << Check([](OrvaSdkAdaptor *b) {
               b->chooseDev(ZeMediaDevType_Speaker, "no-such-speaker", "", false);
               QVERIFY(!b->isAudioDeviceMuted());
           });
    QTest::newRow("virtual background usable") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        cb->onCanUseVideoVirtualBackground(true);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigCanUseVideoVirtualBackground, r,
                         [r](bool on) { r->add(QStringLiteral("vb %1").arg(on)); });
    }) << QStringList{"vb 1"} << Check([](OrvaSdkAdaptor *b) { QVERIFY(b->aiVideoCanUse()); });
    QTest::newRow("live domain kept whatever its code") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeLiveDomainUrlResult result;
        result.code = 500;
        result.url = "https://live.example.test";
        cb->onGetLiveDomainUrlResult(result);
    }) << Watch() << QStringList() << Check([](OrvaSdkAdaptor *b) {
        QCOMPARE(b->liveDomainUrl(), QStringLiteral("https://live.example.test"));
    });
    QTest::newRow("meeting control refused clears the rights") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeMeetingControlConfigInfo info;
        info.flag1 = true;
        cb->onGetMeetingControlConfigResult(info);
        cb->onCoChairAuthorityChanged(false);
        info.code = 3;
        cb->onGetMeetingControlConfigResult(info);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigMeetingControlConfig, r,
                         [r](int code) { r->add(QStringLiteral("control %1").arg(code)); });
    }) << QStringList{"control 0", "control 3"} << Check([](OrvaSdkAdaptor *b) { QVERIFY(!b->isMeetingHost()); });
    QTest::newRow("device configuration keeps no text") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeDeviceConfigResult result;
        result.text = "ignored";
        result.number3 = 7;
        result.callRecovery = true;
        cb->onDeviceConfigResult(result);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigDeviceConfig, r, [r](const ZeDeviceConfigResult &result) {
            r->add(QStringLiteral("device %1").arg(result.text.c_str()));
        });
    }) << QStringList{"device ignored"} << Check([](OrvaSdkAdaptor *b) {
        const ZeDeviceConfigResult config = b->getDeviceConfig();
        QVERIFY(config.text.isEmpty());
        QCOMPARE(config.number3, 7);
        QVERIFY(config.callRecovery);
    });
    QTest::newRow("user name of another user")
        << StandinCallback([](IOrvaSDKCallbacks *cb) { cb->onUserNameChanged(424242, "Other"); })
        << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
               QObject::connect(b, &OrvaSdkAdaptor::sigUserNameChanged, r, [r] { r->add("name"); });
           })
        << QStringList()
        << Check([](OrvaSdkAdaptor *b) { QVERIFY(b->userInfoCopy().displayName != QLatin1String("Other")); });
    QTest::newRow("failed user details keep the cached ones") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeAccountInfo account;
        account.displayName = "Should Not Stick";
        account.userId = 99;
        cb->onGetUserFullInfo(account, 10002000);
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigGetUserFullInfoError, r, [r] { r->add("details error"); });
        QObject::connect(b, &OrvaSdkAdaptor::sigGetUserFullInfoResult, r, [r] { r->add("details"); });
        QObject::connect(b, &OrvaSdkAdaptor::sigUserNameChanged, r, [r] { r->add("name"); });
    }) << QStringList{"details error"} << Check([](OrvaSdkAdaptor *b) {
        QVERIFY(b->userInfoCopy().displayName != QLatin1String("Should Not Stick"));
        QVERIFY(b->userInfoCopy().userId != 99);
    });
    QTest::newRow("user details") << StandinCallback([](IOrvaSDKCallbacks *cb) {
        ZeAccountInfo account;
        account.displayName = "Details Name";
        account.profile = "profile text";
        account.userId = 77;
        cb->onGetUserFullInfo(account, 0);
        cb->onUserNameChanged(77, "Renamed");
    }) << Watch([](OrvaSdkAdaptor *b, Recorder *r) {
        QObject::connect(b, &OrvaSdkAdaptor::sigGetUserFullInfoResult, r, [r] { r->add("details"); });
        QObject::connect(b, &OrvaSdkAdaptor::sigUserNameChanged, r, [r] { r->add("name"); });
        QObject::connect(b, &OrvaSdkAdaptor::sigUserProfileChanged, r, [r] { r->add("profile"); });
    }) << QStringList{"name", "profile", "details", "name"}
                                  << Check([](OrvaSdkAdaptor *b) {
                                         QCOMPARE(b->userInfoCopy().displayName, QStringLiteral("Renamed"));
                                         QCOMPARE(b->userInfoCopy().userId, qint64(77));
                                     });
}

void tst_OrvaSdkAdaptorCallbacks::callbackReachesTheGuiThread()
{
    QFETCH(StandinCallback, inject);
    QFETCH(Watch, watch);
    QFETCH(QStringList, expected);
    QFETCH(Check, check);

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    auto recorder = std::make_unique<Recorder>();
    if (watch)
        watch(bridge, recorder.get());
    _deliver(inject, recorder.get());
    QCOMPARE(recorder->records, expected);
    if (check)
        check(bridge);
}

void tst_OrvaSdkAdaptorCallbacks::contentStateStopsSharingOnlyWhenItEnds()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    Recorder recorder;
    connect(bridge, &OrvaSdkAdaptor::sigContentStateChanged, &recorder,
            [&recorder](ZeContentState state) { recorder.add(QString::number(int(state))); });
    const int captureStops = _standin.requestCount(98), sharingStops = _standin.requestCount(94);
    const int annotation = _standin.requestCount(119);
    // The stand-in would answer the stops with content states of its own.
    _standin.setAnswer(94, 0, StandinCallback());
    _standin.setAnswer(98, 0, StandinCallback());

    _deliver([](IOrvaSDKCallbacks *cb) { cb->onContentStateChanged(ZeContentState_Started); }, &recorder);
    QVERIFY(bridge->isContentSharing());
    _deliver([](IOrvaSDKCallbacks *cb) { cb->onContentStateChanged(ZeContentState(2)); }, &recorder);
    QVERIFY(!bridge->isContentSharing());
    QCOMPARE(_standin.requestCount(98), captureStops);
    QCOMPARE(_standin.requestCount(119), annotation + 1);

    _deliver(
        [](IOrvaSDKCallbacks *cb) {
            cb->onContentStateChanged(ZeContentState_Started);
            cb->onContentStateChanged(ZeContentState_Stopped);
        },
        &recorder);
    QVERIFY(!bridge->isContentSharing());
    QCOMPARE(_standin.requestCount(98), captureStops + 1);
    QCOMPARE(_standin.requestCount(94), sharingStops + 1);
    QCOMPARE(_lastArguments(119).value("active").toBool(), false);
    QCOMPARE(recorder.records, (QStringList{"1", "2", "1", "0"}));
    _standin.clearAnswer(94);
    _standin.clearAnswer(98);
}

void tst_OrvaSdkAdaptorCallbacks::annotationLinesTellTheEngineOnce()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->notifyAnnotationState(false);
    const int before = _standin.requestCount(119);
    Recorder recorder;
    connect(bridge, &OrvaSdkAdaptor::sigAnnotationReceiveLine, &recorder, [&recorder](const ZEUI::UILine &line) {
        QStringList pts;
        for (const QPoint &p : line.points)
            pts << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        recorder.add(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 [%8]")
                         .arg(line.seq)
                         .arg(line.color, line.lineKey, line.targetUri)
                         .arg(line.width)
                         .arg(line.type)
                         .arg(line.finished)
                         .arg(pts.join(QLatin1Char(' '))));
    });
    connect(bridge, &OrvaSdkAdaptor::sigWhiteboardReceiveLine, &recorder, [&recorder](const ZEUI::UILine &line) {
        recorder.add(QStringLiteral("board %1 %2").arg(line.color).arg(line.type));
    });
    _deliver(
        [](IOrvaSDKCallbacks *cb) {
            const char *colors[] = {"#ff0000ff", "#00000000", "#0a0a0aff", "#12345600", "#0"};
            for (const char *color : colors) {
                IZePaintLineParam line;
                line.number1 = 4;
                line.number2 = 3;
                line.color = color;
                line.text2 = "key";
                line.text3 = "t@vemora.test";
                line.points = points({{1, 2}, {3, 4}});
                line.flag = true;
                cb->onAnnotationReceiveLine(line);
            }
            IZePaintLineParam board;
            board.color = "#00000000";
            cb->onWhiteboardReceiveLine(board);
        },
        &recorder);
    // Only a fully transparent colour erases; an opaque colour that starts with "#0" draws.
    QCOMPARE(
        recorder.records,
        (QStringList{"4 #ff0000ff key t@vemora.test 3 2 1 [1,2 3,4]", "4 #00000000 key t@vemora.test 3 3 1 [1,2 3,4]",
                     "4 #0a0a0aff key t@vemora.test 3 2 1 [1,2 3,4]", "4 #12345600 key t@vemora.test 3 3 1 [1,2 3,4]",
                     "4 #0 key t@vemora.test 3 2 1 [1,2 3,4]", "board #00000000 3"}));
    QCOMPARE(_standin.requestCount(119), before + 1);
    QCOMPARE(_lastArguments(119).value("active").toBool(), true);
}

void tst_OrvaSdkAdaptorCallbacks::videoFrameIsCopiedAndLimited()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const ZeVideoFrameWatch watch(QStringLiteral("LocalPreviewID"));
    Recorder recorder;
    connect(bridge, &OrvaSdkAdaptor::sigVideoFrameReady, &recorder,
            [&recorder](const QString &source, const SDKVideoFrameWrapper &frame) {
                recorder.add(QStringLiteral("%1 %2 %3x%4 r%5 first=%6 last=%7")
                                 .arg(source)
                                 .arg(frame.size)
                                 .arg(frame.width)
                                 .arg(frame.height)
                                 .arg(frame.rotation)
                                 .arg(frame.data.data()[0])
                                 .arg(frame.data.data()[frame.size - 1]));
            });
    _deliver(
        [](IOrvaSDKCallbacks *cb) {
            for (uint64_t size : {uint64_t(3317760), uint64_t(3317761), uint64_t(6)}) {
                std::vector<uint8_t> bytes(size, 7);
                bytes.front() = 1;
                bytes.back() = 9;
                ZeVideoFrame frame;
                frame.data = bytes.data();
                frame.size = size;
                frame.width = 2;
                frame.height = 2;
                frame.rotation = 1;
                cb->onVideoFrameReady("LocalPreviewID", frame);
                std::fill(bytes.begin(), bytes.end(), 0); // the engine reuses its buffer at once
            }
        },
        &recorder);
    QCOMPARE(recorder.records,
             (QStringList{"LocalPreviewID 3317760 2x2 r1 first=1 last=9", "LocalPreviewID 6 2x2 r1 first=1 last=9"}));
}

namespace {

// Pushes one small frame of `source` whose first byte is `mark`, from the engine's thread.
void pushFrame(IOrvaSDKCallbacks *cb, const char *source, uint8_t mark)
{
    std::vector<uint8_t> bytes(6, mark);
    ZeVideoFrame frame;
    frame.data = bytes.data();
    frame.size = bytes.size();
    frame.width = 2;
    frame.height = 2;
    cb->onVideoFrameReady(source, frame);
}

QMetaObject::Connection recordFrames(Recorder &recorder)
{
    return QObject::connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigVideoFrameReady, &recorder,
                            [&recorder](const QString &source, const SDKVideoFrameWrapper &frame) {
                                recorder.add(QStringLiteral("%1 %2").arg(source).arg(frame.data.data()[0]));
                            });
}

} // namespace

// Most pushed frames are of sources that no window draws from them (the cells pull theirs): those
// cost no copy and reach nobody; a watch, and only while it is open, brings a source's frames.
void tst_OrvaSdkAdaptorCallbacks::framesOfUnwatchedSourcesAreNotCopied()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    Recorder recorder;
    recordFrames(recorder);
    const quint64 copied = bridge->videoFramesCopied();
    _deliver(
        [](IOrvaSDKCallbacks *cb) {
            for (uint8_t i = 1; i <= 3; ++i)
                pushFrame(cb, "10002@vemora.test", i);
        },
        &recorder);
    QCOMPARE(recorder.records, QStringList());
    QCOMPARE(bridge->videoFramesCopied(), copied);

    {
        // Two windows draw the same source: one copy for both, and the source stays watched until
        // the last watch closes.
        ZeVideoFrameWatch first(QStringLiteral("10002@vemora.test"));
        ZeVideoFrameWatch second(QStringLiteral("10002@vemora.test"));
        _deliver([](IOrvaSDKCallbacks *cb) { pushFrame(cb, "10002@vemora.test", 7); }, &recorder);
        QCOMPARE(recorder.records, QStringList{QStringLiteral("10002@vemora.test 7")});
        QCOMPARE(bridge->videoFramesCopied(), copied + 1);
        first.close();
        _deliver([](IOrvaSDKCallbacks *cb) { pushFrame(cb, "10002@vemora.test", 8); }, &recorder);
        QCOMPARE(recorder.records.size(), 2);
        // Switched to another source, the watch leaves the first one.
        second.watch(QStringLiteral("10003@vemora.test"));
        _deliver(
            [](IOrvaSDKCallbacks *cb) {
                pushFrame(cb, "10002@vemora.test", 9);
                pushFrame(cb, "10003@vemora.test", 4);
            },
            &recorder);
        QCOMPARE(recorder.records.mid(2), QStringList{QStringLiteral("10003@vemora.test 4")});
    }
    recorder.records.clear();
    const quint64 afterWatches = bridge->videoFramesCopied();
    _deliver([](IOrvaSDKCallbacks *cb) { pushFrame(cb, "10003@vemora.test", 5); }, &recorder);
    QCOMPARE(recorder.records, QStringList());
    QCOMPARE(bridge->videoFramesCopied(), afterWatches);
}

// While the GUI thread is busy the engine goes on pushing: each source's waiting frame is replaced
// by the newer one, so the GUI thread then draws the newest frame of each source once.
void tst_OrvaSdkAdaptorCallbacks::busyGuiThreadGetsTheNewestFrameOfEachSource()
{
    const ZeVideoFrameWatch first(QStringLiteral("10002@vemora.test"));
    const ZeVideoFrameWatch second(QStringLiteral("LocalPreviewID"));
    Recorder recorder;
    recordFrames(recorder);
    _standin.inject([](IOrvaSDKCallbacks *cb) {
        for (uint8_t i = 1; i <= 5; ++i) {
            pushFrame(cb, "10002@vemora.test", i);
            if (i <= 3)
                pushFrame(cb, "LocalPreviewID", uint8_t(10 + i));
        }
    });
    // The GUI thread waits here, busy, until the engine's thread has delivered all of them.
    _standin.flush();
    QCOMPARE(recorder.records, QStringList());
    _deliver([](IOrvaSDKCallbacks *) {}, &recorder);
    QCOMPARE(recorder.records,
             (QStringList{QStringLiteral("10002@vemora.test 5"), QStringLiteral("LocalPreviewID 13")}));
}

// A roster lists every participant. Without a receiver it is not copied at all; with one, the
// receivers share one read-only copy, which the bridge holds until the next roster comes.
void tst_OrvaSdkAdaptorCallbacks::rosterIsSharedOnlyWithReceivers()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const auto roster = [](int people) {
        return [people](IOrvaSDKCallbacks *cb) {
            ZeRosterInfo info;
            info.list1.resize(people);
            for (int i = 0; i < people; ++i)
                info.list1[i].text2 = "Guest";
            info.totalNum = uint32_t(people);
            cb->onRosterChanged(info);
        };
    };
    Recorder recorder;
    _deliver(roster(3), &recorder);
    QCOMPARE(recorder.records, QStringList());

    QSharedPointer<const ZeRosterInfo> first;
    QSharedPointer<const ZeRosterInfo> second;
    const QMetaObject::Connection connection = connect(
        bridge, &OrvaSdkAdaptor::sigRosterChanged, &recorder,
        [&](const QSharedPointer<const ZeRosterInfo> &info) {
            recorder.add(QStringLiteral("roster %1 %2").arg(info->totalNum).arg(QString::fromUtf8(info->list1[0].text2.c_str())));
            (first ? second : first) = info;
        });
    // A second receiver is handed the very same copy.
    const ZeRosterInfo *seenByOther = nullptr;
    const QMetaObject::Connection other = connect(
        bridge, &OrvaSdkAdaptor::sigRosterChanged, &recorder,
        [&seenByOther](const QSharedPointer<const ZeRosterInfo> &info) { seenByOther = info.data(); });
    _deliver(roster(4), &recorder);
    QCOMPARE(recorder.records, QStringList{QStringLiteral("roster 4 Guest")});
    QVERIFY(first);
    QCOMPARE(seenByOther, first.data());
    disconnect(other);
    _deliver(roster(5), &recorder);
    QCOMPARE(recorder.records.last(), QStringLiteral("roster 5 Guest"));
    QCOMPARE(first->totalNum, 4u);
    QCOMPARE(second->list1.size(), 5);
    disconnect(connection);
}

void tst_OrvaSdkAdaptorCallbacks::groupNamesOutliveTheCallback()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    Recorder recorder;
    connect(bridge, &OrvaSdkAdaptor::sigConfMgmtChanged, &recorder, [&recorder](const ZeConfMgmtInfo &info) {
        QStringList names;
        for (const ZeGroupInfo &group : info.groups)
            names << QString::fromUtf8(group.name);
        recorder.add(names.join(QLatin1Char(',')));
    });
    _deliver(
        [](IOrvaSDKCallbacks *cb) {
            std::string first = "R3JvdXAgQQ==";
            std::string second = "R3JvdXAgQg==";
            ZeConfMgmtInfo info;
            info.groups.resize(2);
            info.groups[0].name = first.c_str();
            info.groups[1].name = second.c_str();
            cb->onConfMgmtChanged(info);
            // The engine's texts are gone once the callback has returned.
            std::fill(first.begin(), first.end(), 'X');
            std::fill(second.begin(), second.end(), 'X');
        },
        &recorder);
    QCOMPARE(recorder.records, QStringList{"R3JvdXAgQQ==,R3JvdXAgQg=="});
}

void tst_OrvaSdkAdaptorCallbacks::interpretationTextsOutliveTheCallback_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("present");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all present") << 3 << 3 << "1 中文/Chinese,2 英语/English,3 日语/Japanese";
    QTest::newRow("count says more than present") << 50 << 3 << "1 中文/Chinese,2 英语/English,3 日语/Japanese";
    QTest::newRow("none") << 0 << 0 << "";
}

void tst_OrvaSdkAdaptorCallbacks::interpretationTextsOutliveTheCallback()
{
    QFETCH(int, count);
    QFETCH(int, present);
    QFETCH(QString, expected);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    Recorder recorder;
    connect(bridge, &OrvaSdkAdaptor::sigTranslatioWSMessageRecieved, &recorder,
            [&recorder](const ZeTranlationSource &message) {
                QStringList names;
                for (const ZeTranslationLanguage &language : message.languages)
                    names << QStringLiteral("%1 %2/%3")
                                 .arg(language.languageId)
                                 .arg(QString::fromUtf8(language.chineseName), QString::fromUtf8(language.englishName));
                recorder.add(names.join(QLatin1Char(',')));
                recorder.add(QStringLiteral("%1 %2/%3 %4")
                                 .arg(message.listenerLanguageId)
                                 .arg(QString::fromUtf8(message.listenerChineseName),
                                      QString::fromUtf8(message.listenerEnglishName),
                                      QString::fromUtf8(message.interpreterUri.c_str())));
            });
    _deliver(
        [count, present](IOrvaSDKCallbacks *cb) {
            std::vector<std::string> texts = {"中文", "Chinese", "英语", "English", "日语", "Japanese"};
            std::string listenerChinese = "英语";
            std::string listenerEnglish = "English";
            ZeTranlationSource message;
            message.type = 2;
            message.interpreterUri = "10002@vemora.test";
            message.languages.resize(count);
            for (int i = 0; i < count; ++i) {
                message.languages[i].languageId = i + 1;
                message.languages[i].chineseName = i < present ? texts[size_t(2 * i)].c_str() : nullptr;
                message.languages[i].englishName = i < present ? texts[size_t(2 * i + 1)].c_str() : nullptr;
            }
            message.listenerLanguageId = 2;
            message.listenerChineseName = listenerChinese.c_str();
            message.listenerEnglishName = listenerEnglish.c_str();
            cb->onTranslatioWSMessageRecieved(message);
            // The engine's texts are gone once the callback has returned.
            for (std::string &text : texts)
                std::fill(text.begin(), text.end(), 'X');
            std::fill(listenerChinese.begin(), listenerChinese.end(), 'X');
            std::fill(listenerEnglish.begin(), listenerEnglish.end(), 'X');
        },
        &recorder);
    QCOMPARE(recorder.records, (QStringList{expected, "2 英语/English 10002@vemora.test"}));
}

void tst_OrvaSdkAdaptorCallbacks::interpretationAnswersAndCaptionFlag()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    Recorder recorder;
    connect(bridge, &OrvaSdkAdaptor::sigTranslationLanguageConfigResult, &recorder,
            [&recorder](int code, const QString &text) { recorder.add(QStringLiteral("%1 %2").arg(code).arg(text)); });
    _deliver(
        [](IOrvaSDKCallbacks *cb) {
            ZeTranslationLanguageConfigResult result;
            result.code = 0;
            result.text = R"({"code":0,"data":{"languageId":3}})";
            cb->onTranslationLanguageConfigResult(result);
            result.code = 7;
            result.text = "";
            cb->onTranslationLanguageConfigResult(result);
        },
        &recorder);
    QCOMPARE(recorder.records, (QStringList{R"(0 {"code":0,"data":{"languageId":3}})", "7 "}));

    // Every client configuration says again whether English captions are allowed.
    for (bool forbidden : {true, false}) {
        Recorder config;
        _deliver(
            [forbidden](IOrvaSDKCallbacks *cb) {
                ZeClientConfigResult result;
                result.flag18 = forbidden;
                cb->onClientConfigResult(result);
            },
            &config);
        QCOMPARE(bridge->forbidEnglishCaptions.load(), forbidden);
    }
}

void tst_OrvaSdkAdaptorCallbacks::namedEventsFollowTheSignalInOrder()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    Recorder recorder;
    connect(bridge, &OrvaSdkAdaptor::sigConfStateChanged, &recorder, [&recorder](const ZeCallStateInfo &info) {
        recorder.add(QStringLiteral("signal %1").arg(info.callState));
    });
    _deliver(
        [](IOrvaSDKCallbacks *cb) {
            for (int state : {2, 0, 1}) {
                ZeCallStateInfo info;
                info.callState = state;
                info.number = "8000002";
                cb->onCallStateChanged(info);
            }
        },
        &recorder);
    QCOMPARE(recorder.records,
             (QStringList{"signal 2", "event sigConfStateChanged 2 8000002", "signal 0",
                          "event sigConfStateChanged 0 8000002", "signal 1", "event sigConfStateChanged 1 8000002"}));
}

ZE_TEST_MAIN(tst_OrvaSdkAdaptorCallbacks)
#include "tst_OrvaSdkAdaptorCallbacks.moc"
