#include "StandinScenario.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>

namespace {

// A delay in milliseconds; anything that is not a positive number below a day reads as 0 (never).
int shareDelay(const QJsonObject &object, const char *key)
{
    const double value = object.value(QLatin1String(key)).toDouble();
    return value > 0 && value < 24.0 * 3600 * 1000 ? static_cast<int>(value) : 0;
}

// A sharer's own strokes: {"width", "points": [[x, y], ...]}; a stroke without two points is dropped.
std::vector<StandinContentStroke> shareStrokes(const QJsonArray &list)
{
    std::vector<StandinContentStroke> strokes;
    for (const QJsonValue &value : list) {
        const QJsonObject o = value.toObject();
        StandinContentStroke stroke;
        stroke.width = std::max(1, std::min(60, o.value(QLatin1String("width")).toInt(6)));
        for (const QJsonValue &point : o.value(QLatin1String("points")).toArray()) {
            const QJsonArray xy = point.toArray();
            if (xy.size() == 2)
                stroke.points.emplace_back(std::max(0, std::min(1000, xy.at(0).toInt())),
                                           std::max(0, std::min(1000, xy.at(1).toInt())));
        }
        if (stroke.points.size() >= 2)
            strokes.push_back(std::move(stroke));
    }
    return strokes;
}

uint64_t shareNumber(const QJsonObject &object, const char *key)
{
    const double value = object.value(QLatin1String(key)).toDouble();
    return value > 0 ? static_cast<uint64_t>(value) : 0;
}

// What a machine shows when the scenario names no windows: a note, a terminal, a browser page.
std::vector<StandinAppWindow> defaultAppWindows()
{
    return {
        {1001, "Notes - 周计划", false, 0x3a00011},
        {1002, "Terminal", false, 0x3a00022},
        {1003, "Browser - Docs - Release notes", false, 0x3a00033},
    };
}

} // namespace

bool StandinScenario::parseAppWindows(const QJsonValue &value, std::vector<StandinAppWindow> *windows)
{
    if (!value.isArray())
        return false;
    std::vector<StandinAppWindow> list;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isObject())
            return false;
        const QJsonObject o = item.toObject();
        StandinAppWindow window;
        window.id = shareNumber(o, "id");
        window.handle = shareNumber(o, "handle");
        const QJsonValue title = o.value(QLatin1String("title"));
        const QJsonValue raw = o.value(QLatin1String("titleBase64"));
        if (raw.isString()) {
            // Bytes as a window system may hand them out, valid UTF-8 or not.
            window.title = QByteArray::fromBase64(raw.toString().toLatin1()).toStdString();
        } else {
            window.nullTitle = title.isNull();
            window.title = title.toString().toStdString();
        }
        const QJsonArray area = o.value(QLatin1String("area")).toArray();
        if (area.size() == 4 && area.at(2).toInt() > 0 && area.at(3).toInt() > 0) {
            window.x = area.at(0).toInt();
            window.y = area.at(1).toInt();
            window.width = area.at(2).toInt();
            window.height = area.at(3).toInt();
        }
        list.push_back(window);
    }
    *windows = std::move(list);
    return true;
}

void StandinScenario::readShareEntries(const QJsonObject &root, StandinScenario *scenario)
{
    if (!root.contains(QLatin1String("appWindows")) || !parseAppWindows(root.value(QLatin1String("appWindows")),
                                                                        &scenario->appWindows))
        scenario->appWindows = defaultAppWindows();

    // The meetings were read in the order of their array; own rooms come after them.
    const QJsonArray meetings = root.value(QLatin1String("meetings")).toArray();
    for (int i = 0; i < meetings.size() && i < int(scenario->meetings.size()); ++i) {
        const QJsonObject o = meetings.at(i).toObject();
        StandinMeeting &m = scenario->meetings[size_t(i)];
        if (o.contains(QLatin1String("contentStartState")))
            m.contentStartState = static_cast<int32_t>(o.value(QLatin1String("contentStartState")).toInt(1));
        const QJsonArray people = o.value(QLatin1String("participants")).toArray();
        for (int j = 0; j < people.size() && j < int(m.participants.size()); ++j) {
            const QJsonObject po = people.at(j).toObject();
            m.participants[size_t(j)].contentAfterMs = shareDelay(po, "contentAfterMs");
            m.participants[size_t(j)].contentStopAfterMs = shareDelay(po, "contentStopAfterMs");
            m.participants[size_t(j)].contentStrokes = shareStrokes(po.value(QLatin1String("contentStrokes")).toArray());
        }
    }
}
