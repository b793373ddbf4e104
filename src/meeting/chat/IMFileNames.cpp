#include "IMFileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QStringList>

namespace {

constexpr int kMaxFileNameBytes = 255;

// Content types the desktop starts instead of showing. Most script types inherit text/plain, so
// each is named.
const QStringList &launchableTypes()
{
    static const QStringList types{
        QStringLiteral("application/x-executable"),  QStringLiteral("application/x-pie-executable"),
        QStringLiteral("application/x-sharedlib"),   QStringLiteral("application/x-desktop"),
        QStringLiteral("application/x-shellscript"), QStringLiteral("application/x-csh"),
        QStringLiteral("text/x-python"),             QStringLiteral("text/x-python3"),
        QStringLiteral("application/x-perl"),        QStringLiteral("application/x-ruby"),
        QStringLiteral("application/x-php"),         QStringLiteral("application/javascript"),
        QStringLiteral("application/x-msdownload"),  QStringLiteral("application/x-ms-dos-executable"),
        QStringLiteral("application/x-ms-shortcut"), QStringLiteral("application/vnd.appimage"),
        QStringLiteral("application/x-java-archive"), QStringLiteral("application/x-java-jnlp-file"),
        QStringLiteral("application/x-deb"),         QStringLiteral("application/x-rpm"),
        QStringLiteral("application/vnd.debian.binary-package"), QStringLiteral("application/x-flatpak"),
        QStringLiteral("application/x-bat"),
    };
    return types;
}

} // namespace

QString IMFileNames::safeFileName(const QString &name)
{
    QString last = name;
    const int cut = qMax(last.lastIndexOf(QLatin1Char('/')), last.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0)
        last = last.mid(cut + 1);
    QString clean;
    clean.reserve(last.size());
    for (const QChar c : qAsConst(last)) {
        if (c.category() != QChar::Other_Control && c != QChar(0x2028) && c != QChar(0x2029))
            clean += c;
    }
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    // Cut on a character boundary: whole UTF-16 units whose UTF-8 form still fits.
    while (clean.toUtf8().size() > kMaxFileNameBytes) {
        clean.chop(1);
        if (!clean.isEmpty() && clean.at(clean.size() - 1).isHighSurrogate())
            clean.chop(1);
    }
    if (clean.isEmpty() || clean == QLatin1String(".") || clean == QLatin1String(".."))
        return QStringLiteral("file");
    return clean;
}

QString IMFileNames::freeFileName(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(name)))
        return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    for (int n = 1;; ++n) {
        QString candidate = QStringLiteral("%1(%2)%3").arg(base).arg(n).arg(extension);
        // The number may not push the name past the file system's limit.
        if (candidate.toUtf8().size() > kMaxFileNameBytes)
            candidate = QStringLiteral("file(%1)%2").arg(n).arg(extension.left(16));
        if (!QFileInfo::exists(dir.filePath(candidate)))
            return candidate;
    }
}

bool IMFileNames::isLaunchable(const QString &path)
{
    const QFileInfo info(path);
    if (info.isExecutable())
        return true;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    for (const QString &launchable : launchableTypes()) {
        if (type.inherits(launchable))
            return true;
    }
    return false;
}
