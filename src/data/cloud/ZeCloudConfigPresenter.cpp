#include "ZeCloudConfigPresenter.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeJson.h"
#include "ZeRegularFile.h"
#include "ZeSchemeHandler.h"

#include <QDir>
#include <QLocale>
#include <QMutexLocker>

#include <cmath>
#include <limits>

namespace {

const char kPackageGroup[] = "packageConfigurationMenu";
// The override file holds a few hundred keys; anything near this size is not one.
constexpr qint64 kMaxOverrideFileBytes = 4 * 1024 * 1024;

// A JSON value as a table text: strings unchanged, booleans as "true"/"false", numbers in
// decimal, anything else (null, arrays, objects) as the empty text.
QString toText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Double: {
        const double number = value.toDouble();
        // Whole numbers are written without a fraction, so a port 8080 reads "8080".
        if (std::isfinite(number) && std::floor(number) == number && std::fabs(number) < 9.0e15)
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    default:
        return QString();
    }
}

QByteArray presenterUtf8(const QMap<QString, QString> &map, const char *key)
{
    return map.value(QLatin1String(key)).toUtf8();
}

} // namespace

QMutex ZeCloudConfigPresenter::_mutex;
QScopedPointer<ZeCloudConfigPresenter> ZeCloudConfigPresenter::_self;

ZeCloudConfigPresenter *ZeCloudConfigPresenter::shareInstance()
{
    if (_self.isNull()) {
        QMutexLocker locker(&_mutex);
        if (_self.isNull())
            _self.reset(new ZeCloudConfigPresenter());
    }
    return _self.data();
}

ZeCloudConfigPresenter::ZeCloudConfigPresenter()
{
    for (const char *key :
         {"showLicenseInfo", "showLicenseInfoType", "allowAnonymousConference", "allowRegisterAccount",
          "allowThirdCountLogin", "host", "httpPort", "httpsPort", "licenseDialogContent"})
        _guardedKeys.insert(QLatin1String(key), QLatin1String(kPackageGroup));
    _neverTakenKeys = {QStringLiteral("enterpriseIconiOS"), QStringLiteral("enterpriseIconAndroid")};

    qRegisterMetaType<OrvaSDK::ZeCloudConfigResult>("ZeCloudConfigResult");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigLoginResult, this, &ZeCloudConfigPresenter::onLoginResult);
    connect(bridge, &OrvaSdkAdaptor::sigCloudConfigResult, this, &ZeCloudConfigPresenter::onCloudConfigResult);

    ZeApp::setCloudConfigSource(this);
    ZeSchemeHandler::setCloudValueReader([](const QString &key) { return shareInstance()->getValue(key); });
}

ZeCloudConfigPresenter::~ZeCloudConfigPresenter()
{
    ZeApp::setCloudConfigSource(nullptr);
    ZeSchemeHandler::setCloudValueReader(nullptr);
}

QString ZeCloudConfigPresenter::getValue(const QString &key) const
{
    return _model.getValue(key);
}

QString ZeCloudConfigPresenter::value(const QString &key) const
{
    return getValue(key);
}

void ZeCloudConfigPresenter::subscript(ZeCloudConfigInterface *subscriber, const QList<QString> &keys)
{
    if (!subscriber)
        return;
    _subscribers.insert(subscriber, keys);
    QMap<QString, QString> current;
    for (const QString &key : keys)
        current.insert(key, _model.getValue(key));
    subscriber->onCloudConfigChanged(current);
}

void ZeCloudConfigPresenter::unSubscript(ZeCloudConfigInterface *subscriber)
{
    _subscribers.remove(subscriber);
}

bool ZeCloudConfigPresenter::isPriorityCloudControlConfig() const
{
    return _model.getValue(QStringLiteral("priorityCloudControlConfig")) == QLatin1String("true");
}

QString ZeCloudConfigPresenter::packConfigPath() const
{
    return QDir::cleanPath(QDir::currentPath() + QDir::separator() + QStringLiteral("all_config.json"));
}

bool ZeCloudConfigPresenter::hasLocalJson() const
{
    // A file that is not read (a pipe, a device, a link out of the folder) counts as none.
    return ZeRegularFile::check(packConfigPath(), kMaxOverrideFileBytes, nullptr) == ZeRegularFile::Status::Read;
}

bool ZeCloudConfigPresenter::isJsonValue(const QString &key) const
{
    return key == QLatin1String("clientProxy");
}

void ZeCloudConfigPresenter::fromJsonValue(QMap<QString, QString> &map, const QString &text) const
{
    // JSON is UTF-8 whatever the locale, so the text is not passed through the local encoding.
    bool ok = false;
    const QVariant document = ZeJson::parse(text.toUtf8(), &ok);
    if (!ok || document.userType() != QMetaType::QVariantMap)
        return;
    const QVariantMap object = document.toMap();
    for (auto it = object.cbegin(); it != object.cend(); ++it)
        map.insert(it.key(), toText(it.value()));
}

bool ZeCloudConfigPresenter::_isSkipped(const QString &group, const QString &key, bool fromEngine) const
{
    const auto guarded = _guardedKeys.constFind(key);
    if (guarded != _guardedKeys.cend() && guarded.value() == group)
        return true;
    if (_neverTakenKeys.contains(key))
        return true;
    return fromEngine && _model.staticConfigKeys().contains(key);
}

