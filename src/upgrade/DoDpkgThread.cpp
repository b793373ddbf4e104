#include "DoDpkgThread.h"

#include "UILogImpl.h"
#include "UpgradePackage.h"

#include <QFile>
#include <QProcess>

namespace {

// Standard output and error of the tools are read as text up to the first NUL byte.
QByteArray textUpToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

} // namespace

DoDpkgThread::DoDpkgThread(const QString &path, const QString &sha256, const QString &packageName, QObject *parent)
    : QThread(parent)
    , _path(path)
    , _sha256(sha256)
    , _packageName(packageName)
{}

DoDpkgThread::~DoDpkgThread() = default;

void DoDpkgThread::run()
{
    const bool exists = QFile::exists(_path);
    UILogImpl("UI", 2, "%s, dpkg file: %s, exists:%d", "run", _path.toUtf8().constData(), exists ? 1 : 0);
    bool ok = exists && _verified() && _install();
    if (ok && !QFile::remove(_path))
        UILogImpl("UI", 1, "%s: the installed package could not be removed", "run");
    Q_EMIT sigDpkgFinished(ok);
}

bool DoDpkgThread::_verified() const
{
    // The cached check may be older than the file: hash it again right before it runs as root.
    const QString hash = UpgradePackage::fileSha256(_path);
    if (_sha256.isEmpty() || hash != _sha256) {
        UILogImpl("UI", 0, "%s: refused a package whose hash is not the announced one", "run");
        return false;
    }
    const QString name = UpgradePackage::debField(_path, QStringLiteral("Package"));
    if (name != _packageName) {
        UILogImpl("UI", 0, "%s: refused the package \"%s\", this client is \"%s\"", "run", name.toUtf8().constData(),
                  _packageName.toUtf8().constData());
        return false;
    }
    return true;
}

bool DoDpkgThread::_install() const
{
    QProcess process;
    process.setProgram(UpgradePackage::installProgram());
    process.setArguments(UpgradePackage::installArguments(_path));
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        UILogImpl("UI", 0, "%s: the installer %s could not be started", "run", process.program().toUtf8().constData());
        return false;
    }
    // No time limit: the user may take long to answer the prompt, and stopping the package tool
    // half-way would leave the installation broken.
    process.waitForFinished(-1);
    const QByteArray output = textUpToNul(process.readAllStandardOutput());
    const QByteArray error = textUpToNul(process.readAllStandardError());
    const int exitCode = process.exitCode();
    const QProcess::ExitStatus status = process.exitStatus();
    UILogImpl("UI", 2, "dpkg exitcode:%d, exit status:%d", exitCode, int(status));
    UILogImpl("UI", 2, "dpkg output:%s", output.constData());
    UILogImpl("UI", 2, "dpkg error:%s", error.constData());
    return status == QProcess::NormalExit && exitCode == 0;
}

#include "moc_DoDpkgThread.cpp"
