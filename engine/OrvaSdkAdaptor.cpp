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
    QVariantMap changed = ZeJson::parse(configs).toMap(); // not an object: no changed settings
    QString roomNumber, displayName, password, controlPassword;
    int autoMute = 0;
    {
        QMutexLocker locker(&_lock);
        const OrvaSDK::ZeCloudMeetingRoomResult &room = userInfo.meetingRoomConfig;
        roomNumber = userInfo.meetingRoomNumber;
        displayName = QString::fromUtf8(room.roomName.c_str());
        password = QString::fromUtf8(room.roomPassword.c_str());
        controlPassword = QString::fromUtf8(room.controlPassword.c_str());
        autoMute = room.autoMute;
    }
    // Settings the caller did not change keep the room's current values.
    const auto take = [&changed](const QString &key, const QString &fallback) {
        return changed.contains(key) ? changed.take(key).toString() : fallback;
    };
    QVariantMap body;
    body.insert(QStringLiteral("displayName"), take(QStringLiteral("displayName"), displayName));
    body.insert(QStringLiteral("password"), take(QStringLiteral("password"), password));
    body.insert(QStringLiteral("meetingControlPassword"),
                take(QStringLiteral("meetingControlPassword"), controlPassword));
    body.insert(QStringLiteral("autoMute"), changed.contains(QStringLiteral("autoMute"))
                                                ? changed.take(QStringLiteral("autoMute")).toInt()
                                                : autoMute);
    body.insert(QStringLiteral("id"), id);
    body.insert(QStringLiteral("meetingNumber"), roomNumber);
    body.insert(QStringLiteral("configs"), changed);
    const QByteArray text = ZeJson::serialize(body);
    const QByteArray a = id.toUtf8();
    _engine->updateConfConfig(text.constData(), a.constData());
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

// ---------------------------------------------------------------------------------------------
// Cached call and login state

namespace {

// The service's success status in third-platform and enterprise-domain results.
const char kServiceSuccessStatus[] = "10200";

// The user-details callback's code for a failed lookup.
constexpr int kUserFullInfoError = 10002000;

// Larger frames are not video the client shows (3,317,760 bytes is a 1920 x 1152 I420 frame).
constexpr quint64 kMaxFrameBytes = 3317760;

QString utf8(const char *text)
{
    return QString::fromUtf8(OrvaSDK::zeText(text));
}

QString utf8(const OrvaSDK::ZeString &text)
{
    return QString::fromUtf8(text.c_str());
}

QString latin1(const OrvaSDK::ZeString &text)
{
    return QString::fromLatin1(text.c_str());
}

std::string stdText(const char *text)
{
    return std::string(OrvaSDK::zeText(text));
}

int flag(bool value)
{
    return value ? 1 : 0;
}

template <typename... Values> void publish(const QString &name, const Values &...values)
{
    QuickApplication::publishEvent(name.toLocal8Bit(), Qt::AutoConnection, values...);
}

template <typename T> std::vector<T> toVector(const OrvaSDK::ZeArray<T> &array)
{
    std::vector<T> values;
    values.reserve(static_cast<size_t>(array.size()));
    for (const T &value : array)
        values.push_back(value);
    return values;
}

// A received line erases only when its colour is fully transparent: "#rrggbbaa" with alpha 00.
bool isEraserColor(const QString &color)
{
    static const QRegularExpression transparent(QStringLiteral("^#[0-9A-Fa-f]{6}00$"));
    return transparent.match(color).hasMatch();
}

// The CPU model is the part of the description before the first "@".
QString cpuModel(const QString &cpu)
{
    return cpu.section(QLatin1Char('@'), 0, 0).trimmed();
}

// The product text "a-b-c" gives the candidates "a-c" and "a".
QStringList productCandidates(const QString &product)
{
    const QStringList parts = product.split(QLatin1Char('-'));
    QStringList candidates;
    if (parts.size() >= 3)
        candidates << (parts.at(0) + QLatin1Char('-') + parts.at(2)).trimmed();
    candidates << parts.at(0).trimmed();
    return candidates;
}

QString percentEncoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Builds "k1=v1&k2=v2" with every value percent-encoded, so that a value can never add or change a
// parameter of the page address.
QString encodedQuery(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery query;
    for (const auto &item : items)
        query.addQueryItem(item.first, percentEncoded(item.second));
    return query.query(QUrl::FullyEncoded);
}

} // namespace

void OrvaSdkAdaptor::_registerMetaTypes()
{
    zeRegisterEngineMetaTypes();
    qRegisterMetaType<SDKVideoFrameWrapper>("SDKVideoFrameWrapper");
    qRegisterMetaType<ZEUI::UILine>("ZEUI::UILine");
    qRegisterMetaType<ZeCallRecord>("ZeCallRecord");
    qRegisterMetaType<QList<ZeCallRecord>>("QList<ZeCallRecord>");
    qRegisterMetaType<QList<ZeCallRecord>>("QList<CallRecordModel>");
}

QString OrvaSdkAdaptor::currentLocalIP() const
{
    QMutexLocker locker(&_lock);
    return _currentLocalIP;
}

QString OrvaSdkAdaptor::meetingResult() const
{
    QMutexLocker locker(&_lock);
    return _meetingResult;
}

QString OrvaSdkAdaptor::liveDomainUrl() const
{
    QMutexLocker locker(&_lock);
    return _liveDomainUrl;
}

void OrvaSdkAdaptor::getLoginState()
{
    OrvaSDK::ZeLoginState state;
    int error;
    OrvaSDK::ZeAccountInfo account;
    {
        QMutexLocker locker(&_lock);
        state = _lastLoginState;
        error = _lastLoginError;
        account = _lastAccount;
    }
    Q_EMIT sigLoginResult(state, error, account);
}

QString OrvaSdkAdaptor::getCallUri() const
{
    QMutexLocker locker(&_lock);
    return _callUri;
}

QString OrvaSdkAdaptor::getLocalCalluri() const
{
    return getCallUri();
}

QString OrvaSdkAdaptor::getSecurityKey() const
{
    QMutexLocker locker(&_lock);
    return _securityKey;
}

void OrvaSdkAdaptor::getMeetingNumAndMeetingId(QString &number, QString &id) const
{
    QMutexLocker locker(&_lock);
    number = _meetingNumber;
    id = _meetingId;
}

OrvaSDK::ZeServerConfig OrvaSdkAdaptor::serverConfig() const
{
    QMutexLocker locker(&_lock);
    return _serverConfig;
}

void OrvaSdkAdaptor::setDumpStateMap(const QMap<OrvaSDK::ZeDumpType, bool> &map)
{
    QMutexLocker locker(&_lock);
    _dumpStateMap = map;
}

QMap<OrvaSDK::ZeDumpType, bool> OrvaSdkAdaptor::getDumpStateMap() const
{
    QMutexLocker locker(&_lock);
    return _dumpStateMap;
}

bool OrvaSdkAdaptor::isMyMeetingRoom(const QString &number) const
{
    QMutexLocker locker(&_lock);
    return number == userInfo.meetingRoomNumber;
}

bool OrvaSdkAdaptor::isMeetingHost() const
{
    QMutexLocker locker(&_lock);
    if (userInfo.isHost || userInfo.isCochair)
        return true;
    return userInfo.clientConfig.meetingControlFlag1;
}

bool OrvaSdkAdaptor::isChairHost() const
{
    QMutexLocker locker(&_lock);
    return userInfo.isCochair;
}

void OrvaSdkAdaptor::onLoginStateChanged(OrvaSDK::ZeLoginState state, OrvaSDK::ZeError error,
                                         const OrvaSDK::ZeAccountInfo &account)
{
    {
        QMutexLocker locker(&_lock);
        _lastLoginState = state;
        _lastLoginError = error;
        _lastAccount = account;
    }
    Q_EMIT sigLoginResult(state, error, account);
    qint64 userId = 0;
    {
        QMutexLocker locker(&_lock);
        _callUri = latin1(account.callUri);
        _securityKey = latin1(account.securityKey);
        userInfo.displayName = utf8(account.displayName);
        if (state == OrvaSDK::ZeLoginState_LoggedIn)
            userInfo.userId = account.userId;
        userId = userInfo.userId;
    }
    _loginState = state;
    if (state == OrvaSDK::ZeLoginState_LoggedIn) {
        ZeCache::instance()->initWithUserId(userId);
    } else if (state == OrvaSDK::ZeLoginState_LoggedOut) {
        ZeCache::instance()->closeUserCache();
        if (_hooks.isNeedUpdateServer && _hooks.isNeedUpdateServer()) {
            if (_hooks.setNeedUpdateServer)
                _hooks.setNeedUpdateServer(false);
            // The server settings belong to the GUI thread: run there, after this callback.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (_hooks.updateRestServer)
                        _hooks.updateRestServer();
                },
                Qt::AutoConnection);
        }
    }
}

