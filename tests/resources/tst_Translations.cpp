#include "ZeTestMain.h"
#include "ZeTranslationTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

using Message = ZeTranslationEntry;

QString entry(const Message &message)
{
    return QStringLiteral("%1: \"%2\"").arg(message.context, message.source);
}

// lupdate over src/ into `table` (made when missing); false with lupdate's words in `error`.
bool runLupdate(const QString &table, const QString &locations, QString *error)
{
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ZE_LUPDATE),
                  {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), locations,
                   ZeTestEnv::sourceDir() + QStringLiteral("/src"), QStringLiteral("-ts"), table});
    if (!lupdate.waitForFinished(100000)) {
        *error = lupdate.errorString();
        return false;
    }
    *error = QString::fromLocal8Bit(lupdate.readAll());
    return lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0;
}

// Where lupdate found texts to translate: file -> lines, and file -> the texts found in it.
struct Found
{
    QHash<QString, QSet<int>> lines;
    QHash<QString, QSet<QString>> texts;
};

Found readLocations(const QString &table)
{
    Found found;
    QFile file(table);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    const QDir folder = QFileInfo(table).absoluteDir();
    QXmlStreamReader xml(&file);
    QString source;
    QList<QPair<QString, int>> locations; // a message's locations come before its source
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
            for (const auto &location : qAsConst(locations)) {
                found.lines[location.first].insert(location.second);
                found.texts[location.first].insert(source);
            }
            locations.clear();
        } else if (token != QXmlStreamReader::StartElement) {
            continue;
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("location")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString path = attributes.value(QLatin1String("filename")).toString();
            locations.append({QDir::cleanPath(folder.absoluteFilePath(path)),
                              attributes.value(QLatin1String("line")).toInt()});
        }
    }
    return found;
}

// The string literals of a C++ file with their lines and their text (simple escapes resolved);
// comments are left out.
struct Literal
{
    int line;
    QString text;
};

QList<Literal> literals(const QString &code)
{
    QList<Literal> found;
    int line = 1;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('\n')) {
            ++line;
        } else if (code.midRef(i, 2) == QLatin1String("//")) {
            i = code.indexOf(QLatin1Char('\n'), i) - 1;
            if (i < 0)
                break;
        } else if (code.midRef(i, 2) == QLatin1String("/*")) {
            const int end = code.indexOf(QLatin1String("*/"), i + 2);
            line += code.midRef(i, end < 0 ? -1 : end - i).count(QLatin1Char('\n'));
            if (end < 0)
                break;
            i = end + 1;
        } else if (c == QLatin1Char('\'')) {
            while (++i < code.size() && code.at(i) != QLatin1Char('\''))
                i += code.at(i) == QLatin1Char('\\') ? 1 : 0;
        } else if (c == QLatin1Char('"')) {
            QString text;
            while (++i < code.size() && code.at(i) != QLatin1Char('"') && code.at(i) != QLatin1Char('\n')) {
                if (code.at(i) == QLatin1Char('\\') && i + 1 < code.size()) {
                    const QChar escaped = code.at(++i);
                    text += escaped == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
                            : escaped == QLatin1Char('t') ? QChar(QLatin1Char('\t'))
                                                          : escaped;
                } else {
                    text += code.at(i);
                }
            }
            found.append({line, text});
        }
    }
    return found;
}

bool hasChinese(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x4e00 && u <= 0x9fff) || (u >= 0x3000 && u <= 0x303f) || (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    return false;
}

} // namespace

// The program's texts are written in Simplified Chinese and shown in other languages from the
// tables in src/resources/translations/. lupdate over the sources into a copy of a table adds each
// text the table lacks as an unfinished entry, so a text a change added without its translation,
// or one a table lost, is named here by its context (the class whose tr shows it) and its source.
class tst_Translations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTextTranslated_data();
    void everyTextTranslated();
    void noChineseTextShownAsWritten();
};

void tst_Translations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("everyContext");
    // English covers every window; Traditional Chinese the windows (contexts) it has begun.
    QTest::newRow("English") << QStringLiteral("en_US") << true;
    QTest::newRow("Traditional Chinese") << QStringLiteral("zh_TW") << false;
}

