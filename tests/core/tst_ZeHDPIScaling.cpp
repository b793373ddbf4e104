#include "ZeHDPIScaling.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QX11Info>

#include <cstdio>
#include <cstdlib>

#include <xcb/xcb.h>

namespace {

const char kUnset[] = "<unset>";

QByteArray variable(const char *name)
{
    return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray(kUnset);
}

void setVariable(const char *name, const QByteArray &value)
{
    if (value == kUnset)
        qunsetenv(name);
    else
        qputenv(name, value);
}

// Takes or gives up the compositing-manager selection of the application's screen, as a
// compositing window manager does when it starts or ends.
class CompositorSelection
{
public:
    CompositorSelection()
    {
        xcb_connection_t *connection = QX11Info::connection();
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(QX11Info::appScreen());
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
        if (reply) {
            _atom = reply->atom;
            free(reply);
        }
        _owner.winId();
    }
    ~CompositorSelection() { release(); }

    void take() { setOwner(static_cast<xcb_window_t>(_owner.winId())); }
    void release() { setOwner(XCB_NONE); }

private:
    void setOwner(xcb_window_t window)
    {
        xcb_set_selection_owner(QX11Info::connection(), window, _atom, XCB_CURRENT_TIME);
        xcb_flush(QX11Info::connection());
    }
    xcb_atom_t _atom = XCB_NONE;
    QWidget _owner;
};

const QString kChildOptionZeHDPIScaling = QStringLiteral("--ze-composition-child=");

// Runs in a child on a private X server, so that taking the compositing selection cannot disturb
// other tests sharing the test display. "plain": every screen at ratio 1; "scaled": the screen is
// scaled by 2. Exits 0 when every check held.
[[noreturn]] void compositionChild(const QString &mode)
{
    int failures = 0;
    auto check = [&failures](bool ok, const char *what) {
        if (!ok) {
            std::fprintf(stderr, "composition child: %s\n", what);
            ++failures;
        }
    };
    auto eventually = [](bool expected) {
        return QTest::qWaitFor([expected] { return ZeHDPIScaling::isWMCompositionEnable() == expected; }, 5000);
    };
    const bool scaled = mode == QLatin1String("scaled");
    check(QX11Info::isPlatformX11(), "not on X11");
    check(qGuiApp->devicePixelRatio() == (scaled ? 2.0 : 1.0), "unexpected device pixel ratio");
    {
        CompositorSelection compositor;
        check(eventually(false), "a compositing manager without one");
        check(!ZeHDPIScaling::isWidgetCompositionEnabled(), "widget composition without a compositing manager");
        check(!ZeHDPIScaling::isCompositionEnabled(), "composition without a compositing manager");

        compositor.take();
        check(eventually(true), "the compositing manager was not seen");
        check(ZeHDPIScaling::isWidgetCompositionEnabled() == !scaled, "widget composition");
        check(ZeHDPIScaling::isCompositionEnabled() == !scaled, "composition");

        compositor.release();
        check(eventually(false), "the compositing manager did not go");
        check(!ZeHDPIScaling::isCompositionEnabled(), "composition after the compositing manager went");
    }
    std::_Exit(failures == 0 ? 0 : 1);
}

} // namespace

class tst_ZeHDPIScaling : public QObject
{
    Q_OBJECT

public:
    tst_ZeHDPIScaling()
    {
        for (const QString &arg : QCoreApplication::arguments()) {
            if (arg.startsWith(kChildOptionZeHDPIScaling))
                compositionChild(arg.mid(kChildOptionZeHDPIScaling.size()));
        }
    }

private Q_SLOTS:
    void cleanup();
    void scaleVariables_data();
    void scaleVariables();
    void compositionFollowsTheCompositingManager_data();
    void compositionFollowsTheCompositingManager();
};

void tst_ZeHDPIScaling::cleanup()
{
    ZeSystemInfo::setProbeSource({});
}

