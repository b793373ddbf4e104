// The scenario's captions and interpretation: per meeting the AI caption lines, the host's
// conference captions and the interpretation channels with the service's messages; the client
// configuration's English-captions switch.
#include "StandinLanguage.h"
#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <algorithm>

namespace {

std::string captionEntryText(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Numbers are accepted where the engine carries texts (a transparency of 50).
    if (value.isDouble())
        return QString::number(value.toDouble()).toStdString();
    return value.toString().toStdString();
}

// The language of a caption line's `text`: its "language" tag, else Chinese when the text holds
// a CJK ideograph.
bool captionTextIsChinese(const QJsonObject &line, const std::string &text)
{
    const QString tag = line.value(QLatin1String("language")).toString();
    if (!tag.isEmpty())
        return StandinLanguage::fromTag(tag) != StandinLanguage::English;
    const QString words = QString::fromStdString(text);
    return std::any_of(words.begin(), words.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

int captionEntryDelay(const QJsonObject &object, const char *key)
{
    const double value = object.value(QLatin1String(key)).toDouble();
    return value > 0 && value < 24.0 * 3600 * 1000 ? static_cast<int>(value) : 0;
}

int32_t captionEntryInt(const QJsonObject &object, const char *key, int32_t fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? static_cast<int32_t>(value.toDouble()) : fallback;
}

StandinInterpretationMessage readInterpretationMessage(const QJsonObject &o)
{
    StandinInterpretationMessage m;
    m.afterConnectMs = captionEntryDelay(o, "afterConnectMs");
    m.cue = StandinScenario::readCue(o);
    m.type = captionEntryInt(o, "type", 0);
    m.languageId = captionEntryInt(o, "languageId", -1);
    m.originalEnable = o.value(QLatin1String("originalEnable")).toBool();
    m.chineseName = captionEntryText(o, "chineseName");
    m.englishName = captionEntryText(o, "englishName");
    const QJsonArray pair = o.value(QLatin1String("pair")).toArray();
    if (pair.size() == 2) {
        m.pairFirst = pair.at(0).toInt(-1);
        m.pairSecond = pair.at(1).toInt(-1);
    }
    m.translatorUri = captionEntryText(o, "translatorUri");
    m.isTranslator = o.value(QLatin1String("isTranslator")).toBool();
    m.closeListenerChannel = o.value(QLatin1String("closeListenerChannel")).toBool();
    m.languageCount = captionEntryInt(o, "languageCount", -1);
    return m;
}

} // namespace

void StandinScenario::readCaptionEntries(const QJsonObject &root, StandinScenario *scenario)
{
    scenario->forbidEnglishCaptions =
        root.value(QLatin1String("clientConfig")).toObject().value(QLatin1String("forbidEnglishCaptions")).toBool();
    // The meetings were read in the order of their array; own rooms come after them.
    const QJsonArray meetings = root.value(QLatin1String("meetings")).toArray();
    for (int i = 0; i < meetings.size() && i < int(scenario->meetings.size()); ++i) {
        const QJsonObject o = meetings.at(i).toObject();
        StandinMeeting &m = scenario->meetings[size_t(i)];
        m.aiCaptions = o.value(QLatin1String("aiCaptions")).toBool();
        const int interval = captionEntryDelay(o, "captionIntervalMs");
        if (interval > 0)
            m.captionIntervalMs = interval;
        for (const QJsonValue &item : o.value(QLatin1String("captionLines")).toArray()) {
            const QJsonObject line = item.toObject();
            StandinCaptionLine caption{captionEntryText(line, "speaker"), captionEntryText(line, "speakerId"), {}, {}};
            std::string text = captionEntryText(line, "text");
            std::string translated = captionEntryText(line, "translated");
            if (captionTextIsChinese(line, text)) {
                caption.chinese = std::move(text);
                caption.english = std::move(translated);
            } else {
                caption.english = std::move(text);
                caption.chinese = std::move(translated);
            }
            m.captionLines.push_back(std::move(caption));
        }
        for (const QJsonValue &item : o.value(QLatin1String("confCaptions")).toArray()) {
            const QJsonObject c = item.toObject();
            StandinConfCaption caption;
            caption.afterConnectMs = captionEntryDelay(c, "afterConnectMs");
            caption.cue = StandinScenario::readCue(c);
            caption.action = captionEntryText(c, "action");
            caption.content = captionEntryText(c, "content");
            caption.location = captionEntryText(c, "location");
            caption.scroll = captionEntryInt(c, "scroll", 0);
            caption.fontSize = captionEntryText(c, "fontSize");
            caption.transparency = captionEntryText(c, "transparency");
            caption.bgColor = captionEntryText(c, "bgColor");
            caption.fontColor = captionEntryText(c, "fontColor");
            m.confCaptions.push_back(caption);
        }
        const QJsonObject interpretation = o.value(QLatin1String("interpretation")).toObject();
        for (const QJsonValue &item : interpretation.value(QLatin1String("languages")).toArray()) {
            const QJsonObject l = item.toObject();
            m.interpretationLanguages.push_back(StandinInterpretationLanguage{
                captionEntryInt(l, "id", 0), captionEntryText(l, "chineseName"), captionEntryText(l, "englishName")});
        }
        for (const QJsonValue &item : interpretation.value(QLatin1String("messages")).toArray())
            m.interpretationMessages.push_back(readInterpretationMessage(item.toObject()));
    }
}
