// The service's side of the meeting chat: the chat permission of a meeting (and the host
// switching chat off), the files of chat messages with their progress, cancelling, and the chat
// record the chat page's "save chat record" link asks for, written from what the page showed.
#include "StandinLanguage.h"
#include "StandinService.h"
#include "StandinWorker.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTextCodec>
#include <QUrl>
#include <QUrlQuery>

#include <vector>

using namespace OrvaSDK;

namespace {

QTextCodec *chatFolderCodec()
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    return codec ? codec : QTextCodec::codecForLocale();
}

// As every engine download: the file is stored under the MD5 of its address.
QString chatDigestName(const QString &url)
{
    return QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex());
}

// The content of a chat file: a PDF for ".pdf" names (so that a viewer opens it), else bytes of text.
QByteArray chatFileContent(const StandinChatFile &file)
{
    QByteArray content;
    if (QString::fromStdString(file.name).endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        content = QByteArrayLiteral("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                                    "2 0 obj<</Type/Pages/Kids[]/Count 0>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n");
    else
        content = QByteArrayLiteral("A chat file of the stand-in engine: ") + QByteArray::fromStdString(file.name) + '\n';
    if (content.size() < file.size)
        content.append(QByteArray(int(file.size - content.size()), ' '));
    return content;
}

// The chat record of a meeting as its chat page showed it, in the page's order, each message with
// the time it was sent: the service's own words follow the language, what the participants wrote
// (and the words the page showed for it) stays as it was shown.
QByteArray chatRecordText(const QString &number, StandinLanguage::Language language,
                          const std::vector<StandinChatRecord::Line> &lines)
{
    QString text = StandinLanguage::pick(language, "Chat log of meeting %1", "会议 %1 的聊天记录", "會議 %1 的聊天紀錄")
                       .arg(number)
                   + QLatin1Char('\n');
    const QString privateMark = StandinLanguage::pick(language, " (private)", "（私聊）", "（私聊）");
    const QString separator = StandinLanguage::pick(language, ": ", "：", "：");
    for (const StandinChatRecord::Line &line : lines) {
        text += QLatin1Char('[') + QDateTime::fromMSecsSinceEpoch(line.timeMs).toString(QStringLiteral("HH:mm:ss"))
                + QStringLiteral("] ") + QString::fromStdString(line.name) + (line.isPrivate ? privateMark : QString())
                + separator + QString::fromStdString(line.text) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

} // namespace

void StandinService::_startChat(uint64_t generation)
{
    const std::string meetingId = _meeting.meetingId;
    const std::string chat = _meeting.chatSwitch, second = _meeting.secondChatSwitch, waiter = _meeting.waiterChatToHost;
    deliver([&](IOrvaSDKCallbacks *cb) {
        ZeIMPermission permission;
        permission.chatSwitch = chat.c_str();
        permission.meetingId = meetingId.c_str();
        permission.secondChatSwitch = second.c_str();
        permission.waiterChatToHost = waiter.c_str();
        cb->onIMPermissionChanged(permission);
    });
    if (_meeting.chatOffAfterMs <= 0)
        return;
    _worker.postDelayed(_meeting.chatOffAfterMs, [this, generation, meetingId, waiter] {
        if (generation != _callGeneration || !_connected)
            return;
        deliver([&](IOrvaSDKCallbacks *cb) {
            ZeIMPermission permission;
            permission.chatSwitch = "off";
            permission.meetingId = meetingId.c_str();
            permission.secondChatSwitch = "off";
            permission.waiterChatToHost = waiter.c_str();
            cb->onIMPermissionChanged(permission);
        });
    });
}

bool StandinService::_downloadChatFile(const std::string &url, const QString &folder)
{
    const QString urlText = QString::fromStdString(url);
    const QUrl address(urlText);
    StandinChatFile file;
    const bool record = address.host() == QLatin1String("im.vemora.localhost")
                        && (address.path() == QLatin1String("/chat/saveChatMsg")
                            || address.path() == QLatin1String("/chat/export"));
    QByteArray content;
    if (record) {
        // The chat record of a meeting, as the service exports it (both of its addresses), in the
        // language the chat page asked for.
        const QUrlQuery query(address);
        const QString number = query.queryItemValue(QStringLiteral("meeting"));
        const StandinLanguage::Language language = StandinLanguage::fromQuery(query, _languageTag);
        file.url = url;
        file.name = StandinLanguage::pick(language, "Chat log-%1.txt", "聊天记录-%1.txt", "聊天紀錄-%1.txt")
                        .arg(number)
                        .toStdString();
        file.steps = 1;
        file.stepMs = 50;
        content = chatRecordText(number, language, _chatRecord.lines(number.toStdString()));
    } else if (const StandinChatFile *entry = _scenario.findChatFile(url)) {
        file = *entry;
    } else {
        return false;
    }
    const uint64_t token = ++_chatDownloadCount;
    _chatDownloads[url] = token;
    const QString path = QDir(folder).filePath(chatDigestName(urlText));
    if (!record)
        content = chatFileContent(file);
    for (int step = 1; step <= file.steps; ++step) {
        const double progress = 100.0 * step / file.steps;
        _worker.postDelayed(file.stepMs * step, [this, url, token, progress] {
            const auto running = _chatDownloads.find(url);
            if (running == _chatDownloads.end() || running->second != token)
                return;
            deliver([&](IOrvaSDKCallbacks *cb) {
                ZeDownloadProgress report;
                report.url = url.c_str();
                report.progress = progress;
                cb->onDownloadProgressChanged(report);
            });
        });
    }
    _worker.postDelayed(file.stepMs * (file.steps + 1), [this, url, token, path, content, file] {
        const auto running = _chatDownloads.find(url);
        if (running == _chatDownloads.end() || running->second != token)
            return;
        _chatDownloads.erase(running);
        ZeDownloadStatusInfo status;
        status.url = url.c_str();
        status.state = 3;
        std::string nativePath;
        if (!file.fail) {
            QFile out(path);
            const bool written = out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
            out.close();
            if (written) {
                status.state = 2;
                nativePath = chatFolderCodec()->fromUnicode(QDir::toNativeSeparators(path)).toStdString();
                status.filePath = nativePath.c_str();
                status.fileName = file.name.c_str();
            }
        }
        deliver([&](IOrvaSDKCallbacks *cb) { cb->onDownloadStatusChanged(status); });
    });
    return true;
}

void StandinService::cancelDownload(const std::string &url)
{
    const auto running = _chatDownloads.find(url);
    if (running == _chatDownloads.end())
        return;
    _chatDownloads.erase(running);
    deliver([&](IOrvaSDKCallbacks *cb) {
        ZeDownloadStatusInfo status;
        status.url = url.c_str();
        status.state = 3;
        cb->onDownloadStatusChanged(status);
    });
}
