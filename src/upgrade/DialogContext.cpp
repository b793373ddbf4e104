// The dialog context's access, start-up and shutdown, the version check and the handling of its
// result, and the showing of its dialogs. Downloads, the dialogs' buttons, the home window's hint
// and logout are in DialogContextDownload.cpp; verification and installation in
// DialogContextInstall.cpp.

#include "DialogContext.h"

#include "AboutDialog.h"
#include "CoChairDialog.h"
#include "ConfigurationManager.h"
#include "DoDpkgThread.h"
#include "HttpsLinkOpener.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "UpgradeDialog.h"
#include "UpgradePackage.h"
#include "UpgradeState.h"
#include "UpgradingDialog.h"
#include "ZeApp.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeNetworkDetector.h"
#include "ZeSystemInfo.h"
#include "login_upgrade_manager.h"
#include "upgrade_detail_dialog.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// A forced upgrade held back by a meeting comes up this long after the meeting window went away,
// so that the home window has taken the user back first.
constexpr int kForcedUpgradeDelayMs = 2000;

const char kReleaseChannel[] = "release";
const char kClientKind[] = "linux_qt";

bool isManualCheck(UpgradeCheckFromType from)
{
    return from == UpgradeCheckFromAboutDialog || from == UpgradeCheckFromAboutPage;
}

} // namespace

QScopedPointer<DialogContext> DialogContext::_self;

DialogContext::DialogContext()
    : _tipsWatcher(new QFutureWatcher<bool>(this))
    , _forcedUpgradeTimer(new QTimer(this))
{
    _forcedUpgradeTimer->setObjectName(QStringLiteral("forcedUpgradeTimer"));
    _forcedUpgradeTimer->setSingleShot(true);
    _forcedUpgradeTimer->setTimerType(Qt::CoarseTimer);
    _forcedUpgradeTimer->setInterval(kForcedUpgradeDelayMs);
    connect(_forcedUpgradeTimer, &QTimer::timeout, this, [this] {
        UILogImpl("UI", 2, "Upgrade: %s meetingwindow is close ,upgrad show", "operator()");
        _showForcedUpgrade("operator()");
    });
    connect(_tipsWatcher, &QFutureWatcher<bool>::finished, this, [this] {
        // A cancelled check answers nothing; the question was asked again meanwhile.
        if (!_tipsWatcher->isCanceled())
            Q_EMIT sigNeedTipsVisible(_tipsWatcher->result());
    });
}

DialogContext::~DialogContext()
{
    // The hint check reads the hash cache of this object.
    _tipsWatcher->cancel();
    _tipsWatcher->waitForFinished();
}

DialogContext *DialogContext::getInstance()
{
    if (!_self)
        _self.reset(new DialogContext);
    return _self.data();
}

void DialogContext::init()
{
    getInstance()->_init();
}

void DialogContext::close()
{
    if (!_self)
        return;
    _self->_close();
    _self.reset();
}

void DialogContext::_init()
{
    if (_initialised)
        return;
    _initialised = true;
    qRegisterMetaType<OrvaSDK::ZeUpgradeCheckResult>("ZeUpgradeCheckResult");
    qRegisterMetaType<UpgradeCheckFromType>("UpgradeCheckFromType");
    qRegisterMetaType<UpgradeDialogType>("UpgradeDialogType");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigUpgradeCheckResult, this, &DialogContext::onUpgradeCheckResult);
    connect(bridge, &OrvaSdkAdaptor::sigUpgradeDownloadPercent, this, &DialogContext::onDownloadPercent);
    connect(bridge, &OrvaSdkAdaptor::sigUpgradeDownloadResult, this, &DialogContext::onUpgradeDownloadResult);

    _makeUpgradeDialog();
    _aboutDialog = std::make_unique<AboutDialog>(nullptr);
    _coChairDialog = std::make_unique<CoChairDialog>(nullptr);
    _detailDialog = std::make_unique<upgrade_detail_dialog>(nullptr);

    connect(_aboutDialog.get(), &AboutDialog::sigUpButtonClicked, this, &DialogContext::onAboutUpgradeCheck);
    connect(this, &DialogContext::sigDownloadPercent, _aboutDialog.get(), &AboutDialog::onDownloadPercent);
    connect(this, &DialogContext::sigUpgradeState, _aboutDialog.get(), &AboutDialog::onUpgradeStateChange);
    connect(this, &DialogContext::sigDownloadPercent, _detailDialog.get(), &upgrade_detail_dialog::onDownloadPercent);
    connect(_detailDialog.get(), &upgrade_detail_dialog::sgOKClickAction, this,
            &DialogContext::onDetailUpgradeOKClicked);
    connect(_detailDialog.get(), &upgrade_detail_dialog::sgCloseClickAction, this,
            [this](UpgradeDialogType type) { onDetailUpgradeLaterClicked(type, true); });
    connect(_detailDialog.get(), &upgrade_detail_dialog::sgLaterClickAction, this,
            [this](UpgradeDialogType type) { onDetailUpgradeLaterClicked(type, false); });
    connect(ZeNetworkDetector::instance(), &ZeNetworkDetector::sigNetworkStateChanged, this,
            &DialogContext::onNetWorkStateChanged);
    UILogImpl("UI", 2, "%s", "DialogContext::init");
}

