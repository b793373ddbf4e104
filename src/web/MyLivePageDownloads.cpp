// The live page's invitation codes: the list page links to a broadcast's code file, the engine
// downloads it into the application data folder and the user chooses where it is saved.

#include "MyLivePage.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeConfig.h"
#include "ZeDownloadSaver.h"
#include "ZePageAddressLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void MyLivePage::onDownloadInvitationCodes(QString url)
{
    _pendingInvitationUrl = url;
    OrvaSdkAdaptor::getInstance()->downloadFile(url, ZeConfig::appDataDirectory());
    _linkHandled = true;
}

void MyLivePage::onDownloadResult(OrvaSDK::ZeDownloadStatusInfo result)
{
    const QString url = QString::fromUtf8(result.url.c_str());
    if (_pendingInvitationUrl.isEmpty() || url != _pendingInvitationUrl)
        return;
    if (result.state != 2) {
        UILogImpl("UI", 2, "%s download failed, status=%d, url=%s", "onDownloadResult", int(result.state),
                  ZePageAddressLog::text(url).constData());
        return;
    }
    const QString downloaded = QString::fromUtf8(result.filePath.c_str());
    const QString name = ZeDownloadSaver::plainFileName(QString::fromUtf8(result.fileName.c_str()),
                                                        QStringLiteral("invitation-codes.txt"));
    const QString target = ZeDownloadSaver::askForTarget(this, name, tr("Text file(*.txt);"));
    if (target.isEmpty()) {
        if (QFileInfo(downloaded).isFile())
            QFile::remove(downloaded);
        return;
    }
    if (QDir::cleanPath(target) == QDir::cleanPath(downloaded))
        return;
    // The downloaded copy goes only once the saved file is complete; after a failure it stays.
    if (ZeDownloadSaver::replaceWith(downloaded, target, this))
        QFile::remove(downloaded);
    else
        UILogImpl("UI", 2, "%s rename failed, cachePath=%s, filePath=%s", "onDownloadResult",
                  downloaded.toUtf8().constData(), target.toUtf8().constData());
}
