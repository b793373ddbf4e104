#include "OrvaSdkAdaptor.h"

#include "ConfigurationManager.h"
#include "ExceptionManager.h"
#include "IOrvaSDK.h"
#include "IZeWaylandCapturer.h"
#include "OrvaSdkEntry.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeDataMigrationManager.h"
#include "ZeInstallSettings.h"
#include "ZeSystemInfo.h"
#include "ZeTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QMessageBox>
#include <QMutexLocker>
#include <QScreen>
#include <QSettings>
#include <QSysInfo>
#include <QTextCodec>
#include <QThread>
#include <QUrl>
#include <QtGlobal>

namespace {

// The build-information line written at the end of init; this edition has none.
constexpr const char kBuildInformation[] = "";

// A password of this length was migrated from an older client and carries its
// strength flag in the imported record instead of in the text itself.
constexpr int kMigratedTextLength = 128;

// Avatar pictures larger than this are sent as a compressed copy of at most 270 x 270 pixels.
constexpr qint64 kAvatarByteLimit = 5242880;
constexpr int kAvatarSide = 270;

QByteArray toGbk(const QString &text)
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    return codec ? codec->fromUnicode(text) : text.toLocal8Bit();
}

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// The log writer installed into the program's log entry while the engine runs.
void writeLogLine(const char *line)
{
    OrvaSdkAdaptor::getInstance()->log(line);
}

template <typename T> OrvaSDK::ZeArray<T> toZeArray(const QVector<T> &values)
{
    OrvaSDK::ZeArray<T> array;
    array.resize(values.size());
    for (int32_t i = 0; i < array.size(); ++i)
        array[i] = values.at(i);
    return array;
}

OrvaSDK::ZeArray<uint64_t> toHandleArray(const QVector<quint64> &handles)
{
    OrvaSDK::ZeArray<uint64_t> array;
    array.resize(handles.size());
    for (int32_t i = 0; i < array.size(); ++i)
        array[i] = handles.at(i);
    return array;
}

} // namespace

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
    zeRegisterEngineMetaTypes();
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
    // The SDK servers' domain is a setting of the installation, like the credentials.
    _sdkDomain = QSettings(ZeInstallSettings::filePath(), QSettings::IniFormat)
                     .value(QStringLiteral("engine/sdkDomain"))
                     .toString()
                     .toUtf8();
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

// ---------------------------------------------------------------------------------------------
// Account and login

void OrvaSdkAdaptor::loginZeAccount(const QString &text1, const QString &text2, const QString &text3,
                                    const QString &text4)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8(), c = text3.toUtf8(), d = text4.toUtf8();
    _engine->loginZeAccount(a.constData(), b.constData(), c.constData(), d.constData());
}

void OrvaSdkAdaptor::loginExtToken(const QString &text1, const QString &text2)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8();
    _engine->loginExtToken(a.constData(), b.constData());
}

void OrvaSdkAdaptor::loginExtUserId(const QString &text1, const QString &text2, const QString &text3,
                                    const QString &text4)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8(), c = text3.toUtf8(), d = text4.toUtf8();
    _engine->loginExtUserId(a.constData(), b.constData(), c.constData(), d.constData());
}

bool OrvaSdkAdaptor::_passwordStrength(const std::string &account, const std::string &password) const
{
    // A password of the migrated length is the stored form of an older client's password: its
    // strength cannot be read from the text, so the imported record says it. Automatic login
    // passes the remembered password and decides the same way as an interactive login.
    const QString passwordText = QString::fromStdString(password);
    if (passwordText.length() == kMigratedTextLength) {
        return ZeDataMigrationManager::instance()
            ->synchronizedUserInfo(QString::fromStdString(account))
            .enhancedPassword;
    }
    return ZeTools::isEnhancePassword(passwordText);
}

void OrvaSdkAdaptor::login(const std::string &account, const std::string &password)
{
    if (!_engine)
        return;
    const bool strong = _passwordStrength(account, password);
    _engine->login(account.c_str(), password.c_str(), boolText(strong));
    _isAnomousLogin = false;
    setLoginType(LoginTypePassword);
}

void OrvaSdkAdaptor::autoLogin(const std::string &account, const std::string &password)
{
    if (!_engine)
        return;
    const bool strong = _passwordStrength(account, password);
    _engine->autoLogin(account.c_str(), password.c_str(), strong);
    _isAnomousLogin = false;
}

void OrvaSdkAdaptor::loginVemoraByVerifyCode(const char *account, const char *code, const char *text3, bool flag)
{
    if (!_engine)
        return;
    _engine->loginVemoraByVerifyCode(account, code, text3, flag);
    _isAnomousLogin = false;
    setLoginType(LoginTypeVerifyCode);
}

void OrvaSdkAdaptor::loginWithExtId(const std::string &text1, const std::string &text2, const std::string &text3,
                                    bool flag)
{
    if (_engine)
        _engine->loginWithExtId(text1.c_str(), text2.c_str(), text3.c_str(), flag);
}

void OrvaSdkAdaptor::anomousLogin(const std::string &displayName, bool flag)
{
    if (!_engine)
        return;
    _engine->anomousLogin(displayName.c_str(), flag);
    _isAnomousLogin = true;
}

void OrvaSdkAdaptor::login(const std::string &userName, OrvaSDK::ZeTokenLoginParam &param)
{
    if (!_engine)
        return;
    _engine->login(userName.c_str(), &param);
    _isAnomousLogin = false;
}

void OrvaSdkAdaptor::oauthCodeLogin(const QString &text1, const QString &text2, const QString &text3,
                                    const QString &text4)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8(), c = text3.toUtf8(), d = text4.toUtf8();
    _engine->oauthCodeLogin(a.constData(), b.constData(), c.constData(), d.constData());
}

void OrvaSdkAdaptor::newUserRegistration(const char *text1, const char *phone, const char *displayName,
                                         const char *password, const char *code)
{
    if (!_engine)
        return;
    const bool strong = ZeTools::isEnhancePassword(QString::fromUtf8(OrvaSDK::zeText(password)));
    _engine->newUserRegistration(text1, phone, displayName, password, code, boolText(strong));
}

void OrvaSdkAdaptor::SSOLogin(const char *text1, const char *text2)
{
    if (!_engine)
        return;
    log(QStringLiteral("SSOLogin"));
    _engine->SSOLogin(text1, text2);
}

