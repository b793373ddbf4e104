// The dialog context's downloads: the upgrade dialogs' buttons, the engine's progress and result,
// stopping a download, the home window's hint and logout.

#include "DialogContext.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "UpgradeDialog.h"
#include "UpgradePackage.h"
#include "UpgradeState.h"
#include "UpgradingDialog.h"
#include "ZeConfig.h"
#include "login_upgrade_manager.h"
#include "upgrade_detail_dialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

#include <cmath>

namespace {

// Progress is relayed on every report but logged only when it moved by five whole percent.
constexpr int kLoggedPercentStep = 4;

} // namespace

void DialogContext::onUpgradeClicked(int type)
{
    switch (type) {
    case UpgradeDialogTypeNewVersion:
    case UpgradeDialogTypeForce:
        _upgradeDialog->setCustomDialogStyle(UpgradeDialogTypeDownloading, _versionInfo.version);
        onUpgradeDownloadAction();
        break;
    case UpgradeDialogTypeDownLoaded:
        // A forced upgrade keeps its dialog up: closing it would quit the client.
        if (!_isForceUpgrade)
            _upgradeDialog->close();
        UILogImpl("UI", 2, "Upgrade: %s UpgradeDialogTypeDownLoaded", "onUpgradeClicked");
        onDpkgAction();
        break;
    default:
        break;
    }
}

void DialogContext::onCloseUpgrade(int type)
{
    _upgradeDialog->reject();
    if (type == UpgradeDialogTypeDownloading) {
        UILogImpl("UI", 2, "Upgrade: %s stop download", "onCloseUpgrade");
        OrvaSdkAdaptor::getInstance()->upgradeStopDownload();
    }
    if (login_upgrade_manager::getInstance()->isForceUpgrade())
        QCoreApplication::quit();
}

void DialogContext::onDetailUpgradeOKClicked(UpgradeDialogType type)
{
    UILogImpl("UI", 2, "Upgrade: %s type:%d", "onDetailUpgradeOKClicked", int(type));
    switch (type) {
    case UpgradeDialogTypeNewVersion:
        _detailDialog->setCustomDialogStyle(UpgradeDialogTypeDownloading, _versionInfo.version, QString());
        onUpgradeDownloadAction();
        break;
    case UpgradeDialogTypeDownloading:
        _detailDialog->setCustomDialogStyle(UpgradeDialogTypeNewVersion, _versionInfo.version, QString());
        UILogImpl("UI", 2, "Upgrade: %s stop download", "onDetailUpgradeOKClicked");
        _onUpgradeStopDownloadAction();
        break;
    case UpgradeDialogTypeDownLoaded:
        _detailDialog->close();
        UILogImpl("UI", 2, "Upgrade: %s UpgradeDialogTypeDownLoaded", "onDetailUpgradeOKClicked");
        onDpkgAction();
        break;
    case UpgradeDialogTypeDownloadFailed:
    case UpgradeDialogTypeInstallFailed:
        _detailDialog->setCustomDialogStyle(UpgradeDialogTypeNewVersion, _versionInfo.version, QString());
        _detailDialog->close();
        break;
    case UpgradeDialogTypeOpenUrl:
        UILogImpl("UI", 2, "Upgrade: %s UpgradeDialogTypeOpenUrl", "onDetailUpgradeOKClicked");
        Q_EMIT sigLoadUpgradeState(false);
        break;
    case UpgradeDialogTypeLatest:
    case UpgradeDialogTypeForce:
        break;
    }
}

void DialogContext::onDetailUpgradeLaterClicked(int type, bool close)
{
    UILogImpl("UI", 2, "Upgrade: %s type:%d close:%d", "onDetailUpgradeLaterClicked", type, close ? 1 : 0);
    switch (type) {
    case UpgradeDialogTypeNewVersion:
    case UpgradeDialogTypeDownloading:
    case UpgradeDialogTypeDownLoaded:
        _detailDialog->reject();
        break;
    case UpgradeDialogTypeDownloadFailed:
        if (close) {
            if (_detailDialog->isVisible()) {
                UILogImpl("UI", 2, "Upgrade: %s close detail upgrade dialog", "onDetailUpgradeLaterClicked");
                _detailDialog->close();
            }
            break;
        }
        // The later button of a failed download is its retry.
        _detailDialog->setCustomDialogStyle(UpgradeDialogTypeDownloading, _versionInfo.version, QString());
        onUpgradeDownloadAction();
        break;
    case UpgradeDialogTypeInstallFailed:
        _detailDialog->setCustomDialogStyle(UpgradeDialogTypeDownloading, _versionInfo.version, QString());
        onUpgradeDownloadAction();
        break;
    default:
        break;
    }
    Q_EMIT sigLoadUpgradeState(close);
}

