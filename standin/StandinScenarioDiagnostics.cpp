#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

void StandinScenario::readDiagnosticsEntries(const QJsonObject &root, StandinScenario *scenario)
{
    // The meetings' encryption names are read with their other timed reports (readGroupEntries).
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
