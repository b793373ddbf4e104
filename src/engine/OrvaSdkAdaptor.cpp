#include "OrvaSdkAdaptor.h"

#include "ConfigurationManager.h"
#include "ExceptionManager.h"
#include "IOrvaSDK.h"
#include "IZeWaylandCapturer.h"
#include "OrvaSdkEntry.h"
#include "QuickApplication.h"
#include "UILogImpl.h"
#include "ZEQUICKEVENT.h"
#include "ZeApp.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeDataMigrationManager.h"
#include "ZeHardware.h"
#include "ZeInstallSettings.h"
#include "ZeJson.h"
#include "ZeStatisticsManager.h"
#include "ZeSystemInfo.h"
#include "ZeTools.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QMessageBox>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSysInfo>
#include <QTextCodec>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <QtGlobal>
#include <cstring>
#include <new>
#include "OrvaSdkAdaptorSupport.h"

using namespace OrvaSdkAdaptorSupport;


OrvaSdkAdaptor *OrvaSdkAdaptor::getInstance()
{
    // A function-local static: its first construction is guarded, so concurrent first calls (the
    // cloud configuration may ask before the application object exists) build one object.
    static OrvaSdkAdaptor instance;
    return &instance;
}

OrvaSdkAdaptor::OrvaSdkAdaptor()
{
    _deviceConfig.number3 = 16;
}

OrvaSdkAdaptor::~OrvaSdkAdaptor()
{
    // The engine is not shut down here: the application does that before exit unless it restarts.
    if (ZeLogSink::current() == &writeLogLine)
        ZeLogSink::install(nullptr);
}

void OrvaSdkAdaptor::setHooks(const ZeEngineHooks &hooks)
{
    _hooks = hooks;
}

void OrvaSdkAdaptor::setWaylandCapturer(IZeWaylandCapturer *capturer)
{
    _waylandCapturer = capturer;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void OrvaSdkAdaptor::_loadEngine()
{
    // The library object is dropped without unloading, so a loaded library stays in the process.
    QLibrary library(QString::fromLatin1(OrvaSDK::kEngineLibraryName));
    if (_libraryLoaded)
        return;
    if (!library.load()) {
        // The engine's log is not there yet; this is the only place the bridge writes elsewhere.
        qWarning("init error - %s", qUtf8Printable(library.errorString()));
        const QString language = ZeApplicationObserver::instance()->currentLanguage();
        if (language != QLatin1String("zh_CN") && language != QLatin1String("zh_TW")) {
            QMessageBox::information(nullptr, QStringLiteral("Prompt Error"),
                                     QStringLiteral("The internal file of Vemora is abnormal.Please uninstall the "
                                                    "client first, then download and install it again"));
        }
        return;
    }
    _libraryLoaded = true;
    const auto entry =
        reinterpret_cast<OrvaSDK::GetOrvaSdkInstanceFunction>(library.resolve(OrvaSDK::kEngineEntryPointName));
    if (!entry) {
        QMessageBox::information(nullptr, QStringLiteral("NO"), QStringLiteral("Linke to Function is not OK!!!!"));
        return;
    }
    _engine = entry();
}

int OrvaSdkAdaptor::init(const ZeMeetingKitConfigs &configs)
{
    _loadEngine();
    if (!_engine)
        return 2;

    // Connections and queued signals carry the engine's records from here on.
    _registerMetaTypes();
    ZeLogSink::install(&writeLogLine);

    _buildSettings(configs);

    const int result = _engine->init(this, &_settings);
    if (result != -1)
        Q_EMIT initResult(result);
    log(QStringLiteral("%1, sdk init result - %2").arg(QStringLiteral("init")).arg(result));
    _engineClosed = false;

    setUserAgent();

    const QString errorCodePath = ZeCache::instance()->getString(ZeCacheKey::errorCodePath());
    if (_hooks.initErrorCode)
        _hooks.initErrorCode(errorCodePath);

    // A second init must not connect the crash-dump signals twice.
    ExceptionManager *exceptions = ExceptionManager::instance();
    connect(exceptions, &ExceptionManager::uploadCrashDump, this, &OrvaSdkAdaptor::crashUpload, Qt::UniqueConnection);
    // The path travels by reference, which cannot be queued; the handler only writes a log line,
    // which is safe on any thread.
    connect(exceptions, &ExceptionManager::logDumpPath, this, &OrvaSdkAdaptor::_onLogDumpPath,
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));

    _isWayland = ZeSystemInfo::systemOS() == 2 && ZeSystemInfo::canOnlyUseWayland() && ZeSystemInfo::isWayland();
    log(QStringLiteral("_isWayland : %1").arg(_isWayland ? 1 : 0));

    log(QString::fromUtf8(kBuildInformation));
    return result;
}