void OrvaSdkAdaptor::onGetUserFullInfo(const OrvaSDK::ZeAccountInfo &account, int code)
{
    // A failed lookup carries no details worth keeping: the cached ones stay.
    if (code == kUserFullInfoError) {
        Q_EMIT sigGetUserFullInfoError();
        return;
    }
    bool nameChanged = false;
    bool profileChanged = false;
    {
        QMutexLocker locker(&_lock);
        userInfo.userId = account.userId;
        const QString name = utf8(account.displayName);
        if (name != userInfo.displayName) {
            userInfo.displayName = name;
            nameChanged = true;
        }
        userInfo.accountText8 = utf8(account.text8);
        const QString profile = utf8(account.profile);
        if (profile != userInfo.profile) {
            userInfo.profile = profile;
            profileChanged = true;
        }
        userInfo.accountText20 = utf8(account.text20);
        userInfo.accountText15 = utf8(account.text15);
        if (!account.text7.isEmpty())
            userInfo.accountText7 = utf8(account.text7);
        userInfo.accountFlag21 = account.flag21;
    }
    if (nameChanged)
        Q_EMIT sigUserNameChanged();
    if (profileChanged)
        Q_EMIT sigUserProfileChanged();
    Q_EMIT sigGetUserFullInfoResult();
}

void OrvaSdkAdaptor::onUserNameChanged(int userId, const char *name)
{
    {
        QMutexLocker locker(&_lock);
        if (static_cast<qint64>(userId) != userInfo.userId)
            return;
        userInfo.displayName = utf8(name);
    }
    Q_EMIT sigUserNameChanged();
}

void OrvaSdkAdaptor::onKickOut(OrvaSDK::ZeKickOutReason reason)
{
    ZeCache::instance()->closeUserCache();
    log(QStringLiteral("onKickOut : %1").arg(static_cast<int>(reason)));
    _schemeKickout = true;
    Q_EMIT sigKickOut(reason);
}

void OrvaSdkAdaptor::onNetworkStateChanged(bool connected, const char *localIP)
{
    // At start the engine may report "not connected" before it has connected at all: that first
    // report is no loss. A loss after any handled report is real and is reported.
    if (!connected && !_networkReportHandled && _firstDisconnectPending) {
        _firstDisconnectPending = false;
        return;
    }
    _networkReportHandled = true;
    const QString address = utf8(localIP);
    _isConnected = connected;
    {
        QMutexLocker locker(&_lock);
        _currentLocalIP = address;
    }
    log(QStringLiteral("onNetworkStateChanged1 : %1").arg(flag(connected)));
    Q_EMIT sigConnectionChanged(connected, address);
    updateNetworkAddress(address, ZeHardware::getMac(address));
    if (connected) {
        bool ok = false;
        const qint64 timestamp = ZeCache::instance()->getString(ZeCacheKey::wsTimestamp()).toLongLong(&ok);
        reportAppInfo(ok ? timestamp : 0);
    }
}

void OrvaSdkAdaptor::onSyncWSTimeStampToUI(long long timestamp)
{
    ZeCache *cache = ZeCache::instance();
    bool ok = false;
    const quint64 stored = cache->getString(ZeCacheKey::wsTimestamp()).toULongLong(&ok);
    const quint64 received = static_cast<quint64>(timestamp);
    if ((ok ? stored : 0) >= received)
        return;
    log(QStringLiteral("%1 timestamp = %2").arg(QStringLiteral("onSyncWSTimeStampToUI")).arg(timestamp));
    cache->set(QString::number(timestamp), ZeCacheKey::wsTimestamp());
}

void OrvaSdkAdaptor::onMeetingRoomConfigResult(const OrvaSDK::ZeCloudMeetingRoomResult &result)
{
    if (result.code != 0) {
        log(QStringLiteral("%1 error = %2").arg(QStringLiteral("onMeetingRoomConfigResult")).arg(result.code));
        return;
    }
    {
        QMutexLocker locker(&_lock);
        userInfo.meetingRoomNumber = utf8(result.roomNumber);
        userInfo.meetingRoomPassword = utf8(result.roomPassword);
        userInfo.meetingRoomName = utf8(result.roomName);
        userInfo.meetingControlPassword = utf8(result.controlPassword);
        userInfo.meetingRoomConfig = result;
    }
    Q_EMIT sigMeetingRoomConfig(result);
}

void OrvaSdkAdaptor::onServerConfigChanged(const OrvaSDK::ZeServerConfig &config)
{
    {
        QMutexLocker locker(&_lock);
        _serverConfig = config;
    }
    Q_EMIT sigServerConfig(config);
}

void OrvaSdkAdaptor::onDeviceConfigResult(const OrvaSDK::ZeDeviceConfigResult &result)
{
    {
        QMutexLocker locker(&_lock);
        // The text and the kind number are not kept.
        OrvaSDK::ZeDeviceConfigResult kept;
        kept.code = result.code;
        kept.number3 = result.number3;
        kept.noDisturbInCall = result.noDisturbInCall;
        kept.callRecovery = result.callRecovery;
        kept.noDisturbInHosting = result.noDisturbInHosting;
        _deviceConfig = kept;
    }
    Q_EMIT sigDeviceConfig(result);
}

void OrvaSdkAdaptor::onGetEnterpriseInfoResult(const OrvaSDK::ZeEnterpriseInfoResult &result)
{
    QMutexLocker locker(&_lock);
    _enterpriseInfo = result;
}

void OrvaSdkAdaptor::onContentStateChanged(OrvaSDK::ZeContentState state)
{
    log(QStringLiteral("%1 state = %2").arg(QStringLiteral("onContentStateChanged")).arg(static_cast<int>(state)));
    if (state == OrvaSDK::ZeContentState_Started) {
        _isContentSharing = true;
    } else {
        if (state != 2 && _isContentSharing) {
            stopContentCapture();
            stopContentSharing();
        }
        _isContentSharing = false;
        notifyAnnotationState(false);
    }
    Q_EMIT sigContentStateChanged(state);
}

void OrvaSdkAdaptor::onHostAuthorityChanged(bool isHost)
{
    {
        QMutexLocker locker(&_lock);
        userInfo.isHost = isHost;
    }
    Q_EMIT sigHostByPWResult(true, isHost);
}

void OrvaSdkAdaptor::onCoChairAuthorityChanged(bool isCochair)
{
    {
        QMutexLocker locker(&_lock);
        userInfo.isCochair = isCochair;
    }
    Q_EMIT sigCochairResult(false, isCochair);
}

void OrvaSdkAdaptor::onGetMeetingControlConfigResult(const OrvaSDK::ZeMeetingControlConfigInfo &info)
{
    {
        QMutexLocker locker(&_lock);
        const bool ok = info.code == 0;
        userInfo.clientConfig.meetingControlFlag1 = ok && info.flag1;
        userInfo.clientConfig.meetingControlFlag2 = ok && info.flag2;
        userInfo.clientConfig.meetingControlFlag3 = ok && info.flag3;
    }
    Q_EMIT sigMeetingControlConfig(info.code);
}

void OrvaSdkAdaptor::onApiGatewayInfoChanged(const OrvaSDK::ZeApiGatewayInfo &info)
{
    QMutexLocker locker(&_lock);
    _gatewayAccessToken = QByteArray(info.accessToken.c_str());
    _gatewaySignSecret = QByteArray(info.signSecret.c_str());
}

void OrvaSdkAdaptor::onGetLiveDomainUrlResult(const OrvaSDK::ZeLiveDomainUrlResult &result)
{
    QMutexLocker locker(&_lock);
    _liveDomainUrl = utf8(result.url);
}

