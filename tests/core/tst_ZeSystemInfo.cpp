#include "FakeDesktopBus.h"
#include "ZePlatform.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

namespace {

const QString kPower = QStringLiteral("com.deepin.daemon.Power");
const QStringList kDelayNames = {
    QStringLiteral("LinePowerScreenBlackDelay"), QStringLiteral("LinePowerSleepDelay"),
    QStringLiteral("LinePowerLockDelay"),        QStringLiteral("BatteryScreenBlackDelay"),
    QStringLiteral("BatterySleepDelay"),         QStringLiteral("BatteryLockDelay"),
};

// Answers the probes' commands from canned texts, by the file or tool they name, and records them.
struct FakeCommands
{
    QMap<QString, QByteArray> outputs; // key: a text the command line contains
    QStringList commands;

    ZeSystemInfo::CommandRunner runner()
    {
        return [this](const QString &commandLine) {
            commands.append(commandLine);
            for (auto it = outputs.cbegin(); it != outputs.cend(); ++it) {
                if (commandLine.contains(it.key()))
                    return it.value();
            }
            return QByteArray();
        };
    }
};

QStringList gets()
{
    QStringList texts;
    for (const QString &name : kDelayNames)
        texts.append(QStringLiteral("Get(%1, %2)").arg(kPower, name));
    return texts;
}

QStringList sets(const QList<int> &values)
{
    QStringList texts;
    for (int i = 0; i < kDelayNames.size(); ++i)
        texts.append(QStringLiteral("Set(%1, %2, v:int:%3)").arg(kPower, kDelayNames.at(i)).arg(values.at(i)));
    return texts;
}

} // namespace

class tst_ZeSystemInfo : public QObject
{
    Q_OBJECT

private:
    void writeSystemFile(const QString &path, const QByteArray &content);
    QString _root;
    QTemporaryDir _dir;
    FakeCommands _commands;
    FakeDesktopBus *_bus = nullptr;
    QMap<QString, int> _desktopDelays; // the fake power service's values

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void systemOS_data();
    void systemOS();
    void cpuFamily_data();
    void cpuFamily();
    void uosVersion_data();
    void uosVersion();
    void kylinRelease_data();
    void kylinRelease();
    void scaleRatio_data();
    void scaleRatio();
    void onlyWayland_data();
    void onlyWayland();
    void wayland_data();
    void wayland();
    void executeProcess_data();
    void executeProcess();
    void fixedFilesReadOnce();
    void fixedFileAskedWhileBeingReadIsReadOnce();
    void startupProbesLeaveATestRunnerAlone();

    void keepAwakeOnlyOnUos_data();
    void keepAwakeOnlyOnUos();
    void holdZeroesAndWritesBackUserDelays();
    void repeatedHoldKeepsUserDelays();
    void bitOneAloneRequiresNothing();
    void writeBackWithoutHoldWritesNothing();
    void missingPowerServiceIsLeftAlone();
    void unreadDelayIsNeitherZeroedNorWritten();
    void kylinScreenLock_data();
    void kylinScreenLock();
    void kwinEffect_data();
    void kwinEffect();
    void writtenBackWhenTheApplicationQuits(); // last: nothing is held after the quit
};

