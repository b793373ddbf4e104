// What the home window's web pages list: the live broadcasts and the cloud recordings, kept as the
// JSON arrays the pages read from data.js.
#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

void StandinScenario::readHomePageEntries(const QJsonObject &root, StandinScenario *scenario)
{
    const auto keep = [&root](const char *key, std::string *out) {
        const QJsonValue value = root.value(QLatin1String(key));
        if (value.isArray())
            *out = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
    };
    keep("lives", &scenario->livesJson);
    keep("recordings", &scenario->recordingsJson);
}
