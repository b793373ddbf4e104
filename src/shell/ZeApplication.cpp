#include "ZeApplication.h"

#include "ConfigurationManager.h"
#include "ExceptionManager.h"
#include "Kwayland.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeApplicationObserver.h"
#include "ZeAwakeEvent.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeEngineServiceHooks.h"
#include "ZeEventBus.h"
#include "ZeFramelessHelper.h"
#include "ZeFramelessLogPrinter.h"
#include "ZeSchemeHandler.h"

#include <QFont>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <memory>

const QString ZeApplication::WakeUpMessage = QStringLiteral("Wake up ZeVivAz");

namespace {

const QString kReboot = QStringLiteral("reboot");
const QString kAutoLoginOn = QStringLiteral("TRUE");
// A request on the command line other than an external sign-in waits this long, so that the
// windows that act on it have been made and the event loop runs.
constexpr int kSchemeDelayMs = 500;
// A restarted process looks this often whether its predecessor has gone. The old instance leaves
// within moments of starting the restart command; the user must not wait long without a window.
constexpr int kRebootPollMs = 50;
// After a quit from the tray the bridge gets this long to stop downloads before the engine goes.
constexpr int kQuitShutdownDelayMs = 1000;

std::unique_ptr<ZeAwakeEvent> parse(const QString &text)
{
    return std::unique_ptr<ZeAwakeEvent>(ZeSchemeHandler::dealWithUrl(text));
}

bool hasExternalIds(const ZeAwakeEvent &request)
{
    return !request.externalId().isEmpty() && !request.externalUserId().isEmpty();
}

QString autoLoginStatus()
{
    return ZeCache::instance()->getString(ZeCacheKey::autoLoginStatus());
}

QByteArray forLog(const QString &scheme)
{
    return ZeSchemeHandler::textForLog(scheme).toUtf8();
}

} // namespace

ZeApplication::ZeApplication(const QString &appId, int &argc, char **argv)
    : QtSingleApplication(appId, argc, argv)
{
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        if (!isRunning())
            _takeFirstArgument(arguments);
        else
            _waitForPredecessor(arguments);
    }
    if (!isRunning())
        _startServices();

    if (!listenError().isEmpty())
        UILogImpl("UI", 0, "%s cannot listen for later starts: %s", __FUNCTION__, listenError().toUtf8().constData());
    // The frameless kit takes ownership of its printer.
    ZeFramelessHelper::setLoginPrinter(new ZeFramelessLogPrinter);
    connect(this, &QtSingleApplication::messageReceived, this, &ZeApplication::onSchemeReceived);
    connect(this, &QtSingleApplication::messageRefused, this, [](const QString &reason) {
        UILogImpl("UI", 1, "%s refused a message: %s", "messageReceived", reason.toUtf8().constData());
    });
}

ZeApplication::~ZeApplication()
{
    ZeApplicationObserver::setActivationWindowSource({});
}

ZeApplication *ZeApplication::instance()
{
    return qobject_cast<ZeApplication *>(QCoreApplication::instance());
}

void ZeApplication::_takeFirstArgument(const QStringList &arguments)
{
    _scheme = arguments.at(1);
    bool externalSignIn = false;
    if (const auto request = parse(_scheme))
        externalSignIn = hasExternalIds(*request) && autoLoginStatus() != kAutoLoginOn;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (externalSignIn) {
        // main hides the first login window while this sign-in runs.
        bridge->setSDKSchemeLoginStatus(true);
        onSchemeReceived(_scheme);
    } else {
        bridge->setSDKSchemeLoginStatus(false);
        const QString scheme = _scheme;
        QTimer::singleShot(kSchemeDelayMs, this, [this, scheme] { onSchemeReceived(scheme); });
    }
}

void ZeApplication::_waitForPredecessor(QStringList &arguments)
{
    if (arguments.at(1) == kReboot) {
        // No events are handled yet: the process only waits for the old instance's lock.
        while (isRunning())
            QThread::msleep(kRebootPollMs);
        arguments.removeAt(1);
    }
    if (arguments.size() > 1) {
        const QString scheme = arguments.at(1);
        QTimer::singleShot(kSchemeDelayMs, this, [this, scheme] {
            _scheme = scheme;
            onSchemeReceived(_scheme);
        });
    }
}