void OrvaSdkAdaptor::thirdPartyLogin(const char *text1, const char *text2, const char *text3)
{
    if (_engine)
        _engine->thirdPartyLogin(text1, text2, text3);
}

void OrvaSdkAdaptor::logout()
{
    if (!_engine)
        return;
    _engine->logout();
    if (_hooks.stopErrorCodeCycleCheck)
        _hooks.stopErrorCodeCycleCheck();
    QMutexLocker locker(&_lock);
    _enterpriseInfo = OrvaSDK::ZeEnterpriseInfoResult();
}

void OrvaSdkAdaptor::loginExtToken(const QString &token)
{
    if (!_engine)
        return;
    const QByteArray a = token.toUtf8();
    _engine->loginExtToken(a.constData());
}

void OrvaSdkAdaptor::sendVerifyCode(const char *phone, OrvaSDK::ZeVerificationCodeType &purpose, const char *extra,
                                    OrvaSDK::ZeVerificationCodeDevice channel)
{
    if (_engine)
        _engine->sendVerifyCode(phone, extra, &purpose, &channel);
}

void OrvaSdkAdaptor::checkVerifyCode(const char *account, const char *code)
{
    if (_engine)
        _engine->checkVerifyCode(account, code);
}

void OrvaSdkAdaptor::forgetCodeChangeCode(const char *account, const char *newPassword, const char *code,
                                          OrvaSDK::ZeVerificationCodeDevice channel)
{
    if (_engine)
        _engine->forgetCodeChangeCode(account, newPassword, code, &channel);
}

void OrvaSdkAdaptor::changePassword(const char *text1, const char *text2, const char *text3, const char *text4)
{
    if (_engine)
        _engine->changePassword(text1, text2, text3, text4);
}

void OrvaSdkAdaptor::updateProfile(OrvaSDK::ZeUserProfileType type, const char *value)
{
    if (!_engine)
        return;
    if (type != OrvaSDK::ZeUserProfileType_Avatar) {
        _engine->updateProfile(type, value);
        return;
    }
    log(QStringLiteral("%1 compress image start").arg(QStringLiteral("updateProfile")));
    const QPair<bool, QString> compressed = ZeTools::compressImage(QString::fromUtf8(OrvaSDK::zeText(value)),
                                                                   QSize(kAvatarSide, kAvatarSide), kAvatarByteLimit);
    log(QStringLiteral("%1 compress image end").arg(QStringLiteral("updateProfile")));
    if (compressed.first) {
        const QByteArray path = compressed.second.toUtf8();
        {
            QMutexLocker locker(&_lock);
            _avatarUploadPath = path;
        }
        _engine->updateProfile(type, path.constData());
    } else {
        _engine->updateProfile(type, value);
    }
}

QByteArray OrvaSdkAdaptor::avatarUploadPath() const
{
    QMutexLocker locker(&_lock);
    return _avatarUploadPath;
}

void OrvaSdkAdaptor::getSSOInfoWithEmail(const char *domain)
{
    if (_engine)
        _engine->getSSOInfoWithEmail(domain);
}

void OrvaSdkAdaptor::getEnterpriseConfig(const char *account)
{
    if (_engine)
        _engine->getEnterpriseConfig(account);
}

void OrvaSdkAdaptor::getUnreadNotificationMsgsCount()
{
    if (_engine)
        _engine->getUnreadNotificationMsgsCount();
}

void OrvaSdkAdaptor::getThirdLoginCompanyInfo()
{
    if (_engine)
        _engine->getThirdLoginCompanyInfo();
}

void OrvaSdkAdaptor::getAuthSync(const QString &server)
{
    if (!_engine)
        return;
    const QByteArray a = server.toUtf8();
    _engine->getAuthSync(a.constData());
}

void OrvaSdkAdaptor::synchronousLoginCacheInfo(const OrvaSDK::ZeSynchronousAccountInfo &info)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeSynchronousAccountInfo copy = info;
    _engine->synchronousLoginCacheInfo(&copy);
}

void OrvaSdkAdaptor::clearCacheLoginInfo()
{
    if (_engine)
        _engine->clearCacheLoginInfo();
}

bool OrvaSdkAdaptor::getMeetingInvitedPermission()
{
    return _engine ? _engine->getMeetingInvitedPermission() : false;
}

// ---------------------------------------------------------------------------------------------
// Server and client configuration

void OrvaSdkAdaptor::getClientConfig(const char *text)
{
    if (_engine)
        _engine->getClientConfig(text);
}

void OrvaSdkAdaptor::getServerConfig()
{
    if (_engine)
        _engine->getServerConfig();
}

void OrvaSdkAdaptor::getUserServerConfig()
{
    if (_engine)
        _engine->getUserServerConfig();
}

void OrvaSdkAdaptor::getDefaultServerConfig()
{
    if (_engine)
        _engine->getDefaultServerConfig();
}

void OrvaSdkAdaptor::getLiveDomainUrl()
{
    if (_engine)
        _engine->getLiveDomainUrl();
}

void OrvaSdkAdaptor::getMeetingRoomConfig()
{
    if (_engine)
        _engine->getMeetingRoomConfig();
}

void OrvaSdkAdaptor::updateConfConfig(const QString &configs, const QString &id)
{
    if (!_engine)
        return;
    const QByteArray a = configs.toUtf8(), b = id.toUtf8();
    _engine->updateConfConfig(a.constData(), b.constData());
}

void OrvaSdkAdaptor::getConfigForChargeMeeting(const QString &number)
{
    if (!_engine)
        return;
    const QByteArray a = number.toUtf8();
    _engine->getConfigForChargeMeeting(a.constData());
}

void OrvaSdkAdaptor::updateConfigForChargeMeeting(const QString &text1, const QString &text2)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8();
    _engine->updateConfigForChargeMeeting(a.constData(), b.constData());
}

void OrvaSdkAdaptor::getMeetingCapacity(const QString &number)
{
    if (!_engine || number.isEmpty())
        return;
    const QByteArray a = number.toUtf8();
    _engine->getMeetingCapacity(a.constData());
}

void OrvaSdkAdaptor::setEnableCallRecovery(bool enable)
{
    if (!_engine)
        return;
    {
        QMutexLocker locker(&_lock);
        _deviceConfig.callRecovery = enable;
    }
    _engine->setEnableCallRecovery(enable);
}

