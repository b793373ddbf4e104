#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <utility>

// The proxy requests the stand-in engine wrote to its journal (RTCSDK_STANDIN_JOURNAL), read from
// where the last reading stopped.
class ProxyJournal
{
public:
    explicit ProxyJournal(QString path = QString())
        : _path(std::move(path))
    {
    }
    void setPath(const QString &path) { _path = path; }
    const QString &path() const { return _path; }

    /// The arguments of the "setProxy" requests written since the last call.
    QJsonArray newRequests()
    {
        QJsonArray requests;
        QFile file(_path);
        if (!file.open(QIODevice::ReadOnly))
            return requests;
        file.seek(_read);
        while (!file.atEnd()) {
            const QJsonObject entry = QJsonDocument::fromJson(file.readLine()).object();
            if (entry.value(QStringLiteral("name")).toString() == QLatin1String("setProxy"))
                requests.append(entry.value(QStringLiteral("args")));
        }
        _read = file.pos();
        return requests;
    }

private:
    QString _path;
    qint64 _read = 0;
};
