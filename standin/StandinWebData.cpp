#include "StandinWebData.h"

#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

QString webDataText(const std::string &text)
{
    return QString::fromStdString(text);
}

QJsonObject webDataSchedule(const StandinScheduledMeeting &m)
{
    return QJsonObject{{QStringLiteral("title"), webDataText(m.title)},
                       {QStringLiteral("number"), webDataText(m.number)},
                       {QStringLiteral("host"), webDataText(m.host)},
                       {QStringLiteral("startsAt"), double(m.startsAtMs)},
                       {QStringLiteral("durationMs"), double(m.durationMs)}};
}

struct WebExport
{
    const char *path;
    const char *english;
    const char *simplified;
    const char *traditional;
};
// The report pages of the meeting-control pages and the names servers give their files, in the
// language the export's address asks for.
const WebExport kWebExports[] = {
    {"/vote/sign/export", "Sign-ins.xlsx", "签到表.xlsx", "簽到表.xlsx"},
    {"/vote/v1/vote/export", "Votes.xlsx", "投票.xlsx", "投票.xlsx"},
    {"/vote/answer/export", "Quiz answers.xlsx", "答题.xlsx", "答題.xlsx"},
    {"/evaluation/export", "Evaluations.xlsx", "评价.xlsx", "評價.xlsx"},
    {"/inspection/export", "Inspections.xlsx", "巡检.xlsx", "巡檢.xlsx"},
};

} // namespace

QByteArray StandinWebData::timeFactorScript(double factor)
{
    return "window.standinData.timeFactor = " + QByteArray::number(factor, 'g', 12) + ";\n";
}

QByteArray StandinWebData::localeScript(const QString &tag)
{
    // A language tag and nothing else goes into the script: the text is the client's.
    static const QRegularExpression plainTag(QStringLiteral("^[A-Za-z0-9_-]{1,35}$"));
    if (!plainTag.match(tag).hasMatch())
        return QByteArray();
    return "window.standinData.locale = \"" + tag.toLatin1() + "\";\n";
}

QByteArray StandinWebData::script(const StandinScenario &scenario)
{
    QJsonObject meetings;
    for (const StandinMeeting &m : scenario.meetings) {
        QJsonArray participants;
        for (const StandinParticipant &p : m.participants)
            participants.append(QJsonObject{{QStringLiteral("name"), webDataText(p.name)},
                                            {QStringLiteral("camera"), p.camera},
                                            {QStringLiteral("microphone"), p.microphone}});
        meetings.insert(webDataText(m.number), QJsonObject{{QStringLiteral("subject"), webDataText(m.subject)},
                                                           {QStringLiteral("host"), webDataText(m.host)},
                                                           {QStringLiteral("participants"), participants}});
    }
    // A user's own room holds its owner until others join.
    for (const StandinAccount &a : scenario.accounts) {
        if (a.roomNumber.empty() || meetings.contains(webDataText(a.roomNumber)))
            continue;
        const QJsonArray owner{QJsonObject{{QStringLiteral("name"), webDataText(a.displayName)},
                                           {QStringLiteral("camera"), true},
                                           {QStringLiteral("microphone"), true}}};
        meetings.insert(webDataText(a.roomNumber), QJsonObject{{QStringLiteral("subject"), webDataText(a.roomName)},
                                                               {QStringLiteral("host"), webDataText(a.displayName)},
                                                               {QStringLiteral("participants"), owner}});
    }
    QJsonObject schedules;
    for (const auto *list : {&scenario.scheduledMeetings, &scenario.scheduleNotifications}) {
        for (const StandinScheduledMeeting &m : *list) {
            if (!m.scheduleId.empty() && !schedules.contains(webDataText(m.scheduleId)))
                schedules.insert(webDataText(m.scheduleId), webDataSchedule(m));
        }
    }
    QJsonArray accounts;
    for (const StandinAccount &a : scenario.accounts) {
        QString number = webDataText(a.phone);
        number.remove(QRegularExpression(QStringLiteral("^\\+86-?")));
        accounts.append(QJsonObject{{QStringLiteral("name"), webDataText(a.displayName)},
                                    {QStringLiteral("number"), number},
                                    {QStringLiteral("uid"), double(a.userId)},
                                    {QStringLiteral("room"), webDataText(a.roomNumber)},
                                    {QStringLiteral("roomName"), webDataText(a.roomName)},
                                    {QStringLiteral("roomPassword"), webDataText(a.roomPassword)}});
    }
    QJsonArray notices;
    for (const StandinPushedNotice &n : scenario.notices)
        notices.append(QJsonDocument::fromJson(QByteArray::fromStdString(n.json)).object());
    const QJsonObject data{{QStringLiteral("meetings"), meetings},
                           {QStringLiteral("schedules"), schedules},
                           {QStringLiteral("accounts"), accounts},
                           {QStringLiteral("notices"), notices},
                           {QStringLiteral("lives"), QJsonDocument::fromJson(QByteArray::fromStdString(scenario.livesJson)).array()},
                           {QStringLiteral("recordings"),
                            QJsonDocument::fromJson(QByteArray::fromStdString(scenario.recordingsJson)).array()}};
    return "window.standinData = " + QJsonDocument(data).toJson(QJsonDocument::Compact) + ";\n";
}

QString StandinWebData::exportName(const QString &path, StandinLanguage::Language language)
{
    for (const WebExport &e : kWebExports) {
        if (path == QLatin1String(e.path))
            return StandinLanguage::pick(language, e.english, e.simplified, e.traditional);
    }
    return QString();
}

QByteArray StandinWebData::exportBody(const QString &path, StandinLanguage::Language language)
{
    const QString name = exportName(path, language);
    if (name.isEmpty())
        return QByteArray();
    return ("report\t" + name + "\nexported by\tthe stand-in service\n").toUtf8();
}

QString StandinWebData::invitationCodesName(const QString &path, StandinLanguage::Language language)
{
    static const QRegularExpression codes(QStringLiteral("^/live/liveVideo/([A-Za-z0-9_-]+)/liveinvitationcodes$"));
    const QRegularExpressionMatch match = codes.match(path);
    if (!match.hasMatch())
        return QString();
    return StandinLanguage::pick(language, "Invitation codes-%1.txt", "邀请码-%1.txt", "邀請碼-%1.txt")
        .arg(match.captured(1));
}

QByteArray StandinWebData::invitationCodesBody(const QString &path)
{
    return "invitation codes of " + path.section(QLatin1Char('/'), 3, 3).toUtf8() + "\nA1B2C3\nD4E5F6\n";
}