void OrvaSdkAdaptor::_buildSettings(const ZeMeetingKitConfigs &configs)
{
    // Server address: the record's, else the stored server host and port.
    if (!configs.serverAddress.isEmpty()) {
        _serverAddress = configs.serverAddress.toUtf8();
    } else if (_hooks.serverHostAndPort) {
        const QPair<QString, QString> server = _hooks.serverHostAndPort();
        _serverAddress = QStringLiteral("%1:%2").arg(server.first, server.second).toUtf8();
    } else {
        _serverAddress.clear();
    }
    _cloudServer = _serverAddress;
    _settings.serverAddress = _serverAddress.constData();

    _clientCredential = configs.clientCredential.toUtf8();
    _settings.clientCredential = _clientCredential.constData();

    // Log folder: the record's when it exists or can be made, else "<app data>/log".
    bool validLogPath = false;
    if (!configs.logPath.isEmpty())
        validLogPath = QDir(configs.logPath).exists() || QDir().mkpath(configs.logPath);
    QString logPath = configs.logPath;
    if (!validLogPath) {
        log(QStringLiteral("custom log path is illegal - %1").arg(configs.logPath));
        logPath = ZeConfig::appDataDirectory() + QStringLiteral("/log");
        QDir().mkpath(logPath);
    }
    _logPath = QFile::encodeName(logPath);
    _settings.logPath = _logPath.constData();
    log(QStringLiteral("log path - %1").arg(logPath));

    _kitText4 = configs.kitText4.toUtf8();
    _settings.kitText4 = _kitText4.constData();
    _clientId = configs.clientId.toUtf8();
    _settings.clientId = _clientId.constData();
    _clientSecret = configs.clientSecret.toUtf8();
    _settings.clientSecret = _clientSecret.constData();
    _kitText7 = configs.kitText7.toUtf8();
    _settings.kitText7 = _kitText7.constData();
    _kitText8 = configs.kitText8.toUtf8();
    _settings.kitText8 = _kitText8.constData();

    _settings.osName = "linux";
    _settings.appKind = "qt_app";
    _settings.clientType = "windows_qt";
    _appVersion = ZeApp::appRealVersion().toUtf8();
    _settings.appVersion = _appVersion.constData();
    // The SDK servers' domain is a setting of the installation, like the credentials; as for them,
    // only a file is read (QSettings would wait on a named pipe in its place).
    const QString installSettings = ZeInstallSettings::filePath();
    _sdkDomain = QFileInfo(installSettings).isFile() ? QSettings(installSettings, QSettings::IniFormat)
                                                           .value(QStringLiteral("engine/sdkDomain"))
                                                           .toString()
                                                           .toUtf8()
                                                     : QByteArray();
    _settings.sdkDomain = _sdkDomain.constData();
    _systemProductInfo = ZeSystemInfo::systemProductInfo().toUtf8();
    _settings.systemProductInfo = _systemProductInfo.constData();
    _osPrettyName = QSysInfo::prettyProductName().toUtf8();
    _settings.osPrettyName = _osPrettyName.constData();

    _settings.settingsFlag1 = true;
    ZeCache *cache = ZeCache::instance();
    _settings.captureData = cache->getInt32(ZeCacheKey::cpatureData(), 0);
    _settings.renderData = cache->getInt32(ZeCacheKey::renderData(), 0);

    // The array frees an earlier buffer before it takes the new list.
    _settings.capabilities =
        toZeArray(_hooks.localCapability ? _hooks.localCapability() : QVector<OrvaSDK::ZeAbilityType>());

    _appDataPath = QFile::encodeName(ZeConfig::appDataDirectory());
    _settings.appDataPath = _appDataPath.constData();
    _initHttpProxy();

    _loginTypeText = ConfigurationManager::getInstance()->getLoginType().toUtf8();
    _settings.loginType = _loginTypeText.constData();
    _editionText = ConfigurationManager::getInstance()->getCommonConfig()->customizedKey.toUtf8();
    _settings.editionText = _editionText.constData();
    _kitText9 = configs.kitText9.toUtf8();
    _settings.kitText9 = _kitText9.constData();
    _kitText10 = configs.kitText10.toUtf8();
    _settings.kitText10 = _kitText10.constData();
    _kitText11 = configs.kitText11.toUtf8();
    _settings.kitText11 = _kitText11.constData();
}

