#include "DialogContext.h"
#include "QuitHintDialog.h"
#include "UpgradeDialog.h"
#include "UpgradeFlowFixture.h"
#include "UpgradeState.h"
#include "UpgradeTestSupport.h"
#include "UpgradingDialog.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

using UpgradeTestSupport::ModalDriver;

namespace {

const QString kInstalled = QStringLiteral("升级安装完成，请重启客户端，点击确认将退出客户端");
const QString kFailed = QStringLiteral("升级安装失败");

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// Installing a verified package: the hash checks and their cache, the installer's exact command
// (a fake installer named by VEMORA_INSTALL_COMMAND), success and failure with their hints, a
// package swapped or of another name refused before the installer runs, a second installation
// refused, and the installing dialog's spinner and close button.
class tst_UpgradeInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void hashChecks();
    void installsAndQuits_data();
    void installsAndQuits();
    void failedInstallationKeepsThePackage_data();
    void failedInstallationKeepsThePackage();
    void swappedPackageIsRefused();
    void otherPackageWithTheRightHashIsRefused();
    void secondInstallationIsRefusedAndTheWaitCanEnd();
    void shutdownWaitsForTheInstallationUnderWay();

private:
    /// Points VEMORA_INSTALL_COMMAND at a fake installer ending with `exitCode`.
    void _useInstaller(int exitCode, const QString &releaseFile = QString());
    /// Runs the installation as the dialogs do; the hint's text, after it was confirmed.
    QString _install(bool expectQuit);

    UpgradeFlowFixture _fx;
    QString _arguments; ///< where the fake installer writes its arguments
};

void tst_UpgradeInstall::initTestCase()
{
    QString error;
    QVERIFY2(_fx.start(&error), qPrintable(error));
    _arguments = _fx.tempPath() + QStringLiteral("/installer-arguments.txt");
}

void tst_UpgradeInstall::cleanupTestCase()
{
    qunsetenv("VEMORA_INSTALL_COMMAND");
    _fx.finish();
}

void tst_UpgradeInstall::init()
{
    QVERIFY(_fx.reset());
    QFile::remove(_arguments);
}

void tst_UpgradeInstall::cleanup()
{
    qunsetenv("VEMORA_INSTALL_COMMAND");
}

void tst_UpgradeInstall::_useInstaller(int exitCode, const QString &releaseFile)
{
    const QString installer = UpgradeTestSupport::writeFakeInstaller(_fx.tempPath(), _arguments, exitCode, releaseFile);
    QVERIFY(!installer.isEmpty());
    qputenv("VEMORA_INSTALL_COMMAND", QFile::encodeName(installer));
}

QString tst_UpgradeInstall::_install(bool expectQuit)
{
    QString hint;
    ModalDriver driver;
    driver.on<QuitHintDialog>([&hint, expectQuit](QuitHintDialog *dialog) {
        hint = dialog->contentText();
        ZeWidgetShot::save(dialog,
                           expectQuit ? QStringLiteral("install-hint-done") : QStringLiteral("install-hint-failed"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("bt_ok")), Qt::LeftButton);
    });
    DialogContext *context = DialogContext::getInstance();
    if (expectQuit) {
        if (!UpgradeTestSupport::quitRequested([context] { context->onDpkgAction(); }))
            return QStringLiteral("no quit");
    } else {
        context->onDpkgAction();
    }
    return driver.finished() ? hint : QStringLiteral("no hint");
}