void OrvaSdkAdaptor::setNoDisturbInCall(bool enable)
{
    if (!_engine)
        return;
    {
        QMutexLocker locker(&_lock);
        _deviceConfig.noDisturbInCall = enable;
    }
    _engine->setNoDisturbInCall(enable);
}

void OrvaSdkAdaptor::setNoDisturbInHosting(bool enable)
{
    if (!_engine)
        return;
    {
        QMutexLocker locker(&_lock);
        _deviceConfig.noDisturbInHosting = enable;
    }
    _engine->setNoDisturbInHosting(enable);
}

void OrvaSdkAdaptor::reportAppInfo(qint64 value)
{
    if (_engine)
        _engine->reportAppInfo(value);
}

void OrvaSdkAdaptor::reportCapability(const QVector<OrvaSDK::ZeAbilityType> &abilities)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeArray<OrvaSDK::ZeAbilityType> array = toZeArray(abilities);
    _engine->reportCapability(&array);
}

void OrvaSdkAdaptor::getCloudConfig(const QString &enterpriseId, bool afterLogin)
{
    if (!_engine)
        return;
    const QByteArray a = enterpriseId.toUtf8();
    _engine->getCloudConfig(a.constData(), afterLogin);
}

void OrvaSdkAdaptor::setLowPerfMode(bool enable)
{
    if (_engine)
        _engine->setLowPerfMode(enable);
}

// ---------------------------------------------------------------------------------------------
// Calls and meetings

void OrvaSdkAdaptor::callHistory()
{
    if (_engine)
        _engine->callHistory();
}

void OrvaSdkAdaptor::makeCall(const std::string &number, const std::string &password, OrvaSDK::ZeCallMode callMode,
                              const std::string &displayName, const std::string &liveId, const std::string &scheduleId,
                              bool cameraOff, bool micMuted)
{
    if (!_engine)
        return;
    log(QStringLiteral("makeCall : %1").arg(QString::fromStdString(number)));
    _engine->makeCall(number.c_str(), password.c_str(), callMode, displayName.c_str(), liveId.c_str(),
                      scheduleId.c_str(), cameraOff, micMuted);
    _engine->setAudioPeakMeterEnabled(true);
}

void OrvaSdkAdaptor::dropCall()
{
    if (_engine)
        _engine->dropCall();
}

void OrvaSdkAdaptor::endMeeting(const std::string &text1, const std::string &text2)
{
    if (_engine)
        _engine->endMeeting(text1.c_str(), text2.c_str());
}

void OrvaSdkAdaptor::acceptCall(bool flag1, bool flag2)
{
    if (!_engine)
        return;
    {
        QMutexLocker locker(&_lock);
        userInfo.isHost = false;
    }
    _engine->acceptCall(flag1, flag2);
}

void OrvaSdkAdaptor::rejectCall()
{
    if (_engine)
        _engine->rejectCall();
}

void OrvaSdkAdaptor::queryParticipantInfo(const char *callUri)
{
    if (_engine)
        _engine->queryParticipantInfo(callUri);
}

void OrvaSdkAdaptor::requestingTheLatestMeetingInterFace()
{
    if (_engine)
        _engine->requestingTheLatestMeetingInterFace();
}

void OrvaSdkAdaptor::queryMeetingConlictInfo()
{
    if (_engine)
        _engine->queryMeetingConlictInfo();
}

void OrvaSdkAdaptor::endConlictMeeting(const char *meetingId)
{
    if (_engine)
        _engine->endConlictMeeting(meetingId);
}

void OrvaSdkAdaptor::setAudioPeakMeterEnabled(bool enable)
{
    if (_engine)
        _engine->setAudioPeakMeterEnabled(enable);
}

void OrvaSdkAdaptor::sendSpeakingRequest()
{
    if (_engine)
        _engine->sendSpeakingRequest(true);
}

void OrvaSdkAdaptor::cancelSpeakingRequest()
{
    if (_engine)
        _engine->sendSpeakingRequest(false);
}

void OrvaSdkAdaptor::sendSpeakingEnd()
{
    if (_engine)
        _engine->sendSpeakingEnd();
}

void OrvaSdkAdaptor::applySpeaking(const OrvaSDK::ZeApplySpeaking &apply)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeApplySpeaking copy = apply;
    _engine->applySpeaking(&copy);
}

void OrvaSdkAdaptor::submitSignatureInfos(const char *text1, const char *text2)
{
    if (_engine)
        _engine->submitSignatureInfos(text1, text2);
}

void OrvaSdkAdaptor::getMeetingRoomInfoForInstant(const QString &number, const QString &meetingId,
                                                  const QString &scheduleId, bool flag)
{
    if (!_engine)
        return;
    const QByteArray a = toGbk(number), b = toGbk(meetingId), c = toGbk(scheduleId);
    _engine->getMeetingRoomInfoForInstant(a.constData(), b.constData(), c.constData(), flag);
    log(QStringLiteral("%1 number = %2, meetingId = %3, scheduleId = %4")
            .arg(QStringLiteral("getMeetingRoomInfoForInstant"), number, meetingId, scheduleId));
}

void OrvaSdkAdaptor::getSensitiveWords()
{
    if (_engine)
        _engine->getSensitiveWords();
}

void OrvaSdkAdaptor::getWatermarkInformation(const std::string &text)
{
    if (_engine)
        _engine->getWatermarkInformation(text.c_str());
}

void OrvaSdkAdaptor::setUserNameInMeeting(const QString &text1, const QString &text2, const QString &text3,
                                          const QString &text4, const QString &text5)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8(), c = text3.toUtf8(), d = text4.toUtf8(), e = text5.toUtf8();
    _engine->setUserNameInMeeting(a.constData(), b.constData(), c.constData(), d.constData(), e.constData());
}

void OrvaSdkAdaptor::dialDtmf(int callIndex, const std::string &key, const std::string &text3)
{
    if (_engine)
        _engine->dialDtmf(callIndex, key.c_str(), text3.c_str());
}

void OrvaSdkAdaptor::farEndHardwareControlForUri(const char *callUri, OrvaSDK::ZeFECCCommand command, int value)
{
    if (_engine)
        _engine->farEndHardwareControlForUri(callUri, command, value);
}

void OrvaSdkAdaptor::changeCallMode(int callIndex, OrvaSDK::ZeCallMode callMode, bool flag1, bool flag2)
{
    if (_engine)
        _engine->changeCallMode(callIndex, callMode, flag1, flag2);
}

