#pragma once

#include <QString>

class QUrlQuery;

/// The languages the simulated service speaks on its pages and in the files it names: English,
/// Simplified Chinese and Traditional Chinese. A request names its language as the client and the
/// pages do ("en-US", "en_US", "zh-CN", "zh_TW", "zh-Hant", ...); a language the service does not
/// speak, and no language at all, is English.
class StandinLanguage
{
public:
    enum Language { English, SimplifiedChinese, TraditionalChinese };

    static Language fromTag(const QString &tag);
    /// The language a request's query names: its "locale" item, else its "lang" item, else
    /// `fallbackTag` (the language the client gave the engine).
    static Language fromQuery(const QUrlQuery &query, const QString &fallbackTag = QString());
    /// The tag the pages read back ("en-US", "zh-CN", "zh-TW").
    static QString tag(Language language);
    /// One of three UTF-8 texts, by language.
    static QString pick(Language language, const char *english, const char *simplified, const char *traditional);
};
