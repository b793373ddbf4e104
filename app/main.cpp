#include "ConfigurationManager.h"
#include "ExceptionManager.h"
#include "Kwayland.h"
#include "LoginWindowProgram.h"
#include "OrvaSdkAdaptor.h"
#include "UIConfig.h"
#include "UILogImpl.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeAvatarCache.h"
#include "ZeDataMigrationManager.h"
#include "ZeEngineServiceHooks.h"
#include "ZeEngineNetworkSource.h"
#include "ZeHDPIScaling.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeNetworkDetector.h"
#include "ZeWidgetHooks.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace {

// The event loop's result that asks for a restart: the engine is left running for the new process.
constexpr int kRestartExitCode = 723;

} // namespace

int main(int argc, char *argv[])
{
    // The cloud configuration and the scale settings come first: the toolkit reads the scale only
    // while the application object is being built.
    ZeCloudConfigPresenter::shareInstance()->loadLocalJson();
    ZeHDPIScaling::initDpiScaling();
    QApplication app(argc, argv);

    const CommonConfig *edition = ConfigurationManager::getInstance()->getCommonConfig();
    ExceptionManager::instance()->setCrashDirectorySource(&ZeConfig::crashDirectory);
    ExceptionManager::instance()->init(edition->appDisplayName, ZeConfig::logDirectory());

    // The only place the engine is started.
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setHooks(ZeEngineServiceHooks::make());
    bridge->init(ZeMeetingKitConfigs::fromInstallSettings());
    Kwayland::attachTo(*bridge);
    ZeEngineNetworkSource networkSource;
    ZeNetworkDetector::setSource(&networkSource);

    // Settings of older versions are imported before the server settings are read from the store.
    ZeDataMigrationManager::instance()->synchronousDataBaseToMMKV();
    UIConfig::getInstance()->loadServerPortFromDB();
    UIConfig::getInstance()->updateRestServer();

    // The shared widgets take the application name and text avatars from services beside them.
    ZeWidgetHooks widgetHooks;
    widgetHooks.appName = [] { return UIConfig::getInstance()->getAppName(); };
    widgetHooks.textAvatarImage = [](const QString &name, const QSize &size) {
        return ZeAvatarCache::instance()->getTextAvatarImage(name, size);
    };
    ZeWidgetHooks::install(std::move(widgetHooks));

    QApplication::setApplicationDisplayName(edition->appDisplayName);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/com.vemora.linuxclient.png")));
    QApplication::setStyle(QStringLiteral("Fusion"));
    for (int i = 0; i < argc; ++i)
        UILogImpl("UI", 2, "%s, argument %d", __FUNCTION__, i);

    // Step 16: the first login window (it stays hidden while a sign-in from a URL is under way).
    LoginWindowProgram::showFirstWindow();

    // The program has no window of its own yet: once the start-up steps have run, it leaves the
    // event loop instead of idling invisibly.
    if (QApplication::topLevelWidgets().isEmpty())
        QTimer::singleShot(0, &app, [] { QApplication::quit(); });
    const int result = app.exec();

    ZeNetworkDetector::instance()->stop();
    ZeNetworkDetector::setSource(nullptr);
    if (result != kRestartExitCode)
        bridge->shutdown();
    return 0;
}