void tst_ZeSystemInfo::writeSystemFile(const QString &path, const QByteArray &content)
{
    const QString full = _root + path;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void tst_ZeSystemInfo::initTestCase()
{
    QVERIFY(_dir.isValid());
    // A quote in the root checks that the file paths reach bash quoted.
    _root = _dir.path() + QStringLiteral("/it's root");
    QVERIFY(QDir().mkpath(_root));
}

void tst_ZeSystemInfo::init()
{
    QDir(_root).removeRecursively();
    QDir().mkpath(_root);
    ZeSystemInfo::setProbeSource({}, _root);
    _commands = FakeCommands();
    auto bus = std::make_unique<FakeDesktopBus>();
    _bus = bus.get();
    _desktopDelays.clear();
    for (int i = 0; i < kDelayNames.size(); ++i)
        _desktopDelays.insert(kDelayNames.at(i), 300 * (i + 1));
    _bus->answer = [this](const FakeDesktopBus::Call &call, QVariantList *reply) {
        if (call.method == QLatin1String("Get") && call.args.size() == 2) {
            const QString name = call.args.at(1).toString();
            if (!_desktopDelays.contains(name))
                return false;
            reply->append(_desktopDelays.value(name));
        } else if (call.method == QLatin1String("Set") && call.args.size() == 3) {
            _desktopDelays.insert(call.args.at(1).toString(), call.args.at(2).value<ZeBusVariant>().value.toInt());
        }
        return true;
    };
    ZePlatform::setDesktopBus(std::move(bus));
}

void tst_ZeSystemInfo::cleanup()
{
    // End any hold so that the next test starts from the user's values.
    _bus->services.insert(kPower);
    ZeSystemInfo::resetScreenAndComputerAC();
    ZePlatform::setDesktopBus(nullptr);
    ZeSystemInfo::setProbeSource({}, QString());
}

void tst_ZeSystemInfo::systemOS_data()
{
    QTest::addColumn<QByteArray>("issue"); // null: no issue file
    QTest::addColumn<int>("code");
    QTest::newRow("Kylin V10 SP1 with escapes") << QByteArray("Kylin V10 SP1 \\n \\l\n\n") << 1;
    QTest::newRow("Kylin V10") << QByteArray("Kylin V10 \\n \\l\n") << 0;
    QTest::newRow("UnionTech") << QByteArray("UnionTech OS Desktop 20 Pro \\n \\l\n") << 2;
    QTest::newRow("UOS") << QByteArray("UOS 20\n") << 2;
    QTest::newRow("V10 in small letters") << QByteArray("kylin v10 sp1\n") << 3;
    QTest::newRow("name after a backslash") << QByteArray("Welcome \\Kylin V10 SP1\n") << 3;
    QTest::newRow("Debian") << QByteArray("Debian GNU/Linux 12 \\n \\l\n") << 3;
    QTest::newRow("no issue file") << QByteArray() << 3;
}

void tst_ZeSystemInfo::systemOS()
{
    QFETCH(QByteArray, issue);
    QFETCH(int, code);
    if (!issue.isNull())
        writeSystemFile(QStringLiteral("/etc/issue"), issue);
    QCOMPARE(ZeSystemInfo::systemOS(), code);
}

void tst_ZeSystemInfo::cpuFamily_data()
{
    QTest::addColumn<QByteArray>("cpuinfo");
    QTest::addColumn<bool>("ft");
    QTest::addColumn<bool>("is990");
    QTest::addColumn<bool>("is9006");
    QTest::newRow("Phytium FT")
        << QByteArray("processor\t: 0\nmodel name\t: Phytium,FT-2000/4\nBogoMIPS\t: 96.00\n") << true << false << false;
    QTest::newRow("FT inside a word") << QByteArray("Hardware\t: SOFTCORE\n") << true << false << false;
    QTest::newRow("ft in small letters") << QByteArray("model name\t: ft-2000\n") << false << false << false;
    QTest::newRow("Kirin 990") << QByteArray("Hardware\t: HUAWEI Kirin 990\n") << false << true << false;
    QTest::newRow("Kirin 9006C") << QByteArray("Hardware\t: HUAWEI Kirin 9006C\n") << false << false << true;
    QTest::newRow("x86") << QByteArray("model name\t: Intel(R) Core(TM) i7-8700\n") << false << false << false;
    QTest::newRow("no cpuinfo file") << QByteArray() << false << false << false;
}

void tst_ZeSystemInfo::cpuFamily()
{
    QFETCH(QByteArray, cpuinfo);
    QFETCH(bool, ft);
    QFETCH(bool, is990);
    QFETCH(bool, is9006);
    if (!cpuinfo.isNull())
        writeSystemFile(QStringLiteral("/proc/cpuinfo"), cpuinfo);
    QCOMPARE(ZeSystemInfo::isFTCpu(), ft);
    QCOMPARE(ZeSystemInfo::is990Cpu(), is990);
    QCOMPARE(ZeSystemInfo::is9006CCpu(), is9006);
}

void tst_ZeSystemInfo::uosVersion_data()
{
    QTest::addColumn<QByteArray>("osVersion");
    QTest::addColumn<int>("version");
    QTest::newRow("UOS 1050")
        << QByteArray("[Version]\nSystemName=UOS Desktop\nMajorVersion=20\nMinorVersion=1050\nOsBuild=11018.107\n")
        << 1050;
    QTest::newRow("blanks around") << QByteArray("MinorVersion= 1040 \n") << 1040;
    QTest::newRow("not a number") << QByteArray("MinorVersion=10x0\n") << 0;
    QTest::newRow("no such key") << QByteArray("MajorVersion=20\n") << 0;
    QTest::newRow("no file") << QByteArray() << 0;
}

void tst_ZeSystemInfo::uosVersion()
{
    QFETCH(QByteArray, osVersion);
    QFETCH(int, version);
    if (!osVersion.isNull())
        writeSystemFile(QStringLiteral("/etc/os-version"), osVersion);
    QCOMPARE(ZeSystemInfo::uosVersion(), version);
}

void tst_ZeSystemInfo::kylinRelease_data()
{
    QTest::addColumn<QByteArray>("osRelease");
    QTest::addColumn<bool>("greater");
    QTest::newRow("2303 quoted") << QByteArray("NAME=\"Kylin\"\nKYLIN_RELEASE_ID=\"2303\"\n") << true;
    QTest::newRow("2303 bare") << QByteArray("KYLIN_RELEASE_ID=2303\n") << true;
    QTest::newRow("2403") << QByteArray("KYLIN_RELEASE_ID=\"2403\"\n") << true;
    QTest::newRow("2302") << QByteArray("KYLIN_RELEASE_ID=\"2302\"\n") << false;
    QTest::newRow("no release id") << QByteArray("NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n") << false;
    QTest::newRow("no file") << QByteArray() << false;
}

void tst_ZeSystemInfo::kylinRelease()
{
    QFETCH(QByteArray, osRelease);
    QFETCH(bool, greater);
    if (!osRelease.isNull())
        writeSystemFile(QStringLiteral("/etc/os-release"), osRelease);
    QCOMPARE(ZeSystemInfo::isKylinGreaterThan2017(), greater);
}

void tst_ZeSystemInfo::scaleRatio_data()
{
    QTest::addColumn<QByteArray>("xrdbDpi");
    QTest::addColumn<double>("ratio");
    QTest::newRow("96") << QByteArray("96\n") << 1.0;
    QTest::newRow("110 snaps down to 1") << QByteArray("110\n") << 1.0;
    QTest::newRow("120") << QByteArray("120\n") << 1.25;
    QTest::newRow("144") << QByteArray("144\n") << 1.5;
    QTest::newRow("168") << QByteArray("168\n") << 1.75;
    QTest::newRow("192") << QByteArray("192\n") << 2.0;
    QTest::newRow("240 is kept") << QByteArray("240\n") << 2.5;
    QTest::newRow("288 is kept") << QByteArray("288\n") << 3.0;
    QTest::newRow("0") << QByteArray("0\n") << 1.25;
    QTest::newRow("no dpi resource") << QByteArray() << 0.0;
    QTest::newRow("two dpi lines") << QByteArray("96\n120\n") << 0.0;
    QTest::newRow("not a number") << QByteArray("high\n") << 0.0;
}

void tst_ZeSystemInfo::scaleRatio()
{
    QFETCH(QByteArray, xrdbDpi);
    QFETCH(double, ratio);
    _commands.outputs.insert(QStringLiteral("xrdb"), xrdbDpi);
    ZeSystemInfo::setProbeSource(_commands.runner());
    QCOMPARE(ZeSystemInfo::systemScaleRatio(), ratio);
    QCOMPARE(_commands.commands, QStringList{QStringLiteral("xrdb -query |grep 'dpi' | awk '{print $2}'")});
}

void tst_ZeSystemInfo::onlyWayland_data()
{
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<bool>("onlyWayland");
    QTest::newRow("one build older") << QByteArray("2:1.20.4.19-1+eagle\n") << true;
    QTest::newRow("the working build") << QByteArray("2:1.20.4.20-1+eagle\n") << false;
    QTest::newRow("quoted") << QByteArray("\"2:1.20.4.20-1+eagle\"\n") << false;
    QTest::newRow("9 is less than 20") << QByteArray("2:1.20.4.9-1\n") << true;
    QTest::newRow("newer upstream") << QByteArray("2:22.1.9-1\n") << false;
    QTest::newRow("lower epoch") << QByteArray("1:1.20.4.20-1+eagle\n") << true;
    QTest::newRow("newer revision") << QByteArray("2:1.20.4.20-1+eagle2\n") << false;
    QTest::newRow("pre-release tilde") << QByteArray("2:1.20.4.20~rc1-1+eagle\n") << true;
    QTest::newRow("two packages") << QByteArray("2:22.1.9-1\n2:22.1.9-1\n") << false;
    QTest::newRow("not installed") << QByteArray() << true;
}

void tst_ZeSystemInfo::onlyWayland()
{
    QFETCH(QByteArray, installed);
    QFETCH(bool, onlyWayland);
    _commands.outputs.insert(QStringLiteral("dpkg"), installed);
    ZeSystemInfo::setProbeSource(_commands.runner());
    QCOMPARE(ZeSystemInfo::canOnlyUseWayland(), onlyWayland);
    QCOMPARE(_commands.commands,
             QStringList{QStringLiteral("dpkg -l | grep xwayland | awk -F ' ' '{print $3sss}'")});
}

void tst_ZeSystemInfo::wayland_data()
{
    QTest::addColumn<QByteArray>("sessionType"); // null: unset
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<bool>("wayland");
    QTest::newRow("wayland session") << QByteArray("wayland") << QByteArray() << true;
    QTest::newRow("x11 with a WAYLAND display") << QByteArray("x11") << QByteArray("WAYLAND-1") << true;
    QTest::newRow("Wayland with a capital") << QByteArray("Wayland") << QByteArray() << false;
    QTest::newRow("x11 alone") << QByteArray("x11") << QByteArray() << false;
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << false;
}

void tst_ZeSystemInfo::wayland()
{
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(bool, wayland);
    const QByteArray oldType = qgetenv("XDG_SESSION_TYPE");
    const QByteArray oldDisplay = qgetenv("WAYLAND_DISPLAY");
    sessionType.isNull() ? qunsetenv("XDG_SESSION_TYPE") : qputenv("XDG_SESSION_TYPE", sessionType);
    waylandDisplay.isNull() ? qunsetenv("WAYLAND_DISPLAY") : qputenv("WAYLAND_DISPLAY", waylandDisplay);
    ZeSystemInfo::setProbeSource(_commands.runner());
    const bool seen = ZeSystemInfo::isWayland();
    const bool translucent = ZeSystemInfo::enableRenderVideoByTransparent();
    oldType.isNull() ? qunsetenv("XDG_SESSION_TYPE") : qputenv("XDG_SESSION_TYPE", oldType);
    oldDisplay.isNull() ? qunsetenv("WAYLAND_DISPLAY") : qputenv("WAYLAND_DISPLAY", oldDisplay);
    QCOMPARE(seen, wayland);
    QCOMPARE(translucent, !wayland);
    QVERIFY2(_commands.commands.isEmpty(), "the Wayland test only reads the environment");
}

// The release and processor files cannot change while the program runs, and each read forks a
// shell; the desktop's DPI can change, and the Xwayland package with an upgrade.
void tst_ZeSystemInfo::fixedFilesReadOnce()
{
    _commands.outputs.insert(QStringLiteral("/etc/issue"), QByteArray("UnionTech OS Desktop 20\n"));
    _commands.outputs.insert(QStringLiteral("xrdb"), QByteArray("120\n"));
    ZeSystemInfo::setProbeSource(_commands.runner());
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(ZeSystemInfo::systemOS(), 2);
        QVERIFY(!ZeSystemInfo::isFTCpu());
        QCOMPARE(ZeSystemInfo::uosVersion(), 0);
        QVERIFY(!ZeSystemInfo::isKylinGreaterThan2017());
        QCOMPARE(ZeSystemInfo::systemScaleRatio(), 1.25);
        ZeSystemInfo::canOnlyUseWayland();
    }
    QCOMPARE(_commands.commands.size(), 8);
    for (const char *once : {"/etc/issue", "/proc/cpuinfo", "/etc/os-version", "/etc/os-release"})
        QCOMPARE(_commands.commands.filter(QLatin1String(once)).size(), 1);
    QCOMPARE(_commands.commands.filter(QStringLiteral("xrdb")).size(), 2);
    QCOMPARE(_commands.commands.filter(QStringLiteral("dpkg")).size(), 2);

    // A new source is a new system: its files are read afresh.
    _commands.outputs.insert(QStringLiteral("/etc/issue"), QByteArray("Kylin V10 SP1\n"));
    ZeSystemInfo::setProbeSource(_commands.runner());
    QCOMPARE(ZeSystemInfo::systemOS(), 1);
}

