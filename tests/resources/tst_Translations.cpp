#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
    int sources = 0; // <source> elements in the entry: a damaged entry has more than one
};

// The entries of a translation table in its order; `error` tells a damaged file.
QList<Message> readTable(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                    ++message.sources;
                } else if (xml.name() == QLatin1String("translation")) {
                    const QStringRef type = xml.attributes().value(QLatin1String("type"));
                    message.finished = type.isEmpty();
                    message.translation = xml.readElementText();
                    // Retired entries are not in the bundle; lupdate -no-obsolete drops them anyway.
                    if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                        message.sources = -1;
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (message.sources >= 0)
                messages.append(message);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

QString entry(const Message &message)
{
    return QStringLiteral("%1: \"%2\"").arg(message.context, message.source);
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
    const QList<Message> committed = readTable(table, &error);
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
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ZE_LUPDATE), {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                                               QStringLiteral("none"), ZeTestEnv::sourceDir() + QStringLiteral("/src"),
                                               QStringLiteral("-ts"), copy});
    QVERIFY2(lupdate.waitForFinished(100000), qPrintable(lupdate.errorString()));
    const QString log = QString::fromLocal8Bit(lupdate.readAll());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(log));

    const QList<Message> updated = readTable(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList missing;
    for (const Message &message : updated) {
        if (message.finished && !message.translation.isEmpty())
            continue;
        if (everyContext || contexts.contains(message.context))
            missing << entry(message);
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 texts have no finished %2 translation (scripts/update_translations.py "
                                       "adds them to the table):\n  %3")
                            .arg(missing.size())
                            .arg(language, missing.join(QStringLiteral("\n  ")))));
}

ZE_TEST_MAIN(tst_Translations)

#include "tst_Translations.moc"