void DialogContext::onUpgradeDownloadAction()
{
    UILogImpl("UI", 2, "Upgrade: %s isDownloading:%d", "onUpgradeDownloadAction", _isDownloading ? 1 : 0);
    if (isAppSha256Available()) {
        if (_isForceUpgrade)
            _upgradeDialog->setCustomDialogStyle(UpgradeDialogTypeDownLoaded, _versionInfo.version);
        if (_upgradeDialog->isVisible() && !_isForceUpgrade) {
            UILogImpl("UI", 2, "Upgrade: %s close upgrade dialog", "onUpgradeDownloadAction");
            _upgradeDialog->close();
        }
        if (_detailDialog->isVisible()) {
            UILogImpl("UI", 2, "Upgrade: %s close detail upgrade dialog", "onUpgradeDownloadAction");
            _detailDialog->close();
        }
        UILogImpl("UI", 2, "Upgrade: %s", "onUpgradeDownloadAction");
        onDpkgAction();
        return;
    }
    const QString folder = ZeConfig::appPkgDirectory();
    UpgradePackage::restrictFolder(folder);
    if (!_isDownloading && !_versionInfo.packageName.isEmpty()) {
        const QString stale = folder + QLatin1Char('/') + _versionInfo.packageName;
        if (QFile::exists(stale)) {
            const bool removed = QFile::remove(stale);
            UILogImpl("UI", 2, "Upgrade: %s remove old app, path:%s ret:%d", "onUpgradeDownloadAction",
                      stale.toUtf8().constData(), removed ? 1 : 0);
        } else {
            UILogImpl("UI", 2, "Upgrade: %s remove old app, path:%s", "onUpgradeDownloadAction",
                      stale.toUtf8().constData());
        }
    }
    UILogImpl("UI", 2, "Upgrade: download from context");
    if (!_isDownloading)
        OrvaSdkAdaptor::getInstance()->upgradeDownload();
    _setState(UpgradeStateDownloading);
}

void DialogContext::beginDownloadAction(bool needUpgrade, bool isAuto)
{
    UILogImpl("UI", 2, "Upgrade: %s needUpgrade:%d isAuto:%d isForceUpgrade:%d", "beginDownloadAction",
              needUpgrade ? 1 : 0, isAuto ? 1 : 0, _isForceUpgrade ? 1 : 0);
    if (!needUpgrade || _isForceUpgrade)
        return;
    const bool exists = isAppFileExist();
    const bool verified = isAppSha256Available();
    UILogImpl("UI", 2, "Upgrade: %s appFileExist:%d appsha256Available:%d hideUpdateDialog:%d", "beginDownloadAction",
              exists ? 1 : 0, verified ? 1 : 0, _hideUpdateDialog ? 1 : 0);
    if (exists && verified && !_hideUpdateDialog)
        return;
    if (!_isDownloading)
        _clearPackageFolder("beginDownloadAction");
    UILogImpl("UI", 2, "Upgrade: download app isDownloading:%d", _isDownloading ? 1 : 0);
    if (!_isDownloading) {
        _isDownloading = true;
        UpgradePackage::restrictFolder(ZeConfig::appPkgDirectory());
        OrvaSdkAdaptor::getInstance()->upgradeDownload();
    }
}

void DialogContext::_clearPackageFolder(const char *caller)
{
    const QString folder = ZeConfig::appPkgDirectory();
    UpgradePackage::clearFolder(folder);
    UILogImpl("UI", 2, "Upgrade: %s remove old dir, path:%s", caller, folder.toUtf8().constData());
}

void DialogContext::_removePackageFile(const char *caller)
{
    const QString path = _versionInfo.packageFile();
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path)) {
        const bool removed = QFile::remove(path);
        UILogImpl("UI", 2, "Upgrade: %s remove old app, path:%s ret:%d", caller, path.toUtf8().constData(),
                  removed ? 1 : 0);
    } else {
        UILogImpl("UI", 2, "Upgrade: %s remove old app, path:%s", caller, path.toUtf8().constData());
    }
}

void DialogContext::onDownloadPercent(double percent)
{
    _isDownloading = true;
    const int moved = int(percent - _lastLoggedPercent);
    if (moved > kLoggedPercentStep || moved < -kLoggedPercentStep) {
        _lastLoggedPercent = percent;
        UILogImpl("UI", 2, "Upgrade: %s %lf", "onDownloadPercent", percent);
    }
    Q_EMIT sigDownloadPercent(int(std::trunc(percent)));
}

