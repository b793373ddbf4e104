// The scenario's annotation entries: the participant who draws on the user's shared screen.
#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// A name or a call URI of one of the meeting's participants; a text that names nobody is taken
// as a call URI of its own, so that a scenario may annotate as someone not in the list.
std::string annotatorCallUri(const StandinMeeting &meeting, const QString &text)
{
    const std::string wanted = text.toStdString();
    for (const StandinParticipant &p : meeting.participants) {
        if (p.name == wanted || p.callUri == wanted)
            return p.callUri;
    }
    return wanted;
}

} // namespace

void StandinScenario::readAnnotationEntries(const QJsonObject &root, StandinScenario *scenario)
{
    const QJsonArray meetings = root.value(QLatin1String("meetings")).toArray();
    for (int i = 0; i < meetings.size() && i < int(scenario->meetings.size()); ++i) {
        const QJsonObject o = meetings.at(i).toObject();
        StandinMeeting &m = scenario->meetings[size_t(i)];
        const QJsonValue annotator = o.value(QLatin1String("annotator"));
        QJsonValue every = o.value(QLatin1String("annotateEveryMs"));
        if (annotator.isString()) {
            m.annotatorUri = annotatorCallUri(m, annotator.toString());
        } else if (annotator.isObject()) {
            const QJsonObject entry = annotator.toObject();
            const QJsonValue who = entry.contains(QLatin1String("callUri")) ? entry.value(QLatin1String("callUri"))
                                                                             : entry.value(QLatin1String("name"));
            m.annotatorUri = annotatorCallUri(m, who.toString());
            if (entry.contains(QLatin1String("annotateEveryMs")))
                every = entry.value(QLatin1String("annotateEveryMs"));
        }
        // A period under a tenth of a second would flood the client; such a value is a typo.
        if (every.isDouble() && every.toInt() >= 100)
            m.annotateEveryMs = every.toInt();
    }
}
