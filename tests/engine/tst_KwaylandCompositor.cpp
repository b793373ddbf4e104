#include "Kwayland.h"
#include "OrvaSdkAdaptor.h"
#include "RecordingVideoSink.h"
#include "StandinTestClient.h"
#include "WaylandFrameFiles.h"
#include "WaylandTestCompositor.h"
#include "ZeSystemInfo.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <KWayland/Server/display.h>
#include <KWayland/Server/output_interface.h>
#include <KWayland/Server/remote_access_interface.h>
#include <wayland-server-core.h>

#include <memory>
#include <vector>

using namespace KWayland::Server;

namespace {

constexpr char kSocket[] = "ze-test-compositor";

} // namespace

// The capturer against a real compositor connection: the output it binds, the frames it receives
// and releases, the teardown after every share and after the compositor's end, and the bridge
// driving it all through its content-capture requests.
class tst_KwaylandCompositor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void bindsTheChosenOutputOnce_data();
    void bindsTheChosenOutputOnce();
    void everyShareBuildsAndTearsDownItsConnection();
    void replacedBufferGoesBackToTheCompositor();
    void compositorEndTearsDownTheConnection();
    void theLoopsEndEndsTheShare();
    void bridgeDrivesTheCapturer();

private:
    // Starts capture and waits until the compositor's frames can reach it.
    bool _startAndWaitForManager();

    std::unique_ptr<WaylandTestCompositor> _compositor;
    std::unique_ptr<RecordingVideoSink> _sink;
    std::unique_ptr<Kwayland> _capturer;
};

void tst_KwaylandCompositor::initTestCase()
{
    qputenv("WAYLAND_DISPLAY", kSocket);
}

void tst_KwaylandCompositor::init()
{
    _compositor = std::make_unique<WaylandTestCompositor>(3, kSocket);
    QVERIFY(_compositor->display.isRunning());
    _sink = std::make_unique<RecordingVideoSink>();
    _capturer = std::make_unique<Kwayland>(nullptr, _sink.get());
}

void tst_KwaylandCompositor::cleanup()
{
    _capturer.reset();
    QThreadPool::globalInstance()->waitForDone();
    _sink.reset();
    _compositor.reset();
}

bool tst_KwaylandCompositor::_startAndWaitForManager()
{
    _capturer->startContentCapture();
    // The output is bound a second after the announcements, the manager once the output is known.
    return QTest::qWaitFor([this] { return _compositor->manager->isBound(); }, 10000);
}

void tst_KwaylandCompositor::bindsTheChosenOutputOnce_data()
{
    QTest::addColumn<bool>("primaryScreen");
    QTest::addColumn<int>("expected");
    QTest::newRow("primary screen: first announced") << true << 0;
    QTest::newRow("otherwise the last announced") << false << 2;
}

void tst_KwaylandCompositor::bindsTheChosenOutputOnce()
{
    QFETCH(bool, primaryScreen);
    QFETCH(int, expected);
    _sink->primaryScreen = primaryScreen;
    QVERIFY(_startAndWaitForManager());
    QCOMPARE(_compositor->boundOutput(), expected);

    // A frame on every output: only the bound one reaches the capturer.
    for (int i = 0; i < 3; ++i)
        _compositor->sendFrame(i, 4, 2, 16, i);
    QTRY_COMPARE(_sink->frameCount(), 1);
    _compositor->sendFrame(expected, 4, 2, 16, expected);
    QTRY_COMPARE(_sink->frameCount(), 2);
    for (const RecordingVideoSink::Frame &frame : _sink->frames())
        QCOMPARE(frame.bytes, frameBytes(32, expected));
    QCOMPARE(_sink->frames().first().record.width, 4);
    QCOMPARE(_sink->frames().first().record.stride, 16);

    // Each announcement armed the bind; still one binding in all.
    int bindings = 0;
    for (int i = 0; i < 3; ++i)
        bindings += _compositor->bindings(i);
    QCOMPARE(bindings, 1);
}

// A share's threads and descriptors must all be gone afterwards; the count may also fall below the
// first figure, when a thread of the toolkit that was running then has ended meanwhile.
void tst_KwaylandCompositor::everyShareBuildsAndTearsDownItsConnection()
{
    const int threads = threadCount();
    const int files = fileDescriptorCount();
    for (int share = 1; share <= 2; ++share) {
        QVERIFY2(_startAndWaitForManager(), qPrintable(QStringLiteral("share %1").arg(share)));
        QCOMPARE(_compositor->display.connections().size(), 1);
        _compositor->sendFrame(_compositor->boundOutput(), 8, 8, 32, share);
        QTRY_COMPARE(_sink->frameCount(), share);
        QCOMPARE(_sink->frames().last().bytes, frameBytes(8 * 32, share));

        _capturer->stopContentCapture();
        QTRY_VERIFY(_compositor->display.connections().isEmpty());
        QTRY_COMPARE(_compositor->openBuffers(), 0);
        QTRY_VERIFY(threadCount() <= threads);
        QTRY_VERIFY(fileDescriptorCount() <= files);
    }
}

void tst_KwaylandCompositor::replacedBufferGoesBackToTheCompositor()
{
    QVERIFY(_startAndWaitForManager());
    const int output = _compositor->boundOutput();
    const BufferHandle *first = _compositor->sendFrame(output, 4, 4, 16, 1);
    QTRY_COMPARE(_sink->frameCount(), 1);
    // The current frame is held until the next one replaces it.
    QVERIFY(_compositor->released.isEmpty());

    const BufferHandle *second = _compositor->sendFrame(output, 4, 4, 16, 2);
    QTRY_COMPARE(_sink->frameCount(), 2);
    QTRY_COMPARE(_compositor->released, QVector<const BufferHandle *>{first});
    _capturer->stopContentCapture();
    QTRY_COMPARE(_compositor->released, (QVector<const BufferHandle *>{first, second}));
}