// The start's early probes run on threads while the program goes on and asks the same: a second
// ask while the first is running waits for its answer instead of forking the shell again.
void tst_ZeSystemInfo::fixedFileAskedWhileBeingReadIsReadOnce()
{
    QSemaphore firstRunning;
    QSemaphore secondRunning;
    QAtomicInt runs = 0;
    ZeSystemInfo::setProbeSource([&](const QString &) -> QByteArray {
        if (runs.fetchAndAddOrdered(1) == 0) {
            firstRunning.release();
            // A second run would end this wait at once; without one it ends after a while.
            secondRunning.tryAcquire(1, 300);
        } else {
            secondRunning.release();
        }
        return QByteArray("UnionTech OS Desktop 20\n");
    });
    int early = -1;
    std::unique_ptr<QThread> thread(QThread::create([&early] { early = ZeSystemInfo::systemOS(); }));
    thread->start();
    firstRunning.acquire();
    QCOMPARE(ZeSystemInfo::systemOS(), 2);
    QVERIFY(thread->wait(10000));
    QCOMPARE(early, 2);
    QCOMPARE(runs.loadAcquire(), 1);
}

void tst_ZeSystemInfo::startupProbesLeaveATestRunnerAlone()
{
    ZeSystemInfo::setProbeSource(_commands.runner());
    ZeSystemInfo::startStartupProbes();
    QVERIFY2(_commands.commands.isEmpty(), qPrintable(_commands.commands.join(QLatin1Char('\n'))));
}

