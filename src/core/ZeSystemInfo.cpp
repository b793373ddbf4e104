#include "ZeSystemInfo.h"

#include "IDesktopBus.h"
#include "ZePlatform.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QVariant>

#include <future>
#include <utility>
#include <vector>

namespace {

constexpr int kProcessWaitMs = 30000; // each of the two waits of a probe command

// The first Xwayland release that works with the desktop's screen sharing under X11 clients.
const char kWorkingXwaylandVersion[] = "2:1.20.4.20-1+eagle";

const char kPowerService[] = "com.deepin.daemon.Power";
const char kPowerPath[] = "/com/deepin/daemon/Power";
const char kPropertiesInterface[] = "org.freedesktop.DBus.Properties";
constexpr int kPowerDelayCount = 6;
const char *const kPowerDelays[kPowerDelayCount] = {
    "LinePowerScreenBlackDelay", "LinePowerSleepDelay", "LinePowerLockDelay",
    "BatteryScreenBlackDelay",   "BatterySleepDelay",   "BatteryLockDelay",
};

const char kEffectsService[] = "org.ukui.KWin";
const char kEffectsPath[] = "/Effects";
const char kEffectsInterface[] = "org.ukui.kwin.Effects";
const char kBlurEffect[] = "ubr";

struct ProbeSource
{
    QMutex mutex;
    ZeSystemInfo::CommandRunner runner;
    QString fileRoot;
    // The system's release and processor descriptions, by command line: each probe forks a shell,
    // and the start-up alone asked for the release three times.
    QHash<QString, QString> kept;
    // Answers being read, by command line: a second ask waits for the first one's.
    QHash<QString, std::shared_future<QString>> pending;
    // The start's early probes, waited for as the application object goes (see below).
    bool earlyStarted = false;
    std::vector<std::future<void>> early;
    // The desktop DPI as the start's scale set-up reads it, under way beside the other probes;
    // taken by the first read before the application object exists.
    std::shared_future<QString> startDpi;
};

const QString &dpiCommand()
{
    static const QString command = QStringLiteral("xrdb -query |grep 'dpi' | awk '{print $2}'");
    return command;
}

ProbeSource &probeSource()
{
    static ProbeSource source;
    return source;
}

// The application's end: the start's probes run shells on threads of their own, which must have
// ended before the exit handlers run (a later start hands its argument over and ends within
// moments of its start), not when the probes' static object is destroyed among them.
void waitForStartupProbes()
{
    ProbeSource &source = probeSource();
    std::vector<std::future<void>> early;
    {
        QMutexLocker lock(&source.mutex);
        early.swap(source.early);
    }
    for (const std::future<void> &probe : early)
        probe.wait();
}

QByteArray runWithBash(const QString &commandLine)
{
    QProcess process;
    process.start(QStringLiteral("bash"), {QStringLiteral("-c"), commandLine}, QIODevice::ReadWrite);
    // Nothing is ever written to a probe; an end of input keeps a command that reads it from
    // blocking its caller for the whole wait.
    process.closeWriteChannel();
    process.waitForFinished(kProcessWaitMs);
    process.waitForReadyRead(kProcessWaitMs);
    const QByteArray output = process.readAllStandardOutput();
    process.close();
    return output;
}

QString shellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString withoutQuotesAndLineFeeds(const QString &text)
{
    QString cleaned = text.trimmed();
    cleaned.remove(QLatin1Char('\n'));
    cleaned.remove(QLatin1Char('"'));
    return cleaned;
}

// Debian version order (dpkg's rules): epoch numerically, then the upstream version and the
// revision, each by alternating runs of non-digits (letters before other characters, "~" before
// everything, even the end) and numbers.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int characterOrder(const QString &text, int index)
{
    if (index >= text.size())
        return 0;
    const QChar c = text.at(index);
    if (isAsciiDigit(c))
        return 0;
    if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
        return c.unicode();
    if (c == QLatin1Char('~'))
        return -1;
    return c.unicode() + 256;
}

int compareVersionPart(const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() || j < b.size()) {
        while ((i < a.size() && !isAsciiDigit(a.at(i))) || (j < b.size() && !isAsciiDigit(b.at(j)))) {
            const int ac = characterOrder(a, i);
            const int bc = characterOrder(b, j);
            if (ac != bc)
                return ac - bc;
            ++i;
            ++j;
        }
        while (i < a.size() && a.at(i) == QLatin1Char('0'))
            ++i;
        while (j < b.size() && b.at(j) == QLatin1Char('0'))
            ++j;
        int firstDifference = 0;
        while (i < a.size() && isAsciiDigit(a.at(i)) && j < b.size() && isAsciiDigit(b.at(j))) {
            if (firstDifference == 0)
                firstDifference = a.at(i).unicode() - b.at(j).unicode();
            ++i;
            ++j;
        }
        if (i < a.size() && isAsciiDigit(a.at(i)))
            return 1;
        if (j < b.size() && isAsciiDigit(b.at(j)))
            return -1;
        if (firstDifference != 0)
            return firstDifference;
    }
    return 0;
}

