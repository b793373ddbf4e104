// The chat's entries of a scenario: each meeting's chat permission, the host switching chat off,
// and the files of chat messages that the engine downloads.
#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

std::string chatSwitchText(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString().toStdString() : std::string("on");
}

int chatNumber(const QJsonObject &object, const char *key, int fallback, int minimum)
{
    const double value = object.value(QLatin1String(key)).toDouble(fallback);
    return value >= minimum && value < 24.0 * 3600 * 1000 ? static_cast<int>(value) : fallback;
}

} // namespace

void StandinScenario::readChatEntries(const QJsonObject &root, StandinScenario *scenario)
{
    // The meetings were read in the order of their array; own rooms come after them.
    const QJsonArray meetings = root.value(QLatin1String("meetings")).toArray();
    for (int i = 0; i < meetings.size() && i < int(scenario->meetings.size()); ++i) {
        const QJsonObject o = meetings.at(i).toObject();
        StandinMeeting &m = scenario->meetings[size_t(i)];
        m.chatSwitch = chatSwitchText(o, "chatSwitch");
        m.secondChatSwitch = chatSwitchText(o, "secondChatSwitch");
        m.waiterChatToHost = chatSwitchText(o, "waiterChatToHost");
        m.chatOffAfterMs = chatNumber(o, "chatOffAfterMs", 0, 0);
    }
    for (const QJsonValue &item : root.value(QLatin1String("chatFiles")).toArray()) {
        const QJsonObject o = item.toObject();
        StandinChatFile file;
        file.url = o.value(QLatin1String("url")).toString().toStdString();
        file.name = o.value(QLatin1String("name")).toString().toStdString();
        file.size = static_cast<int64_t>(qBound(0.0, o.value(QLatin1String("size")).toDouble(0), 64.0 * 1024 * 1024));
        file.steps = chatNumber(o, "steps", 4, 0);
        file.stepMs = chatNumber(o, "stepMs", 150, 1);
        file.fail = o.value(QLatin1String("fail")).toBool(false);
        if (!file.url.empty())
            scenario->chatFiles.push_back(file);
    }
}

const StandinChatFile *StandinScenario::findChatFile(const std::string &url) const
{
    for (const StandinChatFile &file : chatFiles) {
        if (file.url == url)
            return &file;
    }
    return nullptr;
}
