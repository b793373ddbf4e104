// The scenario's host actions on the user: per meeting when the host lets participants rename
// themselves and when the host mutes everyone so that speaking needs a raised hand; and the client
// configuration's requests-to-speak switch.
#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

int hostActionDelay(const QJsonObject &object, const char *key)
{
    const double value = object.value(QLatin1String(key)).toDouble();
    return value > 0 && value < 24.0 * 3600 * 1000 ? static_cast<int>(value) : 0;
}

} // namespace

void StandinScenario::readHostActionEntries(const QJsonObject &root, StandinScenario *scenario)
{
    scenario->applySpeakSwitch =
        root.value(QLatin1String("clientConfig")).toObject().value(QLatin1String("applySpeak")).toBool();
    // The meetings were read in the order of their array; own rooms come after them.
    const QJsonArray meetings = root.value(QLatin1String("meetings")).toArray();
    for (int i = 0; i < meetings.size() && i < int(scenario->meetings.size()); ++i) {
        const QJsonObject o = meetings.at(i).toObject();
        StandinMeeting &m = scenario->meetings[size_t(i)];
        m.renameAllowedAfterMs = hostActionDelay(o, "renameAllowedAfterMs");
        m.handRaiseMuteAfterMs = hostActionDelay(o, "handRaiseMuteAfterMs");
    }
}
