#pragma once

#include <QString>

#include <string>
#include <utility>
#include <vector>

class QJsonValue;

/// A text the simulated service sends in the language it speaks to the client (the service's own
/// words: a waiting room's notice, a tool's prompt, an invitation's detail, release notes). The
/// scenario gives one text for every language or one per language tag,
/// {"en-US": "...", "zh-CN": "..."}.
class StandinLocalizedText
{
public:
    StandinLocalizedText() = default;
    explicit StandinLocalizedText(std::string text);
    /// A string is the text in every language; an object holds one text per language tag; any
    /// other value is no text.
    static StandinLocalizedText fromJson(const QJsonValue &value);

    /// The text in the language `languageTag` names (StandinLanguage), else the English one, else
    /// the first the scenario gives; empty when there is none.
    std::string in(const QString &languageTag) const;
    /// No text, or only empty ones.
    bool empty() const;

private:
    std::vector<std::pair<std::string, std::string>> _texts; ///< language tag (empty: any), text
};