void OrvaSdkAdaptor::onAudioSpeakerMuteChanged(bool muted)
{
    _isAudioDeviceMuted = muted;
}

void OrvaSdkAdaptor::onCanUseVideoVirtualBackground(bool canUse)
{
    _aiVideoCanUse = canUse;
    Q_EMIT sigCanUseVideoVirtualBackground(canUse);
}

void OrvaSdkAdaptor::onMeetingInvitedPermisssion(bool permitted)
{
    _meetingInvitedPermission = permitted;
    Q_EMIT sigMeetingInvitedPermission(permitted);
}

// ---------------------------------------------------------------------------------------------
// Client configuration and derived settings

void OrvaSdkAdaptor::onClientConfigResult(const OrvaSDK::ZeClientConfigResult &result)
{
    if (result.code == 0) {
        {
            QMutexLocker locker(&_lock);
            UserClientConfig &config = userInfo.clientConfig;
            config.customization = result.customization;
            config.flag4 = result.flag4;
            config.flag5 = result.flag5;
            config.flag6 = result.flag6;
            config.flag7 = result.flag7;
            config.flag8 = result.flag8;
            config.flag9 = result.flag9;
            config.flag10 = result.flag10;
            config.flag11 = result.flag11;
            config.flag12 = result.flag12;
            config.text13 = result.text13;
            config.flag14 = result.flag14;
            config.number15 = result.number15;
            config.avatarMode = result.avatarMode;
            config.flag17 = result.flag17;
            config.flag18 = result.flag18;
        }
        ZeCache *cache = ZeCache::instance();
        cache->set(result.showPreSalesService, ZeCacheKey::uiconfigPreSaleEntry());
        cache->set(result.showProfileGuidance, ZeCacheKey::uiconfigProfileGuidance());
        cache->set(result.showProfileEnterprise, ZeCacheKey::uiconfigProfileEnterprise());
        cache->set(result.showFeedbackService, ZeCacheKey::uiconfigFeedbackService());
        cache->set(result.showFeedbackServiceNumber, ZeCacheKey::uiconfigVideoServiceEntry());
        cache->set(result.showStartMeetingInvite, ZeCacheKey::uiconfigStartMeetingInvite());
        cache->set(result.showInMeetingInvite, ZeCacheKey::uiconfigMeetingInvite());
        if (result.showStartMeetingInvite) {
            bool hidesWx = false;
            for (const OrvaSDK::ZeString &channel : result.hiddenInviteChannels)
                hidesWx = hidesWx || utf8(channel) == QLatin1String("wx");
            cache->set(!hidesWx, ZeCacheKey::uiconfigStartMeetingWx());
        }
        _initEnableTranslucenceVideoWindow();
        _initlowPerfList();
        {
            QMutexLocker locker(&_lock);
            _translucentDecided = true;
        }
        Q_EMIT sigClientConfigResult(result);
        publish(ZEQUICKEVENT::sigClientConfigResult, result);
    }
    callHistory();
}

void OrvaSdkAdaptor::onUIDisplayChanged(const OrvaSDK::ZeArray<OrvaSDK::ZeUIDisplayChanged> &changes)
{
    OrvaSDK::ZeClientConfigResult result;
    {
        QMutexLocker locker(&_lock);
        OrvaSDK::ZeUICustomizationInfo &customization = userInfo.clientConfig.customization;
        for (const OrvaSDK::ZeUIDisplayChanged &change : changes) {
            const QLatin1String key(OrvaSDK::zeText(change.key));
            if (key == QLatin1String("showRecording"))
                customization.showRecording() = change.value;
            else if (key == QLatin1String("showAttendee"))
                customization.showAttendee() = change.value;
            else if (key == QLatin1String("enableChangeName"))
                customization.enableChangeName() = change.value;
            else if (key == QLatin1String("showInviteMeeting"))
                customization.showInviteMeeting() = change.value;
            else if (key == QLatin1String("showHostMeeting"))
                customization.showHostMeeting() = change.value;
        }
        result.code = 0;
        result.customization = customization;
        result.flag4 = userInfo.clientConfig.flag4;
    }
    publish(ZEQUICKEVENT::sigClientConfigResult, result);
}

void OrvaSdkAdaptor::_initEnableTranslucenceVideoWindow()
{
    OrvaSDK::ZeBlackListItem list;
    {
        QMutexLocker locker(&_lock);
        list = userInfo.clientConfig.customization.translucentWindowBlackList;
    }
    const QString cpu = ZeSystemInfo::cpuInfo();
    const QString product = ZeSystemInfo::systemProductInfo();
    const QString host = QSysInfo::machineHostName();
    QString text = QStringLiteral("%1, %2, %3, %4").arg(QStringLiteral("disableTrans"), cpu, product, host);
    bool enable = true;
    if (!ZeSystemInfo::enableRenderVideoByTransparent()) {
        text += QStringLiteral(", disableTrans");
        enable = false;
    }
    if (enable && !cpu.isEmpty()) {
        const QString model = cpuModel(cpu);
        for (const OrvaSDK::ZeString &entry : list.cpuModels) {
            if (utf8(entry).trimmed() == model) {
                text += QStringLiteral(", disable by cpu: ") + utf8(entry) + QStringLiteral(", disableTrans");
                enable = false;
                break;
            }
        }
    }
    if (enable && !product.isEmpty()) {
        const QStringList candidates = productCandidates(product);
        for (const OrvaSDK::ZeString &entry : list.osVersions) {
            if (candidates.contains(utf8(entry).trimmed())) {
                text +=
                    QStringLiteral(", disable by windows version: ") + utf8(entry) + QStringLiteral(", disableTrans");
                enable = false;
                break;
            }
        }
    }
    if (enable)
        text += QStringLiteral(", enableTrans");
    log(text);
    QMutexLocker locker(&_lock);
    _enableTranslucence = enable;
}

bool OrvaSdkAdaptor::enableTranslucenceVideoWindow()
{
    bool decided = false;
    {
        QMutexLocker locker(&_lock);
        decided = _translucentDecided;
    }
    if (!decided) {
        _initEnableTranslucenceVideoWindow();
        QMutexLocker locker(&_lock);
        _translucentDecided = true;
    }
    QMutexLocker locker(&_lock);
    return _enableTranslucence;
}

void OrvaSdkAdaptor::_initlowPerfList()
{
    ZeCache *cache = ZeCache::instance();
    if (cache->getBool(ZeCacheKey::perModeUserHaveBeenChecked(), false)) {
        log(QStringLiteral("lowPerfList user have been chosen lowPerf, so skip nconsle infos"));
        return;
    }
    OrvaSDK::ZeBlackListItem list;
    {
        QMutexLocker locker(&_lock);
        list = userInfo.clientConfig.customization.lowPerformanceList;
    }
    const QString cpu = ZeSystemInfo::cpuInfo();
    const QString product = ZeSystemInfo::systemProductInfo();
    const QString host = QSysInfo::machineHostName();
    const QStringList gpus = ZeSystemInfo::gpuName();
    QString text = QStringLiteral("%1, %2, %3, %4").arg(QStringLiteral("lowPerfList"), cpu, product, host);
    for (const QString &gpu : gpus)
        text += QStringLiteral(", ") + gpu;

    bool lowPerf = false;
    if (!cpu.isEmpty()) {
        const QString model = cpuModel(cpu);
        for (const OrvaSDK::ZeString &entry : list.cpuModels) {
            if (utf8(entry).trimmed() == model) {
                lowPerf = true;
                text += QStringLiteral(", lowPerf by cpu: ") + utf8(entry);
                break;
            }
        }
    }
    if (!product.isEmpty()) {
        const QStringList candidates = productCandidates(product);
        for (const OrvaSDK::ZeString &entry : list.osVersions) {
            if (candidates.contains(utf8(entry).trimmed())) {
                lowPerf = true;
                text += QStringLiteral(", lowPerf by windows version: ") + utf8(entry);
                break;
            }
        }
    }
    if (!host.isEmpty()) {
        for (const OrvaSDK::ZeString &entry : list.hostNames) {
            if (utf8(entry).trimmed() == host) {
                lowPerf = true;
                text += QStringLiteral(", lowPerf by deviceName: ") + utf8(entry);
                break;
            }
        }
        bool gpuFound = false;
        for (const OrvaSDK::ZeString &entry : list.gpuNames) {
            for (const QString &gpu : gpus) {
                if (utf8(entry).trimmed() == gpu) {
                    lowPerf = true;
                    text += QStringLiteral(", lowPerf by GPU: ") + utf8(entry);
                    gpuFound = true;
                    break;
                }
            }
            if (gpuFound)
                break;
        }
    }
    log(text);
    cache->set(lowPerf, ZeCacheKey::perModeState());
    publish(ZEQUICKEVENT::sigLowPerfMode, lowPerf);
}

