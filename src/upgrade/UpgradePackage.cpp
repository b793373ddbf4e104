#include "UpgradePackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <openssl/evp.h>

#include <memory>

namespace {

// The longest file name Linux file systems take, in bytes of the file-name encoding.
constexpr int kMaxFileNameBytes = 255;
// dpkg-deb reads only the control member; a package tool that takes longer is stuck.
constexpr int kFieldQueryTimeoutMs = 30000;

constexpr int kHashChunkBytes = 1 << 20;

const char kPackageTool[] = "/usr/bin/dpkg";
const char kPackageQueryTool[] = "/usr/bin/dpkg-deb";
const char kPrivilegePrompt[] = "/usr/bin/pkexec";

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

bool UpgradePackage::isPlainFileName(const QString &name, const QString &folder)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || folder.isEmpty())
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || hasControlCharacter(name))
        return false;
    if (QFile::encodeName(name).size() > kMaxFileNameBytes)
        return false;
    const QString joined = QDir::cleanPath(folder + QLatin1Char('/') + name);
    return QFileInfo(joined).path() == QDir::cleanPath(folder);
}

QString UpgradePackage::fileSha256(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QString::fromLatin1(kHashError);
    // Streamed through the hash: the same digest as hashing the whole file at once, without
    // holding a package of many megabytes in memory. OpenSSL's digest uses the processor's SHA
    // instructions, several times faster than a portable one on a package read on the GUI thread.
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return QString::fromLatin1(kHashError);
    QByteArray chunk(kHashChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(chunk.data(), chunk.size());
        if (read < 0)
            return QString::fromLatin1(kHashError);
        if (read == 0)
            break;
        if (EVP_DigestUpdate(context.get(), chunk.constData(), size_t(read)) != 1)
            return QString::fromLatin1(kHashError);
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return QString::fromLatin1(kHashError);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
}

QString UpgradePackage::debField(const QString &path, const QString &field)
{
    QProcess query;
    query.setProgram(QString::fromLatin1(kPackageQueryTool));
    query.setArguments({QStringLiteral("--field"), path, field});
    query.start(QIODevice::ReadOnly);
    if (!query.waitForFinished(kFieldQueryTimeoutMs)) {
        // Only reading: ending a stuck query harms nothing.
        query.kill();
        query.waitForFinished();
        return QString();
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return QString();
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

QString UpgradePackage::installProgram()
{
    const QString custom = qEnvironmentVariable("VEMORA_INSTALL_COMMAND");
    return custom.isEmpty() ? QString::fromLatin1(kPrivilegePrompt) : custom;
}

QStringList UpgradePackage::installArguments(const QString &path)
{
    return {QString::fromLatin1(kPackageTool), QStringLiteral("-i"), path};
}

int UpgradePackage::clearFolder(const QString &folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return 0;
    int removed = 0;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (QFile::remove(folder + QLatin1Char('/') + name))
            ++removed;
    }
    return removed;
}

bool UpgradePackage::restrictFolder(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