void OrvaSdkAdaptor::setVideoMute(bool mute)
{
    if (!_engine)
        return;
    log(QStringLiteral("setVideoMute : %1").arg(mute ? 1 : 0));
    _engine->setVideoMute(mute);
    _isVideoMuted = mute;
}

void OrvaSdkAdaptor::setMicMute(bool mute, bool toEngine)
{
    if (!_engine)
        return;
    log(QStringLiteral("setMicMute : %1").arg(mute ? 1 : 0));
    if (toEngine)
        _engine->setMicMute(mute);
    _isMicMuted = mute;
    Q_EMIT sigMicStatusChangd(mute);
}

void OrvaSdkAdaptor::changeLayout(const QVector<OrvaSDK::ZeUnityLayoutRequest> &requests)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeArray<OrvaSDK::ZeUnityLayoutRequest> array = toZeArray(requests);
    _engine->changeLayout(&array);
}

void OrvaSdkAdaptor::endGroup(const QString &text1, const QString &text2)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8();
    _engine->endGroup(a.constData(), b.constData());
}

void OrvaSdkAdaptor::eventReport(const QString &text1, const QString &text2, const QString &text3)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8(), c = text3.toUtf8();
    _engine->eventReport(a.constData(), b.constData(), c.constData());
}

void OrvaSdkAdaptor::getHostMeetingUrl(const QString &text)
{
    if (!_engine)
        return;
    const QByteArray a = text.toUtf8();
    _engine->getHostMeetingUrl(a.constData());
}

void OrvaSdkAdaptor::meetingControlMuteRequest(const QString &text1, const QString &text2, const QString &text3,
                                               const QString &text4)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8(), c = text3.toUtf8(), d = text4.toUtf8();
    _engine->meetingControlMuteRequest(a.constData(), b.constData(), c.constData(), d.constData());
}

void OrvaSdkAdaptor::getMeetingControlConfig(QString &text1, QString &text2)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8();
    _engine->getMeetingControlConfig(a.constData(), b.constData());
}

void OrvaSdkAdaptor::updateEnableUnmuteQuerySettings(bool enable)
{
    if (_engine)
        _engine->updateEnableUnmuteQuerySettings(enable);
}

void OrvaSdkAdaptor::replyMeetingControlMuteAction(bool accept, const char *text)
{
    if (_engine)
        _engine->replyMeetingControlMuteAction(accept, text);
}

void OrvaSdkAdaptor::orientationChanged(int orientation)
{
    if (_engine)
        _engine->orientationChanged(orientation);
}

void OrvaSdkAdaptor::sendCallBinaryMessage(const char *data, int &length)
{
    // The engine has no binary call messages; kept for its callers.
    Q_UNUSED(data)
    Q_UNUSED(length)
}

// ---------------------------------------------------------------------------------------------
// Recording

void OrvaSdkAdaptor::startCloudRecord(bool flag)
{
    if (_engine)
        _engine->startCloudRecord(flag);
}

void OrvaSdkAdaptor::stopCloudRecord()
{
    if (_engine)
        _engine->stopCloudRecord();
}

void OrvaSdkAdaptor::startLocalRecord(const char *path, OrvaSDK::ZeLocalRecordType type,
                                      OrvaSDK::ZeLocalRecordMode mode, OrvaSDK::ZeVideoResolution resolution, bool flag,
                                      OrvaSDK::ZeLocalRecordBusinessInfo &info)
{
    if (_engine)
        _engine->startLocalRecord(path, type, mode, resolution, flag, &info);
}

void OrvaSdkAdaptor::stopLocalRecord(const char *text)
{
    if (_engine)
        _engine->stopLocalRecord(text);
}

void OrvaSdkAdaptor::updateLocalRecordLayout(OrvaSDK::ZeLocalRecordLayout &layout)
{
    if (!_engine)
        return;
    log(QStringLiteral("%1 layout = %2")
            .arg(QStringLiteral("updateLocalRecordLayout"), QString::fromStdString(layout.description())));
    _engine->updateLocalRecordLayout(&layout);
}

void OrvaSdkAdaptor::setRecordingsFilePath(OrvaSDK::ZeLocalRecordStorePath &path)
{
    if (_engine)
        _engine->setRecordingsFilePath(&path);
}

void OrvaSdkAdaptor::nearExpireVodNoticeRequest(bool flag1, bool flag2, bool flag3)
{
    if (_engine)
        _engine->nearExpireVodNoticeRequest(flag1, flag2, flag3);
}

// ---------------------------------------------------------------------------------------------
// Whiteboard and annotation

void OrvaSdkAdaptor::startWhiteboard()
{
    if (_engine)
        _engine->startWhiteboard();
}

void OrvaSdkAdaptor::stopWhiteboard()
{
    if (_engine)
        _engine->stopWhiteboard();
}

void OrvaSdkAdaptor::cleanWhiteboard()
{
    if (!_engine)
        return;
    log(QStringLiteral("(whiteboard Log) OrvaSdkAdaptor clean whiteboard"));
    _engine->cleanWhiteboard();
}

void OrvaSdkAdaptor::sendWhiteboardLine(OrvaSDK::ZeLine &line)
{
    if (_engine)
        _engine->sendWhiteboardLine(&line);
}

void OrvaSdkAdaptor::startAnnotation()
{
    if (_engine)
        _engine->startAnnotation();
}

void OrvaSdkAdaptor::stopAnnotation()
{
    if (_engine)
        _engine->stopAnnotation();
}

void OrvaSdkAdaptor::cleanAnnotation()
{
    if (!_engine)
        return;
    log(QStringLiteral("(whiteboard Log) OrvaSdkAdaptor clean whiteboard"));
    _engine->cleanAnnotation();
}

void OrvaSdkAdaptor::sendAnnotationLine(OrvaSDK::ZeLine &line)
{
    if (_engine)
        _engine->sendAnnotationLine(&line);
}

void OrvaSdkAdaptor::notifyAnnotationState(bool active)
{
    if (!_engine)
        return;
    if (!active)
        _isAnnotationActive = false;
    _engine->notifyAnnotationState(active);
}

// ---------------------------------------------------------------------------------------------
// Captions and interpretation

