#pragma once

#include "ZeApplication.h"
#include "ZeTestEnv.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>

// The roads find buttons, menu entries, labels and toasts by the texts the user reads. The program's
// texts are written in Simplified Chinese and translated by the resource bundle's tables, so a road
// that runs in another language (the system locale at the first start) looks for the text as the
// program shows it: `roadText` gives the Chinese source in a Chinese run and its translation from
// the language's table otherwise. A text the table does not translate would show in Chinese to a
// user of that language: the road fails there, naming the text and its context. The service's own
// data (meeting subjects, names, captions) is never passed through `roadText`.
namespace ZeRoadText {

struct Table
{
    QString language;
    QHash<QString, QString> bySource;                  // the first translation of each source
    QHash<QString, QHash<QString, QString>> byContext; // context -> source -> translation
    QSet<QString> ambiguous;                           // sources translated differently by context
    QHash<QString, QString> errorMessages;             // the service's error texts
};

// The program's language: the application object's when it runs, otherwise (a process that only
// starts runs of the program) the system locale's, which the program's first start takes.
inline QString language()
{
    if (ZeApplication *application = ZeApplication::instance())
        return application->language();
    return QLocale::system().name();
}

// The translation table of `language` as the resource bundle is built from it; empty for the
// source language and for a language without a table.
inline Table readTable(const QString &language)
{
    Table table;
    table.language = language;
    if (language == QLatin1String("zh_CN"))
        return table;
    QFile file(ZeTestEnv::sourceDir() + QStringLiteral("/src/resources/translations/") + language
               + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    // Only the elements read here matter: locations and comments are passed over.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            // Retired entries are left out of the bundle; an empty translation shows the source.
            const bool retired = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
            const QString translation = xml.readElementText();
            if (retired || translation.isEmpty())
                continue;
            table.byContext[context].insert(source, translation);
            const auto known = table.bySource.constFind(source);
            if (known == table.bySource.constEnd())
                table.bySource.insert(source, translation);
            else if (*known != translation)
                table.ambiguous.insert(source);
        }
    }
    if (xml.hasError())
        std::fprintf(stderr, "roadText: %s is damaged: %s\n", qPrintable(file.fileName()),
                     qPrintable(xml.errorString()));
    // The service's error codes are shown from a table of their own, one text per code and language.
    QFile errors(ZeTestEnv::sourceDir() + QStringLiteral("/src/resources/raw/errorcode.json"));
    if (errors.open(QIODevice::ReadOnly)) {
        const QJsonObject languages = QJsonDocument::fromJson(errors.readAll()).object();
        const QJsonObject chinese = languages.value(QStringLiteral("zh_CN")).toObject();
        const QJsonObject translated = languages.value(language).toObject();
        for (auto it = chinese.constBegin(); it != chinese.constEnd(); ++it) {
            const QString translation = translated.value(it.key()).toString();
            if (!translation.isEmpty() && !table.bySource.contains(it.value().toString()))
                table.errorMessages.insert(it.value().toString(), translation);
        }
    }
    return table;
}

// A text the language's table lacks: the running road fails (the program would show the Chinese
// source), and the source is returned so that the road's lookups go on to their own message.
inline QString untranslated(const QString &chinese, const char *context, const QString &language)
{
    const QString message = QStringLiteral("roadText: \"%1\" has no %2 translation%3")
                                .arg(chinese, language,
                                     context ? QStringLiteral(" in the context %1").arg(QLatin1String(context))
                                             : QString());
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return chinese;
}

// `chinese` as the running program shows it. A text that different windows translate differently
// names the window's translation context, the class whose `tr` shows it.
inline QString roadText(const QString &chinese, const char *context = nullptr)
{
    static Table table;
    const QString current = language();
    if (table.language != current)
        table = readTable(current);
    // The source language, or a language without a table: the program shows the sources.
    if (table.bySource.isEmpty())
        return chinese;
    // As the program's translator does: a text is looked up in its context only. The error
    // table's texts carry no context.
    if (context) {
        const auto inContext = table.byContext.constFind(QLatin1String(context));
        if (inContext != table.byContext.constEnd() && inContext->contains(chinese))
            return inContext->value(chinese);
        const auto error = table.errorMessages.constFind(chinese);
        return error != table.errorMessages.constEnd() ? *error : untranslated(chinese, context, current);
    }
    if (table.ambiguous.contains(chinese)) {
        QStringList contexts;
        for (auto it = table.byContext.constBegin(); it != table.byContext.constEnd(); ++it) {
            if (it->contains(chinese))
                contexts << it.key() + QStringLiteral(": ") + it->value(chinese);
        }
        std::fprintf(stderr, "roadText: \"%s\" is translated differently by context (%s): name the window's\n",
                     qPrintable(chinese), qPrintable(contexts.join(QStringLiteral(", "))));
    }
    const auto translated = table.bySource.constFind(chinese);
    if (translated != table.bySource.constEnd())
        return *translated;
    const auto error = table.errorMessages.constFind(chinese);
    return error != table.errorMessages.constEnd() ? *error : untranslated(chinese, nullptr, current);
}

// The same for a text that `window` (or its class's base) shows through its own `tr`.
inline QString roadText(const QString &chinese, const QObject *window)
{
    return roadText(chinese, window ? window->metaObject()->className() : nullptr);
}

// Whether `text` is one of the program's own texts as the running program shows it, whole, with
// its arguments ("%1") filled in or not: the texts the check for cut texts never lets be shortened
// (a shortened text of the service's data, a name or a subject, is whole in its tooltip).
inline bool isProgramText(const QString &text)
{
    struct Texts
    {
        QString language;
        QSet<QString> whole;
        QList<QRegularExpression> filled;
    };
    static Texts texts;
    const QString current = language();
    if (texts.language != current || texts.whole.isEmpty()) {
        texts = Texts{current, {}, {}};
        // In the source language the program shows the sources, which the English table lists.
        const bool source = current == QLatin1String("zh_CN");
        const Table table = readTable(source ? QStringLiteral("en_US") : current);
        for (auto context = table.byContext.constBegin(); context != table.byContext.constEnd(); ++context) {
            for (auto it = context->constBegin(); it != context->constEnd(); ++it)
                texts.whole.insert((source ? it.key() : it.value()).trimmed());
        }
        static const QRegularExpression argument(QStringLiteral("%L?\\d+"));
        for (const QString &known : qAsConst(texts.whole)) {
            // A text of little besides its arguments ("%1 (%2)") would match any data at all.
            if (!known.contains(argument) || QString(known).remove(argument).trimmed().size() < 4)
                continue;
            QStringList pieces = known.split(argument);
            for (QString &piece : pieces)
                piece = QRegularExpression::escape(piece);
            texts.filled << QRegularExpression(QStringLiteral("^") + pieces.join(QStringLiteral(".*"))
                                                   + QStringLiteral("$"),
                                               QRegularExpression::DotMatchesEverythingOption);
        }
    }
    const QString trimmed = text.trimmed();
    if (texts.whole.contains(trimmed))
        return true;
    return std::any_of(texts.filled.constBegin(), texts.filled.constEnd(),
                       [&trimmed](const QRegularExpression &filled) { return filled.match(trimmed).hasMatch(); });
}

// Whether the program shows its texts in their Chinese source: checks of what only the Chinese
// texts have (a full-width punctuation mark, a Chinese-only wording) run only then.
inline bool chineseRun()
{
    return language() == QLatin1String("zh_CN");
}

} // namespace ZeRoadText

using ZeRoadText::roadText;
