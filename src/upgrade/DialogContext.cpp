#include "DialogContext.h"

#include "UILogImpl.h"

QScopedPointer<DialogContext> DialogContext::_self;

DialogContext::DialogContext() = default;

DialogContext::~DialogContext() = default;

DialogContext *DialogContext::getInstance()
{
    if (!_self)
        _self.reset(new DialogContext);
    return _self.data();
}

void DialogContext::init()
{
    qRegisterMetaType<UpgradeCheckFromType>("UpgradeCheckFromType");
    getInstance();
    UILogImpl("UI", 2, "%s", "DialogContext::init");
}

void DialogContext::close()
{
    UILogImpl("UI", 2, "%s", "DialogContext::close");
    _self.reset();
}

void DialogContext::setMeetingWindowShowState(bool showing)
{
    _meetingWindowShowing = showing;
    UILogImpl("UI", 3, "%s showing:%d", __FUNCTION__, showing ? 1 : 0);
}

void DialogContext::closeCoChairDialog()
{
    UILogImpl("UI", 3, "%s: no co-chair dialog in this version", __FUNCTION__);
}

void DialogContext::upgradeVersionCheck(UpgradeCheckFromType from)
{
    UILogImpl("UI", 3, "%s from:%d: no upgrade check in this version", __FUNCTION__, int(from));
}

bool DialogContext::isEnableInternalAppUpgrade() const
{
    return false;
}

void DialogContext::checkNeedTipsVisible()
{
    // Receivers expect the answer later, from the event loop, as from a background check.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT sigNeedTipsVisible(needUpdateAppTipsVisible()); }, Qt::QueuedConnection);
}

bool DialogContext::needUpdateAppTipsVisible() const
{
    const bool internal = isEnableInternalAppUpgrade();
    // No package is downloaded or verified in this version.
    const bool packageReady = !internal;
    UILogImpl("UI", 2, "%s isNeedUp:%d, isForceUp:%d, fileExist:%d, sha256:%d, hideDg:%d", __FUNCTION__,
              _needUpgrade ? 1 : 0, _forceUpgrade ? 1 : 0, packageReady ? 1 : 0, packageReady ? 1 : 0,
              _hideUpdateDialog ? 1 : 0);
    if (!(_needUpgrade || _forceUpgrade) || !packageReady)
        return false;
    return !_hideUpdateDialog;
}

void DialogContext::setCheckOutcome(bool needUpgrade, bool forceUpgrade)
{
    _needUpgrade = needUpgrade;
    _forceUpgrade = forceUpgrade;
}

void DialogContext::beginDownloadAction(bool needUpgrade, bool isAuto)
{
    _userStartedDownload = !isAuto;
    UILogImpl("UI", 3, "%s need:%d: no upgrade download in this version", __FUNCTION__, needUpgrade ? 1 : 0);
}

void DialogContext::showDetailUpgradeDialog()
{
    UILogImpl("UI", 3, "%s: no upgrade dialog in this version", __FUNCTION__);
}

void DialogContext::onLogout()
{
    _hideUpdateDialog = false;
    _needUpgrade = false;
    UILogImpl("UI", 3, "%s: no upgrade dialog or download to stop", __FUNCTION__);
}

void DialogContext::onUpgradeCheckClicked(UpgradeCheckFromType from)
{
    UILogImpl("UI", 3, "%s from:%d: no upgrade check in this version", __FUNCTION__, int(from));
}

#include "moc_DialogContext.cpp"
