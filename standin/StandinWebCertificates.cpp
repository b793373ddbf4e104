#include "StandinWebCertificates.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QStringList>

#include <dlfcn.h>
#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

constexpr int kCertToolTimeoutMs = 30000;
// The server certificate is made again when it has less than a day left (as the build does).
constexpr qint64 kCertRenewBeforeSecs = 24 * 3600;
// NSS files certificates of one subject under one nickname: the user's authority is not named as
// the build's.
const QString kCertAuthorityName = QStringLiteral("Vemora stand-in CA of the installed client");
const QFileDevice::Permissions kCertOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString certLibraryFolder()
{
    Dl_info info;
    if (!dladdr(reinterpret_cast<void *>(&StandinWebCertificates::buildFolder), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

// Runs a tool to its end; its standard output goes to `output`, both channels to `error` on failure.
bool certRunTool(const QString &program, const QStringList &arguments, QByteArray *output, QString *error)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(kCertToolTimeoutMs);
    const QByteArray out = process.readAllStandardOutput();
    if (output)
        *output = out;
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    if (error)
        *error = QFileInfo(program).fileName() + QLatin1Char(' ') + arguments.value(0) + QStringLiteral(" failed: ")
                 + QString::fromLocal8Bit(process.readAllStandardError() + out).trimmed();
    return false;
}

using CertX509 = std::unique_ptr<X509, decltype(&X509_free)>;

// The first certificate of a PEM file; null when there is none.
CertX509 certRead(const QString &path)
{
    QFile file(path);
    const QByteArray pem = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), BIO_free);
    return CertX509(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);
}

// Whether `issuer` issued and signed `cert`.
bool certSignedBy(X509 *cert, X509 *issuer)
{
    return X509_check_issued(issuer, cert) == X509_V_OK && X509_verify(cert, X509_get0_pubkey(issuer)) == 1;
}

// An extension of the certificate, decoded, with whether it is critical; null when it has none.
template <typename T>
std::unique_ptr<T, void (*)(T *)> certExtension(X509 *cert, int nid, void (*release)(T *), bool *critical)
{
    int flag = -1;
    T *value = static_cast<T *>(X509_get_ext_d2i(cert, nid, &flag, nullptr));
    *critical = flag == 1;
    return std::unique_ptr<T, void (*)(T *)>(value, release);
}

// Whether a subtree of name constraints is all of a kind of name: the DNS names under `dns`, or
// with `dns` null every IP address of `addressBytes` bytes (an address and its mask, all zero).
bool certSubtreeIs(const GENERAL_SUBTREE *subtree, const char *dns, int addressBytes)
{
    if (subtree->minimum || subtree->maximum)
        return false;
    const GENERAL_NAME *base = subtree->base;
    if (dns) {
        const QByteArray wanted(dns);
        return base->type == GEN_DNS
               && QByteArray(reinterpret_cast<const char *>(ASN1_STRING_get0_data(base->d.dNSName)),
                             ASN1_STRING_length(base->d.dNSName))
                      == wanted;
    }
    if (base->type != GEN_IPADD || ASN1_STRING_length(base->d.iPAddress) != addressBytes)
        return false;
    const unsigned char *bytes = ASN1_STRING_get0_data(base->d.iPAddress);
    return std::all_of(bytes, bytes + addressBytes, [](unsigned char byte) { return byte == 0; });
}

bool certExcludes(const STACK_OF(GENERAL_SUBTREE) * excluded, int addressBytes)
{
    for (int i = 0; i < sk_GENERAL_SUBTREE_num(excluded); ++i)
        if (certSubtreeIs(sk_GENERAL_SUBTREE_value(excluded, i), nullptr, addressBytes))
            return true;
    return false;
}

