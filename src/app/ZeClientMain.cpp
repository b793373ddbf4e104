// The program's body: brings the client up in one fixed order, keeps one running instance, runs
// the event loop and takes the process down again. `main` only calls it; a test calls it too, to
// take the user's road through the very same start-up. Each numbered step below is one place in
// that order; services of the higher libraries add their one call at the step named for them.
#include "ZeClientMain.h"

#include "ConfigurationManager.h"
#include "CommonSettingsPage.h"
#include "AIFaceManager.h"
#include "DialogContext.h"
#include "H5Manager.h"
#include "LoginWindow.h"
#include "LoginWindowProgram.h"
#include "MySchemeHandler.h"
#include "OrvaSdkAdaptor.h"
#include "PassWordDialog.h"
#include "ProxyDialog.h"
#include "SimPlePasswordDialog.h"
#include "UIConfig.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeApplicationObserver.h"
#include "ZeApplicationStyle.h"
#include "ZeAvatarCache.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeDataMigrationManager.h"
#include "ZeEngineNetworkSource.h"
#include "ZeHDPIScaling.h"
#include "ZeInstallSettings.h"
#include "ZeLinkOpener.h"
#include "ZeNetworkDetector.h"
#include "ZeOutLookHost.h"
#include "ZeOutLookService.h"
#include "ZeSchemeHandler.h"
#include "ZeSharedGLContext.h"
#include "ZeShutdownWatchdog.h"
#include "ZeSystemInfo.h"
#include "ZeLoginWindowFactory.h"
#include "ZeMeetingWindowMakers.h"
#include "ZeWidgetHooks.h"
#include "privacyNotice.h"

#include <QIcon>
#include <QSocketNotifier>
#include <QPointer>
#include <QTimer>

#include <csignal>
#include <cstdio>

#include <sys/socket.h>
#include <unistd.h>

// The resource tree is compiled into the library below this one, and a static archive's members
// that nothing names are left out of the link: naming each tree's initialiser here keeps the
// pictures, style sheets, error texts and translations in the program.
static void initBuiltInResources()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(login);
    Q_INIT_RESOURCE(home);
    Q_INIT_RESOURCE(notices);
    Q_INIT_RESOURCE(meeting_window);
    Q_INIT_RESOURCE(diagnostics);
    Q_INIT_RESOURCE(upgrade);
    Q_INIT_RESOURCE(ai_video);
    Q_INIT_RESOURCE(share);
    Q_INIT_RESOURCE(web);
    Q_INIT_RESOURCE(captions);
    Q_INIT_RESOURCE(chat);
    Q_INIT_RESOURCE(settings);
    Q_INIT_RESOURCE(settings_room_media);
    Q_INIT_RESOURCE(tools);
    Q_INIT_RESOURCE(translations);
}