void tst_KwaylandCompositor::compositorEndTearsDownTheConnection()
{
    const int threads = threadCount();
    QVERIFY(_startAndWaitForManager());
    _compositor.reset();
    QTRY_VERIFY(_sink->lines.contains(QStringLiteral("wayland connection died")));
    QTRY_VERIFY(threadCount() <= threads);

    // A compositor that comes back serves the next share.
    _capturer->stopContentCapture();
    _compositor = std::make_unique<WaylandTestCompositor>(1, kSocket);
    QVERIFY(_startAndWaitForManager());
    _compositor->sendFrame(0, 4, 4, 16, 7);
    QTRY_COMPARE(_sink->frameCount(), 1);
}

// The capturer lives with the bridge until the process's static objects go: the share's thread
// must end with the program's loop, not with them.
void tst_KwaylandCompositor::theLoopsEndEndsTheShare()
{
    const int threads = threadCount();
    QVERIFY(_startAndWaitForManager());
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QTRY_VERIFY(_compositor->display.connections().isEmpty());
    QTRY_VERIFY(threadCount() <= threads);
}

void tst_KwaylandCompositor::bridgeDrivesTheCapturer()
{
    StandinTestClient standin;
    QString error;
    QVERIFY2(standin.load(&error), qPrintable(error));

    // A Wayland-only UOS desktop: its issue text names UOS and no Xwayland package is installed.
    qputenv("XDG_SESSION_TYPE", "wayland");
    ZeSystemInfo::setProbeSource([](const QString &command) {
        return command.contains(QLatin1String("/etc/issue")) ? QByteArray("UnionTech OS Desktop 20\n") : QByteArray();
    });
    OrvaSdkAdaptor &bridge = *OrvaSdkAdaptor::getInstance();
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(bridge.init(configs), 0);
    QVERIFY(bridge.isWayland());

    Kwayland::attachTo(bridge);
    Kwayland::attachTo(bridge); // a second init replaces the capturer
    QCOMPARE(bridge.findChildren<Kwayland *>().size(), 1);

    // The share picker's choice of the primary screen reaches the capturer through the bridge.
    bridge.setWaylandSharePrimaryScreen(true);
    OrvaSDK::ZeContentInfo content;
    bridge.startContentCapture(OrvaSDK::ZeContentCaptureType_Screen, content, false);
    QVERIFY(QTest::qWaitFor([this] { return _compositor->manager->isBound(); }, 10000));
    QCOMPARE(_compositor->boundOutput(), 0);
    // The caller passes the edges top, bottom, left, right; the engine gets them so, and the
    // capturer's frames carry the region as x, y, width, height.
    bridge.updateContentCaptureRegion("screen", 20, 220, 10, 110);
    const QJsonObject region = QJsonDocument::fromJson(standin.lastArguments(104)).object();
    QCOMPARE(region.value(QStringLiteral("top")).toInt(), 20);
    QCOMPARE(region.value(QStringLiteral("bottom")).toInt(), 220);
    QCOMPARE(region.value(QStringLiteral("left")).toInt(), 10);
    QCOMPARE(region.value(QStringLiteral("right")).toInt(), 110);

    _compositor->sendFrame(_compositor->boundOutput(), 8, 4, 32, 3);
    // Frames are copied on this thread, so the wait must keep its event loop running.
    QTRY_VERIFY(standin.requestCount(205) >= 1);
    QCOMPARE(QJsonDocument::fromJson(standin.lastArguments(140)).object().value(QStringLiteral("line")).toString(),
             QStringLiteral("wayland processBuffer first frame to 10 _width = 8 _height = 4 bufLen = 32"));
    const QJsonObject frame =
        QJsonDocument::fromJson(standin.lastArguments(205)).object().value(QStringLiteral("frame")).toObject();
    QCOMPARE(frame.value(QStringLiteral("width")).toInt(), 8);
    QCOMPARE(frame.value(QStringLiteral("height")).toInt(), 4);
    QCOMPARE(frame.value(QStringLiteral("stride")).toInt(), 32);
    QCOMPARE(frame.value(QStringLiteral("format")).toInt(), 2);
    QCOMPARE(frame.value(QStringLiteral("x")).toInt(), 10);
    QCOMPARE(frame.value(QStringLiteral("y")).toInt(), 20);
    QCOMPARE(frame.value(QStringLiteral("regionWidth")).toInt(), 100);
    QCOMPARE(frame.value(QStringLiteral("regionHeight")).toInt(), 200);

    bridge.stopContentCapture();
    QTRY_VERIFY(_compositor->display.connections().isEmpty());
    // A share still running when the engine shuts down ends before it.
    bridge.startContentCapture(OrvaSDK::ZeContentCaptureType_Screen, content, false);
    QVERIFY(QTest::qWaitFor([this] { return _compositor->display.connections().size() == 1; }, 10000));
    bridge.shutdown();
    QTRY_VERIFY(_compositor->display.connections().isEmpty());
    bridge.setWaylandSharePrimaryScreen(false);
    ZeSystemInfo::setProbeSource(nullptr);
    qunsetenv("XDG_SESSION_TYPE");
}

ZE_TEST_MAIN(tst_KwaylandCompositor)
#include "tst_KwaylandCompositor.moc"
