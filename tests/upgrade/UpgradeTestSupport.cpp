#include "UpgradeTestSupport.h"

#include "UILogImpl.h"
#include "ZeScenarioWithoutRing.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QWindow>

namespace {

QMutex g_upgradeLogLock;
QStringList g_upgradeLog;

void captureUpgradeLine(const char *line)
{
    QMutexLocker locker(&g_upgradeLogLock);
    QString text = QString::fromUtf8(line);
    if (text.startsWith(QLatin1String("UI ")))
        text = text.mid(3);
    g_upgradeLog << text;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

namespace UpgradeTestSupport {

QString packageName()
{
    return QStringLiteral("com.vemora.linuxclient");
}

QString offeredVersion()
{
    return QStringLiteral("3.10.1");
}

QString buildPackage(const QString &folder, const QString &name, const QString &version, QString *error)
{
    const QString tree = folder + QStringLiteral("/tree-") + name;
    const QString installed = tree + QStringLiteral("/opt/apps/") + name + QStringLiteral("/files");
    if (!QDir().mkpath(tree + QStringLiteral("/DEBIAN")) || !QDir().mkpath(installed)) {
        *error = QStringLiteral("cannot make the package tree");
        return QString();
    }
    const QByteArray control = "Package: " + name.toUtf8() + "\nVersion: " + version.toUtf8()
                               + "\nArchitecture: all\nMaintainer: Vemora Tests <tests@vemora.test>\n"
                                 "Description: offered client of the upgrade tests\n";
    if (!writeFile(tree + QStringLiteral("/DEBIAN/control"), control)
        || !writeFile(installed + QStringLiteral("/VERSION"), version.toUtf8() + '\n')) {
        *error = QStringLiteral("cannot write the package tree");
        return QString();
    }
    const QString deb = folder + QLatin1Char('/') + name + QLatin1Char('_') + version + QStringLiteral("_all.deb");
    QProcess build;
    build.start(QStringLiteral("dpkg-deb"),
                {QStringLiteral("--build"), QStringLiteral("--root-owner-group"), tree, deb});
    if (!build.waitForFinished(60000) || build.exitCode() != 0) {
        *error = QStringLiteral("dpkg-deb failed: ") + QString::fromLocal8Bit(build.readAllStandardError());
        return QString();
    }
    return deb;
}

QString sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

QString writeFakeInstaller(const QString &folder, const QString &argumentsFile, int exitCode,
                           const QString &releaseFile)
{
    const auto quoted = [](const QString &text) {
        QString escaped = text;
        escaped.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
        return QLatin1Char('\'') + escaped + QLatin1Char('\'');
    };
    QString script = QStringLiteral("#!/bin/sh\n");
    if (!releaseFile.isEmpty())
        script += QStringLiteral("while [ ! -e %1 ]; do sleep 0.02; done\n").arg(quoted(releaseFile));
    script += QStringLiteral(": > %1\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\" >> %1; done\nexit %2\n")
                  .arg(quoted(argumentsFile))
                  .arg(exitCode);
    const QString path = folder + QStringLiteral("/fake-installer-") + QString::number(exitCode)
                         + (releaseFile.isEmpty() ? QString() : QStringLiteral("-waits")) + QStringLiteral(".sh");
    if (!writeFile(path, script.toUtf8()))
        return QString();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString writeScenario(const QString &folder, const QJsonObject &upgrade)
{
    const QString path = folder + QStringLiteral("/scenario-upgrade.json");
    const bool written = ZeScenarioWithoutRing::write(
        path, [&upgrade](QJsonObject &scenario) { scenario.insert(QStringLiteral("upgrade"), upgrade); });
    return written ? path : QString();
}

void captureLog()
{
    ZeLogSink::install(&captureUpgradeLine);
}

QStringList log()
{
    QMutexLocker locker(&g_upgradeLogLock);
    return g_upgradeLog;
}

void clearLog()
{
    QMutexLocker locker(&g_upgradeLogLock);
    g_upgradeLog.clear();
}

int loggedCount(const QString &part)
{
    int count = 0;
    for (const QString &line : log())
        count += line.contains(part) ? 1 : 0;
    return count;
}

void clickLater(QAbstractButton *button)
{
    QPointer<QAbstractButton> guard(button);
    QTimer::singleShot(0, qApp, [guard] {
        if (guard)
            QTest::mouseClick(guard, Qt::LeftButton);
    });
}

ModalDriver::ModalDriver(QObject *parent)
    : QObject(parent)
{
    _poll.setInterval(10);
    connect(&_poll, &QTimer::timeout, this, &ModalDriver::_poll_once);
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::_poll_once()
{
    if (_steps.isEmpty()) {
        _poll.stop();
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || !modal->windowHandle() || !modal->windowHandle()->isExposed())
        return;
    if (!_steps.first().condition(modal))
        return;
    const Step step = _steps.takeFirst();
    ++_pendingActions;
    QPointer<QWidget> guard(modal);
    QTimer::singleShot(0, this, [this, step, guard] {
        --_pendingActions;
        if (guard)
            step.action(guard);
    });
}

UrlCatcher::UrlCatcher()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

bool quitRequested(const std::function<void()> &action)
{
    // The application's own loop: a quit ends it and is cleared when it returns, where a nested
    // loop would leave every later loop (a dialog's run included) ending at once. As in the
    // program, closing the last window does not quit: that quit would come after this one.
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    bool ceilingReached = false;
    QTimer::singleShot(0, qApp, action);
    QTimer ceiling;
    ceiling.setSingleShot(true);
    QObject::connect(&ceiling, &QTimer::timeout, qApp, [&ceilingReached] {
        ceilingReached = true;
        QCoreApplication::exit(1);
    });
    ceiling.start(kZeTestWaitMs);
    QCoreApplication::exec();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    return !ceilingReached;
}

} // namespace UpgradeTestSupport

#include "moc_UpgradeTestSupport.cpp"