// Makes `name` in `parent` (the client's data folder, made when missing), or opens it, never
// through a link, and leaves it the user's alone. The reason of a refusal goes to `error`.
bool certOwnFolder(const QString &parent, const QString &name, QString *error)
{
    const QString path = QDir(parent).filePath(name);
    const auto fail = [error, &path](const QString &reason) {
        *error = path + QLatin1Char(' ') + reason;
        return false;
    };
    if (!QDir().mkpath(parent))
        return fail(QStringLiteral("cannot be made: no folder ") + parent);
    const int parentFd = ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return fail(QStringLiteral("cannot be made: ") + QString::fromLocal8Bit(std::strerror(errno)));
    const QByteArray leaf = QFile::encodeName(name);
    struct stat info;
    int fd = -1;
    QString refusal;
    if (::mkdirat(parentFd, leaf.constData(), 0700) != 0 && errno != EEXIST)
        refusal = QStringLiteral("cannot be made: ") + QString::fromLocal8Bit(std::strerror(errno));
    else if (::fstatat(parentFd, leaf.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
        refusal = QStringLiteral("is a link: refused, its target left alone");
    else if ((fd = ::openat(parentFd, leaf.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) < 0)
        refusal = QStringLiteral("is no folder of its own: ") + QString::fromLocal8Bit(std::strerror(errno));
    else if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid())
        refusal = QStringLiteral("belongs to another user: refused");
    else if (::fchmod(fd, 0700) != 0)
        refusal = QStringLiteral("cannot be made the user's alone: ") + QString::fromLocal8Bit(std::strerror(errno));
    if (fd >= 0)
        ::close(fd);
    ::close(parentFd);
    return refusal.isEmpty() || fail(refusal);
}

// Why the certificates in `folder` are to be made anew; empty when they serve as they are.
QString certFolderFault(const QString &folder)
{
    const QDir dir(folder);
    if (!StandinWebCertificates::isUsable(folder))
        return QStringLiteral("they are incomplete, a link, or expire within a day");
    // The script makes them in a folder of its own beside them and removes it last: one still
    // there was cut short, perhaps between moving the server's key and its certificate in.
    if (!dir.entryList({QStringLiteral(".making.*")}, QDir::AllEntries | QDir::Hidden | QDir::System).isEmpty())
        return QStringLiteral("their making was cut short");
    if (QFileInfo::exists(dir.filePath(QStringLiteral("ca.key")))
        || QFileInfo(dir.filePath(QStringLiteral("ca.key"))).isSymLink())
        return QStringLiteral("the key of their authority is kept beside them");
    const QString fault = StandinWebCertificates::authorityFault(dir.filePath(QStringLiteral("ca.crt")));
    return fault.isEmpty() ? QString() : QStringLiteral("their authority is refused: ") + fault;
}

void certLogLine(const StandinWebCertificates::Logger &log, const QString &line)
{
    if (log)
        log(line.toUtf8().constData());
}

} // namespace

QString StandinWebCertificates::userNickname()
{
    return QStringLiteral("Vemora stand-in (installed client)");
}

QString StandinWebCertificates::buildFolder()
{
    const QString folder = certLibraryFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("standin-web"));
}

QString StandinWebCertificates::makerScript()
{
    const QString folder = certLibraryFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("rtcsdk-standin-certificates.sh"));
}

QString StandinWebCertificates::userFolder(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("standin-web"));
}

bool StandinWebCertificates::isUsable(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QDir dir(folder);
    for (const char *name : {"ca.crt", "server.crt", "server.key"}) {
        const QFileInfo file(dir.filePath(QLatin1String(name)));
        if (!file.isFile() || file.isSymLink())
            return false;
    }
    const QList<QSslCertificate> server = QSslCertificate::fromPath(dir.filePath(QStringLiteral("server.crt")));
    const CertX509 serverCert = certRead(dir.filePath(QStringLiteral("server.crt")));
    const CertX509 authority = certRead(dir.filePath(QStringLiteral("ca.crt")));
    return !server.isEmpty() && serverCert && authority && certSignedBy(serverCert.get(), authority.get())
           && server.first().expiryDate() > QDateTime::currentDateTimeUtc().addSecs(kCertRenewBeforeSecs);
}

QString StandinWebCertificates::authorityFault(const QString &caPath)
{
    if (QSslCertificate::fromPath(caPath).size() != 1)
        return QStringLiteral("the file holds no certificate or more than one");
    const CertX509 ca = certRead(caPath);
    if (!ca)
        return QStringLiteral("the file holds no certificate");
    if (!certSignedBy(ca.get(), ca.get()))
        return QStringLiteral("it is not self-signed");
    bool critical = false;
    const auto basic = certExtension(ca.get(), NID_basic_constraints, BASIC_CONSTRAINTS_free, &critical);
    if (!basic || !critical || !basic->ca || !basic->pathlen || ASN1_INTEGER_get(basic->pathlen) != 0)
        return QStringLiteral("it is no authority that signs only end certificates (critical basic constraints, "
                              "path length 0)");
    const auto usage = certExtension(ca.get(), NID_key_usage, ASN1_BIT_STRING_free, &critical);
    if (!usage || !critical || !(X509_get_key_usage(ca.get()) & KU_KEY_CERT_SIGN))
        return QStringLiteral("it has no critical key usage for signing certificates");
    const auto names = certExtension(ca.get(), NID_name_constraints, NAME_CONSTRAINTS_free, &critical);
    if (!names || !critical)
        return QStringLiteral("it has no critical name constraints: it may sign for any name");
    if (sk_GENERAL_SUBTREE_num(names->permittedSubtrees) != 1
        || !certSubtreeIs(sk_GENERAL_SUBTREE_value(names->permittedSubtrees, 0), ".localhost", 0))
        return QStringLiteral("its name constraints permit more than names under \".localhost\"");
    if (!certExcludes(names->excludedSubtrees, 8) || !certExcludes(names->excludedSubtrees, 32))
        return QStringLiteral("its name constraints do not exclude every IPv4 and IPv6 address: it may sign for "
                              "any IP address");
    return QString();
}

