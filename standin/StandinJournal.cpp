#include "StandinJournal.h"

#include <QJsonDocument>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Argument names that carry secrets in any request.
bool isSecretName(const QString &name)
{
    static const char *const names[] = {"password", "newPassword", "code", "loginToken", "token", "key",
                                        "clientSecret", "clientCredential", "securityKey", "accessToken"};
    for (const char *secret : names) {
        if (name == QLatin1String(secret))
            return true;
    }
    return false;
}

// Requests whose texts have no names of their own but carry passwords or codes.
bool isSecretRequest(int slot)
{
    return slot == 11 || slot == 13 || slot == 20 || slot == 22 || slot == 23 || slot == 30 || slot == 201;
}

// The meeting-room settings travel as one JSON text that holds the room's passwords.
bool isSecretText(int slot, const QString &name)
{
    return slot == 42 && name == QLatin1String("configs");
}

QJsonValue redactValue(int slot, const QString &name, const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = redactValue(slot, it.key(), it.value());
        return object;
    }
    if (value.isString() && !value.toString().isEmpty()
        && (isSecretName(name) || isSecretText(slot, name)
            || (isSecretRequest(slot) && name.startsWith(QLatin1String("text")))))
        return QStringLiteral("<redacted>");
    return value;
}

} // namespace

StandinJournal::StandinJournal()
{
    const char *path = std::getenv("RTCSDK_STANDIN_JOURNAL");
    if (path && *path)
        _file = std::fopen(path, "a");
    const char *frames = std::getenv("RTCSDK_STANDIN_JOURNAL_FRAMES");
    _journalFrames = frames && std::strcmp(frames, "1") == 0;
}

bool StandinJournal::isFrameRequest(int slot)
{
    // Frame pulls and GL draws come 25 times a second for every visible cell.
    return slot == 69 || slot == 213;
}

StandinJournal::~StandinJournal()
{
    if (_file)
        std::fclose(_file);
}

QJsonObject StandinJournal::redacted(int slot, const QJsonObject &args)
{
    return redactValue(slot, QString(), args).toObject();
}

void StandinJournal::setOnRecord(std::function<void(const char *name)> onRecord)
{
    _onRecord = std::move(onRecord);
}

void StandinJournal::record(int slot, const char *name, const QJsonObject &args)
{
    const std::string full = QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString();
    std::string line;
    const bool journalled = _file && (_journalFrames || !isFrameRequest(slot));
    if (journalled) {
        QJsonObject entry;
        entry.insert(QStringLiteral("slot"), slot);
        entry.insert(QStringLiteral("name"), QString::fromLatin1(name));
        entry.insert(QStringLiteral("args"), redacted(slot, args));
        line = QJsonDocument(entry).toJson(QJsonDocument::Compact).toStdString();
        line += '\n';
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (journalled) {
            std::fwrite(line.data(), 1, line.size(), _file);
            std::fflush(_file);
        }
        ++_counts[slot];
        _last[slot] = full;
        _arrived.notify_all();
    }
    if (_onRecord && !isFrameRequest(slot))
        _onRecord(name);
}

int StandinJournal::count(int slot) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _counts.find(slot);
    return it == _counts.end() ? 0 : it->second;
}

bool StandinJournal::waitFor(int slot, int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(_mutex);
    return _arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs), [&] {
        const auto it = _counts.find(slot);
        return it != _counts.end() && it->second >= count;
    });
}

std::string StandinJournal::lastArguments(int slot) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _last.find(slot);
    return it == _last.end() ? std::string() : it->second;
}

void StandinJournal::resetCounts()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _counts.clear();
    _last.clear();
}