void tst_ZeHDPIScaling::scaleVariables_data()
{
    QTest::addColumn<QByteArray>("session");  // XDG_SESSION_TYPE
    QTest::addColumn<QByteArray>("issue");    // /etc/issue
    QTest::addColumn<QByteArray>("minor");    // UOS MinorVersion
    QTest::addColumn<bool>("ft");             // FT processor
    QTest::addColumn<QByteArray>("dpi");      // X resource DPI, empty when none
    QTest::addColumn<QByteArray>("userScale"); // QT_SCALE_FACTOR before
    QTest::addColumn<QByteArray>("scale");     // QT_SCALE_FACTOR after
    QTest::addColumn<QByteArray>("autoScale"); // QT_AUTO_SCREEN_SCALE_FACTOR after

    const QByteArray debian = "Debian GNU/Linux 12\n";
    const QByteArray kylinSp1 = "Kylin V10 SP1\n";
    const QByteArray uos = "UnionTech OS Desktop 20\n";
    const QByteArray u = kUnset;

    QTest::newRow("X11 96 dpi") << QByteArray("x11") << debian << QByteArray() << false << QByteArray("96") << u
                                << QByteArray("1") << u;
    QTest::newRow("X11 144 dpi") << QByteArray("x11") << debian << QByteArray() << false << QByteArray("144") << u
                                 << QByteArray("1.5") << u;
    QTest::newRow("X11 288 dpi") << QByteArray("x11") << debian << QByteArray() << false << QByteArray("288") << u
                                 << QByteArray("3") << u;
    QTest::newRow("X11 250 dpi, raw ratio") << QByteArray("x11") << debian << QByteArray() << false
                                            << QByteArray("250") << u << QByteArray("2.60417") << u;
    QTest::newRow("X11 without dpi") << QByteArray("x11") << debian << QByteArray() << false << QByteArray() << u
                                     << QByteArray("1.25") << u;
    QTest::newRow("user value overwritten") << QByteArray("x11") << debian << QByteArray() << false
                                            << QByteArray("96") << QByteArray("3") << QByteArray("1") << u;

    QTest::newRow("Kylin Wayland 144 dpi") << QByteArray("wayland") << kylinSp1 << QByteArray() << false
                                           << QByteArray("144") << QByteArray("2") << QByteArray("0.75") << u;
    QTest::newRow("Kylin Wayland 168 dpi") << QByteArray("wayland") << kylinSp1 << QByteArray() << false
                                           << QByteArray("168") << u << QByteArray("0.875") << u;
    QTest::newRow("Kylin Wayland 192 dpi") << QByteArray("wayland") << kylinSp1 << QByteArray() << false
                                           << QByteArray("192") << u << QByteArray("1") << u;
    QTest::newRow("Kylin Wayland 96 dpi") << QByteArray("wayland") << kylinSp1 << QByteArray() << false
                                          << QByteArray("96") << u << QByteArray("1.25") << u;
    QTest::newRow("Kylin Wayland without dpi") << QByteArray("wayland") << kylinSp1 << QByteArray() << false
                                               << QByteArray() << u << QByteArray("1.25") << u;
    QTest::newRow("Kylin V10 SP1 under X11 is general") << QByteArray("x11") << kylinSp1 << QByteArray() << false
                                                        << QByteArray("144") << u << QByteArray("1.5") << u;

    QTest::newRow("UOS Wayland 1050") << QByteArray("wayland") << uos << QByteArray("1050") << false
                                      << QByteArray("144") << QByteArray("2") << QByteArray("2") << QByteArray("0");
    QTest::newRow("UOS Wayland 1040 on FT") << QByteArray("wayland") << uos << QByteArray("1040") << true
                                            << QByteArray("120") << u << QByteArray("1.1") << u;
    QTest::newRow("UOS Wayland 1040 elsewhere") << QByteArray("wayland") << uos << QByteArray("1040") << false
                                                << QByteArray("96") << u << QByteArray("1") << u;
    QTest::newRow("UOS FT 120 dpi") << QByteArray("x11") << uos << QByteArray() << true << QByteArray("120")
                                    << QByteArray("2") << QByteArray("1.1") << u;
    QTest::newRow("UOS FT 96 dpi sets nothing") << QByteArray("x11") << uos << QByteArray() << true
                                                << QByteArray("96") << u << u << u;
    QTest::newRow("UOS FT keeps a user value") << QByteArray("x11") << uos << QByteArray() << true
                                               << QByteArray("144") << QByteArray("1.5") << QByteArray("1.5") << u;
    QTest::newRow("FT elsewhere is general") << QByteArray("x11") << debian << QByteArray() << true
                                             << QByteArray("120") << u << QByteArray("1.25") << u;
}