void OrvaSdkAdaptor::sendTranslationLanguageConfig(const char *text1, const char *text2, const char *text3,
                                                   const char *text4)
{
    if (_engine)
        _engine->sendTranslationLanguageConfig(text1, text2, text3, text4);
}

int OrvaSdkAdaptor::setAICaptionLanguage(OrvaSDK::ZeAICaptionLanguage language)
{
    return _engine ? _engine->setAICaptionLanguage(language) : 0;
}

void OrvaSdkAdaptor::openLanguageChannel(int languageId, const char *text, bool flag1, bool flag2)
{
    if (_engine)
        _engine->openLanguageChannel(languageId, text, flag1, flag2);
}

void OrvaSdkAdaptor::openLanguageTranslatorChanel(int languageId, const char *text, bool flag)
{
    if (_engine)
        _engine->openLanguageTranslatorChanel(languageId, text, flag);
}

void OrvaSdkAdaptor::resetLanguageChannel(bool flag)
{
    if (_engine)
        _engine->resetLanguageChannel(flag);
}

int OrvaSdkAdaptor::getLastLanguageId()
{
    return _engine ? _engine->getLastLanguageId() : 0;
}

void OrvaSdkAdaptor::refeshTranslateConfig(bool flag1, bool flag2)
{
    if (_engine)
        _engine->refeshTranslateConfig(flag1, flag2);
}

void OrvaSdkAdaptor::refreshTranslatorConfig(bool flag)
{
    if (_engine)
        _engine->refreshTranslatorConfig(flag);
}

// ---------------------------------------------------------------------------------------------
// Upgrade, web packages and downloads

void OrvaSdkAdaptor::upgradeCheck(const char *text1, const char *text2, const char *text3)
{
    if (_engine)
        _engine->upgradeCheck(text1, text2, text3);
}

void OrvaSdkAdaptor::upgradeDownload()
{
    if (_engine)
        _engine->upgradeDownload();
}

void OrvaSdkAdaptor::upgradeStopDownload()
{
    if (_engine)
        _engine->upgradeStopDownload();
}

void OrvaSdkAdaptor::setDynUpsModuleFilePath(const QString &folder)
{
    if (!_engine)
        return;
    const QByteArray a = folder.toLocal8Bit();
    _engine->setDynUpsModuleFilePath(a.constData());
}

void OrvaSdkAdaptor::requestDynUpsModuleWithType(OrvaSDK::ZeDynUpsModuleType type, const QString &text)
{
    if (!_engine)
        return;
    const QByteArray a = text.toUtf8();
    _engine->requestDynUpsModuleWithType(type, a.constData());
}

OrvaSDK::ZeDynUpsInfo OrvaSdkAdaptor::getDynUpsModuleInfoWithType(OrvaSDK::ZeDynUpsModuleType type, const QString &text)
{
    if (!_engine)
        return OrvaSDK::ZeDynUpsInfo();
    const QByteArray a = text.toUtf8();
    const OrvaSDK::ZeDynUpsInfo *info = _engine->getDynUpsModuleInfoWithType(type, a.constData());
    return info ? *info : OrvaSDK::ZeDynUpsInfo();
}

void OrvaSdkAdaptor::downloadFile(const QString &url, const QString &saveFolder)
{
    if (!_engine)
        return;
    if (!QFileInfo(saveFolder).isDir()) {
        log(QStringLiteral("%1 is not dir, fileSaveDir = %2").arg(QStringLiteral("downloadFile"), saveFolder));
        return;
    }
    if (!QUrl(url).isValid()) {
        log(QStringLiteral("%1 url is invalid, url = %2").arg(QStringLiteral("downloadFile"), url));
        return;
    }
    const QByteArray a = url.toUtf8(), b = toGbk(saveFolder);
    _engine->downloadFile(a.constData(), b.constData());
}

void OrvaSdkAdaptor::cancelDownload(const std::string &id)
{
    if (_engine)
        _engine->cancelDownload(id.c_str());
}

void OrvaSdkAdaptor::clearDynUpsCache()
{
    log(QStringLiteral("%1 enter").arg(QStringLiteral("clearDynUpsCache")));
    const QString folder = ZeConfig::dynUpsDirectory();
    QDir dir(folder);
    if (!dir.exists()) {
        log(QStringLiteral("%1 dir is not exists, dir = %2").arg(QStringLiteral("clearDynUpsCache"), folder));
        return;
    }
    if (dir.removeRecursively())
        log(QStringLiteral("%1 success").arg(QStringLiteral("clearDynUpsCache")));
    else
        log(QStringLiteral("%1 failed, dir = %2").arg(QStringLiteral("clearDynUpsCache"), folder));
}

// ---------------------------------------------------------------------------------------------
// Diagnostics, logs and dumps

OrvaSDK::ZeStatistics *OrvaSdkAdaptor::getStatistics()
{
    return _engine ? _engine->getStatistics() : nullptr;
}

OrvaSDK::ZeDetailStatistics *OrvaSdkAdaptor::getDetailStatistics()
{
    return _engine ? _engine->getDetailStatistics() : nullptr;
}

void OrvaSdkAdaptor::logUpload(const char *text)
{
    if (_engine)
        _engine->logUpload(OrvaSDK::ZeLogUploadType_Log, text);
}

void OrvaSdkAdaptor::crashUpload()
{
    if (_engine)
        _engine->logUpload(OrvaSDK::ZeLogUploadType_CrashDump, "");
}

void OrvaSdkAdaptor::AElogUpload()
{
    if (_engine)
        _engine->logUpload(OrvaSDK::ZeLogUploadType_AudioDump, "");
}

uint32_t OrvaSdkAdaptor::getDumpFlagValue(OrvaSDK::ZeDumpType type)
{
    return _engine ? _engine->getDumpFlagValue(type) : 0;
}

void OrvaSdkAdaptor::setMediaDumpMask(uint32_t mask)
{
    if (_engine)
        _engine->setMediaDumpMask(mask);
}

void OrvaSdkAdaptor::saveDump()
{
    if (_engine)
        _engine->saveDump();
}

void OrvaSdkAdaptor::saveAudioDump()
{
    if (_engine)
        _engine->saveAudioDump();
}

void OrvaSdkAdaptor::enableAudioDump()
{
    if (_engine)
        _engine->enableAudioDump();
}

void OrvaSdkAdaptor::disableAEDumper()
{
    if (_engine)
        _engine->disableAEDumper();
}

void OrvaSdkAdaptor::markAEDumper()
{
    if (_engine)
        _engine->markAEDumper();
}