void OrvaSdkAdaptor::_initHttpProxy()
{
    const QString text = ZeCache::instance()->getString(ZeCacheKey::proxy());
    if (text.isEmpty())
        return;
    const QJsonObject proxy = QJsonDocument::fromJson(text.toUtf8()).object();
    const int type = proxy.value(QStringLiteral("type")).toInt();
    if (type != 1 && type != 2)
        return;
    _settings.proxy.host = proxy.value(QStringLiteral("host")).toString().toUtf8().constData();
    _settings.proxy.port = proxy.value(QStringLiteral("port")).toInt();
}

void OrvaSdkAdaptor::shutdown()
{
    if (!_engine)
        return;
    bool clearLogin = false;
    {
        QMutexLocker locker(&_lock);
        clearLogin = userInfo.clearLoginCacheOnExit;
    }
    if (clearLogin)
        clearCacheLoginInfo();
    // A Wayland share feeds the engine from a thread of its own, which goes before the engine.
    if (_waylandCapturer)
        _waylandCapturer->stopContentCapture();
    _engine->shutdown();
    _engineClosed = true;
    if (ZeLogSink::current() == &writeLogLine)
        ZeLogSink::install(nullptr);
}

void OrvaSdkAdaptor::reboot()
{
    if (_engine)
        _engine->reboot();
}

bool OrvaSdkAdaptor::isSdkClosed() const
{
    return _engine ? _engineClosed.load() : false;
}

void OrvaSdkAdaptor::log(const QString &line)
{
    if (!_engine || _engineClosed)
        return;
    const QByteArray text = line.toUtf8();
    _engine->log(text.constData());
}

void OrvaSdkAdaptor::log(const char *line)
{
    if (!_engine || _engineClosed)
        return;
    _engine->log(line ? line : "");
}

void OrvaSdkAdaptor::_onLogDumpPath(QString &path)
{
    log(QStringLiteral("crash dump path:%1").arg(path));
}

void OrvaSdkAdaptor::setUserAgent()
{
    if (!_engine)
        return;
    QRect desktop;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        desktop = screen->virtualGeometry();
    const QString text = QStringLiteral("LCLO=0.0") + QStringLiteral("&LCLA=0.0") + QStringLiteral("&PL=Linux")
                         + QStringLiteral("&RL=") + QStringLiteral("%1*%2").arg(desktop.width()).arg(desktop.height())
                         + QStringLiteral("&CK=vemora");
    const QByteArray userAgent = text.toUtf8();
    {
        QMutexLocker locker(&_lock);
        _userAgent = userAgent;
    }
    _engine->setUserAgent(userAgent.constData());
}

QString OrvaSdkAdaptor::userAgent() const
{
    QMutexLocker locker(&_lock);
    return QString::fromUtf8(_userAgent);
}

void OrvaSdkAdaptor::updateRestServer(const QString &server)
{
    if (!_engine)
        return;
    _serverAddress = server.toUtf8();
    _settings.serverAddress = _serverAddress.constData();
    _engine->updateRestServer(_serverAddress.constData());
}

void OrvaSdkAdaptor::updateLocale(const QString &language)
{
    if (!_engine)
        return;
    log(QStringLiteral("set current language:%1").arg(language));
    {
        QMutexLocker locker(&_lock);
        _currentLanguage = language;
    }
    const QByteArray text = language.toUtf8();
    _engine->updateLocale(text.constData());
}

QString OrvaSdkAdaptor::currentLanguage() const
{
    QMutexLocker locker(&_lock);
    return _currentLanguage;
}

void OrvaSdkAdaptor::setResourceRootPath(const QString &path)
{
    if (!_engine)
        return;
    const QByteArray text = path.toUtf8();
    _engine->setResourceRootPath(text.constData());
}

