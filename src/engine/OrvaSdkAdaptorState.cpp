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

namespace {

// The picture of a call-history entry's kind, decoded once and shared by every entry.
QImage callTypeIcon(int callType)
{
    static const QImage outgoing(QStringLiteral(":/res/home/call_out.png"));
    static const QImage incoming(QStringLiteral(":/res/home/call_in.png"));
    static const QImage missed(QStringLiteral(":/res/home/not_answer.png"));
    static const QImage ownRoom(QStringLiteral(":/res/home/myself.png"));
    switch (callType) {
    case 0:
        return outgoing;
    case 1:
        return incoming;
    case 2:
        return missed;
    case 3:
        return ownRoom;
    default:
        return QImage();
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Cached call and login state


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
        userInfo.email = utf8(account.email());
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
    forbidEnglishCaptions = result.forbidEnglishCaptions();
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
    }
    // Every result reaches the signal, failures too: the home window reads the account's password
    // state from the code of a failed one. Receivers test the code before they use the record; the
    // caches and the named event above and below keep successful results only.
    Q_EMIT sigClientConfigResult(result);
    if (result.code == 0)
        publish(ZEQUICKEVENT::sigClientConfigResult, result);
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
    // The program passes its language as "en_US", the service's pages as "en-US": either is English,
    // whose dates take the numbered forms.
    const bool english = locale.startsWith(QLatin1String("en"));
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
    // The service's calls, newest first, every one of them: the join page's number filter looks
    // through the whole history. Entries of a kind share their picture, and a burst of results
    // reaches the pages once (below), so a long history costs its rows and nothing per result.
    const int entries = int(result.entries.size());
    for (int i = 0; i < entries; ++i) {
        const OrvaSDK::ZeCallHistoryEntry &entry = result.entries[i];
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
        record.typeIcon = callTypeIcon(record.callType);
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
        // Each result would make every page rebuild its list: a burst of results must cost the
        // GUI thread one rebuild, with the newest history, not one per result.
        if (_callHistoryPosted)
            return;
        _callHistoryPosted = true;
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            QList<ZeCallRecord> newest;
            {
                QMutexLocker locker(&_lock);
                _callHistoryPosted = false;
                newest = _callHistory;
            }
            Q_EMIT sigCallHistory(newest);
        },
        Qt::QueuedConnection);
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