void OrvaSdkAdaptor::enableAEDumper(const char *path, uint32_t value)
{
    if (_engine)
        _engine->enableAEDumper(path, value);
}

// ---------------------------------------------------------------------------------------------
// Decryption and encryption

int OrvaSdkAdaptor::AESCTR_decrypt(const uint8_t *key, int keyLength, const uint8_t *input, int inputLength,
                                   uint8_t *output, int &outputLength)
{
    return _engine ? _engine->AESCTR_decrypt(key, keyLength, input, inputLength, output, &outputLength) : 0;
}

void OrvaSdkAdaptor::cryptoInit(const QString &text1, const QString &text2)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8();
    _engine->cryptoInit(a.constData(), b.constData());
}

void OrvaSdkAdaptor::setEncryptor(qint64 encryptor)
{
    if (!_engine)
        return;
    log(QStringLiteral("%1, encryptor:%2").arg(QStringLiteral("setEncryptor")).arg(encryptor));
    _engine->setEncryptor(encryptor);
}

// ---------------------------------------------------------------------------------------------
// Camera, preview and frames

void OrvaSdkAdaptor::setVideoProfile(OrvaSDK::ZeVideoProfile &profile)
{
    if (_engine)
        _engine->setVideoProfile(&profile);
}

void OrvaSdkAdaptor::setRenderResources(const QVector<quint64> &handles)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeArray<uint64_t> array = toHandleArray(handles);
    _engine->setRenderResources(&array);
}

void OrvaSdkAdaptor::setVideoRenderConfig(bool flag, const QVector<quint64> &handles, quint64 contentHandle)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeArray<uint64_t> array = toHandleArray(handles);
    _engine->setVideoRenderConfig(flag, &array, contentHandle);
}

void OrvaSdkAdaptor::setLocalPreviewFlip(bool flip)
{
    if (_engine)
        _engine->setLocalPreviewFlip(flip);
}

void OrvaSdkAdaptor::openOtherLocalPreview(quint64 handle)
{
    if (!_engine)
        return;
    if (handle != 0)
        _engine->openOtherLocalPreview(handle);
    log(QStringLiteral("%1,%2").arg(QStringLiteral("openOtherLocalPreview")).arg(handle));
}

void OrvaSdkAdaptor::closeOtherLocalPreview(quint64 handle)
{
    if (!_engine)
        return;
    if (handle != 0)
        _engine->closeOtherLocalPreview(handle);
    log(QStringLiteral("%1,%2").arg(QStringLiteral("closeOtherLocalPreview")).arg(handle));
}

// The camera device is shared by the meeting camera and the local preview: it stays on while
// either one uses it, so closing the preview never stops a camera the meeting uses.
void OrvaSdkAdaptor::startCamera(bool flag, int value)
{
    Q_UNUSED(flag)
    Q_UNUSED(value)
    if (!_engine)
        return;
    log(QStringLiteral("startCamera"));
    if (_isCameraClosed) {
        _engine->startCamera();
        _isCameraClosed = false;
    }
}

void OrvaSdkAdaptor::stopCamera(int value)
{
    Q_UNUSED(value)
    if (!_engine)
        return;
    log(QStringLiteral("stopCamera"));
    if (!_isInPreview)
        _engine->stopCamera();
    _isCameraClosed = true;
}

void OrvaSdkAdaptor::startPreview()
{
    if (!_engine)
        return;
    _isInPreview = true;
    if (_isCameraClosed)
        _engine->startCamera();
}

void OrvaSdkAdaptor::stopPreview()
{
    if (!_engine)
        return;
    _isInPreview = false;
    if (_isCameraClosed)
        _engine->stopCamera();
}

void OrvaSdkAdaptor::clearLocalPreview()
{
    if (_engine)
        _engine->clearLocalPreview();
}

void OrvaSdkAdaptor::clearOtherLocalPreview(quint64 &handle)
{
    if (_engine && handle != 0) {
        const uint64_t value = handle;
        _engine->clearOtherLocalPreview(&value);
    }
}

int OrvaSdkAdaptor::getVideoFrame(const QString &sourceId, bool isContent, OrvaSDK::ZeVideoFrame &frame,
                                  OrvaSDK::ZeVideoFormat format)
{
    if (!_engine)
        return 0;
    const QByteArray a = sourceId.toUtf8();
    return _engine->getVideoFrame(a.constData(), isContent, &frame, format);
}

void OrvaSdkAdaptor::setManualMedia(const QVector<OrvaSDK::ZeMediaManualItem> &items)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeArray<OrvaSDK::ZeMediaManualItem> array = toZeArray(items);
    _engine->setManualMedia(&array);
}

void OrvaSdkAdaptor::inputExternalVideoData(OrvaSDK::ZeVideoData &frame)
{
    if (_engine)
        _engine->inputExternalVideoData(&frame);
}

int OrvaSdkAdaptor::convertYUV2ARGB(const uint8_t *input, uint8_t *output, quint64 size, int width, int height,
                                    int value, bool flag)
{
    return _engine ? _engine->convertYUV2ARGB(input, output, size, width, height, value, flag) : 0;
}

quint64 OrvaSdkAdaptor::createGLRender()
{
    return _engine ? _engine->createGLRender() : 0;
}

void OrvaSdkAdaptor::destoryGLRender(quint64 handle)
{
    if (_engine)
        _engine->destoryGLRender(handle);
}

void OrvaSdkAdaptor::drawGLFrame(quint64 handle, const std::string &sourceId, bool isContent, int width, int height)
{
    if (_engine)
        _engine->drawGLFrame(handle, sourceId.c_str(), isContent, width, height);
}

// ---------------------------------------------------------------------------------------------
// Microphones, speakers and devices

int OrvaSdkAdaptor::getSpeakerPeakMeter()
{
    return _engine ? _engine->getSpeakerPeakMeter() : 0;
}

int OrvaSdkAdaptor::getSpeakerVolume()
{
    if (!_engine)
        return 0;
    const int volume = _engine->getSpeakerVolume();
    _speakerVolume = volume;
    return volume;
}

void OrvaSdkAdaptor::setSpeakerVolume(int volume)
{
    if (!_engine)
        return;
    _speakerVolume = volume;
    _engine->setSpeakerVolume(volume);
}

