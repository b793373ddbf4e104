#include "MeetingShareFixture.h"
#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "ShareItemFocusWidget.h"
#include "WaylandTestCompositor.h"
#include "ZeSystemInfo.h"

#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using namespace MeetingShareSlots;

constexpr char kSocket[] = "ze-test-compositor-share";
// The engine's request that takes an external video frame (the capturer's frames).
constexpr int kExternalFrame = 205;

QJsonObject lastFrame(const MeetingShareFixture &fixture)
{
    return fixture.lastRequest(kExternalFrame).value(QStringLiteral("frame")).toObject();
}

} // namespace

// Sharing on a Wayland-only desktop: the engine captures nothing itself there, the bridge's
// capturer takes the frames from the compositor (the test's own, on a private socket). The share
// road starts the capturer on the primary output for the primary screen, leaves the screen
// unframed (the compositor marks it), hands the region frame's reports to the capturer, pauses it
// while the frame moves and stops it with the share.
class tst_MeetingWindowShareWayland : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void screenShareRunsTheCapturer();
    void regionShareUpdatesAndPausesTheCapturer();

private:
    MeetingShareFixture _fixture;
    std::unique_ptr<WaylandTestCompositor> _compositor;
};

void tst_MeetingWindowShareWayland::initTestCase()
{
    QVERIFY(OrvaSdkAdaptor::getInstance()->isWayland());
    _compositor = std::make_unique<WaylandTestCompositor>(2, kSocket);
    QVERIFY(_compositor->display.isRunning());
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
}

void tst_MeetingWindowShareWayland::cleanupTestCase()
{
    _fixture.stop();
    _compositor.reset();
}

void tst_MeetingWindowShareWayland::cleanup()
{
    _fixture.close();
    QTRY_VERIFY(_compositor->display.connections().isEmpty());
}

void tst_MeetingWindowShareWayland::screenShareRunsTheCapturer()
{
    QVERIFY(_fixture.join());
    QVERIFY(_fixture.share(ShareSourceType_Screen));
    // The primary screen's tile binds the first output the compositor announces.
    QTRY_VERIFY(_compositor->manager->isBound());
    QCOMPARE(_compositor->boundOutput(), 0);
    ShareItemFocusWidget *frame = _fixture.window()->shareFocusWidget();
    QVERIFY(frame);
    QVERIFY(!frame->isVisible());

    const int frames = _fixture.session.requests(kExternalFrame);
    _compositor->sendFrame(0, 8, 4, 32, 1);
    QTRY_COMPARE(_fixture.session.requests(kExternalFrame), frames + 1);
    QCOMPARE(lastFrame(_fixture).value(QStringLiteral("width")).toInt(), 8);

    // The engine's stop report ends the share and the capturer's connection.
    _fixture.reportContentState(0);
    QTRY_COMPARE(_fixture.kind(), 0);
    QTRY_VERIFY(_compositor->display.connections().isEmpty());
}

void tst_MeetingWindowShareWayland::regionShareUpdatesAndPausesTheCapturer()
{
    QVERIFY(_fixture.join());
    QVERIFY(_fixture.share(ShareSourceType_Region));
    QTRY_VERIFY(_compositor->manager->isBound());
    const int output = _compositor->boundOutput();
    ShareItemFocusWidget *frame = _fixture.window()->shareFocusWidget();
    QVERIFY(frame);
    QVERIFY(QTest::qWaitForWindowExposed(frame));

    // The frame's first report reaches the capturer, whose frames then carry the region.
    QMetaObject::invokeMethod(frame->firstReportTimer(), "timeout", Qt::DirectConnection);
    _fixture.session.settle();
    const QJsonObject report = _fixture.lastRequest(updateContentCaptureRegion);
    const int top = report.value(QStringLiteral("top")).toInt();
    const int left = report.value(QStringLiteral("left")).toInt();
    const int frames = _fixture.session.requests(kExternalFrame);
    const KWayland::Server::BufferHandle *first = _compositor->sendFrame(output, 8, 4, 32, 1);
    QTRY_COMPARE(_fixture.session.requests(kExternalFrame), frames + 1);
    QJsonObject sent = lastFrame(_fixture);
    QCOMPARE(sent.value(QStringLiteral("x")).toInt(), left);
    QCOMPARE(sent.value(QStringLiteral("y")).toInt(), top);
    QCOMPARE(sent.value(QStringLiteral("regionWidth")).toInt(), report.value(QStringLiteral("right")).toInt() - left);
    QCOMPARE(sent.value(QStringLiteral("regionHeight")).toInt(),
             report.value(QStringLiteral("bottom")).toInt() - top);

    // While the frame moves the capturer passes frames by; the next report resumes it.
    QVERIFY(QMetaObject::invokeMethod(frame, "focusWidgetWillMove", Qt::DirectConnection));
    _compositor->sendFrame(output, 12, 4, 48, 2);
    // The capturer has the paused frame once it gives the one before back.
    QTRY_VERIFY(_compositor->released.contains(first));
    QMetaObject::invokeMethod(frame->firstReportTimer(), "timeout", Qt::DirectConnection);
    _fixture.session.settle();
    _compositor->sendFrame(output, 16, 4, 64, 3);
    QTRY_COMPARE(lastFrame(_fixture).value(QStringLiteral("width")).toInt(), 16);
    QCOMPARE(_fixture.session.requests(kExternalFrame), frames + 2);
}

// The program's main with the desktop set first: the application object starts the engine, which
// decides then whether it runs on Wayland only (a UOS desktop without X).
int main(int argc, char *argv[])
{
    ZeTestEnv::setUp();
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("WAYLAND_DISPLAY", kSocket);
    ZeSystemInfo::setProbeSource([](const QString &command) {
        return command.contains(QLatin1String("/etc/issue")) ? QByteArray("UnionTech OS Desktop 20\n") : QByteArray();
    });
    int appArgc = 1;
    ZeApplication app(QStringLiteral("tst_MeetingWindowShareWayland"), appArgc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    int result = 0;
    {
        tst_MeetingWindowShareWayland tc;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&tc, argc, argv);
    }
    OrvaSdkAdaptor::getInstance()->shutdown();
    ZeSystemInfo::setProbeSource(nullptr);
    return result;
}

#include "tst_MeetingWindowShareWayland.moc"
