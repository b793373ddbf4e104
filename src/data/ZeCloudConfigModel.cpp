#include "ZeCloudConfigModel.h"

#include "UILogImpl.h"
#include "ZeApp.h"

#include <QSet>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Settings of this edition: the product and company names, the service lines and the hosts.
const char kDefaultServerHost[] = "cloud.vemora.example";
const char kContentHost[] = "www.vemora.example";
const char kBrandValue[] = "vemora";
const char kAgreementVersion[] = "1640161432662";

QString agreementUrl(const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QLatin1String(kContentHost));
    url.setPath(path);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("custom"), QLatin1String(kBrandValue));
    query.addQueryItem(QStringLiteral("version"), QLatin1String(kAgreementVersion));
    url.setQuery(query);
    return url.toString();
}

QString utf8(const QMap<QString, QString> &table, const char *key)
{
    return table.value(QLatin1String(key));
}

} // namespace

ZeCloudConfigModel::ZeCloudConfigModel(QObject *parent)
    : QObject(parent)
    , _staticKeys{QStringLiteral("proxyType"), QStringLiteral("proxyMode"),     QStringLiteral("proxyHost"),
                  QStringLiteral("proxyPort"), QStringLiteral("proxyUsername"), QStringLiteral("proxyPassword")}
{
    loadDefaultData(); // nobody can be subscribed yet
}

ZeCloudConfigModel::~ZeCloudConfigModel() = default;

QString ZeCloudConfigModel::defaultServerHost()
{
    return QLatin1String(kDefaultServerHost);
}

QString ZeCloudConfigModel::getValue(const QString &key) const
{
    return _data.value(key);
}

QMap<QString, QString> ZeCloudConfigModel::setData(const QMap<QString, QString> &data)
{
    const QMap<QString, QString> before = _data;

    QSet<QString> keys;
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        keys.insert(it.key());
    for (auto it = _data.cbegin(); it != _data.cend(); ++it)
        keys.insert(it.key());

    for (const QString &key : qAsConst(keys)) {
        const QString old = _data.value(key);
        QString value;
        if (data.contains(key))
            value = data.value(key);
        else if (!old.isEmpty())
            value = old;
        else
            value = _defaults.value(key);
        _data.insert(key, value);
    }

    addExtraData();

    // Compared after the fallback, so a subscriber is told the value getValue now answers: an
    // English agreement page carried empty and filled again from the Chinese one is no change.
    QMap<QString, QString> changed;
    for (auto it = _data.cbegin(); it != _data.cend(); ++it) {
        if (it.value() != before.value(it.key()))
            changed.insert(it.key(), it.value());
    }

    UILogImpl("UI", 2, "%s, show appUpgrade:%s, windows upgrade:%s, ck:%s, address:%s", "setData",
              utf8(_data, "showAppUpgrade").toUtf8().constData(), utf8(_data, "WindowsUpgrade").toUtf8().constData(),
              utf8(_data, "ck").toUtf8().constData(), utf8(_data, "WindowsAddress").toUtf8().constData());
    return changed;
}

void ZeCloudConfigModel::addExtraData()
{
    static const QPair<const char *, const char *> kFallbacks[] = {
        {"privacyLicenseEnUrl", "privacyLicenseUrl"},
        {"serviceLicenseEnUrl", "serviceLicenseUrl"},
    };
    for (const auto &fallback : kFallbacks) {
        const QString key = QLatin1String(fallback.first);
        if (_data.value(key).isEmpty())
            _data.insert(key, _data.value(QLatin1String(fallback.second)));
    }
}

QMap<QString, QString> ZeCloudConfigModel::loadDefaultData()
{
    const QMap<QString, QString> defaults = _compiledDefaults();
    _defaults = defaults;
    return setData(defaults);
}

QVector<QString> ZeCloudConfigModel::staticConfigKeys() const
{
    return _staticKeys;
}

