#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

std::string noticeText(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString().toStdString();
}

// A delay in milliseconds; anything that is not a non-negative number reads as 0 (never).
int delay(const QJsonObject &object, const char *key)
{
    const double value = object.value(QLatin1String(key)).toDouble();
    return value > 0 && value < 24.0 * 3600 * 1000 ? static_cast<int>(value) : 0;
}

} // namespace

void StandinScenario::readNoticeEntries(const QJsonObject &root, StandinScenario *scenario)
{
    // The meetings and calls were read in the order of their arrays; own rooms come after them.
    const QJsonArray meetings = root.value(QLatin1String("meetings")).toArray();
    for (int i = 0; i < meetings.size() && i < int(scenario->meetings.size()); ++i) {
        const QJsonObject o = meetings.at(i).toObject();
        StandinMeeting &m = scenario->meetings[size_t(i)];
        m.hostAccount = noticeText(o, "hostAccount");
        m.hostUnmuteRequestAfterMs = delay(o, "hostUnmuteRequestAfterMs");
        m.audioOnlyAfterMs = delay(o, "audioOnlyAfterMs");
        m.audioOnlyLiftAfterMs = delay(o, "audioOnlyLiftAfterMs");
        const QJsonArray people = o.value(QLatin1String("participants")).toArray();
        for (int j = 0; j < people.size() && j < int(m.participants.size()); ++j) {
            const QJsonObject po = people.at(j).toObject();
            m.participants[size_t(j)].applySpeakAfterMs = delay(po, "applySpeakAfterMs");
            m.participants[size_t(j)].applySpeakEndAfterMs = delay(po, "applySpeakEndAfterMs");
        }
    }
    const QJsonArray calls = root.value(QLatin1String("incomingCalls")).toArray();
    for (int i = 0; i < calls.size() && i < int(scenario->incomingCalls.size()); ++i) {
        const QJsonObject o = calls.at(i).toObject();
        StandinIncomingCall &call = scenario->incomingCalls[size_t(i)];
        call.afterConnectMs = delay(o, "afterConnectMs");
        call.duringMeeting = noticeText(o, "duringMeeting");
        call.callUri = noticeText(o, "callUri");
        call.avatarUrl = noticeText(o, "avatarUrl");
    }
}
