#include "StandinChatRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// A message the page shows is at most a few thousand characters; a record longer than a long
// meeting's chat is not a page's.
constexpr int kMaxFieldChars = 4000;
constexpr size_t kMaxLines = 20000;
constexpr size_t kMaxMeetings = 64;

bool fieldText(const QJsonObject &object, const char *key, bool required, std::string *text, QString *error)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() && !required)
        return true;
    if (!value.isString() || value.toString().size() > kMaxFieldChars || (required && value.toString().isEmpty())) {
        *error =
            QStringLiteral("\"%1\" is no text of at most %2 characters").arg(QLatin1String(key)).arg(kMaxFieldChars);
        return false;
    }
    *text = value.toString().toStdString();
    return true;
}

} // namespace

bool StandinChatRecord::add(const QByteArray &json, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (!document.isObject()) {
        *error = QStringLiteral("no JSON object");
        return false;
    }
    const QJsonObject o = document.object();
    std::string meeting;
    std::string page;
    if (!fieldText(o, "meeting", true, &meeting, error) || !fieldText(o, "page", true, &page, error))
        return false;
    const QJsonValue reported = o.value(QLatin1String("lines"));
    if (!reported.isUndefined() && !reported.isArray()) {
        *error = QStringLiteral("\"lines\" is no list");
        return false;
    }
    // Every line is checked before any is kept: a report is taken whole or not at all.
    std::vector<Line> lines;
    for (const QJsonValue &item : reported.toArray()) {
        const QJsonObject l = item.toObject();
        Line line;
        if (!fieldText(l, "id", true, &line.id, error) || !fieldText(l, "name", false, &line.name, error)
            || !fieldText(l, "text", false, &line.text, error))
            return false;
        const QJsonValue time = l.value(QLatin1String("time"));
        if (!time.isDouble() || time.toDouble() < 0 || time.toDouble() > 1e15) {
            *error = QStringLiteral("\"time\" is no time");
            return false;
        }
        line.timeMs = int64_t(time.toDouble());
        line.isPrivate = l.value(QLatin1String("private")).toBool();
        lines.push_back(std::move(line));
    }

    std::lock_guard<std::mutex> lock(_mutex);
    if (_meetings.size() >= kMaxMeetings && _meetings.find(meeting) == _meetings.end())
        _meetings.erase(_meetings.begin());
    Meeting &record = _meetings[meeting];
    if (record.page != page) {
        record = Meeting();
        record.page = page;
    }
    if (record.ended)
        return true;
    for (Line &line : lines) {
        const auto known = record.byId.find(line.id);
        if (known != record.byId.end()) {
            record.lines[known->second] = std::move(line);
            continue;
        }
        if (record.lines.size() >= kMaxLines) {
            *error = QStringLiteral("the record is full");
            return false;
        }
        record.byId.emplace(line.id, record.lines.size());
        record.lines.push_back(std::move(line));
    }
    return true;
}

std::vector<StandinChatRecord::Line> StandinChatRecord::lines(const std::string &meeting) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto record = _meetings.find(meeting);
    return record == _meetings.end() ? std::vector<Line>() : record->second.lines;
}

void StandinChatRecord::forget(const std::string &meeting)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto record = _meetings.find(meeting);
    if (record == _meetings.end())
        return;
    // Only the page load stays, so that its last report finds the meeting over.
    Meeting over;
    over.page = std::move(record->second.page);
    over.ended = true;
    record->second = std::move(over);
}

void StandinChatRecord::begin(const std::string &meeting)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto record = _meetings.find(meeting);
    if (record != _meetings.end() && record->second.ended)
        _meetings.erase(record);
}