struct DebianVersion
{
    qlonglong epoch = 0;
    QString upstream;
    QString revision;
};

DebianVersion parseDebianVersion(const QString &text)
{
    DebianVersion version;
    QString rest = text;
    const int colon = rest.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        version.epoch = rest.left(colon).toLongLong();
        rest = rest.mid(colon + 1);
    }
    const int dash = rest.lastIndexOf(QLatin1Char('-'));
    if (dash >= 0) {
        version.revision = rest.mid(dash + 1);
        rest = rest.left(dash);
    }
    version.upstream = rest;
    return version;
}

int compareDebianVersions(const QString &a, const QString &b)
{
    const DebianVersion va = parseDebianVersion(a);
    const DebianVersion vb = parseDebianVersion(b);
    if (va.epoch != vb.epoch)
        return va.epoch < vb.epoch ? -1 : 1;
    const int upstream = compareVersionPart(va.upstream, vb.upstream);
    if (upstream != 0)
        return upstream;
    return compareVersionPart(va.revision, vb.revision);
}

// The user's own power delays while keep-awake holds them at 0. Touched on the GUI thread only.
struct PowerHold
{
    bool holding = false;  // the delays below were read and the desktop's values are ours (0)
    bool exitHooked = false;
    bool finished = false; // written back at quit; nothing is held again
    int delays[kPowerDelayCount] = {};
    bool known[kPowerDelayCount] = {}; // read successfully; only these are zeroed and restored
};

PowerHold &powerHold()
{
    static PowerHold hold;
    return hold;
}

void setPowerDelay(IDesktopBus *bus, int index, int value)
{
    const QVariant wrapped = QVariant::fromValue(ZeBusVariant{QVariant(static_cast<qint32>(value))});
    // A failed write goes unnoticed: the desktop keeps its own value.
    bus->call(QLatin1String(kPowerService), QLatin1String(kPowerPath), QLatin1String(kPropertiesInterface),
              QStringLiteral("Set"), {QLatin1String(kPowerService), QLatin1String(kPowerDelays[index]), wrapped});
}

} // namespace

bool ZeSystemInfo::_bSupportDirectRendering = true;

void ZeSystemInfo::setProbeSource(CommandRunner runner, const QString &fileRoot)
{
    ProbeSource &source = probeSource();
    QMutexLocker lock(&source.mutex);
    source.runner = std::move(runner);
    source.fileRoot = fileRoot;
    source.kept.clear();
}

QString ZeSystemInfo::_run(const QString &commandLine)
{
    CommandRunner runner;
    {
        ProbeSource &source = probeSource();
        QMutexLocker lock(&source.mutex);
        runner = source.runner;
    }
    const QByteArray output = runner ? runner(commandLine) : runWithBash(commandLine);
    return QString::fromUtf8(output.constData()); // up to the first NUL byte
}

QString ZeSystemInfo::_runOnce(const QString &commandLine)
{
    ProbeSource &source = probeSource();
    std::promise<QString> answer;
    {
        QMutexLocker lock(&source.mutex);
        const auto kept = source.kept.constFind(commandLine);
        if (kept != source.kept.constEnd())
            return kept.value();
        const auto pending = source.pending.constFind(commandLine);
        if (pending != source.pending.constEnd()) {
            const std::shared_future<QString> underWay = pending.value();
            lock.unlock();
            return underWay.get();
        }
        source.pending.insert(commandLine, answer.get_future().share());
    }
    const QString output = _run(commandLine);
    {
        QMutexLocker lock(&source.mutex);
        source.kept.insert(commandLine, output);
        source.pending.remove(commandLine);
    }
    answer.set_value(output);
    return output;
}

