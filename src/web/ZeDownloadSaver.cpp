#include "ZeDownloadSaver.h"

#include "UILogImpl.h"
#include "ZeOfferedFileName.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr qint64 kSaverCopyChunk = 64 * 1024;

ZeDownloadSaver::SaveDialog &downloadSaveDialog()
{
    static ZeDownloadSaver::SaveDialog dialog;
    return dialog;
}

} // namespace

QString ZeDownloadSaver::plainFileName(const QString &serverName, const QString &fallback)
{
    // Servers quote the name ("\"邀请码.txt\"").
    QString name = serverName;
    if (name.startsWith(QLatin1Char('"')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1Char('"')))
        name.chop(1);
    return ZeOfferedFileName::clean(name, fallback);
}

QString ZeDownloadSaver::askForTarget(QWidget *parent, const QString &name, const QString &filter)
{
    const QString proposed = QStringLiteral("%1/%2").arg(proposedFolder(), name);
    const QString caption = QCoreApplication::translate("ZeDownloadSaver", "保存文件");
    if (const SaveDialog &dialog = downloadSaveDialog())
        return dialog(parent, caption, proposed);
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter, nullptr,
                                        QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
}

QString ZeDownloadSaver::proposedFolder()
{
    for (const auto location : {QStandardPaths::DownloadLocation, QStandardPaths::DocumentsLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

QString ZeDownloadSaver::downloadFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!folder.isEmpty() && !QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        UILogImpl("UI", 1, "%s cannot make the download folder %s", "ZeDownloadSaver", folder.toUtf8().constData());
    return folder;
}

bool ZeDownloadSaver::replaceWith(const QString &source, const QString &target, QWidget *parent)
{
    QFile in(source);
    QSaveFile out(target);
    bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(kSaverCopyChunk);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    ok = ok && out.commit();
    if (!ok) {
        out.cancelWriting();
        UILogImpl("UI", 0, "%s save failed, from=%s, to=%s, error=%s", "ZeDownloadSaver", source.toUtf8().constData(),
                  target.toUtf8().constData(),
                  (in.error() != QFile::NoError ? in.errorString() : out.errorString()).toUtf8().constData());
        ZeToast::instance()->show(parent, QCoreApplication::translate("ZeDownloadSaver", "保存失败"));
    }
    return ok;
}

void ZeDownloadSaver::setSaveDialog(SaveDialog dialog)
{
    downloadSaveDialog() = std::move(dialog);
}
