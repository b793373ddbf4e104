#include "ZeTestMain.h"
#include "ZeTranslationTable.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

// Most Chinese texts of the program came with their English wording. The English table
// (src/resources/translations/en_US.ts) ships that wording, except where it was misspelt,
// ungrammatical or wrong; tests/resources/english_reference.tsv keeps every such wording, and for
// each text that ships other English, that English and the reason. A change of an English text
// away from its wording, or back to it, fails here until the list says so; so the list of the
// English that differs from its wording stays complete and true.

namespace {

struct Reference
{
    int line = 0;
    QString context; // "*": every context of the source
    QString source;
    QString reference;
    QString shipped; // empty: the reference is shipped
    QString reason;
};

QString referenceFile()
{
    return ZeTestEnv::sourceDir() + QStringLiteral("/tests/resources/english_reference.tsv");
}

QString englishTable()
{
    return ZeTestEnv::sourceDir() + QStringLiteral("/src/resources/translations/en_US.ts");
}

QString unescaped(const QString &field)
{
    QString text;
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) != QLatin1Char('\\') || i + 1 == field.size()) {
            text += field.at(i);
            continue;
        }
        const QChar next = field.at(++i);
        text += next == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
                : next == QLatin1Char('t') ? QChar(QLatin1Char('\t'))
                                           : next;
    }
    return text;
}

// The rows of the list; every line that is not a comment, the header or a row of five fields is
// named in `errors`.
QList<Reference> readReferences(QStringList *errors)
{
    QList<Reference> rows;
    QFile file(referenceFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *errors << file.errorString();
        return rows;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        const QString &line = lines.at(index);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1String("context\t")))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 5) {
            *errors << QStringLiteral("line %1: %2 fields, not 5").arg(index + 1).arg(fields.size());
            continue;
        }
        rows.append({index + 1, fields.at(0), unescaped(fields.at(1)), unescaped(fields.at(2)), unescaped(fields.at(3)),
                     fields.at(4)});
    }
    return rows;
}

QString key(const QString &context, const QString &source)
{
    return context + QLatin1Char('\n') + source;
}

// A difference names why: one of these words, then optionally ": " and a note.
bool knownReason(const QString &reason)
{
    static const QStringList kinds{QStringLiteral("misspelling"),    QStringLiteral("grammar"),
                                   QStringLiteral("mistranslation"), QStringLiteral("spacing"),
                                   QStringLiteral("punctuation"),    QStringLiteral("no English given"),
                                   QStringLiteral("too long")};
    const QStringList named = reason.section(QLatin1String(": "), 0, 0).split(QLatin1String(", "));
    for (const QString &kind : named) {
        if (!kinds.contains(kind))
            return false;
    }
    return !named.isEmpty();
}

} // namespace

class tst_EnglishReference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listIsWellFormed();
    void englishIsTheReference_data();
    void englishIsTheReference();
    void everyRowNamesAnEntry();
};

// Each row has its reference; a shipped text differs from it and says why; a text is listed once
// per context.
void tst_EnglishReference::listIsWellFormed()
{
    QStringList errors;
    const QList<Reference> rows = readReferences(&errors);
    QVERIFY(!rows.isEmpty());
    QSet<QString> seen;
    for (const Reference &row : rows) {
        const QString where = QStringLiteral("line %1 (%2: \"%3\")").arg(row.line).arg(row.context, row.source);
        if (row.context.isEmpty() || row.source.isEmpty() || row.reference.isEmpty())
            errors << where + QStringLiteral(": context, source and reference are needed");
        if (seen.contains(key(row.context, row.source)))
            errors << where + QStringLiteral(": listed twice");
        seen.insert(key(row.context, row.source));
        if (row.shipped.isEmpty() != row.reason.isEmpty())
            errors << where + QStringLiteral(": a shipped text and its reason go together");
        else if (!row.shipped.isEmpty() && row.shipped == row.reference)
            errors << where + QStringLiteral(": the shipped text is the reference");
        else if (!row.reason.isEmpty() && !knownReason(row.reason))
            errors << where + QStringLiteral(": unknown reason \"%1\"").arg(row.reason);
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void tst_EnglishReference::englishIsTheReference_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("reason");

    QStringList errors;
    const QList<Reference> rows = readReferences(&errors);
    QHash<QString, Reference> byKey;
    for (const Reference &row : rows)
        byKey.insert(key(row.context, row.source), row);
    QString error;
    const QList<ZeTranslationEntry> entries = zeReadTranslationTable(englishTable(), &error);
    if (!error.isEmpty())
        errors << error;
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    for (const ZeTranslationEntry &entry : entries) {
        auto row = byKey.constFind(key(entry.context, entry.source));
        if (row == byKey.constEnd())
            row = byKey.constFind(key(QStringLiteral("*"), entry.source));
        if (row == byKey.constEnd())
            continue;
        const QString expected = row->shipped.isEmpty() ? row->reference : row->shipped;
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(entry.context, entry.source)))
            << entry.translation << expected << row->reference << row->reason;
    }
}

void tst_EnglishReference::englishIsTheReference()
{
    QFETCH(QString, english);
    QFETCH(QString, expected);
    QFETCH(QString, reference);
    QFETCH(QString, reason);
    const QString listed = reason.isEmpty()
                               ? QStringLiteral("the reference \"%1\"").arg(reference)
                               : QStringLiteral("\"%1\" (reference \"%2\", %3)").arg(expected, reference, reason);
    QVERIFY2(english == expected,
             qPrintable(QStringLiteral("en_US.ts has \"%1\"; english_reference.tsv lists %2. Ship the reference, "
                                       "or list the English with the reason it differs")
                            .arg(english, listed)));
}

// A row whose text left the English table, or a row of a context the text is not in, no longer
// says anything true.
void tst_EnglishReference::everyRowNamesAnEntry()
{
    QStringList errors;
    const QList<Reference> rows = readReferences(&errors);
    QString error;
    const QList<ZeTranslationEntry> entries = zeReadTranslationTable(englishTable(), &error);
    if (!error.isEmpty())
        errors << error;
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    QSet<QString> present;
    for (const ZeTranslationEntry &entry : entries) {
        present.insert(key(entry.context, entry.source));
        present.insert(key(QStringLiteral("*"), entry.source));
    }
    QStringList stale;
    for (const Reference &row : rows) {
        if (!present.contains(key(row.context, row.source)))
            stale << QStringLiteral("line %1: %2: \"%3\"").arg(row.line).arg(row.context, row.source);
    }
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("rows for texts en_US.ts does not have:\n  ")
                                         + stale.join(QStringLiteral("\n  "))));
}

ZE_TEST_MAIN(tst_EnglishReference)

#include "tst_EnglishReference.moc"
