#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// The stand-in's request journal, read from a mark on: which requests the client made, in order.
class JournalReader
{
public:
    JournalReader()
        : _file(QString::fromLocal8Bit(qgetenv("RTCSDK_STANDIN_JOURNAL")))
    {}
    /// From now on.
    void mark() { _offset = QFile(_file).size(); }
    /// The requests since the mark whose names are in `names`, as "name" or "name:detail".
    QStringList since(const QStringList &names) const
    {
        QStringList result;
        QFile file(_file);
        if (!file.open(QIODevice::ReadOnly))
            return result;
        file.seek(_offset);
        while (!file.atEnd()) {
            const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
            const QString name = line.value(QStringLiteral("name")).toString();
            if (!names.contains(name))
                continue;
            const QJsonObject args = line.value(QStringLiteral("args")).toObject();
            if (name == QLatin1String("chooseDev"))
                result << QStringLiteral("chooseDev:%1:%2:%3")
                              .arg(args.value(QStringLiteral("type")).toInt())
                              .arg(args.value(QStringLiteral("devId")).toString())
                              .arg(args.value(QStringLiteral("flag")).toBool() ? 1 : 0);
            else if (name == QLatin1String("setVideoMute"))
                result << QStringLiteral("setVideoMute:%1").arg(args.value(QStringLiteral("mute")).toBool() ? 1 : 0);
            else
                result << name;
        }
        return result;
    }

private:
    QString _file;
    qint64 _offset = 0;
};

/// A device list in the stand-in's control form: "id=name" entries, a trailing "*" marks the
/// system's default device, a leading "+" the selected one.
inline QByteArray devicesJson(const QStringList &entries)
{
    QByteArray json = "[";
    for (const QString &entry : entries) {
        QString text = entry;
        const bool selected = text.startsWith(QLatin1Char('+'));
        if (selected)
            text.remove(0, 1);
        const bool isDefault = text.endsWith(QLatin1Char('*'));
        if (isDefault)
            text.chop(1);
        QJsonObject o;
        o.insert(QStringLiteral("id"), text.section(QLatin1Char('='), 0, 0));
        o.insert(QStringLiteral("name"), text.section(QLatin1Char('='), 1));
        o.insert(QStringLiteral("selected"), selected);
        o.insert(QStringLiteral("default"), isDefault);
        if (json.size() > 1)
            json += ',';
        json += QJsonDocument(o).toJson(QJsonDocument::Compact);
    }
    return json + ']';
}