void ZeSystemInfo::startStartupProbes()
{
    ProbeSource &source = probeSource();
    QMutexLocker lock(&source.mutex);
    if (source.runner || source.earlyStarted)
        return;
    source.earlyStarted = true;
    qAddPostRoutine(&waitForStartupProbes);
    // The scale set-up waits for the release, the processor and the DPI before the application
    // object can be made; the Kylin release is read only after it, and starts once the DPI is in,
    // so that on a machine of two cores it does not hold up the three that are waited for.
    source.startDpi = std::async(std::launch::async, [] { return _run(dpiCommand()); }).share();
    for (bool (*probe)() : {+[] { return systemOS() >= 0; }, &isFTCpu})
        source.early.push_back(std::async(std::launch::async, [probe] { probe(); }));
    source.early.push_back(std::async(std::launch::async, [dpi = source.startDpi] {
        dpi.wait();
        isKylinGreaterThan2017();
    }));
}

QString ZeSystemInfo::_systemFile(const QString &path)
{
    ProbeSource &source = probeSource();
    QMutexLocker lock(&source.mutex);
    if (source.fileRoot.isEmpty())
        return path;
    return shellQuoted(source.fileRoot + path);
}

bool ZeSystemInfo::isWayland()
{
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        return true;
    return qEnvironmentVariable("WAYLAND_DISPLAY").contains(QLatin1String("wayland"), Qt::CaseInsensitive);
}

int ZeSystemInfo::systemOS()
{
    const QString issue =
        _runOnce(QStringLiteral("cat %1 | cut -d '\\' -f1").arg(_systemFile(QStringLiteral("/etc/issue"))));
    if (issue.contains(QLatin1String("Kylin V10 SP1")))
        return 1;
    if (issue.contains(QLatin1String("Kylin V10")))
        return 0;
    if (issue.contains(QLatin1String("UOS")) || issue.contains(QLatin1String("UnionTech")))
        return 2;
    return 3;
}

int ZeSystemInfo::uosVersion()
{
    const QString output = _runOnce(QStringLiteral("cat %1 | grep MinorVersion | awk -F '=' '{print $2}'")
                                    .arg(_systemFile(QStringLiteral("/etc/os-version"))));
    bool ok = false;
    const int version = output.trimmed().toInt(&ok, 10);
    return ok ? version : 0;
}

bool ZeSystemInfo::isKylinGreaterThan2017()
{
    const QString output = _runOnce(QStringLiteral("cat %1 | grep KYLIN_RELEASE_ID | awk -F '=' '{print $2}'")
                                    .arg(_systemFile(QStringLiteral("/etc/os-release"))));
    bool ok = false;
    const int releaseId = withoutQuotesAndLineFeeds(output).toInt(&ok, 10);
    return ok && releaseId > 2302;
}

bool ZeSystemInfo::isFTCpu()
{
    return !_runOnce(QStringLiteral("cat %1 |grep 'FT'").arg(_systemFile(QStringLiteral("/proc/cpuinfo")))).isEmpty();
}

bool ZeSystemInfo::is990Cpu()
{
    return !_runOnce(QStringLiteral("cat %1 | grep '990'").arg(_systemFile(QStringLiteral("/proc/cpuinfo")))).isEmpty();
}

bool ZeSystemInfo::is9006CCpu()
{
    return !_runOnce(QStringLiteral("cat %1 | grep '9006'").arg(_systemFile(QStringLiteral("/proc/cpuinfo"))))
                .isEmpty();
}

bool ZeSystemInfo::enableRenderVideoByTransparent()
{
    if (isZhaoXinCpu() || isWayland())
        return false;
    return !isIntelCpu();
}