void DialogContext::_makeUpgradeDialog()
{
    // Deleting the old dialog removes its connections.
    _upgradeDialog = std::make_unique<UpgradeDialog>(nullptr);
    connect(_upgradeDialog.get(), &UpgradeDialog::sgUpgradeClick, this, &DialogContext::onUpgradeClicked);
    connect(_upgradeDialog.get(), &UpgradeDialog::sgCloseUpgrade, this, &DialogContext::onCloseUpgrade);
    connect(this, &DialogContext::sigDownloadPercent, _upgradeDialog.get(), &UpgradeDialog::onDownloadPercent);
}

void DialogContext::_close()
{
    UILogImpl("UI", 2, "%s", "DialogContext::close");
    _tipsWatcher->cancel();
    _upgradeDialog.reset();
    _aboutDialog.reset();
    _detailDialog.reset();
    if (_upgradeState == UpgradeStateDownloading) {
        UILogImpl("UI", 2, "Upgrade: %s stop download", "close");
        OrvaSdkAdaptor::getInstance()->upgradeStopDownload();
    }
    // An installation under way is never cut off half-way, and its thread (the package's hash, the
    // package tool) must be gone before the program's exit handlers: the shutdown waits for it, as
    // long as the shutdown watchdog lets it.
    if (DoDpkgThread *install = _dpkgThread) {
        UILogImpl("UI", 2, "Upgrade: %s waits for the installation under way", "close");
        install->wait();
        delete install;
    }
}

bool DialogContext::isEnableInternalAppUpgrade()
{
    ZeCloudConfigPresenter *cloud = ZeCloudConfigPresenter::shareInstance();
    const bool windowsUpgrade = cloud->getValue(QStringLiteral("WindowsUpgrade")) == QLatin1String("true");
    const QString appKey = ZeApp::appCK();
    // The private edition's own key is "vemoraprv"; "vemora-private" is its scheme word, which
    // some deployments set as the key.
    const bool ownKey = appKey == QLatin1String("vemora") || appKey == QLatin1String("vemora-private")
                        || appKey == QLatin1String("vemoraprv");
    UILogImpl("UI", 2, "%s, windows upgrade: %d, isVemoraAppCK:%d, ck:%s, appCk:%s", "isEnableInternalAppUpgrade",
              windowsUpgrade ? 1 : 0, ownKey ? 1 : 0, cloud->getValue(QStringLiteral("ck")).toUtf8().constData(),
              appKey.toUtf8().constData());
    return ownKey || !windowsUpgrade;
}

void DialogContext::_setState(int state)
{
    _upgradeState = state;
    Q_EMIT sigUpgradeState(state);
}

QString DialogContext::getAppUpgradePlatForm()
{
    // The service offers a package per Debian architecture; Kylin gets builds of its own.
    QString platform =
        QStringLiteral("desktop_") + ConfigurationManager::getInstance()->getCommonConfig()->packageArchitecture;
    const int os = ZeSystemInfo::systemOS();
    if (os == 0 || os == 1)
        platform += QStringLiteral("_kylin");
    return platform;
}

void DialogContext::upgradeVersionCheck(UpgradeCheckFromType from)
{
    _checkFrom = from;
    const QByteArray platform = getAppUpgradePlatForm().toUtf8();
    UILogImpl("UI", 2, "Upgrade: %s from:%d platform:%s", "upgradeVersionCheck", int(from), platform.constData());
    OrvaSdkAdaptor::getInstance()->upgradeCheck(platform.constData(), kReleaseChannel, kClientKind);
}

