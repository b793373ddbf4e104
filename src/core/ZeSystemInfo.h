#pragma once

#include <QByteArray>
#include <QFlags>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Facts about the host: operating system and release, Wayland, processor family, desktop scale,
// and the keep-awake and window-manager settings changed during meetings. Static members only; no
// instance is made.
//
// The probes run a short shell command each ("bash -c", up to 30 s to end and 30 s more for the
// output) and cache nothing, so a changed file is seen by the next call. They may be called from
// any thread, also before the application object exists. The keep-awake operations use the desktop
// bus (ZePlatform::desktopBus) and run on the GUI thread only.
class ZeSystemInfo : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeSystemInfo)
public:
    enum SystemRequiredFlag : int {
        MeetingRequired = 0x2,     // a main meeting window exists
        ApplicationRequired = 0x4, // the application runs
    };
    Q_DECLARE_FLAGS(SystemRequiredFlags, SystemRequiredFlag)

    /// Runs one shell command line and returns its raw standard output.
    using CommandRunner = std::function<QByteArray(const QString &commandLine)>;

    /// The probes' one seam: `runner` replaces the bash runner (an empty one restores it) and
    /// `fileRoot` is put before every system file the commands read ("/etc/issue" becomes
    /// "<fileRoot>/etc/issue"; empty for the real files). Tests use it; the program never does.
    /// The answers kept from files that cannot change while the program runs are dropped.
    static void setProbeSource(CommandRunner runner, const QString &fileRoot = QString());

    /// Starts, side by side on threads of their own, the probes of files that cannot change while
    /// the program runs and that its start asks one after the other (the release, the processor,
    /// the Kylin release), and the start's read of the desktop DPI: each forks a shell and its
    /// tools, some 10 ms apiece. A later ask waits for the answer under way instead of running the
    /// command again; the DPI's answer goes to the first read made before the application object
    /// exists, later reads run the command again. Nothing when a test's runner is in place.
    static void startStartupProbes();

    static bool isWayland();
    /// 0 Kylin V10, 1 Kylin V10 SP1, 2 UOS, 3 any other system.
    static int systemOS();
    /// The MinorVersion of UOS, 0 when unknown.
    static int uosVersion();
    static bool isKylinGreaterThan2017();
    static bool isFTCpu();
    static bool is990Cpu();
    static bool is9006CCpu();
    static bool isIntelCpu() { return false; }
    static bool isZhaoXinCpu() { return false; }
    static bool isWindows7() { return false; }
    static QStringList gpuName() { return {}; }
    static QString cpuInfo() { return {}; }
    static QString memorySizeDescription() { return {}; }
    static QString systemProductInfo() { return {}; }
    static bool enableRenderVideoByTransparent();
    static bool isSupportDirectRendering() { return _bSupportDirectRendering; }
    /// Desktop DPI / 96 snapped to 1, 1.25, 1.5, 1.75 or 2 (the raw ratio from 2.5 up); 0 when the
    /// DPI cannot be read.
    static double systemScaleRatio();
    /// True when the installed Xwayland is older than the first release that works with the
    /// desktop's screen sharing, or is missing.
    static bool canOnlyUseWayland();
    /// Runs the command line through bash and returns its standard output untrimmed.
    static QString executeProcess(const QString &commandLine);

    /// Applies the whole keep-awake flag set. On UOS the user's power delays are read and held
    /// when the set starts to require keep-awake, set to 0 meanwhile, and written back when
    /// nothing is required any more or the application quits. Elsewhere nothing happens.
    static void setSystemRequiredFlags(SystemRequiredFlags flags);
    /// Holds the user's power delays (read once per hold) and sets them to 0.
    static void getScreenAndComputerAC();
    /// Writes the held power delays back and ends the hold; nothing when nothing is held.
    static void resetScreenAndComputerAC();
    /// Resets the X screen saver on Kylin V10 and V10 SP1.
    static void forbidKylinScreenLock();
    /// Unloads (true) or loads (false) the UKUI window manager's "ubr" effect.
    static void disable2017Effect(bool disable);

    static bool _bSupportDirectRendering;

private:
    ZeSystemInfo() = delete;
    static QString _run(const QString &commandLine);
    // For the system's release and processor files: run once, the answer kept for later reads.
    static QString _runOnce(const QString &commandLine);
    static QString _systemFile(const QString &path);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZeSystemInfo::SystemRequiredFlags)
