#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// A delay in milliseconds; anything that is not a positive number below a day reads as 0 (never).
int whiteboardDelay(const QJsonObject &object, const char *key, int fallback = 0)
{
    if (!object.contains(QLatin1String(key)))
        return fallback;
    const double value = object.value(QLatin1String(key)).toDouble();
    return value > 0 && value < 24.0 * 3600 * 1000 ? static_cast<int>(value) : 0;
}

// A coordinate of the 1000 x 1000 stroke space; a scenario may still name points outside it, as a
// peer's engine might send them.
int32_t whiteboardCoordinate(const QJsonValue &value)
{
    const double v = value.toDouble();
    return v > -100000 && v < 100000 ? static_cast<int32_t>(v) : 0;
}

StandinWhiteboardStroke whiteboardStroke(const QJsonObject &o)
{
    StandinWhiteboardStroke stroke;
    if (o.value(QLatin1String("color")).isString())
        stroke.color = o.value(QLatin1String("color")).toString().toStdString();
    if (o.contains(QLatin1String("width")))
        stroke.width = static_cast<int32_t>(o.value(QLatin1String("width")).toInt(stroke.width));
    for (const QJsonValue &point : o.value(QLatin1String("points")).toArray()) {
        const QJsonArray pair = point.toArray();
        if (pair.size() == 2)
            stroke.points.emplace_back(whiteboardCoordinate(pair.at(0)), whiteboardCoordinate(pair.at(1)));
    }
    return stroke;
}

} // namespace

void StandinScenario::readWhiteboardEntries(const QJsonObject &root, StandinScenario *scenario)
{
    // The meetings were read in the order of their array; own rooms come after them.
    const QJsonArray meetings = root.value(QLatin1String("meetings")).toArray();
    for (int i = 0; i < meetings.size() && i < int(scenario->meetings.size()); ++i) {
        const QJsonObject o = meetings.at(i).toObject().value(QLatin1String("whiteboard")).toObject();
        if (o.isEmpty())
            continue;
        StandinWhiteboardPlan &plan = scenario->meetings[size_t(i)].whiteboard;
        plan.startAfterMs = whiteboardDelay(o, "startAfterMs");
        plan.sharer = o.value(QLatin1String("sharer")).toString().toStdString();
        plan.strokeEveryMs = whiteboardDelay(o, "strokeEveryMs", plan.strokeEveryMs);
        plan.cleanAfterMs = whiteboardDelay(o, "cleanAfterMs");
        plan.stopAfterMs = whiteboardDelay(o, "stopAfterMs");
        for (const QJsonValue &stroke : o.value(QLatin1String("strokes")).toArray())
            plan.strokes.push_back(whiteboardStroke(stroke.toObject()));
    }
}
