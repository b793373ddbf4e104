#include "StandinLocalizedText.h"

#include "StandinLanguage.h"

#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>

StandinLocalizedText::StandinLocalizedText(std::string text)
{
    _texts.emplace_back(std::string(), std::move(text));
}

StandinLocalizedText StandinLocalizedText::fromJson(const QJsonValue &value)
{
    StandinLocalizedText result;
    if (value.isString()) {
        result._texts.emplace_back(std::string(), value.toString().toStdString());
    } else if (value.isObject()) {
        const QJsonObject byLanguage = value.toObject();
        for (auto it = byLanguage.begin(); it != byLanguage.end(); ++it)
            result._texts.emplace_back(it.key().toStdString(), it.value().toString().toStdString());
    }
    return result;
}

std::string StandinLocalizedText::in(const QString &languageTag) const
{
    // A text without a tag counts as English, the language the service falls back to.
    const StandinLanguage::Language wanted = StandinLanguage::fromTag(languageTag);
    const std::pair<std::string, std::string> *english = nullptr;
    for (const auto &text : _texts) {
        const StandinLanguage::Language language = StandinLanguage::fromTag(QString::fromStdString(text.first));
        if (language == wanted)
            return text.second;
        if (!english && language == StandinLanguage::English)
            english = &text;
    }
    if (english)
        return english->second;
    return _texts.empty() ? std::string() : _texts.front().second;
}

bool StandinLocalizedText::empty() const
{
    return std::all_of(_texts.begin(), _texts.end(), [](const auto &text) { return text.second.empty(); });
}