void tst_UpgradeInstall::hashChecks()
{
    DialogContext *context = DialogContext::getInstance();
    const QString path = _fx.packagePath();
    const std::string upper = _fx.sha256().toUpper().toStdString();
    // The announced hash decides, written as the service writes it: lower-case hexadecimal.
    _fx.answerChecks("3.10.1", 0, 0, std::string(), upper);
    QVERIFY(_fx.homeCheck());
    QVERIFY(writeBytes(path, _fx.packageBytes()));
    QVERIFY(!context->isAppSha256Available());
    _fx.answerChecks("3.10.1");
    QVERIFY(_fx.homeCheck());
    QVERIFY(context->isAppSha256Available());
    QVERIFY(context->noCacheAppSha256Available());

    // A file removed or replaced behind the cache's back is not taken as verified.
    QFile::remove(path);
    QVERIFY(!context->isAppFileExist());
    QVERIFY(!context->isAppSha256Available());
    QByteArray other = _fx.packageBytes();
    other[10] = char(other.at(10) ^ 1);
    QVERIFY(writeBytes(path, other));
    QVERIFY(!context->isAppSha256Available());

    // A folder where the package should be hashes as "error", which is asked again next time.
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));
    QVERIFY(context->isAppFileExist());
    QVERIFY(!context->isAppSha256Available());
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(writeBytes(path, _fx.packageBytes()));
    QVERIFY(context->isAppSha256Available());
}

void tst_UpgradeInstall::installsAndQuits_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("package name") << QString();
    QTest::newRow("blanks, quotes and a semicolon") << QStringLiteral("vemora client 'new\"; rm -rf x.deb");
}

void tst_UpgradeInstall::installsAndQuits()
{
    QFETCH(QString, name);
    if (!name.isEmpty())
        _fx.answerChecks("3.10.1", 0, 0, name.toStdString());
    _fx.deliverDownload(false, name);
    QVERIFY(_fx.downloadInTheBackground());
    const QString path = DialogContext::getInstance()->versionInfo().packageFile();
    QVERIFY(QFile::exists(path));
    _useInstaller(0);
    QCOMPARE(_install(true), kInstalled);
    // The package as one argument, whatever it holds; installed, it is gone.
    QCOMPARE(UpgradeTestSupport::readLines(_arguments),
             (QStringList{QStringLiteral("/usr/bin/dpkg"), QStringLiteral("-i"), path}));
    QTRY_VERIFY(!QFile::exists(path));
    QCOMPARE(DialogContext::getInstance()->getUpgradetype(), int(UpgradeStateFinished));
    QVERIFY(HomeTestSession::logged(QStringLiteral("dpkg exitcode:0, exit status:0")));
}

void tst_UpgradeInstall::failedInstallationKeepsThePackage_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::newRow("refused by the package tool") << 1;
    QTest::newRow("prompt program missing") << 127;
}

void tst_UpgradeInstall::failedInstallationKeepsThePackage()
{
    QFETCH(int, exitCode);
    _fx.deliverDownload(false);
    QVERIFY(_fx.downloadInTheBackground());
    _useInstaller(exitCode);
    QCOMPARE(_install(false), kFailed);
    QCOMPARE(UpgradeTestSupport::readLines(_arguments).size(), 3);
    QVERIFY(QFile::exists(_fx.packagePath()));
    DialogContext *context = DialogContext::getInstance();
    QCOMPARE(context->upgradeDialog()->currentType(), UpgradeDialogTypeInstallFailed);
    QCOMPARE(context->getUpgradetype(), int(UpgradeStateFinished));
    QVERIFY(HomeTestSession::logged(QStringLiteral("dpkg exitcode:%1").arg(exitCode)));
}

void tst_UpgradeInstall::swappedPackageIsRefused()
{
    _fx.deliverDownload(false);
    QVERIFY(_fx.downloadInTheBackground());
    // Replaced after its check, with the same size so that only the bytes tell.
    QByteArray swapped = _fx.packageBytes();
    swapped[swapped.size() - 1] = char(swapped.at(swapped.size() - 1) ^ 1);
    QVERIFY(writeBytes(_fx.packagePath(), swapped));
    _useInstaller(0);
    QCOMPARE(_install(false), kFailed);
    QVERIFY(!QFile::exists(_arguments)); // the installer never ran
    QVERIFY(HomeTestSession::logged(QStringLiteral("refused a package whose hash is not the announced one")));
}

