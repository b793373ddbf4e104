#include "DeviceTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "VideoCaptureManager.h"
#include "VideoTestSupport.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeTestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QStringList kCameraRequests{QStringLiteral("stopCamera"), QStringLiteral("setVideoMute"),
                                  QStringLiteral("chooseDev"), QStringLiteral("startCamera")};
const QString kA = QStringLiteral("cam-a=Camera A");
const QString kB = QStringLiteral("cam-b=Camera B");
const QString kE = QStringLiteral("cam-e=Camera E");
const QString kF = QStringLiteral("cam-f=Camera F");

// "id" for a record, "+id" for the selected one.
QStringList records()
{
    QStringList list;
    for (const ZeVideoCapture &c : VideoCaptureManager::instance()->devices())
        list << (c.isSelected ? QStringLiteral("+") : QString()) + c.devId;
    return list;
}

} // namespace

// The cameras: the first camera at start, hot-plugging through the stand-in's lists, the user's
// choice, and the engine requests each makes, in order.
class tst_VideoCaptureManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startTakesTheFirstCameraWhateverWasStored();
    void unpluggingAnotherCameraTellsTheEngineAgain();
    void unpluggingTheCurrentCameraSwitchesToTheFirst();
    void aPluggedCameraBecomesCurrent_data();
    void aPluggedCameraBecomesCurrent();
    void twoCamerasAtOnceSwitchNothing();
    void theOnlyCameraGoesAndComesBack();
    void sameCountSwitchesNothing();
    void userChoice();
    void userChoiceWhileTheCameraIsClosed();

private:
    /// Replaces the camera list in the stand-in and waits for the records to be rebuilt.
    bool _plug(const QStringList &entries);
    /// A known start: no camera, then `entries`, whose first camera becomes current.
    bool _start(const QStringList &entries);
    void _openCamera(bool open);

    StandinTestClient _standin;
    JournalReader _journal;
};

void tst_VideoCaptureManager::initTestCase()
{
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
}

bool tst_VideoCaptureManager::_plug(const QStringList &entries)
{
    QSignalSpy updated(VideoCaptureManager::instance(), &VideoCaptureManager::devicesListUpdated);
    if (!_standin.setDevices(0, devicesJson(entries).constData()))
        return false;
    return QTest::qWaitFor([&] { return !updated.isEmpty(); }, 5000);
}

bool tst_VideoCaptureManager::_start(const QStringList &entries)
{
    return _plug({}) && _plug(entries);
}

void tst_VideoCaptureManager::_openCamera(bool open)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (open)
        bridge->startCamera(false, 1);
    else
        bridge->stopCamera(1);
    QCOMPARE(bridge->isCameraClosed(), !open);
}

void tst_VideoCaptureManager::startTakesTheFirstCameraWhateverWasStored()
{
    // The scenario has two cameras; the store names the second.
    ZeCache::instance()->set(QStringLiteral("USB Camera"), ZeCacheKey::videoDeviceName());
    ZeCache::instance()->set(QStringLiteral("cam-usb"), ZeCacheKey::captureVideo());
    _journal.mark();
    VideoCaptureManager *cameras = VideoCaptureManager::instance();
    QCOMPARE(records(), QStringList({QStringLiteral("+cam-front"), QStringLiteral("cam-usb")}));
    QCOMPARE(cameras->currentDeviceName(), QStringLiteral("Front Camera"));
    QCOMPARE(cameras->currentDevice().devName, QStringLiteral("Front Camera"));
    // The camera is closed: only the engine's choice changes.
    QCOMPARE(_journal.since(kCameraRequests), QStringList({QStringLiteral("chooseDev:0:cam-front:0")}));
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::videoDeviceName()), QStringLiteral("Front Camera"));
}

void tst_VideoCaptureManager::unpluggingAnotherCameraTellsTheEngineAgain()
{
    QVERIFY(_start({kA, kB}));
    _openCamera(true);
    _journal.mark();
    QVERIFY(_plug({kA}));
    QCOMPARE(records(), QStringList({QStringLiteral("+cam-a")}));
    QCOMPARE(_journal.since(kCameraRequests), QStringList({QStringLiteral("chooseDev:0:cam-a:0")}));
    _openCamera(false);
}

void tst_VideoCaptureManager::unpluggingTheCurrentCameraSwitchesToTheFirst()
{
    QVERIFY(_start({kA, kB}));
    QVERIFY(_plug({kA, kB, kE}));
    QCOMPARE(VideoCaptureManager::instance()->currentDeviceId(), QStringLiteral("cam-e"));
    _openCamera(true);
    _journal.mark();
    QVERIFY(_plug({kB, kE}));
    QCOMPARE(records(), QStringList({QStringLiteral("+cam-b"), QStringLiteral("cam-e")}));
    QCOMPARE(_journal.since(kCameraRequests),
             QStringList(
                 {QStringLiteral("stopCamera"), QStringLiteral("chooseDev:0:cam-b:0"), QStringLiteral("startCamera")}));
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::videoDeviceName()), QStringLiteral("Camera B"));
    _openCamera(false);
}