void OrvaSdkAdaptor::reportSystemInfo()
{
    QVariantMap info;
    info.insert(QStringLiteral("OSVersion"), ZeSystemInfo::systemProductInfo());
    info.insert(QStringLiteral("CPU"), ZeSystemInfo::cpuInfo());
    info.insert(QStringLiteral("MemorySize"), ZeSystemInfo::memorySizeDescription());
    info.insert(QStringLiteral("GPU"), ZeSystemInfo::gpuName());
    info.insert(QStringLiteral("osSubType"), QStringLiteral("win-qt"));
    ZeStatisticsManager::instance()->report(ZESTATSCAT_OperSetting, QStringLiteral("systemInfo"), info);
}

// ---------------------------------------------------------------------------------------------
// Call history

QString OrvaSdkAdaptor::_formatCallTime(const QString &timeText, const QString &locale) const
{
    bool ok = false;
    const qint64 seconds = timeText.left(10).toLongLong(&ok);
    const QDateTime time = QDateTime::fromSecsSinceEpoch(ok ? seconds : 0);
    const QDate today = QDate::currentDate();
    const qint64 days = today.daysTo(time.date());
    const bool english = locale == QLatin1String("en-US");
    if (days == 0)
        return time.toString(QStringLiteral("hh:mm"));
    if (days == -1)
        return tr("昨天");
    if (time.date().year() == today.year())
        return time.toString(english ? QStringLiteral("MM/dd") : QStringLiteral("MM月dd日"));
    return time.toString(english ? QStringLiteral("yy/MM/dd") : QStringLiteral("yy年MM月dd日"));
}

void OrvaSdkAdaptor::onGetCallHistoryResult(const OrvaSDK::ZeCallHistoryResult &result)
{
    if (result.code != 0)
        return;
    qRegisterMetaType<QList<ZeCallRecord>>("QList<CallRecordModel>");

    QString roomNumber, roomName, displayName, locale;
    {
        QMutexLocker locker(&_lock);
        roomNumber = userInfo.meetingRoomNumber;
        roomName = userInfo.meetingRoomName;
        displayName = userInfo.displayName;
        locale = _currentLanguage;
    }
    const bool isPrivate = ZeApp::isPrivate();
    const bool showPreSale = ZeCache::instance()->getBool(ZeCacheKey::uiconfigPreSaleEntry(), true);
    const QString preSale = ZeConfig::preSaleCustomerService();
    const QString afterSale = ZeConfig::afterSaleCustomerService();

    QList<ZeCallRecord> list;
    bool ownRoomListed = false;
    for (const OrvaSDK::ZeCallHistoryEntry &entry : result.entries) {
        const QString number = utf8(entry.number);
        const bool hidden =
            isPrivate ? (number == preSale || number == afterSale) : (!showPreSale && number == preSale);
        if (hidden)
            continue;
        ZeCallRecord record;
        record.displayName = utf8(entry.name);
        record.number = number;
        record.avatarUrl = utf8(entry.avatarUrl);
        record.engineValue = entry.value;
        record.deviceType = utf8(entry.deviceType);
        if (!roomNumber.isEmpty() && number == roomNumber) {
            record.callType = 3;
            ownRoomListed = true;
        } else {
            record.callType = entry.callType;
        }
        record.timeText = _formatCallTime(utf8(entry.time), locale);
        switch (record.callType) {
        case 0:
            record.typeIcon = QImage(QStringLiteral(":/res/home/call_out.png"));
            break;
        case 1:
            record.typeIcon = QImage(QStringLiteral(":/res/home/call_in.png"));
            break;
        case 2:
            record.typeIcon = QImage(QStringLiteral(":/res/home/not_answer.png"));
            break;
        case 3:
            record.typeIcon = QImage(QStringLiteral(":/res/home/myself.png"));
            break;
        default:
            break;
        }
        list.append(record);
    }
    if (!ownRoomListed && !roomNumber.isEmpty()) {
        ZeCallRecord own;
        own.displayName = roomName.isEmpty() ? displayName : roomName;
        own.number = roomNumber;
        own.timeText = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm"));
        own.roomIcon = QImage(QStringLiteral(":/res/home/conf_room.png"));
        own.typeIcon = QImage(QStringLiteral(":/res/home/myself.png"));
        own.deviceType = QStringLiteral("CONFERENCE");
        own.callType = 3;
        own.isOwnRoomEntry = true;
        list.prepend(own);
    }
    {
        QMutexLocker locker(&_lock);
        _callHistory = list;
    }
    Q_EMIT sigCallHistory(list);
}

void OrvaSdkAdaptor::clearCallHestoryList()
{
    QMutexLocker locker(&_lock);
    _callHistory.clear();
}

QList<ZeCallRecord> OrvaSdkAdaptor::currentCallHestoryList() const
{
    QMutexLocker locker(&_lock);
    return _callHistory;
}

void OrvaSdkAdaptor::insertCallHestoryList(const ZeCallRecord &record)
{
    QMutexLocker locker(&_lock);
    _callHistory.prepend(record);
}

// ---------------------------------------------------------------------------------------------
// Service URL and parameter builders

QString OrvaSdkAdaptor::getApiGatewayParams() const
{
    QVariantMap params;
    {
        QMutexLocker locker(&_lock);
        params.insert(QStringLiteral("access_token"), QString::fromUtf8(_gatewayAccessToken));
        params.insert(QStringLiteral("signSecret"), QString::fromUtf8(_gatewaySignSecret));
        params.insert(QStringLiteral("securityKey"), _securityKey);
        QString ua = QString::fromUtf8(_userAgent);
        if (!ua.isEmpty())
            ua += QLatin1Char('&');
        ua += QStringLiteral("ZeClientVersion=") + ZeApp::appRealVersion();
        params.insert(QStringLiteral("ua"), ua);
    }
    params.insert(QStringLiteral("clientId"), QString::fromUtf8(_clientId));
    params.insert(QStringLiteral("clientType"), QString::fromLatin1(_settings.clientType));
    // The text carries the gateway token, its secret and the security key: never logged.
    return QString::fromLatin1(ZeJson::serialize(params).toBase64());
}

QString OrvaSdkAdaptor::getQuizH5UrlParam() const
{
    QString host, userId, securityKey, deviceId, locale;
    {
        QMutexLocker locker(&_lock);
        host = utf8(_serverConfig.serviceHost);
        userId = QString::number(userInfo.userId);
        securityKey = _securityKey;
        deviceId = userInfo.deviceId;
        locale = _currentLanguage;
    }
    if (host.isEmpty())
        host = ZeCache::instance()->getString(ZeCacheKey::serverName());
    host.remove(QStringLiteral("https://"));
    host.remove(QStringLiteral("http://"));
    return encodedQuery({{QStringLiteral("h"), host},
                         {QStringLiteral("uid"), userId},
                         {QStringLiteral("sk"), securityKey},
                         {QStringLiteral("deviceId"), deviceId},
                         {QStringLiteral("deviceType"), QStringLiteral("5")},
                         {QStringLiteral("locale"), locale},
                         {QStringLiteral("version"), ZeApp::appRealVersion()}});
}

