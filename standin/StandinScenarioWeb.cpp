// How the simulated service's pages reach the client: the web server's port and the web packages.
#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray StandinScenario::withWebPort(const QByteArray &json, const std::function<int(int)> &choosePort, int *port)
{
    const QJsonObject web = QJsonDocument::fromJson(json).object().value(QLatin1String("web")).toObject();
    const int requested = web.value(QLatin1String("port")).toInt(0);
    const int chosen = choosePort ? choosePort(requested) : requested;
    if (port)
        *port = chosen;
    QByteArray result = json;
    // Inside JSON texts only: braces outside a text are structure and never spell the word.
    result.replace("{webPort}", QByteArray::number(chosen));
    return result;
}

void StandinScenario::readWebEntries(const QJsonObject &root, StandinScenario *scenario)
{
    scenario->webPort = root.value(QLatin1String("web")).toObject().value(QLatin1String("port")).toInt(0);
    const QJsonValue packages = root.value(QLatin1String("webPackages"));
    // Without the key the six default packages stay; an empty list is a service without any.
    if (!packages.isArray())
        return;
    scenario->webPackages.clear();
    for (const QJsonValue &item : packages.toArray()) {
        const QJsonObject o = item.toObject();
        StandinWebPackage package;
        package.type = o.value(QLatin1String("type")).toInt();
        package.version = o.value(QLatin1String("version")).toString(QStringLiteral("1.0.0")).toStdString();
        const QJsonValue entry = o.value(QLatin1String("entry"));
        package.entryJson = entry.isObject()
            ? QJsonDocument(entry.toObject()).toJson(QJsonDocument::Compact).toStdString()
            : entry.toString().toStdString();
        if (package.type > 0)
            scenario->webPackages.push_back(package);
    }
}