namespace {

// Step 5: a later start hands its first argument (or the wake-up text) to the running instance.
int handOverToRunningInstance(ZeApplication &app, int argc, char **argv)
{
    const QString message = argc > 1 ? QString::fromLocal8Bit(argv[1]) : ZeApplication::WakeUpMessage;
    return app.sendMessage(message, 5000) ? 0 : 1;
}

// Step 5b: the web engine refuses to run as root with its sandbox on, and then ends the whole
// process the first time a page is made (the home window makes one at once), without a word the
// user would understand. Root may run the program only with the sandbox switched off on purpose.
bool webEngineMayStart(QString *why)
{
    if ((::getuid() != 0 && ::geteuid() != 0) || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return true;
    *why = QStringLiteral("the web engine does not run as root with its sandbox on; start the program as a normal "
                          "user, or set QTWEBENGINE_DISABLE_SANDBOX=1 to run it without the sandbox");
    return false;
}

// Step 6: older data first, since it may bring the server settings and the proxy over; then the
// server host and HTTPS port become the engine's REST server.
void loadStoredSettings()
{
    UIConfig *server = UIConfig::getInstance();
    ZeDataMigrationManager::instance()->synchronousDataBaseToMMKV();
    ProxyDialog::setProxyFormCache();
    server->initConfig();
    const QString restServer = QStringLiteral("%1:%2").arg(server->serverPort.serverName, server->serverPort.httpsPort);
    OrvaSdkAdaptor::getInstance()->updateRestServer(restServer);
}

// Steps 8 to 10: the application's name, icon and style.
void setApplicationLook(const CommonConfig &edition)
{
    QApplication::setApplicationDisplayName(edition.appDisplayName);
    QApplication::setWindowIcon(QIcon(edition.iconPath));
    if (ZeSystemInfo::isKylinGreaterThan2017())
        ZeSystemInfo::disable2017Effect(true);
    // Fusion, with scroll bar thumbs that stand out from their grooves.
    QApplication::setStyle(new ZeApplicationStyle);
}

// Step 11: before any web view exists. The debugging port is bound to the loopback address only,
// and only when the installation switches debugging on.
void setWebEngineEnvironment()
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    if (ZeInstallSettings::webDebugging()) {
        ZeConfig::enableWebViewDebugging();
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING", QStringLiteral("127.0.0.1:%1").arg(ZeConfig::webViewDebuggingPort()).toUtf8());
    }
}

// Step 13: every argument, the program's path included; requests without their secrets.
void logArguments(int argc, char **argv)
{
    for (int i = 0; i < argc; ++i) {
        const QString argument = ZeSchemeHandler::textForLog(QString::fromLocal8Bit(argv[i]));
        UILogImpl("UI", 2, "%s %s", "main", argument.toUtf8().constData());
    }
}

// Step 15: the notice lies over the login window, frameless, translucent and application-modal. It
// has no parent and deletes itself when it closes.
privacyNotice *showPrivacyNotice()
{
    auto *notice = new privacyNotice(nullptr);
    notice->setAttribute(Qt::WA_TranslucentBackground);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setWindowFlags(Qt::FramelessWindowHint);
    notice->setWindowModality(Qt::ApplicationModal);
    notice->show();
    UILogImpl("UI", 2, "%s privacy notice shown", "main");
    return notice;
}

// The home window lies below the login window in the library layers, yet logout, kick-out and
// keep-alive time-out hand the session back to a new login window: the program makes it for it.
void registerWindowMakers()
{
    ZeLoginWindowFactory::setMaker([](const ZeLoginWindowRequest &request) -> QWidget * {
        auto *login = new LoginWindow(LoginWindow::CreatType(request.kind), nullptr);
        if (request.hasKickoutReason)
            login->setKickoutByAuthFail(request.kickoutReason);
        login->show();
        if (request.showKeepAliveTimeOutTips)
            login->showKeepAliveTimeOutTips();
        return login;
    });
    // The general settings page opens the login library's change-password dialogs the same way.
    CommonSettingsPage::setChangePwdDialogMaker([](bool strongPassword, QWidget *parent) -> QWidget * {
        if (strongPassword)
            return new PassWordDialog(parent);
        return new SimPlePasswordDialog(parent);
    });
}

// The end of the desktop session (and Ctrl+C in a terminal) sends SIGTERM or SIGINT: the program then
// quits as through the tray's Exit, so the engine is shut down cleanly and the shutdown watchdog
// ends a shutdown that hangs. The handler only writes a byte; the loop reads it and quits.
int g_quitSignalPipe[2] = {-1, -1};

void onQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_quitSignalPipe[1], &byte, 1);
}

void quitOnTerminationSignals(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_quitSignalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_quitSignalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_quitSignalPipe[0], &byte, 1);
        notifier->setEnabled(false);
        UILogImpl("UI", 2, "%s termination signal, leaving", "main");
        ZeApplicationObserver::instance()->quit();
    });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

// The shared widgets take the application name and text avatars from services beside them.
void installWidgetHooks()
{
    ZeWidgetHooks widgetHooks;
    widgetHooks.appName = [] { return UIConfig::getInstance()->getAppName(); };
    widgetHooks.textAvatarImage = [](const QString &name, const QSize &size) {
        return ZeAvatarCache::instance()->getTextAvatarImage(name, size);
    };
    ZeWidgetHooks::install(std::move(widgetHooks));
}

} // namespace

