// What the home window's entry pages need of the scenario: the numbers a call refuses with a call
// error (a mobile phone number, a special-service number), the user's scheduled meetings and the
// reminders of meetings about to begin.

#include "StandinScenario.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// A schedule is made on whole minutes; the scenario's meetings keep the start they get here for
// the whole run, so that every page and answer gives the same time.
constexpr int64_t kMinuteMs = 60 * 1000;

std::vector<StandinScheduledMeeting> scheduled(const QJsonValue &list, int64_t readAtMs)
{
    std::vector<StandinScheduledMeeting> result;
    for (const QJsonValue &item : list.toArray()) {
        const QJsonObject o = item.toObject();
        StandinScheduledMeeting m;
        m.afterLoginMs = o.value(QLatin1String("afterLoginMs")).toInt();
        m.title = o.value(QLatin1String("title")).toString().toStdString();
        m.number = o.value(QLatin1String("number")).toString().toStdString();
        m.scheduleId = o.value(QLatin1String("scheduleId")).toString().toStdString();
        m.host = o.value(QLatin1String("host")).toString().toStdString();
        m.startsInMs = int64_t(o.value(QLatin1String("startsInMs")).toDouble());
        m.durationMs = int64_t(o.value(QLatin1String("durationMs")).toDouble(double(m.durationMs)));
        m.startsAtMs = (readAtMs + m.startsInMs) / kMinuteMs * kMinuteMs;
        if (!m.number.empty())
            result.push_back(m);
    }
    return result;
}

} // namespace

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
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    scenario->scheduledMeetings = scheduled(root.value(QLatin1String("scheduledMeetings")), now);
    scenario->scheduleNotifications = scheduled(root.value(QLatin1String("scheduleNotifications")), now);
}
