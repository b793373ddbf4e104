// The simulated captions and interpretation: the caption-support report after connecting, the
// meeting's caption lines while captions are on, the host's conference captions, the interpretation
// messages of the service and the answers to a listener's language configuration.
#include "StandinService.h"
#include "StandinWorker.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace OrvaSDK;

namespace {
// The engine reports whether AI captions are available a moment after the call connects.
constexpr int kCaptionSupportAfterMs = 1000;
} // namespace

void StandinService::_startCaptionEvents(uint64_t generation)
{
    _captions = CaptionRun{generation};
    if (_meeting.aiCaptions) {
        _worker.postDelayed(kCaptionSupportAfterMs, [this, generation] {
            if (generation == _callGeneration && _connected)
                deliver([](IOrvaSDKCallbacks *cb) { cb->onAICaptionLanguageSupportResult(true); });
        });
    }
    for (const StandinConfCaption &caption : _meeting.confCaptions)
        _scheduleCued(generation, caption.afterConnectMs, caption.cue, [this, caption] { _sendConfCaption(caption); });
    for (const StandinInterpretationMessage &message : _meeting.interpretationMessages)
        _scheduleCued(generation, message.afterConnectMs, message.cue,
                      [this, message] { _sendInterpretationMessage(message); });
}

void StandinService::setAICaptionLanguage(int32_t language)
{
    if (_captions.generation != _callGeneration)
        _captions = CaptionRun{_callGeneration};
    const bool on = language == ZeAICaptionLanguage_Chinese || language == ZeAICaptionLanguage_English;
    const bool wasOn = _captions.language == ZeAICaptionLanguage_Chinese
                       || _captions.language == ZeAICaptionLanguage_English;
    _captions.language = language;
    if (!on) {
        ++_captions.run; // the running lines stop
        return;
    }
    if (wasOn || !_connected || _meeting.captionLines.empty())
        return;
    const uint64_t run = ++_captions.run;
    const uint64_t generation = _callGeneration;
    _worker.postDelayed(_meeting.captionIntervalMs, [this, generation, run] { _sendCaptionLine(generation, run); });
}

void StandinService::_sendCaptionLine(uint64_t generation, uint64_t run)
{
    if (generation != _callGeneration || !_connected || _captions.generation != generation || _captions.run != run
        || _meeting.captionLines.empty())
        return;
    const StandinCaptionLine &line = _meeting.captionLines[_captions.next % _meeting.captionLines.size()];
    ++_captions.next;
    // The engine hears the speaker in the language the client names and translates into the other.
    const bool chinese = _captions.language == ZeAICaptionLanguage_Chinese;
    ZeAICaptionInfo info;
    info.text = (chinese ? line.chinese : line.english).c_str();
    info.translatedText = (chinese ? line.english : line.chinese).c_str();
    info.textLanguage = _captions.language;
    info.translatedLanguage = chinese ? ZeAICaptionLanguage_English : ZeAICaptionLanguage_Chinese;
    info.speakerName = line.speaker.c_str();
    info.speakerId = line.speakerId.c_str();
    deliver([&info](IOrvaSDKCallbacks *cb) { cb->onAICaptionInfoChanged(info); });
    _worker.postDelayed(_meeting.captionIntervalMs, [this, generation, run] { _sendCaptionLine(generation, run); });
}

void StandinService::_sendConfCaption(const StandinConfCaption &caption)
{
    ZeConfCaption record;
    record.actionstr = caption.action.c_str();
    record.content = caption.content.c_str();
    record.location = caption.location.c_str();
    record.scroll = uint8_t(caption.scroll);
    record.fontSize = caption.fontSize.c_str();
    record.transparency = caption.transparency.c_str();
    record.backgroundColor = caption.bgColor.c_str();
    record.fontColor = caption.fontColor.c_str();
    deliver([&record](IOrvaSDKCallbacks *cb) { cb->onConfCaptionChanged(record); });
}

void StandinService::_sendInterpretationMessage(const StandinInterpretationMessage &message)
{
    const std::vector<StandinInterpretationLanguage> &languages = _meeting.interpretationLanguages;
    ZeTranlationSource record;
    record.type = message.type;
    const std::string translator =
        message.translatorUri.empty() && message.isTranslator ? _account.callUri : message.translatorUri;
    record.interpreterUri = translator.c_str();
    // A message may claim more entries than it holds: the entries after the present ones carry no
    // texts, as the engine ends a shorter list.
    const int present = int(languages.size());
    const int count = message.languageCount >= 0 ? message.languageCount : present;
    record.languages.resize(std::max(count, present));
    for (int i = 0; i < record.languages.size(); ++i) {
        ZeTranslationLanguage &entry = record.languages[i];
        if (i < present) {
            entry.languageId = languages[size_t(i)].id;
            entry.chineseName = languages[size_t(i)].chineseName.c_str();
            entry.englishName = languages[size_t(i)].englishName.c_str();
        } else {
            entry.chineseName = nullptr;
            entry.englishName = nullptr;
        }
    }
    record.languages.count = count;
    record.listenerLanguageId = message.languageId;
    record.listenerOriginalSound = message.originalEnable;
    record.listenerChineseName = message.chineseName.c_str();
    record.listenerEnglishName = message.englishName.c_str();
    record.interpreterFirstLanguageId = message.pairFirst;
    record.interpreterSecondLanguageId = message.pairSecond;
    record.closeListenerChannel = message.closeListenerChannel;
    record.isInterpreter = message.isTranslator;
    deliver([&record](IOrvaSDKCallbacks *cb) { cb->onTranslatioWSMessageRecieved(record); });
    // The array owns exactly what it allocated.
    record.languages.count = std::max(count, present);
}

void StandinService::answerTranslationLanguageConfig(const std::string &json)
{
    const QJsonObject config = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    const int languageId = config.value(QLatin1String("languageId")).toInt(-1);
    // No channel (an id below 1) is always accepted; a channel must be one of the meeting's.
    bool known = languageId < 1;
    for (const StandinInterpretationLanguage &language : _meeting.interpretationLanguages)
        known = known || language.id == languageId;
    QJsonObject answer;
    answer.insert(QStringLiteral("code"), known ? 0 : 1);
    if (known)
        answer.insert(QStringLiteral("data"), QJsonObject{{QStringLiteral("languageId"), languageId}});
    const QByteArray text = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    ZeTranslationLanguageConfigResult result;
    result.code = 0;
    result.text = text.constData();
    deliver([&result](IOrvaSDKCallbacks *cb) { cb->onTranslationLanguageConfigResult(result); });
}
