#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonObject>

void StandinScenario::readCallerCardEntries(const QJsonObject &root, StandinScenario *scenario)
{
    // The meetings were read in the order of their array; own rooms come after them.
    const QJsonArray meetings = root.value(QLatin1String("meetings")).toArray();
    for (int i = 0; i < meetings.size() && i < int(scenario->meetings.size()); ++i) {
        const QJsonObject o = meetings.at(i).toObject();
        scenario->meetings[size_t(i)].avatarUrl = o.value(QLatin1String("avatarUrl")).toString().toStdString();
    }
}