void DialogContext::onUpgradeCheckClicked(UpgradeCheckFromType type)
{
    if (_isDownloading) {
        // No second request while a download runs: the known answer is shown in the detail dialog.
        _checkFrom = UpgradeCheckFromAboutPage;
        onUpgradeCheckResult(_lastCheckResult);
        return;
    }
    upgradeVersionCheck(type);
    _setState(UpgradeStateChecking);
}

void DialogContext::onAboutUpgradeCheck()
{
    _upgradeDialog->setCustomDialogStyle(UpgradeDialogTypeNewVersion, QString());
    _detailDialog->setCustomDialogStyle(UpgradeDialogTypeNewVersion, QString(), QString());
    onUpgradeCheckClicked(UpgradeCheckFromAboutDialog);
}

void DialogContext::onAboutExec()
{
    const int result = _aboutDialog->exec();
    UILogImpl("UI", 2, "Upgrade: %s aboutExec:%d", "onAboutExec", result);
    if (result == AboutDialog::kCheckResultArrived)
        _actionAfterCheckResult(_lastCheckResult);
}

void DialogContext::onUpgradeCheckResult(const OrvaSDK::ZeUpgradeCheckResult &result)
{
    const QString name = QString::fromUtf8(result.packageName.c_str());
    // The name builds the paths the client removes and installs: only a plain file name is taken.
    const bool refused =
        result.code == 0 && !name.isEmpty() && !UpgradePackage::isPlainFileName(name, ZeConfig::appPkgDirectory());
    if (refused)
        UILogImpl("UI", 0, "Upgrade: %s refused a result whose package name is not a plain file name",
                  "onUpgradeCheckResult");
    if ((result.code != 0 || refused) && isManualCheck(_checkFrom)) {
        _aboutDialog->onUpgradeStateChange(UpgradeStateIdle);
        if (_aboutDialog->isVisible())
            _aboutDialog->close();
        _upgradeDialog->setCustomDialogStyle(UpgradeDialogTypeLatest, QString());
        _upgradeDialog->setContent(tr("检查更新失败，请稍后重试"));
        _upgradeDialog->exec();
    }
    if (&result != &_lastCheckResult)
        _lastCheckResult = result;
    if (_aboutDialog->isVisible()) {
        // Handled by onAboutExec once the about dialog has closed.
        _aboutDialog->done(AboutDialog::kCheckResultArrived);
        return;
    }
    UILogImpl("UI", 2, "Upgrade: %s do sth. after check error: %d", "onUpgradeCheckResult", int(result.code));
    _actionAfterCheckResult(_lastCheckResult);
}

void DialogContext::_actionAfterCheckResult(const OrvaSDK::ZeUpgradeCheckResult &result)
{
    _isNeedUpgrade = false;
    _isForceUpgrade = false;
    _setState(UpgradeStateIdle);
    if (result.code != 0)
        return;
    const QString folder = ZeConfig::appPkgDirectory();
    const QString name = QString::fromUtf8(result.packageName.c_str());
    if (!name.isEmpty() && !UpgradePackage::isPlainFileName(name, folder))
        return; // refused when it arrived: handled as a failed check
    _versionInfo.fill(result, folder);
    if (!_versionInfo.packageDir.isEmpty())
        UpgradePackage::restrictFolder(_versionInfo.packageDir);

    const QString running = ZeApp::appVersion();
    const int runningNumber = VersionInfo::versionNumber(running);
    login_upgrade_manager::getInstance()->setIsForceUpgrade(false);
    if (runningNumber < _versionInfo.minVersionNumber) {
        if (_meetingWindowShown) {
            UILogImpl("UI", 2, "Upgrade: %s meetingwindow is show ,upgrad close", "_actionAfterCheckResult");
            _forcedUpgradePending = true;
            return;
        }
        _showForcedUpgrade("_actionAfterCheckResult");
        return;
    }

    const int offeredNumber = VersionInfo::versionNumber(_versionInfo.version);
    const bool newer = offeredNumber > runningNumber
                       || (offeredNumber == runningNumber
                           && VersionInfo::buildNumber(_versionInfo.version) > VersionInfo::buildNumber(running));
    if (newer) {
        _isNeedUpgrade = true;
        switch (_checkFrom) {
        case UpgradeCheckFromNone:
        case UpgradeCheckFromAboutDialog:
            UILogImpl("UI", 2, "Upgrade: %s enter upgrade dialog 02", "_actionAfterCheckResult");
            showUpgradeDialog(false);
            break;
        case UpgradeCheckFromHome:
            Q_EMIT sigUpgradeVersionCheckResult(true);
            break;
        case UpgradeCheckFromAboutPage:
            UILogImpl("UI", 2, "Upgrade: %s show detail upgrade dialog", "_actionAfterCheckResult");
            showDetailUpgradeDialog();
            break;
        }
        return;
    }

    UILogImpl("UI", 2, "Upgrade: %s not need update", "_actionAfterCheckResult");
    _hideUpdateDialog = true;
    if (isManualCheck(_checkFrom)) {
        if (!isEnableInternalAppUpgrade()) {
            HttpsLinkOpener::open(ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("WindowsAddress")),
                                  "_actionAfterCheckResult");
        } else {
            _upgradeDialog->setCustomDialogStyle(UpgradeDialogTypeLatest, running);
            _upgradeDialog->setContent(tr("已经是最新版本"));
            _upgradeDialog->exec();
        }
    }
    _clearPackageFolder("_actionAfterCheckResult");
}