QString StandinWebCertificates::prepare(const QString &buildFolder, const QString &script, const QString &dataFolder,
                                        const Logger &log)
{
    if (isUsable(buildFolder))
        return buildFolder;
    const auto none = [&log, &buildFolder](const QString &reason) {
        certLogLine(
            log,
            QStringLiteral("[standin] no web certificates in %1, none for this user: %2").arg(buildFolder, reason));
        return QString();
    };
    if (dataFolder.isEmpty())
        return none(QStringLiteral("the client named no data folder"));
    const QString folder = userFolder(dataFolder);
    QString error;
    // The keys stay the user's own, whatever the folder was left as.
    if (!certOwnFolder(dataFolder, QFileInfo(folder).fileName(), &error))
        return none(error);
    const QString fault = certFolderFault(folder);
    if (!fault.isEmpty()) {
        if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            certLogLine(log,
                        QStringLiteral("[standin] the web certificates in %1 are made anew: %2").arg(folder, fault));
        if (!QFileInfo(script).isFile())
            return none(QStringLiteral("no ") + script + QStringLiteral(" to make them"));
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            return none(QStringLiteral("openssl is missing to make them"));
        if (!certRunTool(QStringLiteral("/bin/sh"), {script, openssl, folder, kCertAuthorityName}, nullptr, &error))
            return none(error);
        const QString made = certFolderFault(folder);
        if (!made.isEmpty())
            return none(QStringLiteral("the script made none as they must be: ") + made);
        certLogLine(log, QStringLiteral("[standin] web certificates made for this user in ") + folder);
    }
    const QString nss = QDir::home().filePath(QStringLiteral(".pki/nssdb"));
    bool added = false;
    if (!trust(QDir(folder).filePath(QStringLiteral("ca.crt")), nss, userNickname(), &added, &error))
        certLogLine(log, QStringLiteral("[standin] the web certificate authority of this user is not trusted (%1): the "
                                        "server's pages fail their certificate check")
                             .arg(error));
    else if (added)
        certLogLine(
            log, QStringLiteral("[standin] the web certificate authority of this user is now trusted in %1 as \"%2\" "
                                "(certutil -D -d sql:%1 -n \"%2\" removes it)")
                     .arg(nss, userNickname()));
    return folder;
}

bool StandinWebCertificates::trust(const QString &caPath, const QString &nssFolder, const QString &nickname,
                                   bool *added, QString *error)
{
    if (added)
        *added = false;
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QList<QSslCertificate> authority = QSslCertificate::fromPath(caPath);
    if (authority.isEmpty())
        return fail(QStringLiteral("no certificate authority at ") + caPath);
    const QString fault = authorityFault(caPath);
    const QString certutil = QStandardPaths::findExecutable(QStringLiteral("certutil"));
    if (certutil.isEmpty())
        return fail(QStringLiteral("certutil is missing (libnss3-tools)"));
    const QString db = QStringLiteral("sql:") + nssFolder;
    QString reason;
    if (!QFileInfo::exists(QDir(nssFolder).filePath(QStringLiteral("cert9.db")))) {
        if (!QDir().mkpath(nssFolder))
            return fail(QStringLiteral("cannot make ") + nssFolder);
        QFile::setPermissions(nssFolder, kCertOwnerOnly);
        if (!certRunTool(certutil, {QStringLiteral("-N"), QStringLiteral("-d"), db, QStringLiteral("--empty-password")},
                         nullptr, &reason))
            return fail(reason);
    }
    // What the nickname names now: nothing (certutil fails), this authority, or an older one.
    QByteArray listed;
    certRunTool(certutil,
                {QStringLiteral("-L"), QStringLiteral("-d"), db, QStringLiteral("-n"), nickname, QStringLiteral("-a")},
                &listed, nullptr);
    const QList<QSslCertificate> present = QSslCertificate::fromData(listed);
    if (fault.isEmpty() && present.contains(authority.first()))
        return true;
    // An authority refused is not left trusted under the nickname either.
    for (int i = 0; i < present.size(); ++i)
        certRunTool(certutil, {QStringLiteral("-D"), QStringLiteral("-d"), db, QStringLiteral("-n"), nickname}, nullptr,
                    nullptr);
    if (!fault.isEmpty())
        return fail(QStringLiteral("the authority at %1 is refused: %2").arg(caPath, fault));
    if (!certRunTool(certutil,
                     {QStringLiteral("-A"), QStringLiteral("-d"), db, QStringLiteral("-n"), nickname,
                      QStringLiteral("-t"), QStringLiteral("C,,"), QStringLiteral("-i"), caPath},
                     nullptr, &reason))
        return fail(reason);
    if (added)
        *added = true;
    return true;
}
