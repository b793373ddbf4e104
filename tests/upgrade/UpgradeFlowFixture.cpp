#include "UpgradeFlowFixture.h"

#include "DialogContext.h"
#include "OrvaSdkAdaptor.h"
#include "UpgradePackage.h"
#include "UpgradeState.h"
#include "UpgradeTestSupport.h"
#include "ZeConfig.h"
#include "ZeTestMain.h"
#include "login_upgrade_manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTest>

namespace {

int handledChecks()
{
    int count = 0;
    for (const QString &line : HomeTestSession::log())
        count += line.contains(QLatin1String("onUpgradeCheckResult do sth. after check")) ? 1 : 0;
    return count;
}

} // namespace

bool UpgradeFlowFixture::start(QString *error)
{
    if (!_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString deb = UpgradeTestSupport::buildPackage(_dir.path(), UpgradeTestSupport::packageName(),
                                                         UpgradeTestSupport::offeredVersion(), error);
    if (deb.isEmpty())
        return false;
    _packageName = QFileInfo(deb).fileName();
    QFile file(deb);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the package");
        return false;
    }
    _bytes = file.readAll();
    _sha256 = UpgradeTestSupport::sha256Of(deb);
    const QJsonObject offer{{QStringLiteral("version"), UpgradeTestSupport::offeredVersion()},
                            {QStringLiteral("packageName"), _packageName},
                            {QStringLiteral("packageFile"), _packageName},
                            {QStringLiteral("releaseNote"), QStringLiteral("1. 会议中可以举手发言\n2. 修复了已知问题")},
                            {QStringLiteral("downloadMs"), 60000}};
    const QString scenario = UpgradeTestSupport::writeScenario(_dir.path(), offer);
    if (scenario.isEmpty()) {
        *error = QStringLiteral("cannot write the scenario");
        return false;
    }
    qputenv("RTCSDK_STANDIN_SCENARIO", QFile::encodeName(scenario));
    if (!session.start(error))
        return false;
    DialogContext::init();
    return true;
}

void UpgradeFlowFixture::finish()
{
    DialogContext::close();
    session.finish();
}

bool UpgradeFlowFixture::reset()
{
    for (int slot : {kCheckSlot, kDownloadSlot, kStopSlot})
        session.standin.clearAnswer(slot);
    DialogContext *context = DialogContext::getInstance();
    if (context->isDownloading() || context->getUpgradetype() == UpgradeStateDownloading) {
        OrvaSdkAdaptor::getInstance()->upgradeStopDownload();
        if (!QTest::qWaitFor([context] { return !context->isDownloading(); }, kZeTestWaitMs))
            return false;
    }
    answerChecks("0.0.0");
    const bool answered = homeCheck();
    session.standin.clearAnswer(kCheckSlot);
    context->setHideUpdateDialog(false);
    login_upgrade_manager::getInstance()->setIsForceUpgrade(false);
    UpgradePackage::clearFolder(packageFolder());
    session.settle();
    HomeTestSession::clearLog();
    return answered;
}

void UpgradeFlowFixture::answerChecks(const std::string &version, int minVersion, int code,
                                      const std::string &packageName, const std::string &hash)
{
    const std::string name = packageName.empty() ? _packageName.toStdString() : packageName;
    const std::string sha256 = hash.empty() ? _sha256.toStdString() : hash;
    session.standin.setAnswer(kCheckSlot, 0, [version, minVersion, code, name, sha256](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeUpgradeCheckResult record;
        record.code = code;
        record.version = version.c_str();
        record.minVersionNumber = minVersion;
        record.packageName = name.c_str();
        record.sha256 = sha256.c_str();
        record.releaseNote = "notes";
        record.downloadPath = ("https://download.vemora.test/" + name).c_str();
        cb->onUpgradeCheckResult(record);
    });
}

bool UpgradeFlowFixture::homeCheck()
{
    const int before = handledChecks();
    DialogContext::getInstance()->upgradeVersionCheck(UpgradeCheckFromHome);
    return QTest::qWaitFor([before] { return handledChecks() > before; }, kZeTestWaitMs);
}

void UpgradeFlowFixture::deliverDownload(bool corrupt, const QString &name, const QByteArray &content)
{
    QByteArray bytes = content.isEmpty() ? _bytes : content;
    if (corrupt)
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x5A);
    const QString target = name.isEmpty() ? packagePath() : packageFolder() + QLatin1Char('/') + name;
    session.standin.setAnswer(kDownloadSlot, 0, [bytes, target](OrvaSDK::IOrvaSDKCallbacks *cb) {
        cb->onUpgradeDownloadProgressChanged(0);
        QFile file(target);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
        file.close();
        cb->onUpgradeDownloadProgressChanged(100);
        OrvaSDK::ZeBaseResult result;
        cb->onUpgradeDownloadResult(result);
    });
}

bool UpgradeFlowFixture::downloadInTheBackground()
{
    DialogContext *context = DialogContext::getInstance();
    if (!homeCheck())
        return false;
    context->beginDownloadAction(true, true);
    return QTest::qWaitFor([context] { return context->getUpgradetype() == UpgradeStateFinished; }, kZeTestWaitMs)
           && context->isAppSha256Available();
}

int UpgradeFlowFixture::requests(int slot) const
{
    return session.requests(slot);
}

QString UpgradeFlowFixture::packageFolder() const
{
    return ZeConfig::appPkgDirectory();
}

QString UpgradeFlowFixture::packagePath() const
{
    return packageFolder() + QLatin1Char('/') + _packageName;
}