void ZeApplication::_startServices()
{
    setQuitOnLastWindowClosed(false);

    ExceptionManager *crashes = ExceptionManager::instance();
    crashes->setCrashDirectorySource(&ZeConfig::crashDirectory);
    crashes->init(QCoreApplication::applicationName(), ZeConfig::logDirectory());

    // The only place the engine is started.
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setHooks(ZeEngineServiceHooks::make());
    _sdkConfigs = ZeMeetingKitConfigs::fromInstallSettings();
    bridge->init(_sdkConfigs);
    Kwayland::attachTo(*bridge);

    ZeApplicationObserver *observer = ZeApplicationObserver::instance();
    ZeApplicationObserver::setActivationWindowSource([this] { return activationWindow(); });
    connect(observer, &ZeApplicationObserver::onActivate, this, &QtSingleApplication::activateWindow);
    connect(observer, &ZeApplicationObserver::onQuit, this, &ZeApplication::_onQuit);
    const QString language = observer->currentLanguage();
    _logLanguage("init", language);
    bridge->updateLocale(language);
    connect(observer, &ZeApplicationObserver::onLanguageChanged, this, [](const QString &changed) {
        _logLanguage("changed", changed);
        OrvaSdkAdaptor::getInstance()->updateLocale(changed);
    });

    setSystemRequiredFlag(ZeSystemInfo::ApplicationRequired, true);
    updateAppFont();
}

void ZeApplication::_onQuit()
{
    OrvaSdkAdaptor::getInstance()->cancelDownload("cancelUpgradeDownload");
    QTimer::singleShot(kQuitShutdownDelayMs, this, [] { OrvaSdkAdaptor::getInstance()->shutdown(); });
}

void ZeApplication::_logLanguage(const char *what, const QString &language)
{
    OrvaSdkAdaptor::getInstance()->log(QStringLiteral("app language -> %1:%2").arg(QLatin1String(what), language));
}

QString ZeApplication::language() const
{
    return currentLanguage();
}

QString ZeApplication::currentLanguage()
{
    return ZeApplicationObserver::instance()->currentLanguage();
}

QMap<QString, QString> ZeApplication::supportedLanguages() const
{
    return ZeApplicationObserver::instance()->supportedLanguages();
}

QString ZeApplication::restartCommand()
{
    const QString custom = qEnvironmentVariable("VEMORA_RESTART_COMMAND");
    if (!custom.isEmpty())
        return custom;
    return ConfigurationManager::getInstance()->getCommonConfig()->restartCommand;
}

void ZeApplication::reboot()
{
    // The text is split into program and arguments as a shell would, quotes included. Whether the
    // command started is not looked at: the loop ends either way, and without a successor the
    // program simply ends.
    QStringList arguments = QProcess::splitCommand(restartCommand());
    UILogImpl("UI", 2, "%s restart", __FUNCTION__);
    if (!arguments.isEmpty()) {
        const QString program = arguments.takeFirst();
        (void)QProcess::startDetached(program, arguments);
    }
    QCoreApplication::exit(RestartExitCode);
}

void ZeApplication::setSystemRequiredFlag(ZeSystemInfo::SystemRequiredFlags flags, bool on)
{
    if (on)
        _systemRequiredFlags |= flags;
    else
        _systemRequiredFlags &= ~flags;
    ZeSystemInfo::setSystemRequiredFlags(_systemRequiredFlags);
}

void ZeApplication::updateAppFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Noto Sans"));
    QApplication::setFont(font);
}

void ZeApplication::onSchemeReceived(const QString &scheme)
{
    UILogImpl("UI", 2, "scheme: %s scheme=%s", "onSchemeReceived", forLog(scheme).constData());
    if (scheme.isEmpty() || scheme == WakeUpMessage)
        return;
    const auto request = parse(scheme);
    if (!request)
        return;

    const QString autoLogin = autoLoginStatus();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    UILogImpl("UI", 2, "scheme: %s statu=%s", "onSchemeReceived", autoLogin.toUtf8().constData());
    // The external user id signs in by itself: only whether there is one is logged.
    UILogImpl("UI", 2, "scheme: %s externalId=%s externalUserId=%s loginState=%d number=%s displayName=%s",
              "onSchemeReceived", request->externalId().toUtf8().constData(),
              request->externalUserId().isEmpty() ? "" : "***", int(bridge->loginState()),
              request->number().toUtf8().constData(), request->displayName().toUtf8().constData());

    const bool externalSignIn = hasExternalIds(*request) && bridge->loginState() == OrvaSDK::ZeLoginState_LoggedOut;
    if (externalSignIn) {
        if (!request->number().isEmpty() && !request->displayName().isEmpty() && autoLogin != kAutoLoginOn) {
            bridge->setSDKSchemeLoginParamsError(false);
        } else {
            // The login window sees the flag, clears it and shows itself instead of signing in.
            bridge->setSDKSchemeLoginParamsError(true);
            ZeEventBus::instance()->pendingEvent(request.get());
            UILogImpl("UI", 2, "scheme: %s activewindow", "onSchemeReceived");
            activateWindow();
            return;
        }
    }
    if (request->awakeType() == ZeAwakeActivate) {
        UILogImpl("UI", 2, "scheme: %s activewindow 2", "onSchemeReceived");
        activateWindow();
        return;
    }
    UILogImpl("UI", 2, "scheme: %s pending type:%s", "onSchemeReceived", request->type().toUtf8().constData());
    // The bus keeps its own copy; the parsed request goes when this returns.
    ZeEventBus::instance()->pendingEvent(request.get());
}

#include "moc_ZeApplication.cpp"