void tst_UpgradeInstall::otherPackageWithTheRightHashIsRefused()
{
    QString error;
    const QString other = UpgradeTestSupport::buildPackage(_fx.tempPath(), QStringLiteral("com.acme.other"),
                                                           QStringLiteral("9.0"), &error);
    QVERIFY2(!other.isEmpty(), qPrintable(error));
    QFile file(other);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString name = QFileInfo(other).fileName();
    // The service announces the other package with its true hash.
    _fx.answerChecks("3.10.1", 0, 0, name.toStdString(), UpgradeTestSupport::sha256Of(other).toStdString());
    _fx.deliverDownload(false, name, bytes);
    QVERIFY(_fx.downloadInTheBackground());
    _useInstaller(0);
    QCOMPARE(_install(false), kFailed);
    QVERIFY(!QFile::exists(_arguments));
    QVERIFY(HomeTestSession::logged(
        QStringLiteral("refused the package \"com.acme.other\", this client is \"com.vemora.linuxclient\"")));
}

void tst_UpgradeInstall::secondInstallationIsRefusedAndTheWaitCanEnd()
{
    _fx.deliverDownload(false);
    QVERIFY(_fx.downloadInTheBackground());
    const QString release = _fx.tempPath() + QStringLiteral("/release-installer");
    QFile::remove(release);
    _useInstaller(0, release);
    DialogContext *context = DialogContext::getInstance();
    int angleBefore = -1;
    int angleAfter = -1;
    bool spinning = false;
    bool spinningAfterClose = true;
    QString hint;
    ModalDriver driver;
    driver
        .on<UpgradingDialog>([&](UpgradingDialog *dialog) {
            spinning = dialog->spinTimer()->isActive() && dialog->spinTimer()->interval() == 200;
            angleBefore = dialog->angle();
            QMetaObject::invokeMethod(dialog->spinTimer(), "timeout", Qt::DirectConnection);
            QMetaObject::invokeMethod(dialog->spinTimer(), "timeout", Qt::DirectConnection);
            angleAfter = dialog->angle();
            ZeWidgetShot::save(dialog, QStringLiteral("install-spinner"));
            // Asked again while it runs: refused, the running one goes on.
            context->onDpkgAction();
            // Its close button ends only the wait.
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("bt_close")), Qt::LeftButton);
            spinningAfterClose = dialog->spinTimer()->isActive();
            // Only now may the installer end.
            writeBytes(release, "go");
        })
        .on<QuitHintDialog>([&hint](QuitHintDialog *dialog) {
            hint = dialog->contentText();
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("bt_ok")), Qt::LeftButton);
        });
    // The installer waits for the release file, which comes once the wait has ended.
    QVERIFY(UpgradeTestSupport::quitRequested([context] { context->onDpkgAction(); }));
    QVERIFY(driver.finished());
    QVERIFY(spinning);
    QCOMPARE(angleAfter, (angleBefore + 36) % 360);
    QVERIFY(!spinningAfterClose);
    QVERIFY(HomeTestSession::logged(QStringLiteral("refused a second installation while one runs")));
    QCOMPARE(hint, kInstalled);
    QCOMPARE(UpgradeTestSupport::readLines(_arguments).size(), 3);
    QTRY_VERIFY(!QFile::exists(_fx.packagePath()));
}

// The installation's thread (the package's hash, the package tool) must be gone before the
// program's exit handlers run, and the package tool is never cut off half-way.
void tst_UpgradeInstall::shutdownWaitsForTheInstallationUnderWay()
{
    _fx.deliverDownload(false);
    QVERIFY(_fx.downloadInTheBackground());
    const QString release = _fx.tempPath() + QStringLiteral("/release-installer");
    QFile::remove(release);
    _useInstaller(0, release);
    // The wait is ended at once; the installer goes on until its release file is there.
    ModalDriver driver;
    driver.on<UpgradingDialog>([](UpgradingDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("bt_close")), Qt::LeftButton);
    });
    DialogContext::getInstance()->onDpkgAction();
    QVERIFY(driver.finished());
    QVERIFY(!QFile::exists(_arguments));
    QVERIFY(writeBytes(release, "go"));
    // The program's shutdown step, with the installer still waiting for its release.
    DialogContext::close();
    QCOMPARE(UpgradeTestSupport::readLines(_arguments).size(), 3);
    QVERIFY(HomeTestSession::logged(QStringLiteral("waits for the installation under way")));
}

ZE_TEST_MAIN(tst_UpgradeInstall)
#include "tst_UpgradeInstall.moc"