void tst_Translations::everyTextTranslated()
{
    QFETCH(QString, language);
    QFETCH(bool, everyContext);
    const QString table = ZeTestEnv::sourceDir() + QStringLiteral("/src/resources/translations/") + language
                          + QStringLiteral(".ts");
    QString error;
    const QList<Message> committed = zeReadTranslationTable(table, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!committed.isEmpty());
    QSet<QString> contexts;
    QSet<QString> seen;
    QStringList damaged;
    for (const Message &message : committed) {
        contexts.insert(message.context);
        // lrelease keeps one of two entries of a text and drops the other without a word.
        if (message.sources != 1 || seen.contains(entry(message)))
            damaged << entry(message);
        seen.insert(entry(message));
    }
    QVERIFY2(damaged.isEmpty(), qPrintable(QStringLiteral("%1 has damaged or repeated entries:\n  %2")
                                               .arg(table, damaged.join(QStringLiteral("\n  ")))));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copy = folder.filePath(language + QStringLiteral(".ts"));
    QVERIFY(QFile::copy(table, copy));
    QString log;
    QVERIFY2(runLupdate(copy, QStringLiteral("none"), &log), qPrintable(log));

    const QList<Message> updated = zeReadTranslationTable(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList missing;
    for (const Message &message : updated) {
        if (message.finished && !message.translation.isEmpty())
            continue;
        if (everyContext || contexts.contains(message.context))
            missing << entry(message);
    }
    for (const QString &text : qAsConst(missing))
        qWarning("no %s translation: %s", qPrintable(language), qPrintable(text));
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 texts have no finished %2 translation (scripts/update_translations.py "
                                       "adds them to the table):\n  %3")
                            .arg(missing.size())
                            .arg(language, missing.join(QStringLiteral("\n  ")))));
}

// A Chinese text the program shows without the translator stays Chinese in every language: each
// Chinese literal of the sources is one lupdate found (a tr, a translate or a mark up to five
// lines above), a text lupdate found elsewhere in the same file (a mark for a context the code
// picks at run time), or has the comment "not translated:" with the reason (a font's name, the
// language's own texts) in its paragraph: on its line or above it, up to an empty line.
void tst_Translations::noChineseTextShownAsWritten()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString table = folder.filePath(QStringLiteral("found.ts"));
    QString log;
    QVERIFY2(runLupdate(table, QStringLiteral("absolute"), &log), qPrintable(log));
    const Found found = readLocations(table);
    QVERIFY(!found.lines.isEmpty());

    QStringList shown;
    const QString src = QDir::cleanPath(ZeTestEnv::sourceDir() + QStringLiteral("/src"));
    QDirIterator files(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = QDir::cleanPath(files.next());
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QString code = QString::fromUtf8(file.readAll());
        const QStringList lines = code.split(QLatin1Char('\n'));
        const QSet<int> located = found.lines.value(path);
        const QSet<QString> texts = found.texts.value(path);
        for (const Literal &literal : literals(code)) {
            if (!hasChinese(literal.text) || texts.contains(literal.text))
                continue;
            bool accepted = false;
            for (int above = 0; above <= 5 && !accepted; ++above)
                accepted = located.contains(literal.line - above);
            for (int index = literal.line - 1; index >= 0 && !accepted && !lines.at(index).trimmed().isEmpty();
                 --index)
                accepted = lines.at(index).contains(QLatin1String("not translated:"));
            if (!accepted)
                shown << QStringLiteral("%1:%2: \"%3\"")
                             .arg(path.mid(src.size() + 1))
                             .arg(literal.line)
                             .arg(literal.text);
        }
    }
    for (const QString &text : qAsConst(shown))
        qWarning("not translated: %s", qPrintable(text));
    QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("%1 Chinese texts are not translated (tr, or a comment "
                                                       "\"not translated:\" with the reason):\n  %2")
                                             .arg(shown.size())
                                             .arg(shown.join(QStringLiteral("\n  ")))));
}

ZE_TEST_MAIN(tst_Translations)

#include "tst_Translations.moc"
