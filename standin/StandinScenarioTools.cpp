// The scenario's interactive tools: per meeting the host's tool messages (sign-in, quiz, vote,
// evaluation, results) and the co-chair right given and taken back.
#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

int toolEntryDelay(const QJsonObject &object, const char *key)
{
    const double value = object.value(QLatin1String(key)).toDouble();
    return value > 0 && value < 24.0 * 3600 * 1000 ? static_cast<int>(value) : 0;
}

// Numbers are read whole from the full double range a test may give (2147483647, -5).
int64_t toolEntryNumber(const QJsonObject &object, const char *key, int64_t fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? static_cast<int64_t>(value.toDouble()) : fallback;
}

std::string toolEntryText(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString().toStdString();
}

StandinToolMessage readToolMessage(const QJsonObject &o)
{
    StandinToolMessage m;
    m.afterConnectMs = toolEntryDelay(o, "afterConnectMs");
    m.messageType = uint32_t(toolEntryNumber(o, "messageType", 0));
    m.toolKind = uint32_t(toolEntryNumber(o, "toolKind", 0));
    m.businessType = uint32_t(toolEntryNumber(o, "businessType", 0));
    m.hasCountdown = o.value(QLatin1String("hasCountdown")).toBool();
    m.remainingSeconds = int32_t(toolEntryNumber(o, "remainingSeconds", 0));
    m.endInMs = std::max<int64_t>(0, toolEntryNumber(o, "endInMs", 0));
    m.url = toolEntryText(o, "url");
    m.resultUrl = toolEntryText(o, "resultUrl");
    m.questionnaireId = toolEntryText(o, "questionnaireId");
    m.showType = toolEntryText(o, "showType");
    m.hasMeetingId = o.contains(QLatin1String("meetingId"));
    m.meetingId = toolEntryText(o, "meetingId");
    for (const QJsonValue &item : o.value(QLatin1String("texts")).toArray()) {
        const QJsonObject text = item.toObject();
        m.texts.emplace_back(uint32_t(toolEntryNumber(text, "textId", 0)),
                             StandinLocalizedText::fromJson(text.value(QLatin1String("text"))));
    }
    m.errorCode = uint32_t(toolEntryNumber(o, "errorCode", 0));
    m.isSupported = int32_t(toolEntryNumber(o, "isSupported", 1));
    const QJsonObject signIn = o.value(QLatin1String("signInResult")).toObject();
    if (!signIn.isEmpty()) {
        m.hasSignInResult = true;
        m.signInCode = int32_t(toolEntryNumber(signIn, "code", 0));
        m.signInResult = toolEntryText(signIn, "result");
    }
    return m;
}

} // namespace

void StandinScenario::readToolEntries(const QJsonObject &root, StandinScenario *scenario)
{
    // The meetings were read in the order of their array; own rooms come after them.
    const QJsonArray meetings = root.value(QLatin1String("meetings")).toArray();
    for (int i = 0; i < meetings.size() && i < int(scenario->meetings.size()); ++i) {
        const QJsonObject o = meetings.at(i).toObject();
        StandinMeeting &m = scenario->meetings[size_t(i)];
        for (const QJsonValue &item : o.value(QLatin1String("interactiveTools")).toArray())
            m.interactiveTools.push_back(readToolMessage(item.toObject()));
        m.coChairAfterMs = toolEntryDelay(o, "coChairAfterMs");
        m.coChairRevokeAfterMs = toolEntryDelay(o, "coChairRevokeAfterMs");
    }
}