QString OrvaSdkAdaptor::getIMH5Url() const
{
    QString page, socket, serviceHost, securityKey;
    {
        QMutexLocker locker(&_lock);
        page = utf8(_serverConfig.imPageUrl);
        socket = utf8(_serverConfig.imWebSocketUrl);
        serviceHost = utf8(_serverConfig.serviceHost);
        securityKey = _securityKey;
    }
    QString host;
    if (!socket.isEmpty())
        host = socket.replace(QStringLiteral("wss://"), QStringLiteral("https://"));
    else if (!serviceHost.isEmpty())
        host = serviceHost;
    else
        host = ZeCache::instance()->getString(ZeCacheKey::serverName());
    const auto hasAbility = [this](OrvaSDK::ZeAbilityType ability) {
        return _hooks.checkCapabilityState && _hooks.checkCapabilityState(ability);
    };
    const QString hideFile =
        hasAbility(OrvaSDK::ZeAbilityIMSendDocument) ? QStringLiteral("false") : QStringLiteral("true");
    const QString hideImage =
        hasAbility(OrvaSDK::ZeAbilityIMSendImage) ? QStringLiteral("false") : QStringLiteral("true");
    return page + QLatin1Char('?')
           + encodedQuery({{QStringLiteral("h"), host},
                           {QStringLiteral("securityKey"), securityKey},
                           {QStringLiteral("hideFile"), hideFile},
                           {QStringLiteral("hideImage"), hideImage}});
}

QString OrvaSdkAdaptor::convertUrlToCustomWithCK(const QString &url, bool hasQuery) const
{
    const QString key = ConfigurationManager::getInstance()->getCommonConfig()->customizedKey;
    if (key.isEmpty())
        return url;
    return url + (hasQuery ? QLatin1Char('&') : QLatin1Char('?'))
           + encodedQuery({{QStringLiteral("customizedkey"), key}});
}

void OrvaSdkAdaptor::setRemoteBgUrls(const OrvaSDK::ZeVirtualBgImageList &list)
{
    QVector<QString> urls;
    for (const OrvaSDK::ZeString &url : list.urls)
        urls.append(utf8(url));
    QMutexLocker locker(&_lock);
    _remoteBgUrls = urls;
}

QVector<QString> OrvaSdkAdaptor::getRemoteBgUrls() const
{
    QMutexLocker locker(&_lock);
    return _remoteBgUrls;
}

// ---------------------------------------------------------------------------------------------
// Callbacks with conversions and filters

void OrvaSdkAdaptor::onCallStateChanged(const OrvaSDK::ZeCallStateInfo &info)
{
    log(QStringLiteral("onCallState, callState : %1, number : %2").arg(info.callState).arg(utf8(info.number)));
    if (info.callState == OrvaSDK::ZeCallState_Disconnected)
        _isAIFaceStarted = false;
    if (info.callState == OrvaSDK::ZeCallState_Connected) {
        QMutexLocker locker(&_lock);
        _meetingNumber = utf8(info.number);
        _meetingId = utf8(info.meetingId);
    }
    Q_EMIT sigConfStateChanged(info);
    publish(ZEQUICKEVENT::sigConfStateChanged, info);
}

void OrvaSdkAdaptor::onVideoFrameReady(const char *dataSourceId, const OrvaSDK::ZeVideoFrame &frame)
{
    if (frame.size > kMaxFrameBytes)
        return;
    SDKVideoFrameWrapper wrapper;
    uint8_t *buffer = new (std::nothrow) uint8_t[frame.size ? frame.size : 1];
    if (!buffer)
        return;
    wrapper.data = QSharedPointer<uint8_t>(buffer, [](uint8_t *p) { delete[] p; });
    if (frame.data && frame.size)
        std::memcpy(buffer, frame.data, frame.size);
    wrapper.size = frame.size;
    wrapper.width = frame.width;
    wrapper.height = frame.height;
    wrapper.aspectNumerator = frame.aspectNumerator;
    wrapper.aspectDenominator = frame.aspectDenominator;
    wrapper.rotation = frame.rotation;
    wrapper.flag = frame.flag;
    Q_EMIT sigVideoFrameReady(utf8(dataSourceId), wrapper);
}

void OrvaSdkAdaptor::onVideoStreamChanged(const OrvaSDK::ZeArray<OrvaSDK::ZeVideoStreamInfo> &streams)
{
    Q_EMIT sigStreamChanged(toVector(streams));
}

void OrvaSdkAdaptor::onConfInOutNotification(const OrvaSDK::ZeArray<OrvaSDK::ZeInOutInfo> &infos)
{
    Q_EMIT sigInOutReminder(toVector(infos));
}

void OrvaSdkAdaptor::onSyncMuteStatus(int callIndex, OrvaSDK::ZeArray<OrvaSDK::ZeSyncMuteStatus> &infos)
{
    Q_EMIT sigSyncMuteStatus(callIndex, toVector(infos));
}

void OrvaSdkAdaptor::onSpeakersChanged(OrvaSDK::ZeArray<OrvaSDK::ZeSpeakersInfoPut> &speakers)
{
    QVector<OrvaSDK::ZeSpeakersInfoPut> copies;
    copies.reserve(speakers.size());
    for (const OrvaSDK::ZeSpeakersInfoPut &speaker : speakers)
        copies.append(speaker);
    Q_EMIT sigSpeakerChanged(copies);
}

ZEUI::UILine OrvaSdkAdaptor::_convertFromZeLine(const OrvaSDK::IZePaintLineParam &param) const
{
    ZEUI::UILine line;
    line.seq = param.number1;
    line.color = utf8(param.color);
    line.width = param.number2;
    line.finished = param.flag;
    line.type = 2;
    line.lineKey = utf8(param.text2);
    line.targetUri = utf8(param.text3);
    if (isEraserColor(line.color))
        line.type = 3;
    line.points.reserve(param.points.size());
    for (const OrvaSDK::ZePaintPoint &point : param.points)
        line.points.append(QPoint(point.x, point.y));
    return line;
}

void OrvaSdkAdaptor::onWhiteboardReceiveLine(const OrvaSDK::IZePaintLineParam &line)
{
    Q_EMIT sigWhiteboardReceiveLine(_convertFromZeLine(line));
}

void OrvaSdkAdaptor::onAnnotationReceiveLine(const OrvaSDK::IZePaintLineParam &line)
{
    // The first line after annotation was switched off tells the engine that it is active again.
    if (!_isAnnotationActive.exchange(true))
        notifyAnnotationState(true);
    Q_EMIT sigAnnotationReceiveLine(_convertFromZeLine(line));
}

void OrvaSdkAdaptor::onGetThirdPlatformsResult(const OrvaSDK::ZeThirdPlatformsResult &result)
{
    if (result.code != 0 || std::strcmp(result.status.c_str(), kServiceSuccessStatus) != 0)
        return;
    Q_EMIT sigGetThirdCompanyInfo(toVector(result.platforms));
}

void OrvaSdkAdaptor::onGetEnterpriseDomainNameResult(const OrvaSDK::ZeEnterpriseDomainNameResult &result)
{
    if (result.code != 0)
        return;
    if (std::strcmp(result.status.c_str(), kServiceSuccessStatus) == 0)
        Q_EMIT sigGetSSOInfo(result.ssoInfo, QString());
    else
        Q_EMIT sigGetSSOInfo(OrvaSDK::ZeSSOInfo(), utf8(result.text));
}

void OrvaSdkAdaptor::onGetSensitiveWordsResult(const OrvaSDK::ZeSensitiveWordsInfo &result)
{
    if (result.code != 0)
        return;
    QStringList words;
    for (const OrvaSDK::ZeString &word : result.words)
        words.append(utf8(word));
    if (!words.isEmpty())
        Q_EMIT sigSensitiveWords(words);
}

void OrvaSdkAdaptor::onNearExpiredVodNoticeInfo(OrvaSDK::ZeNearExpiredVodNoticeInfo &info)
{
    log(QStringLiteral("%1 popupNotice=%2, count=%3, name=%4, cleanDays=%5")
            .arg(QStringLiteral("onNearExpiredVodNoticeInfo"))
            .arg(flag(info.popupNotice))
            .arg(info.count)
            .arg(utf8(info.name))
            .arg(info.cleanDays));
    if (info.popupNotice)
        Q_EMIT sigNearExpiredVodNotice(utf8(info.name), info.count, info.cleanDays);
}