void OrvaSdkAdaptor::reUserInfo()
{
    QMutexLocker locker(&_lock);
    userInfo.displayName.clear();
    userInfo.meetingRoomNumber.clear();
}

QString OrvaSdkAdaptor::getCloudServer() const
{
    return QString::fromUtf8(_cloudServer);
}

UserInfo OrvaSdkAdaptor::userInfoCopy() const
{
    QMutexLocker locker(&_lock);
    return userInfo;
}

// The client configuration names these two fields by position only: the first cached switch and
// number after the customization text.
bool OrvaSdkAdaptor::multiContentAllowed() const
{
    QMutexLocker locker(&_lock);
    return userInfo.clientConfig.flag14;
}

int OrvaSdkAdaptor::multiContentWindowCount() const
{
    QMutexLocker locker(&_lock);
    return userInfo.clientConfig.number15;
}

OrvaSDK::ZeDeviceConfigResult OrvaSdkAdaptor::getDeviceConfig() const
{
    QMutexLocker locker(&_lock);
    return _deviceConfig;
}

OrvaSDK::ZeEnterpriseInfoResult OrvaSdkAdaptor::getEnterpriseInfo() const
{
    QMutexLocker locker(&_lock);
    return _enterpriseInfo;
}

// ---------------------------------------------------------------------------------------------
// Proxy and network

void OrvaSdkAdaptor::setProxy(OrvaSDK::ZeProxyType type, OrvaSDK::ZeNetProxy &proxy)
{
    if (_engine)
        _engine->setProxy(type, &proxy);
}

void OrvaSdkAdaptor::setSocksProxyParam(const QString &host, const QString &port, const QString &user,
                                        const QString &password)
{
    if (!_engine)
        return;
    const QByteArray userText = user.toUtf8();
    const QByteArray passwordText = password.toUtf8();
    OrvaSDK::ZeNetProxy proxy;
    proxy.host = host.toUtf8().constData();
    proxy.port = port.toInt();
    proxy.user = userText.constData();
    proxy.password = passwordText.constData();
    _engine->setProxy(OrvaSDK::ZeProxyType_Socks5, &proxy);
}

void OrvaSdkAdaptor::setMediaProxy(const QString &host, const QString &port)
{
    if (!_engine)
        return;
    log(QStringLiteral("%1 key=%2, value=%3")
            .arg(QStringLiteral("setMediaProxy"), QStringLiteral("KEY_FORCE_MEDIA_REMOTE_ADDR"),
                 host + QLatin1Char(':') + port));
    OrvaSDK::ZeNetProxy proxy;
    proxy.host = host.toUtf8().constData();
    proxy.port = port.toInt();
    _engine->setProxy(OrvaSDK::ZeProxyType_MediaRemoteAddress, &proxy);
}

void OrvaSdkAdaptor::validateSocksProxy(const char *host, int port, const char *user, const char *password)
{
    if (!_engine)
        return;
    OrvaSDK::ZeNetProxy proxy;
    proxy.host = OrvaSDK::zeText(host);
    proxy.port = port;
    proxy.user = OrvaSDK::zeText(user);
    proxy.password = OrvaSDK::zeText(password);
    _engine->validateSocksProxy(&proxy);
}

void OrvaSdkAdaptor::netTest()
{
    if (_engine)
        _engine->netTest();
}

void OrvaSdkAdaptor::getRouteList()
{
    if (_engine)
        _engine->getRouteList();
}

void OrvaSdkAdaptor::saveRouteCode(const char *routeCode)
{
    if (_engine)
        _engine->saveRouteCode(routeCode);
}

void OrvaSdkAdaptor::deleteRouteCode()
{
    if (_engine)
        _engine->deleteRouteCode();
}

void OrvaSdkAdaptor::updateNetworkAddress(const QString &address, const QString &mac)
{
    if (!_engine)
        return;
    const QByteArray a = address.toUtf8();
    const QByteArray m = mac.toUtf8();
    _engine->updateNetworkAddress(a.constData(), m.constData());
}

void OrvaSdkAdaptor::reConnectWsRightNow()
{
    if (_engine)
        _engine->reConnectWsRightNow(_isConnected);
}

#include "moc_OrvaSdkAdaptor.cpp"