void tst_ZeSystemInfo::executeProcess_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("output");
    QTest::newRow("untrimmed") << QStringLiteral("printf 'a\\nb\\n'") << QStringLiteral("a\nb\n");
    QTest::newRow("up to a NUL byte") << QStringLiteral("printf 'ab\\0cd'") << QStringLiteral("ab");
    QTest::newRow("UTF-8") << QStringLiteral("printf '\\xe4\\xb8\\xad'") << QStringLiteral("中");
    QTest::newRow("standard error is not output") << QStringLiteral("echo oops >&2") << QString();
    QTest::newRow("reader of input ends") << QStringLiteral("cat") << QString();
    QTest::newRow("missing command") << QStringLiteral("no-such-command-ze") << QString();
}

void tst_ZeSystemInfo::executeProcess()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, output);
    QCOMPARE(ZeSystemInfo::executeProcess(commandLine), output);
}

void tst_ZeSystemInfo::keepAwakeOnlyOnUos_data()
{
    QTest::addColumn<QByteArray>("issue");
    QTest::addColumn<bool>("uos");
    QTest::newRow("UOS") << QByteArray("UnionTech OS Desktop 20\n") << true;
    QTest::newRow("Kylin V10") << QByteArray("Kylin V10\n") << false;
    QTest::newRow("Kylin V10 SP1") << QByteArray("Kylin V10 SP1\n") << false;
    QTest::newRow("other") << QByteArray("Debian GNU/Linux 12\n") << false;
}