double ZeSystemInfo::systemScaleRatio()
{
    bool ok = false;
    std::shared_future<QString> started;
    if (!QCoreApplication::instance()) {
        ProbeSource &source = probeSource();
        QMutexLocker lock(&source.mutex);
        started = std::exchange(source.startDpi, {});
    }
    const QString answer = started.valid() ? started.get() : _run(dpiCommand());
    const double dpi = answer.trimmed().toDouble(&ok);
    if (!ok)
        return 0.0;
    const double ratio = dpi / 96.0;
    if (ratio > 0 && ratio < 1.25)
        return 1.0;
    if (ratio < 1.5)
        return 1.25;
    if (ratio < 1.75)
        return 1.5;
    if (ratio < 2.0)
        return 1.75;
    if (ratio < 2.5)
        return 2.0;
    return ratio;
}

bool ZeSystemInfo::canOnlyUseWayland()
{
    const QString output = _run(QStringLiteral("dpkg -l | grep xwayland | awk -F ' ' '{print $3sss}'"));
    // One version per matching package line; the first one is the Xwayland package itself.
    QString installed;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        installed = withoutQuotesAndLineFeeds(line);
        if (!installed.isEmpty())
            break;
    }
    if (installed.isEmpty())
        return true; // no Xwayland at all
    return compareDebianVersions(installed, QLatin1String(kWorkingXwaylandVersion)) < 0;
}

QString ZeSystemInfo::executeProcess(const QString &commandLine)
{
    return _run(commandLine);
}

void ZeSystemInfo::setSystemRequiredFlags(SystemRequiredFlags flags)
{
    if (systemOS() != 2)
        return;
    if (flags & (MeetingRequired | ApplicationRequired))
        getScreenAndComputerAC();
    else
        resetScreenAndComputerAC();
}

void ZeSystemInfo::getScreenAndComputerAC()
{
    PowerHold &hold = powerHold();
    if (hold.finished)
        return;
    IDesktopBus *bus = ZePlatform::desktopBus();
    if (!bus->hasService(QLatin1String(kPowerService)))
        return;
    if (!hold.holding) {
        // Read only while the desktop still has the user's values: once held, the desktop shows
        // our zeros, and reading them again would lose the user's delays.
        for (int i = 0; i < kPowerDelayCount; ++i) {
            QVariantList reply;
            if (!bus->call(QLatin1String(kPowerService), QLatin1String(kPowerPath), QLatin1String(kPropertiesInterface),
                           QStringLiteral("Get"), {QLatin1String(kPowerService), QLatin1String(kPowerDelays[i])},
                           &reply)
                || reply.isEmpty())
                continue;
            bool ok = false;
            const int value = reply.constFirst().toInt(&ok);
            if (ok) {
                hold.delays[i] = value;
                hold.known[i] = true;
                hold.holding = true;
            }
        }
        if (hold.holding && !hold.exitHooked && QCoreApplication::instance()) {
            hold.exitHooked = true;
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                             QCoreApplication::instance(), [] {
                                 resetScreenAndComputerAC();
                                 powerHold().finished = true;
                             });
        }
    }
    // A delay that could not be read is left as the user has it: it could not be restored.
    for (int i = 0; i < kPowerDelayCount; ++i) {
        if (hold.known[i])
            setPowerDelay(bus, i, 0);
    }
}

void ZeSystemInfo::resetScreenAndComputerAC()
{
    PowerHold &hold = powerHold();
    if (!hold.holding)
        return;
    IDesktopBus *bus = ZePlatform::desktopBus();
    if (!bus->hasService(QLatin1String(kPowerService)))
        return; // keep holding; the next write-back tries again
    for (int i = 0; i < kPowerDelayCount; ++i) {
        if (hold.known[i])
            setPowerDelay(bus, i, hold.delays[i]);
        hold.known[i] = false;
    }
    hold.holding = false;
}

void ZeSystemInfo::forbidKylinScreenLock()
{
    const int os = systemOS();
    if (os == 0 || os == 1)
        executeProcess(QStringLiteral("xset s reset"));
}

void ZeSystemInfo::disable2017Effect(bool disable)
{
    ZePlatform::desktopBus()->call(QLatin1String(kEffectsService), QLatin1String(kEffectsPath),
                                   QLatin1String(kEffectsInterface),
                                   disable ? QStringLiteral("unloadEffect") : QStringLiteral("loadEffect"),
                                   {QLatin1String(kBlurEffect)});
}

#include "moc_ZeSystemInfo.cpp"
