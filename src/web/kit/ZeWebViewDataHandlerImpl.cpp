#include "ZeWebViewDataHandlerImpl.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCapability.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>

namespace {

const QString kConfigInfoKey = QStringLiteral("configInfo");

} // namespace

ZeWebViewDataHandlerImpl::ZeWebViewDataHandlerImpl(QObject *parent) : ZeWebViewDataHandler(parent) {}

QString ZeWebViewDataHandlerImpl::getApiGatewayParams()
{
    // Credentials: passed through, never logged.
    return OrvaSdkAdaptor::getInstance()->getApiGatewayParams();
}

void ZeWebViewDataHandlerImpl::setCacheData(const QString &key, const QString &value)
{
    UILogImpl("UI", 2, "line: %d, func: %s", __LINE__, "setCacheData");
    if (key != kConfigInfoKey)
        return;
    ZeCache::instance()->set(value, ZeCacheKey::h5ConfigInfo());
}

QString ZeWebViewDataHandlerImpl::getCacheData(const QString &key)
{
    UILogImpl("UI", 2, "line: %d, func: %s", __LINE__, "getCacheData");
    if (key != kConfigInfoKey)
        return QString();
    // Built anew from the client's state, not the stored text: the page learns what this client
    // can do and which host it talks to.
    QVector<qint64> abilities;
    ZeCapability::instance()->getMixedCapabilityArray(abilities);
    QJsonArray list;
    for (qint64 ability : qAsConst(abilities))
        list.append(QJsonValue(ability));
    QJsonObject config;
    config.insert(QStringLiteral("abilities"), list);
    config.insert(QStringLiteral("host"),
                  QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().serviceHost.c_str()));
    const QString result = QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact));
    UILogImpl("UI", 2, "%s result = %s", "getCacheData", result.toUtf8().constData());
    return result;
}