int ZeCloudConfigModel::string2int(const QString &text, int defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

QString ZeCloudConfigModel::bool2String(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QMap<QString, QString> ZeCloudConfigModel::_compiledDefaults()
{
    const bool standard = ZeApp::appPackType() == 0 && !ZeApp::isPrivate(false);
    const QString on = bool2String(true);
    const QString off = bool2String(false);

    QMap<QString, QString> map;
    static const char *const kAlwaysOn[] = {
        "showVirtualBackground",
        "enableLive",
        "enableMeetingShare",
        "showChangePassword",
        "showMailbox",
        "showOwnedEnterprise",
        "showAppUpgrade",
        "showMineAbout",
        "showCopyRightInfo",
        "showFeedBack",
        "showGuideCallPage",
        "showLicenseInfo",
        "showContact",
        "showFolder",
        "showMeetingRecord",
        "showLiveRecord",
        "showMonitorRecord",
        "showChat",
        "showKeyboard",
        "showFecc",
        "showChairmanMode",
        "showShareConfig",
        "showMeetingShare",
        "showMeetingShareScreen",
        "showMeetingShareWhiteBoard",
        "showHostMeeting",
        "showCreateMeeting",
        "showContentOnly",
        "showCalendar",
        "showServerConfig",
        "showNetTest",
        "showInviteMeeting",
        "showNotificationBellIcon",
        "commonShareSettingSwitchPC",
        "enableShareLive",
        "showMineCmrUpgrade",
        "showMineCourse",
        "WindowsUpgrade",
    };
    for (const char *key : kAlwaysOn)
        map.insert(QLatin1String(key), on);

    static const char *const kAlwaysOff[] = {"onlyCustomizedCanaccessed", "showCloudResource",
                                             "priorityCloudControlConfig"};
    for (const char *key : kAlwaysOff)
        map.insert(QLatin1String(key), off);

    static const char *const kStandardOnly[] = {
        "showLoginForgotPwd",       "showUserGuide",
        "showServicePhone",         "showServiceVideo",
        "allowAnonymousConference", "enableShareMeetingByCOPY",
        "allowRegisterAccount",     "allowThirdCountLogin",
        "showService188",           "showDownloadPhoneVersion",
    };
    for (const char *key : kStandardOnly)
        map.insert(QLatin1String(key), bool2String(standard));

    map.insert(QStringLiteral("joinMeetingSetting"),
               standard ? QStringLiteral("showMeetingCopyUrl,showMeetingOrvaInviteUrl,showMeetingPhoneInviteUrl")
                        : QStringLiteral("showMeetingCopyUrl,showMeetingOrvaInviteUrl"));
    map.insert(QStringLiteral("meetingShareMode"),
               standard ? QStringLiteral("enableShareMeetingByCOPY,enableShareMeetingByQRCode")
                        : QStringLiteral("enableShareMeetingByCOPY"));
    map.insert(QStringLiteral("allowLoginType"),
               standard ? QStringLiteral("allowAccountPasswordLogin,allowVerificationLogin")
                        : QStringLiteral("allowAccountPasswordLogin"));
    map.insert(QStringLiteral("allowVerificationLogin"),
               standard ? QStringLiteral("allowVerificationLogin") : QString());

    // not translated: the product's and the company's names in each language.
    const QString nameEn = QStringLiteral("Vemora");
    const QString nameCn = QStringLiteral("维摩拉会议");
    const QString nameTw = QStringLiteral("維摩拉會議");
    map.insert(QStringLiteral("appNameEn"), nameEn);
    map.insert(QStringLiteral("appNameCn"), nameCn);
    map.insert(QStringLiteral("appNameTw"), nameTw);
    map.insert(QStringLiteral("companySimpleName"), nameCn);
    map.insert(QStringLiteral("companyTwSimpleName"), nameTw);
    map.insert(QStringLiteral("companyEnglishSimpleName"), nameEn);
    // not translated: the company's names.
    map.insert(QStringLiteral("companyName"), QStringLiteral("维摩拉科技有限公司"));
    map.insert(QStringLiteral("companyTwName"), QStringLiteral("維摩拉科技有限公司"));
    map.insert(QStringLiteral("companyEnglishName"), QStringLiteral("Vemora Technologies Co., Ltd."));
    map.insert(QStringLiteral("servicePhoneNumber"), QStringLiteral("400-900-3567"));
    map.insert(QStringLiteral("serviceVideoNumber"), QStringLiteral("900357"));
    map.insert(QStringLiteral("copyRightContentType"), QStringLiteral("vemoraCopyRight"));
    map.insert(QStringLiteral("copyRightContent"), QString());
    map.insert(QStringLiteral("licenseDialogContent"), QString());
    map.insert(QStringLiteral("showLicenseInfoType"), QStringLiteral("useVemoraLicenseInfo"));
    map.insert(QStringLiteral("serviceLicenseUrl"), agreementUrl(QStringLiteral("/agreement/vemora-agreement.html")));
    map.insert(QStringLiteral("privacyLicenseUrl"), agreementUrl(QStringLiteral("/agreement/privacy-agreement.html")));
    map.insert(QStringLiteral("host"), defaultServerHost());
    map.insert(QStringLiteral("httpPort"), QStringLiteral("80"));
    map.insert(QStringLiteral("httpsPort"), QStringLiteral("443"));
    return map;
}

#include "moc_ZeCloudConfigModel.cpp"
