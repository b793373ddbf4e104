#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeEngineNetworkSource.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeNetworkDetector.h"
#include "ZeTestMain.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace OrvaSDK;

// The network detector fed by the real bridge: reports raised on the engine's worker thread reach
// the detector on the GUI thread and are published once they have held.
class tst_ZeEngineNetworkSource : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void reportsReachTheDetectorOnTheGuiThread();

private:
    StandinTestClient _standin;
    ZeEngineNetworkSource _source;
};

void tst_ZeEngineNetworkSource::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
    _standin.flush();
    // The stand-in reports "connected" right after init.
    QTRY_VERIFY(OrvaSdkAdaptor::getInstance()->isConnected());
    QVERIFY(_source.isConnected());
    ZeNetworkDetector::setSource(&_source);
}

void tst_ZeEngineNetworkSource::cleanupTestCase()
{
    ZeNetworkDetector::setSource(nullptr);
    OrvaSdkAdaptor::getInstance()->shutdown();
}

void tst_ZeEngineNetworkSource::reportsReachTheDetectorOnTheGuiThread()
{
    ZeNetworkDetector *detector = ZeNetworkDetector::instance();
    QVERIFY(detector->isOnline());

    QThread *reportThread = nullptr;
    const QMetaObject::Connection raw = _source.connectReports(this, [&reportThread](bool) {
        reportThread = QThread::currentThread();
    });
    QSignalSpy published(detector, &ZeNetworkDetector::sigNetworkStateChanged);
    _standin.inject([](IOrvaSDKCallbacks *cb) { cb->onNetworkStateChanged(false, "10.1.2.3"); });
    QVERIFY(published.wait(20000));
    QCOMPARE(published.takeFirst().at(0).toBool(), false);
    QCOMPARE(reportThread, QThread::currentThread());
    QVERIFY(!_source.isConnected());
    QObject::disconnect(raw);

    _standin.inject([](IOrvaSDKCallbacks *cb) { cb->onNetworkStateChanged(true, "10.1.2.3"); });
    QVERIFY(published.wait(20000));
    QCOMPARE(published.takeFirst().at(0).toBool(), true);
    QVERIFY(detector->isOnline());
}

ZE_TEST_MAIN(tst_ZeEngineNetworkSource)
#include "tst_ZeEngineNetworkSource.moc"
