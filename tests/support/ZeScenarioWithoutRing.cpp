#include "ZeScenarioWithoutRing.h"

#include "ZeTestEnv.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

bool ZeScenarioWithoutRing::write(const QString &path, const Change &change)
{
    QFile defaults(ZeTestEnv::sourceDir() + QStringLiteral("/standin/scenario/default.json"));
    if (!defaults.open(QIODevice::ReadOnly))
        return false;
    QJsonObject scenario = QJsonDocument::fromJson(defaults.readAll()).object();
    if (scenario.isEmpty())
        return false;
    QJsonArray calls;
    const QJsonArray offered = scenario.value(QStringLiteral("incomingCalls")).toArray();
    for (const QJsonValue &call : offered) {
        if (!call.toObject().contains(QStringLiteral("afterLoginMs")))
            calls.append(call);
    }
    scenario.insert(QStringLiteral("incomingCalls"), calls);
    if (change)
        change(scenario);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(scenario).toJson()) > 0;
}

QString ZeScenarioWithoutRing::use(const Change &change)
{
    const QString path = ZeTestEnv::home() + QStringLiteral("/scenario.json");
    if (!write(path, change))
        return QString();
    qputenv("RTCSDK_STANDIN_SCENARIO", QFile::encodeName(path));
    return path;
}
