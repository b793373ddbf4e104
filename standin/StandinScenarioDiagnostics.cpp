#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

void StandinScenario::readDiagnosticsEntries(const QJsonObject &root, StandinScenario *scenario)
{
    // The meetings were read in the order of their array; own rooms come after them.
    const QJsonArray meetings = root.value(QLatin1String("meetings")).toArray();
    for (int i = 0; i < meetings.size() && i < int(scenario->meetings.size()); ++i) {
        const QJsonValue name = meetings.at(i).toObject().value(QLatin1String("encryptionName"));
        if (name.isString())
            scenario->meetings[size_t(i)].encryptionName = name.toString().toStdString();
    }
    const QJsonValue entry = root.value(QLatin1String("netTest"));
    if (!entry.isObject())
        return;
    const QJsonObject o = entry.toObject();
    StandinNetTest &test = scenario->netTest;
    test.durationMs = std::max(0, o.value(QLatin1String("durationMs")).toInt(test.durationMs));
    test.code = o.value(QLatin1String("code")).toInt(test.code);
    test.rxLevel = o.value(QLatin1String("rxLevel")).toInt(test.rxLevel);
    test.txLevel = o.value(QLatin1String("txLevel")).toInt(test.txLevel);
    test.answer = o.value(QLatin1String("answer")).toBool(test.answer);
    const QJsonArray values = o.value(QLatin1String("values")).toArray();
    for (int i = 0; i < values.size() && i < 8; ++i)
        test.values[i] = values.at(i).toDouble(test.values[i]);
}
