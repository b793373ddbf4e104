#include "StandinRoster.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

void StandinRoster::publish(const std::string &number, std::vector<Entry> entries)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _number = number;
    _entries = std::move(entries);
    ++_version;
}

void StandinRoster::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _number.clear();
    _entries.clear();
    ++_version;
}

QByteArray StandinRoster::json(const QString &number) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const bool live = !number.isEmpty() && number.toStdString() == _number;
    QJsonArray participants;
    if (live) {
        for (const Entry &e : _entries)
            participants.append(QJsonObject{{QStringLiteral("name"), QString::fromStdString(e.name)},
                                            {QStringLiteral("camera"), e.camera},
                                            {QStringLiteral("microphone"), e.microphone}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("conferenceNo"), number},
                                     {QStringLiteral("live"), live},
                                     {QStringLiteral("version"), double(_version)},
                                     {QStringLiteral("participants"), participants}})
        .toJson(QJsonDocument::Compact);
}