void OrvaSdkAdaptor::onDownloadStatusChanged(const OrvaSDK::ZeDownloadStatusInfo &info)
{
    OrvaSDK::ZeDownloadStatusInfo converted;
    converted.state = info.state;
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    const QString path = codec ? codec->toUnicode(info.filePath.c_str()) : utf8(info.filePath);
    converted.filePath = path.toUtf8().constData();
    converted.fileName = info.fileName;
    converted.url = info.url;
    Q_EMIT sigDownloadResult(converted);
}

void OrvaSdkAdaptor::onUpdateProfileResult(const OrvaSDK::ZeUpdateProfileResult &result)
{
    if (result.profileType == OrvaSDK::ZeUserProfileType_Avatar) {
        QByteArray path;
        {
            QMutexLocker locker(&_lock);
            path = _avatarUploadPath;
            _avatarUploadPath.clear();
        }
        if (!path.isEmpty() && !QFile::remove(QString::fromUtf8(path))) {
            log(QStringLiteral("%1 remove avatar temp file failed! fileName = %2")
                    .arg(QStringLiteral("onUpdateProfileResult"), QString::fromUtf8(path)));
        }
    }
    Q_EMIT sigUpdateProfileResult(result);
}

void OrvaSdkAdaptor::onLogUploadResult(const OrvaSDK::ZeLogUploadResult &result)
{
    if (result.code != 0) {
        Q_EMIT sigUplogResult(false);
        return;
    }
    Q_EMIT sigUplogResult(true);
    if (result.uploadType == OrvaSDK::ZeLogUploadType_CrashDump)
        ExceptionManager::instance()->didUploadCrashDump();
}

void OrvaSdkAdaptor::onGetExclusiveNameCharactersResult(const OrvaSDK::ZeExclusiveNameCharactersResult &result)
{
    // A failed answer carries no character list: the stored one stays.
    if (result.code == 0) {
        const QString characters = utf8(result.text);
        ZeCache::instance()->set(characters, ZeCacheKey::nameSupportCharacters());
        Q_EMIT sigUserServerConfigResult(characters);
    } else {
        log(QStringLiteral("%1 error = %2").arg(QStringLiteral("onGetExclusiveNameCharactersResult")).arg(result.code));
    }
    ExceptionManager::instance()->checkAndUpload();
}

void OrvaSdkAdaptor::onGetDefaultNameCharactersResult(const OrvaSDK::ZeDefaultNameCharactersResult &result)
{
    if (result.code != 0) {
        log(QStringLiteral("%1 error = %2").arg(QStringLiteral("onGetDefaultNameCharactersResult")).arg(result.code));
        return;
    }
    const QString characters = utf8(result.text);
    ZeCache::instance()->set(characters, ZeCacheKey::nameDefaultSupportCharacters());
    Q_EMIT sigUDefaultServerConfigResult(characters);
}

const char *OrvaSdkAdaptor::_keptGroupName(const char *name)
{
    QMutexLocker locker(&_lock);
    return _groupNames.insert(std::string(OrvaSDK::zeText(name))).first->c_str();
}

void OrvaSdkAdaptor::onConfMgmtChanged(const OrvaSDK::ZeConfMgmtInfo &info)
{
    log(QStringLiteral("onConfMgmtChanged, chairman : %1").arg(utf8(info.chirmanUri)));
    // Group records copy their name pointer; point them at texts the bridge keeps, not at the
    // engine's, which are gone when this callback returns.
    OrvaSDK::ZeConfMgmtInfo copy = info;
    for (OrvaSDK::ZeGroupInfo &group : copy.groups)
        group.name = _keptGroupName(group.name);
    Q_EMIT sigConfMgmtChanged(copy);
}

// ---------------------------------------------------------------------------------------------
// Pass-through callbacks

void OrvaSdkAdaptor::onError(OrvaSDK::ZeError error)
{
    log(QStringLiteral("onSDKError : %1").arg(static_cast<int>(error)));
    Q_EMIT initResult(error);
}

void OrvaSdkAdaptor::onSocksProxyValidateResult(const char *errorCode)
{
    Q_EMIT sigSocksProxyValidateCompleted(utf8(errorCode));
}

void OrvaSdkAdaptor::onWsConnectStateChanged(bool connected, const char *text)
{
    Q_UNUSED(connected)
    Q_UNUSED(text)
}

void OrvaSdkAdaptor::onNetTestResult(const OrvaSDK::ZeNetTestResult &result)
{
    Q_EMIT sigNetTestJson(result);
}

void OrvaSdkAdaptor::onGetRouteListResult(const OrvaSDK::ZeRouteListResult &result)
{
    if (!result.sites.isEmpty())
        Q_EMIT sigGetRouteListResult(result);
}

void OrvaSdkAdaptor::onSaveRouteCodeResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigSaveRouteCodeResult(result.code);
}

void OrvaSdkAdaptor::onDeleteRouteCodeResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigDeleteRouteCodeResult(result.code);
}

void OrvaSdkAdaptor::onRegisterNewUserError(const OrvaSDK::ZeNewRegisterResult &result)
{
    Q_EMIT sigRegisterNewUserError(result);
}

void OrvaSdkAdaptor::onSendVerifyCodeShortMessageResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigVerifyCodeResult(result.code, utf8(result.text));
}

void OrvaSdkAdaptor::onCheckVerifyCodeResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigCheckVerifyCodeResult(result.code);
}

void OrvaSdkAdaptor::onChangePasswordResult(const OrvaSDK::ZeBaseResult &result)
{
    if (result.code == 0) {
        Q_EMIT sigPasswordChange(true, QStringLiteral("0"));
        return;
    }
    log(QStringLiteral("changepassword error"));
    Q_EMIT sigPasswordChange(false, QString::number(result.code));
}

void OrvaSdkAdaptor::onAuthCompositeResult(const OrvaSDK::ZeBaseResult &result)
{
    log(QStringLiteral("onAuthCompositeResult code = %1").arg(result.code));
    Q_EMIT sigAuthCompositeCode(result.code);
}

void OrvaSdkAdaptor::onGetEnterpriseConfigResult(bool strongPassword)
{
    Q_EMIT sigGetEnterpriseConfigResponse(strongPassword);
}

void OrvaSdkAdaptor::onGetUnreadNotificationMsgsCountResult(int count, const char *json)
{
    Q_EMIT sigGetUnreadNotificationMsgsCountResponse(count, utf8(json));
}

void OrvaSdkAdaptor::onUpdateConfConfigResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigUpdateConfConfigJson(result.code);
}

void OrvaSdkAdaptor::onGetConfConfigAboutScheduledCallResult(const OrvaSDK::ZeOnlySchemeMeetingInfo &info)
{
    Q_EMIT sigGetChargeMeetingConfConfigJson(info);
}

void OrvaSdkAdaptor::onUpdateConfConfigAboutScheduledCallResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigUpdateChargeMeetingConfConfigJson(result);
}

void OrvaSdkAdaptor::onGetConfCapacityResult(const OrvaSDK::ZeMeetingCapacityInfo &info)
{
    Q_EMIT sigGetMeetingCapacityJson(info);
}

void OrvaSdkAdaptor::onSetRecoveryConfAfterReconnectionResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_UNUSED(result)
}

void OrvaSdkAdaptor::onSetNoDisturbInHostingResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_UNUSED(result)
}

void OrvaSdkAdaptor::onSetNoDisturbInCallResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_UNUSED(result)
}

void OrvaSdkAdaptor::onUserHasValidateEmail()
{
    Q_EMIT sigValidateMailSuccess();
}

void OrvaSdkAdaptor::onKeepAliveTimeOut()
{
    Q_EMIT sigKeepAliveTimeOut();
}

void OrvaSdkAdaptor::onUserInfoByNumberResult(const OrvaSDK::ZeCallUserInfo &info)
{
    Q_EMIT sigUserInfoByNumberResult(info);
}

void OrvaSdkAdaptor::onCallInvited(bool invited, const OrvaSDK::ZeCallInfo &info)
{
    if (invited)
        Q_EMIT sigCallInvited(info);
    else
        Q_EMIT sigInvitedCanceled();
}

void OrvaSdkAdaptor::onMeetingInvited(const char *callNumber, const char *displayName)
{
    Q_EMIT sigInvitedToMeeting(utf8(callNumber), utf8(displayName));
}