void tst_ZeSystemInfo::keepAwakeOnlyOnUos()
{
    QFETCH(QByteArray, issue);
    QFETCH(bool, uos);
    _bus->services.insert(kPower);
    _commands.outputs.insert(QStringLiteral("/etc/issue"), issue);
    ZeSystemInfo::setProbeSource(_commands.runner());
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::MeetingRequired | ZeSystemInfo::ApplicationRequired);
    QCOMPARE(_commands.commands.size(), 1); // the OS probe, every time
    QCOMPARE(_bus->callTexts(), uos ? gets() + sets({0, 0, 0, 0, 0, 0}) : QStringList());
    const FakeDesktopBus::Call &first = _bus->calls.value(0);
    if (uos) {
        QCOMPARE(first.service, kPower);
        QCOMPARE(first.path, QStringLiteral("/com/deepin/daemon/Power"));
        QCOMPARE(first.iface, QStringLiteral("org.freedesktop.DBus.Properties"));
        QCOMPARE(_bus->calls.constLast().args.at(2).value<ZeBusVariant>().value.userType(), int(QMetaType::Int));
    }
}

void tst_ZeSystemInfo::holdZeroesAndWritesBackUserDelays()
{
    _bus->services.insert(kPower);
    _commands.outputs.insert(QStringLiteral("/etc/issue"), "UOS\n");
    ZeSystemInfo::setProbeSource(_commands.runner());
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::MeetingRequired);
    QCOMPARE(_desktopDelays.value(kDelayNames.first()), 0);
    _bus->calls.clear();
    ZeSystemInfo::setSystemRequiredFlags({});
    QCOMPARE(_bus->callTexts(), sets({300, 600, 900, 1200, 1500, 1800}));
    QCOMPARE(_desktopDelays.value(QStringLiteral("BatteryLockDelay")), 1800);
}

