// Single sign-on: the identity providers and the enterprises of the simulated service.
#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonObject>

void StandinScenario::readSsoEntries(const QJsonObject &root, StandinScenario *scenario)
{
    const QJsonObject sso = root.value(QLatin1String("sso")).toObject();
    for (const QJsonValue &item : sso.value(QLatin1String("providers")).toArray()) {
        const QJsonObject o = item.toObject();
        StandinSsoProvider provider;
        provider.name = o.value(QLatin1String("name")).toString().toStdString();
        provider.url = o.value(QLatin1String("url")).toString().toStdString();
        scenario->sso.providers.push_back(provider);
    }
    for (const QJsonValue &item : sso.value(QLatin1String("enterprises")).toArray()) {
        const QJsonObject o = item.toObject();
        StandinSsoEnterprise enterprise;
        enterprise.domain = o.value(QLatin1String("domain")).toString().toStdString();
        for (const QJsonValue &d : o.value(QLatin1String("emailDomains")).toArray())
            enterprise.emailDomains.push_back(d.toString().toStdString());
        enterprise.url = o.value(QLatin1String("url")).toString().toStdString();
        enterprise.openType = o.value(QLatin1String("openType")).toInt(1);
        enterprise.account = o.value(QLatin1String("account")).toString().toStdString();
        enterprise.state = o.value(QLatin1String("state")).toString(QStringLiteral("echo")).toStdString();
        if (!enterprise.domain.empty())
            scenario->sso.enterprises.push_back(enterprise);
    }
}
