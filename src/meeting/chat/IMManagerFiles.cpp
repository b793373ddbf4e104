#include "IMManager.h"
#include "IMWindow.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeJson.h"
#include "ZeOfferedFileName.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QVariantMap>

namespace {

constexpr int kImActionOpen = 1;
constexpr int kImActionSaveAs = 2;
constexpr int kImDownloading = 1;
constexpr int kImDownloaded = 2;

struct ImFileRequest
{
    QString url;
    QString msgId;
};

ImFileRequest imFileRequest(const QString &msg)
{
    const QVariant parsed = ZeJson::parse(msg);
    const QVariantMap map = parsed.userType() == QMetaType::QVariantMap ? parsed.toMap() : QVariantMap();
    return {map.value(QStringLiteral("url")).toString(), map.value(QStringLiteral("msgId")).toString()};
}

// A file address in a log line: no query, no user information.
QByteArray imUrlForLog(const QString &url)
{
    return QUrl(url).toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toUtf8();
}

// Chat files are the senders' files: they go where the user keeps downloads, never into the
// program's own folder, whose files a sender could otherwise name. The engine refuses a folder
// that does not exist.
QString imDownloadFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        UILogImpl("UI", 1, "%s cannot make the download folder %s", "imDownloadFolder", folder.toUtf8().constData());
    return folder;
}

// The sender's name for a file, as one plain name.
QString imFileName(const QString &offered)
{
    return ZeOfferedFileName::clean(offered, QStringLiteral("file"));
}

} // namespace

void IMManager::onIMFileOpen(const QString &msg)
{
    _fileRequest(msg, kImActionOpen);
}

void IMManager::onIMFileSaveAs(const QString &msg)
{
    _fileRequest(msg, kImActionSaveAs);
}

void IMManager::_fileRequest(const QString &msg, int action)
{
    const ImFileRequest request = imFileRequest(msg);
    if (request.url.isEmpty()) {
        UILogImpl("UI", 1, "%s refused a request without a file address, action = %d", "_fileRequest", action);
        return;
    }
    auto record = _fileInfos.find(request.url);
    // A file still at its path needs no new download, whatever its last status said.
    const bool needsDownload =
        record == _fileInfos.end() || record->localStorePath.isEmpty() || !QFileInfo::exists(record->localStorePath);
    if (needsDownload) {
        IMFileInfo &info = _fileInfos[request.url];
        info.msgId = request.msgId;
        info.downloadStatus = kImDownloading;
        // Kept per file: opening one file and saving another each do what was asked.
        info.action = action;
        OrvaSdkAdaptor::getInstance()->downloadFile(request.url, imDownloadFolder());
        return;
    }
    record->action = 0;
    if (action == kImActionOpen)
        _openIMFile(record->localStorePath);
    else
        _saveIMFileNow(request.url);
}

void IMManager::onIMFileCancelDownload(const QString &msg)
{
    const ImFileRequest request = imFileRequest(msg);
    if (request.url.isEmpty())
        return;
    OrvaSdkAdaptor::getInstance()->cancelDownload(request.url.toStdString());
}

void IMManager::_cancelAllDownloads()
{
    for (auto it = _fileInfos.cbegin(); it != _fileInfos.cend(); ++it) {
        if (it->downloadStatus == kImDownloading)
            OrvaSdkAdaptor::getInstance()->cancelDownload(it.key().toStdString());
    }
}

void IMManager::onDownloadProgress(const OrvaSDK::ZeDownloadProgress &progress)
{
    const auto record = _fileInfos.constFind(QString::fromUtf8(progress.url.c_str()));
    if (record == _fileInfos.cend() || record->msgId.isEmpty()) {
        UILogImpl("UI", 2, "%s msgId is empty!", "onDownloadProgress");
        return;
    }
    if (_statusManager->isRunning())
        _getIMWindow()->imFileDownloadProgress(record->msgId, progress.progress);
}

void IMManager::onDownloadResult(const OrvaSDK::ZeDownloadStatusInfo &info)
{
    const QString url = QString::fromUtf8(info.url.c_str());
    const auto record = _fileInfos.find(url);
    if (record == _fileInfos.end())
        return; // another part of the program's download
    record->downloadStatus = info.state;
    const QString msgId = record->msgId;
    if (_statusManager->isRunning())
        _getIMWindow()->imFileDownloadStatus(msgId, info.state);
    if (info.state != kImDownloaded) {
        UILogImpl("UI", 2, "%s download failed, status=%d, url=%s", "onDownloadResult", int(info.state),
                  imUrlForLog(url).constData());
        if (msgId.isEmpty())
            UILogImpl("UI", 2, "%s msgId is empty!", "onDownloadResult");
        return; // the action waits for a later successful result
    }
    const int action = record->action;
    record->action = 0;
    const QString localPath = QString::fromUtf8(info.filePath.c_str());
    const QString fileName = QString::fromUtf8(info.fileName.c_str());
    if (action == kImActionOpen)
        _openAfterDownload(url, localPath, fileName);
    else if (action == kImActionSaveAs)
        _saveAfterDownload(url, localPath, fileName);
}