int OrvaSdkAdaptor::getLocalSpeakerVolume()
{
    if (!_engine)
        return 0;
    const int cached = _speakerVolume;
    return cached >= 0 ? cached : getSpeakerVolume();
}

int OrvaSdkAdaptor::getMicPeakMeter()
{
    return _engine ? _engine->getMicPeakMeter() : 0;
}

int OrvaSdkAdaptor::getMicVolume()
{
    return _engine ? _engine->getMicVolume() : 0;
}

void OrvaSdkAdaptor::setMicVolume(int volume)
{
    if (_engine)
        _engine->setMicVolume(volume);
}

void OrvaSdkAdaptor::startAudioCapture()
{
    if (!_engine)
        return;
    log(QStringLiteral("startAudioCapture"));
    _engine->startAudioCapture();
}

void OrvaSdkAdaptor::stopAudioCapture()
{
    if (!_engine)
        return;
    log(QStringLiteral("stopAudioCapture"));
    _engine->stopAudioCapture();
}

const OrvaSDK::ZeAudioMeterInfo *OrvaSdkAdaptor::getAudioPeakMeters()
{
    return _engine ? _engine->getAudioPeakMeters() : nullptr;
}

void OrvaSdkAdaptor::enablePulseHelper(bool enable)
{
    if (!_engine)
        return;
    log(QStringLiteral("enablePulseHelper : %1").arg(enable ? 1 : 0));
    _engine->enablePulseHelper(enable);
}

const OrvaSDK::ZeArray<OrvaSDK::ZeMonitorInfo> *OrvaSdkAdaptor::getMonitorList()
{
    return _engine ? _engine->getMonitorList() : nullptr;
}

const OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> *OrvaSdkAdaptor::getDevList(OrvaSDK::ZeMediaDevType type)
{
    return _engine ? _engine->getDevList(type) : nullptr;
}

void OrvaSdkAdaptor::chooseDev(OrvaSDK::ZeMediaDevType type, const char *devId, const char *text2, bool flag)
{
    if (!_engine)
        return;
    if (type == OrvaSDK::ZeMediaDevType_Speaker)
        _isAudioDeviceMuted = false;
    _engine->chooseDev(type, devId, text2, flag);
    log(QStringLiteral("Device => type %1, change to %2")
            .arg(static_cast<int>(type))
            .arg(QString::fromUtf8(OrvaSDK::zeText(devId))));
}

void OrvaSdkAdaptor::startPlayWavFile(const QString &filePath, int value)
{
    if (!_engine)
        return;
    const QByteArray path = toGbk(filePath);
    _engine->startPlayWavFile(path.constData(), value);
    log(QStringLiteral("[#214599] %1 filePath = %2").arg(QStringLiteral("startPlayWavFile"), filePath));
}

void OrvaSdkAdaptor::stopPlayWavfile()
{
    if (!_engine)
        return;
    _engine->stopPlayWavfile();
    log(QStringLiteral("[#214599] %1").arg(QStringLiteral("stopPlayWavfile")));
}

void OrvaSdkAdaptor::enableListnerTest(bool enable)
{
    if (_engine)
        _engine->enableListnerTest(enable);
}

void OrvaSdkAdaptor::needSpeakerChanged(bool flag)
{
    if (_engine)
        _engine->needSpeakerChanged(flag);
}

void OrvaSdkAdaptor::audioCaptureLimitSourceKey(int key, bool flag1, bool flag2)
{
    if (_engine)
        _engine->audioCaptureLimitSourceKey(key, flag1, flag2);
}

void OrvaSdkAdaptor::clearAudioCaptureLimitSourceKey(bool flag)
{
    if (_engine)
        _engine->clearAudioCaptureLimitSourceKey(flag);
}

void OrvaSdkAdaptor::closeExtraMediaSession(int sessionId)
{
    if (_engine)
        _engine->closeExtraMediaSession(sessionId);
}

void OrvaSdkAdaptor::openExtraMediaSession(OrvaSDK::ZeSessionInfo session)
{
    if (_engine)
        _engine->openExtraMediaSession(&session);
}

void OrvaSdkAdaptor::updataExtraMediaSession(OrvaSDK::ZeSessionInfo session)
{
    if (_engine)
        _engine->updataExtraMediaSession(&session);
}

void OrvaSdkAdaptor::setAudioCompressLimit(int value, float limit)
{
    if (_engine)
        _engine->setAudioCompressLimit(value, limit);
}

OrvaSDK::ZeAudioPCMFormat OrvaSdkAdaptor::getAudioPCMFormat() const
{
    return OrvaSDK::ZeAudioPCMFormat();
}

void OrvaSdkAdaptor::deviceChanged(OrvaSDK::ZeMediaDevType devType, OrvaSDK::ZeMediaDevInfo devInfo,
                                   OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> &devs)
{
    Q_EMIT sigDeviceChangedForMeeting(devType, devInfo, devs);
}

// ---------------------------------------------------------------------------------------------
// Content capture and sharing

void OrvaSdkAdaptor::startContentSharing(OrvaSDK::ZeDualStreamMode mode, bool flag1, bool flag2)
{
    Q_UNUSED(flag2)
    if (_engine)
        _engine->startContentSharing(mode, flag1, false);
}

void OrvaSdkAdaptor::stopContentSharing()
{
    if (!_engine)
        return;
    _isContentSharing = false;
    _engine->stopContentSharing();
}

void OrvaSdkAdaptor::startContentCapture(OrvaSDK::ZeContentCaptureType type, OrvaSDK::ZeContentInfo &content, bool flag)
{
    if (!_engine)
        return;
    if (_isWayland) {
        log(QStringLiteral("_isWayland : startContentCapture"));
        if (_waylandCapturer)
            _waylandCapturer->startContentCapture();
    }
    _engine->startContentCapture(type, &content, flag);
}

void OrvaSdkAdaptor::pauseContentCapture()
{
    if (!_engine)
        return;
    if (_isWayland && _waylandCapturer)
        _waylandCapturer->pauseContentCapture();
    _engine->pauseContentCapture();
}

void OrvaSdkAdaptor::resumeContentCapture()
{
    if (!_engine)
        return;
    if (_isWayland && _waylandCapturer)
        _waylandCapturer->restartContentCapture();
    _engine->resumeContentCapture();
}

void OrvaSdkAdaptor::_stopWaylandCapture()
{
    if (_waylandCapturer)
        _waylandCapturer->stopContentCapture();
}