QMap<QString, QString> ZeCloudConfigPresenter::_collect(const QVariantMap &document, bool fromEngine) const
{
    // QVariantMap iterates in ascending key order, which is the order groups and members are taken
    // in: a key that two groups carry ends with the value of the group whose name sorts last.
    QMap<QString, QString> keys;
    for (auto group = document.cbegin(); group != document.cend(); ++group) {
        if (group.value().userType() == QMetaType::QString) {
            if (!fromEngine)
                keys.insert(group.key(), group.value().toString());
            continue;
        }
        if (group.value().userType() != QMetaType::QVariantMap)
            continue;
        const QVariantMap members = group.value().toMap();
        for (auto member = members.cbegin(); member != members.cend(); ++member) {
            if (_isSkipped(group.key(), member.key(), fromEngine))
                continue;
            if (!fromEngine && isJsonValue(member.key())) {
                fromJsonValue(keys, toText(member.value()));
                continue;
            }
            keys.insert(member.key(), toText(member.value()));
        }
    }
    return keys;
}

void ZeCloudConfigPresenter::loadLocalJson()
{
    const QString path = packConfigPath();
    UILogImpl("UI", 2, "%s  %s", "loadLocalJson", path.toUtf8().constData());
    QByteArray bytes;
    QString reason;
    const ZeRegularFile::Status status = ZeRegularFile::read(path, kMaxOverrideFileBytes, &bytes, &reason);
    if (status == ZeRegularFile::Status::Refused) {
        // Start-up goes on with the built-in configuration. The file is read before the engine
        // (and with it the log) is up: then the refusal is logged with the next request.
        _refusedLocalJson = QStringLiteral("%1 ignored: %2").arg(path, reason);
        if (ZeLogSink::current())
            _logRefusedLocalJson();
        return;
    }
    if (status != ZeRegularFile::Status::Read)
        return;
    bool ok = false;
    const QVariant document = ZeJson::parse(bytes, &ok);
    if (!ok || document.userType() != QMetaType::QVariantMap)
        return;
    _notify(_model.setData(_collect(document.toMap(), false)));
}

void ZeCloudConfigPresenter::_logRefusedLocalJson()
{
    if (_refusedLocalJson.isEmpty())
        return;
    UILogImpl("UI", 1, "%s the override file %s", "loadLocalJson", _refusedLocalJson.toUtf8().constData());
    _refusedLocalJson.clear();
}

void ZeCloudConfigPresenter::updateConfig(bool afterLogin, const QString &enterpriseId)
{
    _logRefusedLocalJson();
    if (!hasLocalJson())
        return;
    const QString id = (afterLogin && !isPriorityCloudControlConfig())
                           ? enterpriseId
                           : _model.getValue(QStringLiteral("enterpriseid"));
    if (id.isEmpty())
        return;
    OrvaSdkAdaptor::getInstance()->getCloudConfig(id, afterLogin);
}

void ZeCloudConfigPresenter::onPrivateCapabilityChanged()
{
    if (isPriorityCloudControlConfig() || hasLocalJson())
        return;
    // Subscribers are told: a reload can take back values an engine result had set.
    _notify(_model.loadDefaultData());
}

void ZeCloudConfigPresenter::onCloudConfigResult(const OrvaSDK::ZeCloudConfigResult &result)
{
    if (result.code != 0)
        return;
    bool ok = false;
    const QVariant document = ZeJson::parse(QByteArray(result.text.c_str()), &ok);
    const QMap<QString, QString> keys = (ok && document.userType() == QMetaType::QVariantMap)
                                            ? _collect(document.toMap(), true)
                                            : QMap<QString, QString>();
    UILogImpl("UI", 2, "%s, show appUpgrade:%s, windows upgrade:%s, ck:%s, address:%s", "onCloudConfigResult",
              presenterUtf8(keys, "showAppUpgrade").constData(), presenterUtf8(keys, "WindowsUpgrade").constData(),
              presenterUtf8(keys, "ck").constData(), presenterUtf8(keys, "WindowsAddress").constData());
    _notify(_model.setData(keys));
}

void ZeCloudConfigPresenter::onLoginResult(OrvaSDK::ZeLoginState state, int error,
                                           const OrvaSDK::ZeAccountInfo &account)
{
    Q_UNUSED(error)
    if (state == OrvaSDK::ZeLoginState_LoggedIn)
        updateConfig(true, QString::fromUtf8(account.text15.c_str()));
    else if (state == OrvaSDK::ZeLoginState_LoggedOut)
        updateConfig(false, QString());
}

void ZeCloudConfigPresenter::_notify(const QMap<QString, QString> &changed)
{
    if (changed.isEmpty())
        return;
    // A subscriber may unsubscribe itself or another while being called: each one is looked up
    // again before its call, so a removed one is neither called nor put back.
    const QList<ZeCloudConfigInterface *> order = _subscribers.keys();
    for (ZeCloudConfigInterface *subscriber : order) {
        const auto entry = _subscribers.constFind(subscriber);
        if (entry == _subscribers.cend())
            continue;
        QMap<QString, QString> mine;
        for (const QString &key : entry.value()) {
            const auto it = changed.constFind(key);
            if (it != changed.cend())
                mine.insert(it.key(), it.value());
        }
        if (!mine.isEmpty())
            subscriber->onCloudConfigChanged(mine);
    }
}

#include "moc_ZeCloudConfigPresenter.cpp"
