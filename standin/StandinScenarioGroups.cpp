#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

int groupsTime(const QJsonObject &o)
{
    return o.value(QLatin1String("afterConnectMs")).toInt();
}

std::vector<StandinTimedValue> groupsTimedValues(const QJsonObject &meeting, const char *key, const char *valueKey)
{
    std::vector<StandinTimedValue> values;
    for (const QJsonValue &item : meeting.value(QLatin1String(key)).toArray()) {
        const QJsonObject o = item.toObject();
        values.push_back({groupsTime(o), StandinScenario::readCue(o), o.value(QLatin1String(valueKey)).toInt()});
    }
    return values;
}

} // namespace

void StandinScenario::readGroupEntries(const QJsonObject &root, StandinScenario *scenario)
{
    // The meetings were read in the order of their array; own rooms come after them.
    const QJsonArray meetings = root.value(QLatin1String("meetings")).toArray();
    for (int i = 0; i < meetings.size() && i < int(scenario->meetings.size()); ++i) {
        const QJsonObject o = meetings.at(i).toObject();
        StandinMeeting &m = scenario->meetings[size_t(i)];
        for (const QJsonValue &item : o.value(QLatin1String("groups")).toArray()) {
            const QJsonObject g = item.toObject();
            StandinGroupEntry entry;
            entry.afterConnectMs = groupsTime(g);
            entry.cue = readCue(g);
            entry.type = g.value(QLatin1String("type")).toInt();
            entry.admin = g.value(QLatin1String("admin")).toBool();
            entry.name = g.value(QLatin1String("name")).toString().toStdString();
            m.groups.push_back(entry);
        }
        m.holdCounts = groupsTimedValues(o, "holdCounts", "count");
        m.contentOnHold = o.value(QLatin1String("contentOnHold")).toBool();
        m.contentLive = o.value(QLatin1String("contentLive")).toBool();
        m.contentStarters = groupsTimedValues(o, "contentStarters", "count");
        m.networkLevels = groupsTimedValues(o, "networkLevels", "level");
        if (o.contains(QLatin1String("encryptionName")))
            m.encryptionName = o.value(QLatin1String("encryptionName")).toString().toStdString();
        for (const QJsonValue &item : o.value(QLatin1String("muteSpeaker")).toArray()) {
            const QJsonObject e = item.toObject();
            m.muteSpeaker.push_back(
                {groupsTime(e), readCue(e), e.value(QLatin1String("state")).toString().toStdString()});
        }
        m.feccDisabled = o.value(QLatin1String("feccDisabled")).toBool();
        for (const QJsonValue &item : o.value(QLatin1String("liveNotifications")).toArray()) {
            const QJsonObject e = item.toObject();
            m.liveNotifications.push_back({groupsTime(e), readCue(e), e.value(QLatin1String("isStart")).toBool(true),
                                           e.value(QLatin1String("callUri")).toString().toStdString()});
        }
        for (const QJsonValue &item : o.value(QLatin1String("cloudConfigs")).toArray()) {
            const QJsonObject e = item.toObject();
            const QJsonObject config = e.value(QLatin1String("config")).toObject();
            m.cloudConfigs.push_back(
                {groupsTime(e), readCue(e), QJsonDocument(config).toJson(QJsonDocument::Compact).toStdString()});
        }
        const QJsonArray participants = o.value(QLatin1String("participants")).toArray();
        for (int p = 0; p < participants.size() && p < int(m.participants.size()); ++p)
            m.participants[size_t(p)].feccCapability =
                participants.at(p).toObject().value(QLatin1String("feccCapability")).toInt();
    }
}