void OrvaSdkAdaptor::stopContentCapture()
{
    if (!_engine)
        return;
    if (_isWayland) {
        log(QStringLiteral("_isWayland : stopContentCapture"));
        // The capturer's compositor connection belongs to the GUI thread; a stop asked for by an
        // engine thread (the content-state callback) runs there from the event queue.
        if (QThread::currentThread() == thread())
            _stopWaylandCapture();
        else
            QMetaObject::invokeMethod(this, &OrvaSdkAdaptor::_stopWaylandCapture, Qt::QueuedConnection);
    }
    _engine->stopContentCapture();
}

void OrvaSdkAdaptor::stopScreenCapture()
{
    // Screen capture ends with content capture; nothing else to stop.
}

void OrvaSdkAdaptor::setNotIgnoreCaptureWnd(quint64 window)
{
    if (_engine)
        _engine->setNotIgnoreCaptureWnd(window);
}

void OrvaSdkAdaptor::setNotExcludeWnd(quint64 window)
{
    if (_engine)
        _engine->setNotExcludeWnd(window);
}

OrvaSDK::ZeArray<OrvaSDK::ZeAppWindowInfo> OrvaSdkAdaptor::getTopLevelAppList()
{
    OrvaSDK::ZeArray<OrvaSDK::ZeAppWindowInfo> list;
    if (!_engine)
        return list;
    if (const OrvaSDK::ZeArray<OrvaSDK::ZeAppWindowInfo> *engineList = _engine->getTopLevelAppList())
        list = *engineList;
    return list;
}

void OrvaSdkAdaptor::getAppWindowVisibleArea(quint64 window, int &x, int &y, int &width, int &height)
{
    if (_engine)
        _engine->getAppWindowVisibleArea(window, &x, &y, &width, &height);
}

bool OrvaSdkAdaptor::getMonitorThumbnail(const std::string &monitorId, uint8_t *&buffer, int &width, int &height)
{
    bool ok = false;
    if (_engine)
        _engine->getMonitorThumbnail(monitorId.c_str(), &buffer, &width, &height, &ok);
    return ok;
}

void OrvaSdkAdaptor::updateContentCaptureRegion(const std::string &sourceId, int x, int y, int width, int height)
{
    if (!_engine)
        return;
    if (_isWayland && _waylandCapturer)
        _waylandCapturer->updateContentCaptureRegion(x, y, width, height);
    _engine->updateContentCaptureRegion(sourceId.c_str(), x, y, width, height);
}

OrvaSDK::ZeMediaFileType OrvaSdkAdaptor::getMediaFileType(const wchar_t *path)
{
    return _engine ? _engine->getMediaFileType(path) : OrvaSDK::ZeMediaFileType();
}

void OrvaSdkAdaptor::seekContentCapture(qint64 position)
{
    if (_engine)
        _engine->seekContentCapture(position);
}

void OrvaSdkAdaptor::adjustContentVolume(float volume)
{
    if (_engine)
        _engine->adjustContentVolume(volume);
}

void OrvaSdkAdaptor::setEnableMutilContent(bool enable)
{
    if (_engine)
        _engine->setEnableMutilContent(enable);
}

void OrvaSdkAdaptor::setEnableDualScreenMode(bool enable)
{
    if (_engine)
        _engine->setEnableDualScreenMode(enable);
}

void OrvaSdkAdaptor::putContentData(const uint8_t *data, quint64 size, int width, int height, int format)
{
    if (!_engine)
        return;
    log(QStringLiteral("putContentData"));
    _engine->putContentData(data, size, width, height, format);
}

// ---------------------------------------------------------------------------------------------
// Camera effects and AI face

void OrvaSdkAdaptor::enableEB(bool enable)
{
    if (_engine)
        _engine->enableEB(enable);
}

void OrvaSdkAdaptor::startAIFace(bool enable, OrvaSDK::ZeFaceType type)
{
    if (!_engine)
        return;
    if (enable && type == OrvaSDK::ZeFaceType_FarEndDetection)
        _isAIFaceStarted = true;
    _engine->startAIFace(enable, type);
}

void OrvaSdkAdaptor::setVirtualBgMode(OrvaSDK::ZeVirtualBgMode mode)
{
    if (_engine)
        _engine->setVirtualBgMode(mode);
}

void OrvaSdkAdaptor::setVirtualBgImg(const QString &path)
{
    if (!_engine)
        return;
    const QByteArray a = path.toUtf8();
    _engine->setVirtualBgImg(a.constData());
}

void OrvaSdkAdaptor::setVideoFilterEffect(OrvaSDK::ZeFilterStyle style, int level)
{
    if (_engine)
        _engine->setVideoFilterEffect(style, level);
}

void OrvaSdkAdaptor::setVideoBeautyEffect(OrvaSDK::ZeBeautyStyle style, int level)
{
    if (_engine)
        _engine->setVideoBeautyEffect(style, level);
}

void OrvaSdkAdaptor::setVideoDenoiserOptions(bool enable, OrvaSDK::ZeVideoDenoiserOptions options)
{
    if (!_engine)
        return;
    log(QStringLiteral("(ManualMedia) %1 enabled:%2 mode:%3 level:%4")
            .arg(QStringLiteral("setVideoDenoiserOptions"))
            .arg(enable ? 1 : 0)
            .arg(options.mode)
            .arg(options.level));
    _engine->setVideoDenoiserOptions(enable, &options);
}

void OrvaSdkAdaptor::setVideoLowLightEnhanceOptions(bool enable, OrvaSDK::ZeVideoLowLightEnhanceOptions options)
{
    if (!_engine)
        return;
    log(QStringLiteral("(ManualMedia) %1 enabled:%2 mode:%3 level:%4")
            .arg(QStringLiteral("setVideoLowLightEnhanceOptions"))
            .arg(enable ? 1 : 0)
            .arg(options.mode)
            .arg(options.level));
    _engine->setVideoLowLightEnhanceOptions(enable, &options);
}

void OrvaSdkAdaptor::setRemoteContentSharpenEnabled(bool enable)
{
    if (!_engine)
        return;
    log(QStringLiteral("(ManualMedia) %1 enabled:%2 ")
            .arg(QStringLiteral("setRemoteContentSharpenEnabled"))
            .arg(enable ? 1 : 0));
    _engine->setRemoteContentSharpenEnabled(enable);
}