void DialogContext::onUpgradeDownloadResult(int code, const QString &body)
{
    UILogImpl("UI", 2, "Upgrade: %s code:%d body:%s", "onUpgradeDownloadResult", code, body.toUtf8().constData());
    _isDownloading = false;
    _setState(UpgradeStateIdle);
    if (!_upgradeDialog || !_detailDialog)
        return;
    if (code == 0 && noCacheAppSha256Available()) {
        _upgradeDialog->setCustomDialogStyle(UpgradeDialogTypeDownLoaded, _versionInfo.version);
        _detailDialog->setCustomDialogStyle(UpgradeDialogTypeDownLoaded, _versionInfo.version, QString());
        _upgradeState = UpgradeStateFinished;
        _versionInfo.packagePath = _versionInfo.packageFile();
        Q_EMIT sigUpgradeState(UpgradeStateFinished);
        Q_EMIT sigDownloadState(2);
        UILogImpl("UI", 2, "Upgrade: %s isVisible:%d checkType:%d", "onUpgradeDownloadResult",
                  _upgradeDialog->isVisible() ? 1 : 0, int(_checkFrom));
        // Asked for from the about dialog: the user already chose to update.
        if (_upgradeDialog->isVisible() && _checkFrom == UpgradeCheckFromAboutDialog) {
            _upgradeDialog->close();
            onDpkgAction();
        }
        return;
    }
    _upgradeDialog->setCustomDialogStyle(UpgradeDialogTypeDownloadFailed, _versionInfo.version);
    _detailDialog->setCustomDialogStyle(UpgradeDialogTypeDownloadFailed, _versionInfo.version, body);
    _removePackageFile("onUpgradeDownloadResult");
}

void DialogContext::_onUpgradeStopDownloadAction()
{
    if (isAppFileExist()) {
        const QString path = _versionInfo.packageFile();
        const bool removed = QFile::remove(path);
        UILogImpl("UI", 2, "Upgrade: %s remove old app, path:%s ret:%d", "_onUpgradeStopDownloadAction",
                  path.toUtf8().constData(), removed ? 1 : 0);
    }
    OrvaSdkAdaptor::getInstance()->upgradeStopDownload();
    _setState(UpgradeStateIdle);
}

void DialogContext::onNetWorkStateChanged(bool isOnline) const
{
    // The engine keeps downloading through a lost connection until it is asked to stop.
    if (!isOnline && _upgradeState == UpgradeStateDownloading) {
        UILogImpl("UI", 2, "Upgrade: %s stop download", "onNetWorkStateChanged");
        OrvaSdkAdaptor::getInstance()->upgradeStopDownload();
    }
}

DialogContext::TipsQuestion DialogContext::_tipsQuestion() const
{
    TipsQuestion question;
    question.internalUpgrade = isEnableInternalAppUpgrade();
    question.needUpgrade = _isNeedUpgrade;
    question.forceUpgrade = _isForceUpgrade;
    question.hideDialog = _hideUpdateDialog;
    question.packageFile = _versionInfo.packageFile();
    question.sha256 = _versionInfo.sha256;
    return question;
}

bool DialogContext::_answerTips(const TipsQuestion &question)
{
    const bool offered = question.needUpgrade || question.forceUpgrade;
    bool exists = true;
    bool verified = true;
    if (question.internalUpgrade) {
        exists = !question.packageFile.isEmpty() && QFileInfo::exists(question.packageFile);
        verified = exists && !question.sha256.isEmpty() && _cachedSha256(question.packageFile) == question.sha256;
    }
    UILogImpl("UI", 2, "%s isNeedUp:%d, isForceUp:%d, fileExist:%d, sha256:%d, hideDg:%d", "needUpdateAppTipsVisible",
              question.needUpgrade ? 1 : 0, question.forceUpgrade ? 1 : 0, exists ? 1 : 0, verified ? 1 : 0,
              question.hideDialog ? 1 : 0);
    if (!offered || !exists || !verified)
        return false;
    return !question.hideDialog;
}

bool DialogContext::needUpdateAppTipsVisible()
{
    return _answerTips(_tipsQuestion());
}

void DialogContext::checkNeedTipsVisible()
{
    if (_tipsWatcher->isRunning()) {
        _tipsWatcher->cancel();
        return;
    }
    const TipsQuestion question = _tipsQuestion();
    _tipsWatcher->setFuture(QtConcurrent::run([this, question] { return _answerTips(question); }));
}

void DialogContext::onLogout()
{
    if (_upgradeDialog && _upgradeDialog->isVisible())
        _upgradeDialog->close();
    _makeUpgradeDialog();
    if (_detailDialog && _detailDialog->isVisible())
        _detailDialog->close();
    if (_upgradingDialog && _upgradingDialog->isVisible())
        _upgradingDialog->close();
    UILogImpl("UI", 2, "%s", "onLogout");
    _hideUpdateDialog = false;
    _isNeedUpgrade = false;
    UILogImpl("UI", 2, "Upgrade: %s stop download", "onLogout");
    OrvaSdkAdaptor::getInstance()->upgradeStopDownload();
}
