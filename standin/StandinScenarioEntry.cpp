// What the home window's entry pages need of the scenario: the numbers a call refuses with a call
// error (a mobile phone number, a special-service number).

#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonValue>

void StandinScenario::readEntryPageEntries(const QJsonObject &root, StandinScenario *scenario)
{
    // {"callErrors": [{"number": "13800000001", "error": 1008}, ...]}
    for (const QJsonValue &item : root.value(QLatin1String("callErrors")).toArray()) {
        const QJsonObject o = item.toObject();
        const std::string number = o.value(QLatin1String("number")).toString().toStdString();
        const int error = o.value(QLatin1String("error")).toInt();
        if (!number.empty() && error != 0)
            scenario->callErrors[number] = int32_t(error);
    }
}
