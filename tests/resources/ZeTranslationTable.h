#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

// One entry of a Qt translation table (.ts), as the translation tests read it.
struct ZeTranslationEntry
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
    int sources = 0; // <source> elements in the entry: a damaged entry has more than one
};

// The entries of a translation table in its order, retired ones left out; `error` tells a damaged
// or unreadable file.
inline QList<ZeTranslationEntry> zeReadTranslationTable(const QString &path, QString *error)
{
    QList<ZeTranslationEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            ZeTranslationEntry entry;
            entry.context = context;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    entry.source = xml.readElementText();
                    ++entry.sources;
                } else if (xml.name() == QLatin1String("translation")) {
                    const QStringRef type = xml.attributes().value(QLatin1String("type"));
                    entry.finished = type.isEmpty();
                    entry.translation = xml.readElementText();
                    // Retired entries are not in the bundle; lupdate -no-obsolete drops them anyway.
                    if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                        entry.sources = -1;
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (entry.sources >= 0)
                entries.append(entry);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return entries;
}