void IMManager::_openIMFile(const QString &path)
{
    // A downloaded program, launcher or script would run, not show: its folder opens instead.
    if (ZeOfferedFileName::isLaunchable(path)) {
        UILogImpl("UI", 1, "%s does not run a downloaded program, its folder opens instead, path=%s", "_openIMFile",
                  path.toUtf8().constData());
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        UILogImpl("UI", 2, "%s failed, localStorePath=%s", "onIMFileOpen", path.toUtf8().constData());
}

void IMManager::_openAfterDownload(const QString &url, const QString &localPath, const QString &fileName)
{
    // The engine's name is the sender's: only a plain name made from it is used, the file stays
    // in the download folder the engine wrote it to, and a file already there keeps its name.
    const QString folder = QFileInfo(localPath).absolutePath();
    const QString name = imFileName(fileName);
    QString target = QDir(folder).filePath(name);
    QString opened = localPath;
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(localPath).absoluteFilePath()) {
        opened = target;
    } else {
        target = QDir(folder).filePath(ZeOfferedFileName::freeName(folder, name));
        if (QFile::rename(localPath, target))
            opened = target;
        else
            UILogImpl("UI", 2, "%s rename failed, cachePath=%s, renamedFilepath=%s", "_openIMFile",
                      localPath.toUtf8().constData(), target.toUtf8().constData());
    }
    if (opened == target) {
        auto record = _fileInfos.find(url);
        if (record != _fileInfos.end())
            record->localStorePath = target;
    }
    _openIMFile(opened);
}

QString IMManager::_askSavePath(const QString &proposal)
{
    return QFileDialog::getSaveFileName(_getIMWindow(), tr("保存文件"), proposal, QString(), nullptr,
                                        QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
}

void IMManager::_saveIMFileNow(const QString &url)
{
    const QString current = _fileInfos.value(url).localStorePath;
    const QString chosen = _askSavePath(QDir(imDownloadFolder()).filePath(QFileInfo(current).fileName()));
    if (chosen.isEmpty() || QFileInfo(chosen).absoluteFilePath() == QFileInfo(current).absoluteFilePath())
        return;
    // The dialog asked before replacing a file of that name.
    if (QFileInfo(chosen).isFile())
        QFile::remove(chosen);
    if (!QFile::copy(current, chosen))
        UILogImpl("UI", 2, "%s copy failed, localStorePath=%s, filePath=%s", "onIMFileSaveAs",
                  current.toUtf8().constData(), chosen.toUtf8().constData());
}

void IMManager::_saveAfterDownload(const QString &url, const QString &localPath, const QString &fileName)
{
    QString name;
    if (!fileName.isEmpty()) {
        name = imFileName(fileName);
    } else {
        // No name from the engine: the downloaded file's own, with the extension of the address's
        // last path component (never a part of its host or query).
        const QString extension = QFileInfo(QUrl(url).path()).suffix();
        const QString own = QFileInfo(localPath).fileName();
        name = imFileName(extension.isEmpty() ? own : own + QLatin1Char('.') + extension);
    }
    const QString proposal = QDir(imDownloadFolder()).filePath(name);
    UILogImpl("UI", 2, "%s savePath=%s", "_saveIMFile", proposal.toUtf8().constData());
    const QString chosen = _askSavePath(proposal);
    if (chosen.isEmpty()) {
        if (QFileInfo(localPath).isFile())
            QFile::remove(localPath);
        return;
    }
    // The dialog ran its own event loop: the meeting may have ended and taken the record along.
    auto record = _fileInfos.find(url);
    if (record != _fileInfos.end())
        record->localStorePath = chosen;
    if (QFileInfo(chosen).absoluteFilePath() == QFileInfo(localPath).absoluteFilePath())
        return;
    if (QFileInfo(chosen).isFile())
        QFile::remove(chosen);
    if (!QFile::rename(localPath, chosen))
        UILogImpl("UI", 2, "%s rename failed, cachePath=%s, filePath=%s", "_saveIMFile", localPath.toUtf8().constData(),
                  chosen.toUtf8().constData());
}