void tst_VideoCaptureManager::aPluggedCameraBecomesCurrent_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("muteWhileSwitching");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("open camera") << true << false
                                 << QStringList({QStringLiteral("stopCamera"), QStringLiteral("chooseDev:0:cam-f:0"),
                                                 QStringLiteral("startCamera")});
    QTest::newRow("open camera, muted while switching")
        << true << true
        << QStringList({QStringLiteral("stopCamera"), QStringLiteral("setVideoMute:1"),
                        QStringLiteral("chooseDev:0:cam-f:0"), QStringLiteral("startCamera"),
                        QStringLiteral("setVideoMute:0")});
    QTest::newRow("closed camera stays closed")
        << false << true << QStringList({QStringLiteral("chooseDev:0:cam-f:0")});
}

void tst_VideoCaptureManager::aPluggedCameraBecomesCurrent()
{
    QFETCH(bool, open);
    QFETCH(bool, muteWhileSwitching);
    QFETCH(QStringList, requests);
    QVERIFY(_start({kA}));
    // The last pick of a page decides whether video is muted around a switch.
    VideoCaptureManager::instance()->choseDevice(QString(), muteWhileSwitching);
    _openCamera(open);
    _journal.mark();
    QVERIFY(_plug({kA, kF}));
    QCOMPARE(records(), QStringList({QStringLiteral("cam-a"), QStringLiteral("+cam-f")}));
    QCOMPARE(_journal.since(kCameraRequests), requests);
    _openCamera(false);
    VideoCaptureManager::instance()->choseDevice(QString(), false);
}

void tst_VideoCaptureManager::twoCamerasAtOnceSwitchNothing()
{
    QVERIFY(_start({kA}));
    _journal.mark();
    QVERIFY(_plug({kA, kB, kE}));
    QCOMPARE(records(), QStringList({QStringLiteral("+cam-a"), QStringLiteral("cam-b"), QStringLiteral("cam-e")}));
    QCOMPARE(_journal.since(kCameraRequests), QStringList());
    // The list was taken over: one more camera is an addition of one.
    QVERIFY(_plug({kA, kB, kE, kF}));
    QCOMPARE(VideoCaptureManager::instance()->currentDeviceId(), QStringLiteral("cam-f"));
}

void tst_VideoCaptureManager::theOnlyCameraGoesAndComesBack()
{
    QVERIFY(_start({kA}));
    _journal.mark();
    QVERIFY(_plug({}));
    QVERIFY(records().isEmpty());
    QCOMPARE(VideoCaptureManager::instance()->currentDeviceId(), QStringLiteral("cam-a"));
    QCOMPARE(_journal.since(kCameraRequests), QStringList());
    QVERIFY(_plug({kA}));
    QCOMPARE(records(), QStringList({QStringLiteral("+cam-a")}));
    QCOMPARE(_journal.since(kCameraRequests), QStringList({QStringLiteral("chooseDev:0:cam-a:0")}));
}

void tst_VideoCaptureManager::sameCountSwitchesNothing()
{
    QVERIFY(_start({kA, kB}));
    _journal.mark();
    // B was swapped for E between two notifications: a list of the same length switches nothing.
    QVERIFY(_plug({kA, kE}));
    QCOMPARE(_journal.since(kCameraRequests), QStringList());
    QCOMPARE(records(), QStringList({QStringLiteral("+cam-a"), QStringLiteral("cam-e")}));
}

void tst_VideoCaptureManager::userChoice()
{
    QVERIFY(_start({kA, kB}));
    VideoCaptureManager *cameras = VideoCaptureManager::instance();
    _openCamera(true);
    _journal.mark();
    cameras->choseDevice(QStringLiteral("cam-b"), true);
    QCOMPARE(records(), QStringList({QStringLiteral("cam-a"), QStringLiteral("+cam-b")}));
    QCOMPARE(cameras->currentDeviceId(), QStringLiteral("cam-b"));
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::captureVideo()), QStringLiteral("cam-b"));
    QCOMPARE(_journal.since(kCameraRequests),
             QStringList({QStringLiteral("stopCamera"), QStringLiteral("setVideoMute:1"),
                          QStringLiteral("chooseDev:0:cam-b:0"), QStringLiteral("startCamera"),
                          QStringLiteral("setVideoMute:0")}));

    // The selected camera again: nothing.
    ZeCache::instance()->set(QStringLiteral("untouched"), ZeCacheKey::captureVideo());
    _journal.mark();
    cameras->choseDevice(QStringLiteral("cam-b"), false);
    QCOMPARE(_journal.since(kCameraRequests), QStringList());
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::captureVideo()), QStringLiteral("untouched"));

    // An unknown camera unselects every record and keeps the current one.
    cameras->choseDevice(QStringLiteral("cam-x"), false);
    QCOMPARE(records(), QStringList({QStringLiteral("cam-a"), QStringLiteral("cam-b")}));
    QCOMPARE(cameras->currentDeviceId(), QStringLiteral("cam-b"));
    QCOMPARE(cameras->currentDevice().devId, QStringLiteral("cam-a"));
    QCOMPARE(_journal.since(kCameraRequests), QStringList());
    _openCamera(false);
}

void tst_VideoCaptureManager::userChoiceWhileTheCameraIsClosed()
{
    QVERIFY(_start({kA, kB}));
    QVERIFY(OrvaSdkAdaptor::getInstance()->isCameraClosed());
    _journal.mark();
    VideoCaptureManager::instance()->choseDevice(QStringLiteral("cam-b"), true);
    QCOMPARE(_journal.since(kCameraRequests), QStringList({QStringLiteral("chooseDev:0:cam-b:0")}));
}

ZE_TEST_MAIN(tst_VideoCaptureManager)
#include "tst_VideoCaptureManager.moc"