void tst_ZeHDPIScaling::scaleVariables()
{
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, issue);
    QFETCH(QByteArray, minor);
    QFETCH(bool, ft);
    QFETCH(QByteArray, dpi);
    QFETCH(QByteArray, userScale);
    QFETCH(QByteArray, scale);
    QFETCH(QByteArray, autoScale);

    ZeSystemInfo::setProbeSource([&](const QString &commandLine) -> QByteArray {
        if (commandLine.contains(QLatin1String("/etc/issue")))
            return issue;
        if (commandLine.contains(QLatin1String("/etc/os-version")))
            return minor.isEmpty() ? QByteArray() : minor + '\n';
        if (commandLine.contains(QLatin1String("'FT'")))
            return ft ? QByteArray("model name\t: Phytium,FT-2000/4\n") : QByteArray();
        if (commandLine.startsWith(QLatin1String("xrdb")))
            return dpi.isEmpty() ? QByteArray() : dpi + '\n';
        return QByteArray();
    });
    const QByteArray oldSession = variable("XDG_SESSION_TYPE");
    const QByteArray oldDisplay = variable("WAYLAND_DISPLAY");
    const QByteArray oldScale = variable("QT_SCALE_FACTOR");
    const QByteArray oldAuto = variable("QT_AUTO_SCREEN_SCALE_FACTOR");
    setVariable("XDG_SESSION_TYPE", session);
    setVariable("WAYLAND_DISPLAY", kUnset);
    setVariable("QT_SCALE_FACTOR", userScale);
    setVariable("QT_AUTO_SCREEN_SCALE_FACTOR", kUnset);

    ZeHDPIScaling::applyScaleEnvironment();
    const QByteArray seenScale = variable("QT_SCALE_FACTOR");
    const QByteArray seenAuto = variable("QT_AUTO_SCREEN_SCALE_FACTOR");

    setVariable("XDG_SESSION_TYPE", oldSession);
    setVariable("WAYLAND_DISPLAY", oldDisplay);
    setVariable("QT_SCALE_FACTOR", oldScale);
    setVariable("QT_AUTO_SCREEN_SCALE_FACTOR", oldAuto);
    QCOMPARE(seenScale, scale);
    QCOMPARE(seenAuto, autoScale);
}

void tst_ZeHDPIScaling::compositionFollowsTheCompositingManager_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("scaleFactor");
    QTest::newRow("every screen at ratio 1") << "plain" << "1";
    // The device pixel ratio is fixed when the application object is made: a process of its own.
    QTest::newRow("scaled screen") << "scaled" << "2";
}

void tst_ZeHDPIScaling::compositionFollowsTheCompositingManager()
{
    QFETCH(QString, mode);
    QFETCH(QString, scaleFactor);
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("no Xvfb for a private X server");
    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("640x480x24")});
    QVERIFY(server.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 10000);
    const QByteArray display = server.readLine().trimmed();
    QVERIFY(!display.isEmpty());

    QTemporaryDir dir; // holds the child's private home
    QVERIFY(dir.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
    env.insert(QStringLiteral("TMPDIR"), dir.path());
    env.remove(QStringLiteral("XAUTHORITY"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {kChildOptionZeHDPIScaling + mode});
    const bool finished = child.waitForFinished(30000);
    const QByteArray output = child.readAll();
    server.terminate();
    server.waitForFinished(5000);
    QVERIFY2(finished, output.constData());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
}

ZE_TEST_MAIN(tst_ZeHDPIScaling)
#include "tst_ZeHDPIScaling.moc"