void tst_ZeSystemInfo::repeatedHoldKeepsUserDelays()
{
    // The application flag stays for the whole run and the meeting window adds and removes its
    // own: every later application finds the desktop at 0, which must not become the held value.
    _bus->services.insert(kPower);
    _commands.outputs.insert(QStringLiteral("/etc/issue"), "UOS\n");
    ZeSystemInfo::setProbeSource(_commands.runner());
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::ApplicationRequired);
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::ApplicationRequired | ZeSystemInfo::MeetingRequired);
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::ApplicationRequired);
    QCOMPARE(_bus->callTexts().filter(QStringLiteral("Get(")).size(), 6);
    QCOMPARE(_desktopDelays.value(kDelayNames.first()), 0);

    // As the style guide's fixture: a hold while Get answers 900, another while every Get fails.
    ZeSystemInfo::resetScreenAndComputerAC();
    _desktopDelays.insert(kDelayNames.first(), 900);
    ZeSystemInfo::getScreenAndComputerAC();
    const auto answer = _bus->answer;
    _bus->answer = [answer](const FakeDesktopBus::Call &call, QVariantList *reply) {
        return call.method != QLatin1String("Get") && answer(call, reply);
    };
    ZeSystemInfo::getScreenAndComputerAC();
    _bus->calls.clear();
    ZeSystemInfo::resetScreenAndComputerAC();
    QCOMPARE(_bus->callTexts().first(), sets({900, 600, 900, 1200, 1500, 1800}).first());
    QCOMPARE(_desktopDelays.value(kDelayNames.first()), 900);
}

void tst_ZeSystemInfo::bitOneAloneRequiresNothing()
{
    _bus->services.insert(kPower);
    _commands.outputs.insert(QStringLiteral("/etc/issue"), "UOS\n");
    ZeSystemInfo::setProbeSource(_commands.runner());
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::MeetingRequired);
    _bus->calls.clear();
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::SystemRequiredFlags(0x1));
    QCOMPARE(_bus->callTexts(), sets({300, 600, 900, 1200, 1500, 1800}));
}

void tst_ZeSystemInfo::writeBackWithoutHoldWritesNothing()
{
    // Nothing was read yet: writing "held" values would set the user's delays to 0.
    _bus->services.insert(kPower);
    _commands.outputs.insert(QStringLiteral("/etc/issue"), "UOS\n");
    ZeSystemInfo::setProbeSource(_commands.runner());
    ZeSystemInfo::setSystemRequiredFlags({});
    QVERIFY(_bus->calls.isEmpty());
}

void tst_ZeSystemInfo::missingPowerServiceIsLeftAlone()
{
    _commands.outputs.insert(QStringLiteral("/etc/issue"), "UOS\n");
    ZeSystemInfo::setProbeSource(_commands.runner());
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::MeetingRequired);
    QVERIFY(_bus->calls.isEmpty());

    // A hold made while the service was there survives its absence and is written back later.
    _bus->services.insert(kPower);
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::MeetingRequired);
    _bus->services.clear();
    _bus->calls.clear();
    ZeSystemInfo::setSystemRequiredFlags({});
    QVERIFY(_bus->calls.isEmpty());
    _bus->services.insert(kPower);
    ZeSystemInfo::setSystemRequiredFlags({});
    QCOMPARE(_bus->callTexts(), sets({300, 600, 900, 1200, 1500, 1800}));
}