int zeClientMain(int argc, char *argv[])
{
    initBuiltInResources();
    // 1. The cloud configuration with the local override file, before anything can read it.
    ZeCloudConfigPresenter::shareInstance()->loadLocalJson();
    // The release, processor and Kylin probes that steps 2, 4 and 9 read one after the other, and
    // step 2's desktop DPI read, are started side by side now; each forks a shell.
    ZeSystemInfo::startStartupProbes();
    // 2. Scale settings: the toolkit reads them only while the application object is being built.
    ZeHDPIScaling::initDpiScaling();
    // 2b. The schemes of page links: the web engine learns them only before the application
    //     object, and treats unknown ones as plain text addresses.
    MySchemeHandler::registerSchemes();
    // 2c. The OpenGL context that web views and GL video share, unmade: the web engine would make
    //     it with the application object and load the graphics driver on the way to the first
    //     window; the first web view or GL video cell makes it.
    ZeSharedGLContext::installUnmade();
    // 3. The edition's constants, made here on first use.
    const CommonConfig &edition = *ConfigurationManager::getInstance()->getCommonConfig();
    // 4. The application object: restart wait, command-line request, crash handler, engine start.
    ZeApplication app(edition.appId, argc, argv);
    // 5. Another instance runs: hand the argument over and end; nothing else of this list runs.
    if (app.isRunning())
        return handOverToRunningInstance(app, argc, argv);
    // 5b. As root, only with the web engine's sandbox switched off: otherwise say why and stop.
    QString refusal;
    if (!webEngineMayStart(&refusal)) {
        // Nothing is shown yet: whoever started the program reads why on its error output.
        std::fprintf(stderr, "vemora-client: %s\n", refusal.toLocal8Bit().constData());
        UILogImpl("UI", 0, "%s stops: %s", "main", refusal.toUtf8().constData());
        OrvaSdkAdaptor::getInstance()->shutdown();
        return ZeClientMainExit::WebEngineRefused;
    }

    quitOnTerminationSignals(app);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    ZeEngineNetworkSource networkSource;
    ZeNetworkDetector::setSource(&networkSource);
    // The calendar add-in service reads the client through it; the first home window loads its page.
    ZeOutLookHost outLookHost;
    ZeOutLookService::setHost(&outLookHost);
    installWidgetHooks();
    // Outside links go to the desktop's browser, and the user hears of one it cannot open.
    ZeLinkOpener::install();

    // 6. Older data, the stored proxy, the server settings and the engine's REST server.
    loadStoredSettings();
    // 7. Ask for the cloud configuration; the answer arrives later and reaches the subscribers.
    ZeCloudConfigPresenter::shareInstance()->updateConfig(false, QString());
    // 8.-10. Display name, icon, Kylin window effects, style.
    const QIcon icon(edition.iconPath);
    setApplicationLook(edition);
    // 11. The web engine's environment.
    setWebEngineEnvironment();
    // 12. Services of the higher libraries, in this order.
    DialogContext::init();
    H5Manager::init();
    AIFaceManager::instance();
    registerWindowMakers();
    registerMeetingWindowMakers();
    // 13. The command line, into the log.
    logArguments(argc, argv);
    // 14.-15. The privacy notice, when the service asks for it and it was not accepted before.
    privacyNotice *notice = privacyNotice::isNeeded() ? showPrivacyNotice() : nullptr;
    // 16. The first login window (hidden while a sign-in from a request runs).
    QPointer<LoginWindow> loginWindow = LoginWindowProgram::showFirstWindow();
    // 17. The privacy notice's answer: accepted, the login window handles a waiting request;
    //     refused, the login window is closed (the notice then ends the process).
    if (notice) {
        notice->setCallBack([loginWindow](bool accepted) {
            if (!loginWindow)
                return;
            if (accepted)
                loginWindow->reHandleSchema();
            else
                loginWindow->close();
        });
    }
    // 18. The event loop.
    const int result = app.exec();

    // Shutdown, after a quit or a restart request.
    // 1. The network detector.
    ZeNetworkDetector::instance()->stop();
    ZeNetworkDetector::setSource(nullptr);
    ZeOutLookService::setHost(nullptr);
    // 2.-3. The dialog context and the web page manager.
    DialogContext::close();
    H5Manager::close();
    // 4. The engine, unless a restart was asked for: the new process already waits for this one.
    if (result != ZeApplication::RestartExitCode)
        bridge->shutdown();
    // The shutdown has finished in time: the watchdog the user's Exit armed stands down (a
    // process that runs on, such as a test, must not be ended by it later).
    ZeShutdownWatchdog::disarm();
    // 5. The process ends with 0 after every normal run, a restart included.
    return 0;
}