void DialogContext::_showForcedUpgrade(const char *caller)
{
    login_upgrade_manager::getInstance()->setIsForceUpgrade(true);
    UILogImpl("UI", 2, "Upgrade: %s enter upgrade dialog 01", caller);
    _isNeedUpgrade = true;
    _isForceUpgrade = true;
    Q_EMIT sigUpgradeVersionCheckResult(true);
    showUpgradeDialog(true);
}

void DialogContext::setMeetingWindowShowState(bool shown)
{
    const bool wasShown = _meetingWindowShown;
    _meetingWindowShown = shown;
    if (!shown && wasShown && _forcedUpgradePending) {
        _forcedUpgradePending = false;
        _forcedUpgradeTimer->start();
    }
}

void DialogContext::showUpgradeDialog(bool force)
{
    _upgradeDialog->setCustomDialogStyle(force ? UpgradeDialogTypeForce : UpgradeDialogTypeNewVersion,
                                         _versionInfo.version);
    if (_upgradeDialog->isVisible()) {
        UILogImpl("UI", 2, "Upgrade: %s exit upgrade dialog isVisible:%d isForce:%d", "showUpgradeDialog", 1,
                  _isForceUpgrade ? 1 : 0);
        return;
    }
    const int result = _upgradeDialog->exec();
    UILogImpl("UI", 2, "Upgrade: %s exit upgrade dialog ret:%d isForce:%d", "showUpgradeDialog", result,
              _isForceUpgrade ? 1 : 0);
    // A required upgrade that was not installed leaves the client unusable.
    if (_isForceUpgrade)
        QCoreApplication::quit();
}

void DialogContext::showDetailUpgradeDialog()
{
    const UpgradeDialogType type = isAppSha256Available() ? UpgradeDialogTypeDownLoaded : UpgradeDialogTypeNewVersion;
    _detailDialog->setCustomDialogStyle(type, _versionInfo.version, _versionInfo.releaseNote);
    if (_detailDialog->isVisible())
        return;
    _detailDialog->exec();
}

void DialogContext::showCoChairDialog(bool isCochair)
{
    _coChairDialog->setIsCochair(isCochair);
    _coChairDialog->exec();
}

void DialogContext::closeCoChairDialog()
{
    if (_coChairDialog)
        _coChairDialog->reject();
}

void DialogContext::putAwayUpgradeOffers()
{
    // The hint on the home window's strips stays, so the offer can be opened again.
    if (_detailDialog && _detailDialog->isVisible()) {
        UILogImpl("UI", 2, "Upgrade: %s detail dialog", "putAwayUpgradeOffers");
        _detailDialog->reject();
    }
    if (_upgradeDialog && _upgradeDialog->isVisible() && !_isForceUpgrade) {
        UILogImpl("UI", 2, "Upgrade: %s upgrade dialog", "putAwayUpgradeOffers");
        _upgradeDialog->reject();
    }
}

#include "moc_DialogContext.cpp"