void tst_ZeSystemInfo::unreadDelayIsNeitherZeroedNorWritten()
{
    _bus->services.insert(kPower);
    _desktopDelays.remove(QStringLiteral("LinePowerSleepDelay")); // its Get fails
    _commands.outputs.insert(QStringLiteral("/etc/issue"), "UOS\n");
    ZeSystemInfo::setProbeSource(_commands.runner());
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::MeetingRequired);
    QVERIFY(!_bus->callTexts().join(QLatin1Char('\n')).contains(QStringLiteral("Set(%1, LinePowerSleepDelay").arg(kPower)));
    _bus->calls.clear();
    ZeSystemInfo::setSystemRequiredFlags({});
    QStringList expected = sets({300, 600, 900, 1200, 1500, 1800});
    expected.removeAt(1);
    QCOMPARE(_bus->callTexts(), expected);
}

void tst_ZeSystemInfo::kylinScreenLock_data()
{
    QTest::addColumn<QByteArray>("issue");
    QTest::addColumn<bool>("reset");
    QTest::newRow("Kylin V10") << QByteArray("Kylin V10\n") << true;
    QTest::newRow("Kylin V10 SP1") << QByteArray("Kylin V10 SP1\n") << true;
    QTest::newRow("UOS") << QByteArray("UOS\n") << false;
    QTest::newRow("other") << QByteArray("Debian\n") << false;
}

void tst_ZeSystemInfo::kylinScreenLock()
{
    QFETCH(QByteArray, issue);
    QFETCH(bool, reset);
    _commands.outputs.insert(QStringLiteral("/etc/issue"), issue);
    ZeSystemInfo::setProbeSource(_commands.runner());
    ZeSystemInfo::forbidKylinScreenLock();
    QCOMPARE(_commands.commands.contains(QStringLiteral("xset s reset")), reset);
    QCOMPARE(_commands.commands.size(), reset ? 2 : 1);
}

void tst_ZeSystemInfo::kwinEffect_data()
{
    QTest::addColumn<bool>("disable");
    QTest::addColumn<QString>("method");
    QTest::newRow("disable") << true << QStringLiteral("unloadEffect");
    QTest::newRow("enable") << false << QStringLiteral("loadEffect");
}

void tst_ZeSystemInfo::kwinEffect()
{
    QFETCH(bool, disable);
    QFETCH(QString, method);
    ZeSystemInfo::disable2017Effect(disable); // made whether or not the service is there
    QCOMPARE(_bus->calls.size(), 1);
    const FakeDesktopBus::Call &call = _bus->calls.first();
    QCOMPARE(call.service, QStringLiteral("org.ukui.KWin"));
    QCOMPARE(call.path, QStringLiteral("/Effects"));
    QCOMPARE(call.iface, QStringLiteral("org.ukui.kwin.Effects"));
    QCOMPARE(call.method, method);
    QCOMPARE(call.args, QVariantList{QStringLiteral("ubr")});
}

void tst_ZeSystemInfo::writtenBackWhenTheApplicationQuits()
{
    _bus->services.insert(kPower);
    _commands.outputs.insert(QStringLiteral("/etc/issue"), "UOS\n");
    ZeSystemInfo::setProbeSource(_commands.runner());
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::ApplicationRequired);
    QCOMPARE(_desktopDelays.value(kDelayNames.first()), 0);
    QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QCOMPARE(aboutToQuit.size(), 1);
    QCOMPARE(_desktopDelays.value(kDelayNames.first()), 300);
    QCOMPARE(_desktopDelays.value(kDelayNames.last()), 1800);

    // Windows closing after the quit re-apply the set; the user's delays stay.
    ZeSystemInfo::setSystemRequiredFlags(ZeSystemInfo::ApplicationRequired);
    QCOMPARE(_desktopDelays.value(kDelayNames.first()), 300);
}

ZE_TEST_MAIN(tst_ZeSystemInfo)
#include "tst_ZeSystemInfo.moc"