void OrvaSdkAdaptor::onMeetingLocked(const char *meetingId, bool locked)
{
    log(QStringLiteral("meeting id:%1, locked status:%2").arg(utf8(meetingId)).arg(flag(locked)));
}

void OrvaSdkAdaptor::onCallError(int error)
{
    Q_EMIT sigCallError(error);
}

void OrvaSdkAdaptor::onLiveStatusNotification(int callIndex, bool isStart, const char *uri, const char *callUri)
{
    Q_EMIT sigRecvLiveNotification(callIndex, isStart, utf8(uri), utf8(callUri));
}

void OrvaSdkAdaptor::onGetParticipantInfoResult(const OrvaSDK::ZeCallableInfo &info)
{
    Q_EMIT sigGetParticipantInfo(info);
}

void OrvaSdkAdaptor::onGetScheduledMeetingInfoResult(const OrvaSDK::ZeTheLatestMeetingResult &result)
{
    Q_EMIT sigLatestMeeting(result);
}

void OrvaSdkAdaptor::onGetMeetingConlictInfoResult(const OrvaSDK::ZeMeetingConlictInfo &info)
{
    Q_EMIT sigQueryMeetingConlictInfo(info);
}

void OrvaSdkAdaptor::onEndMeetingConflictResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigEndConlictMeeting(result.code);
}

void OrvaSdkAdaptor::onScheduleMeetingNotification(const OrvaSDK::ZeScheduleMeetingInfo &info)
{
    Q_EMIT sigScheduleMeetingNotification(info);
}

void OrvaSdkAdaptor::onScheduleMeetingChanged(OrvaSDK::ZeScheduleEvent event, bool live)
{
    log(QStringLiteral("ScheduleMeetingChanged"));
    Q_EMIT sigScheduledEvent(event, live);
}

void OrvaSdkAdaptor::onMicEnergyChanged(int energy)
{
    Q_EMIT sigMicEnergyReported(energy);
}

void OrvaSdkAdaptor::onAudioVolumeChanged(OrvaSDK::ZeAudioDataType type, bool changedBySelf)
{
    Q_EMIT sigAudioVolumeChanged(type, changedBySelf);
}

void OrvaSdkAdaptor::onHowlingDetected(bool detected)
{
    log(QStringLiteral("%1 (ManualMedia) detected: %2").arg(QStringLiteral("onHowlingDetected")).arg(flag(detected)));
    Q_EMIT sigHowlingDetected(detected);
}

void OrvaSdkAdaptor::onVideoStatusChanged(OrvaSDK::ZeVideoStatus status)
{
    Q_EMIT sigVideoStateChanged(status);
}

void OrvaSdkAdaptor::onDeviceChanged(OrvaSDK::ZeMediaDevType type)
{
    Q_EMIT sigDeviceChanged(type);
}

void OrvaSdkAdaptor::onMediaDeviceError(const OrvaSDK::ZeMediaDevErrorParam &param)
{
    Q_EMIT sigDeviceError(param);
}

void OrvaSdkAdaptor::onUpgradeCheckResult(const OrvaSDK::ZeUpgradeCheckResult &result)
{
    Q_EMIT sigUpgradeCheckResult(result);
}

void OrvaSdkAdaptor::onUpgradeDownloadResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigUpgradeDownloadResult(result.code, utf8(result.text));
}

void OrvaSdkAdaptor::onUpgradeDownloadProgressChanged(double percent)
{
    Q_EMIT sigUpgradeDownloadPercent(percent);
}

void OrvaSdkAdaptor::onAppWindowCaptureStateChanged(bool isClosed, bool isOccluded, bool isPaused)
{
    log(QStringLiteral("%1 isClosed = %2, isOccluded = %3, isPaused = %4")
            .arg(QStringLiteral("onAppWindowCaptureStateChanged"))
            .arg(flag(isClosed))
            .arg(flag(isOccluded))
            .arg(flag(isPaused)));
    Q_EMIT sigOnAppWindowCaptureState(isClosed, isOccluded, isPaused);
}

void OrvaSdkAdaptor::onAppWindowCapture_noExternalScreenStateChanged(bool isClosed, bool isOccluded, bool isPaused)
{
    log(QStringLiteral("%1 isClosed = %2, isOccluded = %3, isPaused = %4")
            .arg(QStringLiteral("onAppWindowCapture_noExternalScreenStateChanged"))
            .arg(flag(isClosed))
            .arg(flag(isOccluded))
            .arg(flag(isPaused)));
    Q_EMIT sigOnAppWindowCaptureState_NoExternalScreen(isClosed, isOccluded, isPaused);
}

void OrvaSdkAdaptor::onShareMediaFileStatusChanged(OrvaSDK::ZeMediaFileEventType type,
                                                   const OrvaSDK::ZeMediaFileEventArg &arg)
{
    log(QStringLiteral("%1, share media file - type:%2, error；%3")
            .arg(QStringLiteral("onShareMediaFileStatusChanged"))
            .arg(static_cast<int>(type))
            .arg(arg.errorCode));
    Q_EMIT sigMediaFileEvent(type, arg);
}

void OrvaSdkAdaptor::onMediaFileStart(bool hasAudio, bool hasVideo)
{
    log(QStringLiteral("%1, share media file - has audio:%2, has video；%3")
            .arg(QStringLiteral("onMediaFileStart"))
            .arg(flag(hasAudio))
            .arg(flag(hasVideo)));
    Q_EMIT sigMediaFileStart(hasAudio, hasVideo);
}

void OrvaSdkAdaptor::onMediaFileStop(bool hasAudio, bool hasVideo)
{
    log(QStringLiteral("%1, share media file - has audio:%2, has video；%3")
            .arg(QStringLiteral("onMediaFileStop"))
            .arg(flag(hasAudio))
            .arg(flag(hasVideo)));
    Q_EMIT sigMediaFileStop(hasAudio, hasVideo);
}

void OrvaSdkAdaptor::onAppWindowVisibleArea(int x, int y, int w, int h)
{
    Q_EMIT sigAppArea(x, y, w, h);
}

void OrvaSdkAdaptor::onWhiteboardStart(const OrvaSDK::ZeWhiteBoardInfo &info)
{
    Q_EMIT sigWhiteboardStart(info);
}

void OrvaSdkAdaptor::onWhiteboardStop()
{
    Q_EMIT sigWhiteboardStop();
}

void OrvaSdkAdaptor::onWhiteboardClean()
{
    Q_EMIT sigWhiteboardClean();
}

void OrvaSdkAdaptor::onAnnotationStart()
{
    Q_EMIT sigAnnotationStart();
}

void OrvaSdkAdaptor::onAnnotationStop()
{
    Q_EMIT sigAnnotationStoped();
}

void OrvaSdkAdaptor::onAnnotationClean()
{
    Q_EMIT sigAnnotationClean();
}

void OrvaSdkAdaptor::onAnnotationLineRecvFeedback(const char *uuid)
{
    Q_EMIT sigAnnotationLineRecvFeedback(stdText(uuid));
}

void OrvaSdkAdaptor::onMeetingRoomInfoForInstant(const OrvaSDK::ZeMeetingRoomInfoForInstant &info)
{
    Q_EMIT sigMeetingRoomInfoForInstant(info);
}

void OrvaSdkAdaptor::onConfHandupCancelledResult()
{
    Q_EMIT sigConfHandupCancelled();
}

void OrvaSdkAdaptor::onConfCaptionChanged(const OrvaSDK::ZeConfCaption &caption)
{
    Q_EMIT sigConfCaptionChanged(caption);
}

void OrvaSdkAdaptor::onSignInResult(const OrvaSDK::ZeSubmitSignResult &result)
{
    Q_EMIT sigSubmitSignatureInfosResult(result);
}

void OrvaSdkAdaptor::onApplySpeakingResult(int callIndex, const OrvaSDK::ZeApplySpeakInfo &info)
{
    Q_EMIT sigOnInformation(callIndex, info);
}

void OrvaSdkAdaptor::onSetUserNameInMeetingResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigModifyUserNameInMeetingResult(result);
}

