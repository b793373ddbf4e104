// The host console's exports: the reports its page links to are downloaded through the engine
// into the application data folder and then saved where the user chooses.

#include "CompereWindow.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeConfig.h"
#include "ZeDownloadSaver.h"
#include "ZeOfferedFileName.h"
#include "ZePageAddressLog.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWebOrigin.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {

constexpr qint64 kCopyChunk = 64 * 1024;

CompereWindow::SaveDialog &compereSaveDialog()
{
    static CompereWindow::SaveDialog dialog;
    return dialog;
}

} // namespace

void CompereWindow::setSaveDialog(SaveDialog dialog)
{
    compereSaveDialog() = std::move(dialog);
}

QString CompereWindow::exportFileName(const QString &serverName, const QString &url)
{
    // Servers quote the name ("\"签到表.xlsx\"").
    QString name = ZeDownloadSaver::plainFileName(serverName, QString());
    if (name.isEmpty())
        name = ZeOfferedFileName::clean(QUrl(url).path(QUrl::FullyDecoded));
    return name.isEmpty() ? QStringLiteral("export.xlsx") : name;
}

void CompereWindow::saveFile(const QString &url)
{
    _exportUrl = url;
    const QUrl address(url);
    const QString dataFolder = ZeConfig::appDataDirectory();
    if (!address.isLocalFile()) {
        const QString scheme = address.scheme().toLower();
        if ((scheme != QLatin1String("https") && scheme != QLatin1String("http")) || address.host().isEmpty()) {
            UILogImpl("UI", 1, "%s refused an export that is not a web address: %s", "saveFile",
                      ZePageAddressLog::text(url).constData());
            return;
        }
        // The save dialog follows the engine's result.
        OrvaSdkAdaptor::getInstance()->downloadFile(url, dataFolder);
        return;
    }
    // Local exports are the ones the program itself keeps; no page names another file to copy.
    const QString path = address.toLocalFile();
    if (!QFileInfo(path).isFile() || !ZeWebOrigin::isInsideFolder(path, dataFolder)) {
        UILogImpl("UI", 1, "%s ignored a local file outside the application data folder", "saveFile");
        return;
    }
    const QString target = _askForTarget(exportFileName(QString(), url));
    if (target.isEmpty())
        return;
    if (!_replaceWith(path, target))
        UILogImpl("UI", 0, "%s copy failed, oldName=%s, newName=%s", "saveFile", path.toUtf8().constData(),
                  target.toUtf8().constData());
}

void CompereWindow::onDownloadResult(const OrvaSDK::ZeDownloadStatusInfo &result)
{
    const QString url = QString::fromUtf8(result.url.c_str());
    if (_exportUrl.isEmpty() || url != _exportUrl)
        return;
    if (result.state != 2) {
        UILogImpl("UI", 0, "%s download failed, status=%d, url=%s", "onDownloadResult", int(result.state),
                  ZePageAddressLog::text(url).constData());
        return;
    }
    const QString downloaded = QString::fromUtf8(result.filePath.c_str());
    const QString target = _askForTarget(exportFileName(QString::fromUtf8(result.fileName.c_str()), url));
    if (target.isEmpty()) {
        if (QFileInfo::exists(downloaded))
            QFile::remove(downloaded);
        return;
    }
    if (QDir::cleanPath(target) == QDir::cleanPath(downloaded))
        return;
    // The downloaded copy goes only once the saved file is complete; after a failure it stays.
    if (_replaceWith(downloaded, target))
        QFile::remove(downloaded);
}

QString CompereWindow::_askForTarget(const QString &name)
{
    const QString proposed = QStringLiteral("%1/%2").arg(ZeDownloadSaver::downloadFolder(), name);
    const QString caption = tr("保存文件");
    if (const SaveDialog &dialog = compereSaveDialog())
        return dialog(this, caption, proposed);
    return QFileDialog::getSaveFileName(this, caption, proposed, QString(), nullptr,
                                        QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
}

bool CompereWindow::_replaceWith(const QString &source, const QString &target)
{
    QFile in(source);
    QSaveFile out(target);
    bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(kCopyChunk);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    // The temporary file beside the target takes the target's name only when it is complete.
    ok = ok && out.commit();
    if (!ok) {
        out.cancelWriting();
        UILogImpl("UI", 0, "%s save failed, from=%s, to=%s, error=%s", "CompereWindow", source.toUtf8().constData(),
                  target.toUtf8().constData(), (in.error() != QFile::NoError ? in.errorString() : out.errorString())
                                                   .toUtf8().constData());
        ZeToast::instance()->show(this, tr("保存失败"));
    }
    return ok;
}