void OrvaSdkAdaptor::onConfCallModeChanged(int callIndex, OrvaSDK::ZeCallMode callMode, const char *reason)
{
    log(QStringLiteral("[Qt][needChangeCallMode] => callIndex=%1, callMode=%2, reason=%3")
            .arg(callIndex)
            .arg(static_cast<int>(callMode))
            .arg(utf8(reason)));
    Q_EMIT sigNeedChangeCallMode(callIndex, callMode, stdText(reason));
}

void OrvaSdkAdaptor::onInteractiveToolInfoResult(const OrvaSDK::ZeInteractiveToolInfo &info)
{
    Q_EMIT sigInteractiveToolInfoResult(info);
}

void OrvaSdkAdaptor::onGetWatermarkResult(const OrvaSDK::ZeWatermarkInfo &info)
{
    Q_EMIT sigWatermarkInformationg(info);
}

void OrvaSdkAdaptor::onMicStatusChanged(bool muted)
{
    Q_UNUSED(muted)
}

void OrvaSdkAdaptor::onNetworkIndicatorLevelChanged(int level)
{
    Q_EMIT sigNetworkIndicatorLevel(level);
}

void OrvaSdkAdaptor::onConfPropertyChanged(const OrvaSDK::ZeConfProperty &property)
{
    Q_EMIT sigConfPropertyChanged(property);
    Q_EMIT sigEnableContentLive(property.enableContentLive);
}

void OrvaSdkAdaptor::onIMPermissionChanged(const OrvaSDK::ZeIMPermission &permission)
{
    Q_EMIT sigIMPermissionDidChanged(permission);
}

void OrvaSdkAdaptor::onReceiveNotificationMsg(const char *json)
{
    Q_EMIT sigReceiveNotificationMsg(utf8(json));
}

void OrvaSdkAdaptor::onModifyNameAuthority(const char *meetingId, bool changeable)
{
    Q_EMIT sigMeetingControlNameModify(utf8(meetingId), changeable);
}

void OrvaSdkAdaptor::onMeetingControlEnableSort(const char *meetingId)
{
    Q_EMIT sigMeetingControlEnableSort(QString::fromLocal8Bit(OrvaSDK::zeText(meetingId)));
}

void OrvaSdkAdaptor::onMeetingControlMuteActionChange(const char *operation)
{
    Q_EMIT sigMeetingControlMuteChange(QString::fromLocal8Bit(OrvaSDK::zeText(operation)));
}

void OrvaSdkAdaptor::onMeetingControlVideoMuteActionChange(const OrvaSDK::ZeMeetingControlMuteChangeParam &param)
{
    Q_EMIT sigMeetingControlVideoMuteActionChange(param);
}

void OrvaSdkAdaptor::onRosterChanged(const OrvaSDK::ZeRosterInfo &roster)
{
    log(QStringLiteral("onRosterChanged, totalNum : %1, rosterType : %2").arg(roster.totalNum).arg(roster.rosterType));
    Q_EMIT sigRosterChanged(roster);
}

void OrvaSdkAdaptor::onConfInfoChanged(const OrvaSDK::ZeConfInfo &info)
{
    log(QStringLiteral("onConfInfoChanged, pcount : %1, chairman : %2")
            .arg(info.totalPeopleNum)
            .arg(utf8(info.chairman)));
    Q_EMIT sigConfMemberChanged(info);
}

void OrvaSdkAdaptor::onEndDynamicGroupResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigEndGroupResponse(result);
}

void OrvaSdkAdaptor::onCanUseFaceRecognition(bool canUse, const char *enterprise)
{
    Q_EMIT sigCanUseFaceRecognition(canUse, utf8(enterprise));
}

void OrvaSdkAdaptor::onAIFaceInfoResult(const OrvaSDK::ZeFace &face)
{
    Q_EMIT sigAIFaceInfoResult(face);
}

void OrvaSdkAdaptor::onRecordResult(OrvaSDK::ZeCloudRecordState state, int error, const char *text1, const char *text2)
{
    const QString first = utf8(text1);
    const QString second = utf8(text2);
    Q_EMIT sigRecvCloudRecordResponse(state, error, second);
    publish(ZEQUICKEVENT::sigRecvCloudRecordResponse, state, error, second, first);
}

void OrvaSdkAdaptor::onRecordErrorResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigRecordErrorResponse(result);
    publish(ZEQUICKEVENT::sigRecordErrorResponse, result);
}

void OrvaSdkAdaptor::onLocalRecordStatusChanged(bool isInRecord, const char *bizId)
{
    log(QStringLiteral("%1 isInRecord=%2, bizId=%3")
            .arg(QStringLiteral("onLocalRecordStatusChanged"))
            .arg(flag(isInRecord))
            .arg(utf8(bizId)));
    Q_EMIT sigLocalRecordStatusChanged(isInRecord, utf8(bizId));
}

void OrvaSdkAdaptor::onLocalRecordResult(bool isSuccess, OrvaSDK::ZeLocalRecordErrorType code, const char *filePath,
                                         const char *bizId)
{
    log(QStringLiteral("%1 isSuccess=%2, code=%3, filePath=%4, bizId=%5")
            .arg(QStringLiteral("onLocalRecordResult"))
            .arg(flag(isSuccess))
            .arg(static_cast<int>(code))
            .arg(utf8(filePath), utf8(bizId)));
    Q_EMIT sigLocalRecordResult(isSuccess, code, utf8(filePath), utf8(bizId));
}

void OrvaSdkAdaptor::onLocalRecordDbChanged(const std::vector<OrvaSDK::ZeLocalRecording> &records)
{
    Q_EMIT sigLocalRecordDbChanged(records);
}

void OrvaSdkAdaptor::onTranslationLanguageConfigResult(const OrvaSDK::ZeTranslationLanguageConfigResult &result)
{
    Q_UNUSED(result)
}

void OrvaSdkAdaptor::onTranslatioWSMessageRecieved(const OrvaSDK::ZeTranlationSource &message)
{
    Q_EMIT sigTranslatioWSMessageRecieved(message);
}

void OrvaSdkAdaptor::onHostMeetingUrlResult(const char *url, const char *displayName)
{
    Q_EMIT sigHostMeetingUrl(utf8(url), utf8(displayName));
}

void OrvaSdkAdaptor::onMeetingControlMuteResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigMeetingControlMuteResult(result);
}

void OrvaSdkAdaptor::onDynUpsDidFinishDownloadModule(OrvaSDK::ZeDynUpsModuleType type,
                                                     const OrvaSDK::ZeDynUpsInfo &info)
{
    publish(ZEQUICKEVENT::sigDynUpsDidFinishDownloadModule, type, info);
}

void OrvaSdkAdaptor::onDownloadProgressChanged(const OrvaSDK::ZeDownloadProgress &progress)
{
    Q_EMIT sigDownloadProgress(progress);
}

void OrvaSdkAdaptor::onReportCapabilityResult(const OrvaSDK::ZeCapabilityResult &result)
{
    Q_EMIT sigReportCapabilityResult(result);
}

void OrvaSdkAdaptor::onAuthSyncResult(const OrvaSDK::ZeAuthSyncResult &result)
{
    Q_EMIT sigAuthSyncResult(result);
}

void OrvaSdkAdaptor::onCloudRecordPermissionChanged(bool authorized)
{
    Q_EMIT sigCloudRecordPermissionChanged(authorized);
    publish(ZEQUICKEVENT::sigCloudRecordPermissionChanged, authorized);
}

void OrvaSdkAdaptor::onResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem)
{
    Q_EMIT sigResUsageReport(appCpu, totalCpu, appMem, totalMem);
}

void OrvaSdkAdaptor::onGetIMPermissionsResult(bool enabled)
{
    publish(ZEQUICKEVENT::sigIMPermissionResult, enabled);
}

void OrvaSdkAdaptor::onAICaptionLanguageSupportResult(bool support)
{
    Q_EMIT sigAICaptionLanguageSupportResult(support);
}

void OrvaSdkAdaptor::onAICaptionInfoChanged(const OrvaSDK::ZeAICaptionInfo &info)
{
    Q_EMIT sigAICaptionInfoChanged(info);
}

void OrvaSdkAdaptor::onGetCloudConfig(const OrvaSDK::ZeCloudConfigResult &result)
{
    Q_EMIT sigCloudConfigResult(result);
}
