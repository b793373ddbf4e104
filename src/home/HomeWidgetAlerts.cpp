// The home window's account and password alerts, read once from the first client configuration
// after the window is built, and the guides it offers once per user.

#include "HomeWidget.h"

#include "AVDefaultGuideDialog.h"
#include "CommonSettingsPage.h"
#include "ConfigurationManager.h"
#include "FirstVideoDialog.h"
#include "HomeAccount.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "Ui_HomeWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeDialog.h"
#include "ZeFramelessHelper.h"

namespace {

// The codes of a client configuration that tell the account's password state.
constexpr int kPasswordWillExpire = 201;
constexpr int kPasswordResetByAdmin = 202;
constexpr int kPasswordPolicyRaised = 203;

} // namespace

void HomeWidget::onAccountStatusDidUpdated(const OrvaSDK::ZeClientConfigResult &accountStatus)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    // Only the first configuration after sign-in tells the password state; later ones repeat it.
    disconnect(bridge, &OrvaSdkAdaptor::sigClientConfigResult, this, &HomeWidget::onAccountStatusDidUpdated);
    UILogImpl("UI", 2, "%s errorCode=%d", "onAccountStatusDidUpdated", int(accountStatus.code));
    if (bridge->getLoginType() == OrvaSdkAdaptor::LoginTypeVerifyCode) {
        UILogImpl("UI", 2, "%s, login by captcha!", "onAccountStatusDidUpdated");
        return;
    }
    switch (accountStatus.code) {
    case kPasswordWillExpire:
        _showPasswordWillExpiredAlert();
        break;
    case kPasswordResetByAdmin:
        if (ConfigurationManager::getInstance()->getLoginType() != QLatin1String("ovik"))
            _showInitPasswdReLoginAlert();
        break;
    case kPasswordPolicyRaised:
        _showNeedReLoginAlert();
        break;
    default:
        break;
    }
}

ZeDialog *HomeWidget::_makeAlert(const QString &subTitle, const QString &message)
{
    _passwordAlert = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, this, false);
    _passwordAlert->setObjectName(QStringLiteral("passwordAlert"));
    _passwordAlert->setBackgroundEnable(true);
    _passwordAlert->hideCloseButton();
    _passwordAlert->setSubTitle(subTitle);
    _passwordAlert->setMessage(message);
    return _passwordAlert;
}

void HomeWidget::_showPasswordWillExpiredAlert()
{
    if (ZeCache::instance()->getBool(ZeCacheKey::notShowPwdWillExpired(), false))
        return;
    if (_passwordAlert) {
        _passwordAlert->showCenter(this, false);
        return;
    }
    ZeDialog *alert =
        _makeAlert(tr("密码即将到期"), tr("管理员提高了密码的安全性，您的密码即将到期，请您尽快修改密码"));
    alert->addButton(tr("修改密码"), ZeDialogButton::Primary);
    alert->addButton(tr("取消"), ZeDialogButton::Secondary);
    alert->addCheckBox(tr("不再提醒"), ZeDialog::CheckBoxExtra);
    connect(alert, &ZeDialog::sigCheckBoxChange, this, [](ZeDialog::CheckBoxType type, bool state) {
        // Stored at once: the choice holds whichever button follows.
        if (type == ZeDialog::CheckBoxExtra)
            ZeCache::instance()->set(state, ZeCacheKey::notShowPwdWillExpired());
    });
    connect(alert, &ZeDialog::clickedButton, this, [this](int sign) {
        if (_passwordAlert) {
            _passwordAlert->deleteClose();
            _passwordAlert = nullptr;
        }
        if (sign != 0)
            return;
        onSetChange();
        _ui->ckbt_set->setChecked(true);
        _commonPage->showChangePwdDialog();
    });
    alert->showCenter(this, false);
}

void HomeWidget::_onReLoginButton()
{
    if (_passwordAlert) {
        _passwordAlert->deleteClose();
        _passwordAlert = nullptr;
    }
    OrvaSdkAdaptor::getInstance()->logout();
    onLogout();
}

void HomeWidget::_showInitPasswdReLoginAlert()
{
    if (_passwordAlert) {
        _passwordAlert->showCenter(this, false);
        return;
    }
    ZeDialog *alert = _makeAlert(tr("重新登录"), tr("企业管理员重置您的密码，请重新登录"));
    alert->addButton(tr("我知道了"), ZeDialogButton::Primary);
    connect(alert, &ZeDialog::clickedButton, this, &HomeWidget::_onReLoginButton);
    alert->showCenter(this, false);
}

void HomeWidget::_showNeedReLoginAlert()
{
    if (_passwordAlert) {
        _passwordAlert->showCenter(this, false);
        return;
    }
    ZeDialog *alert = _makeAlert(tr("重新登录"), tr("管理员提高了密码的安全性，重置密码后，才能登录"));
    alert->addButton(tr("我知道了"), ZeDialogButton::Primary);
    connect(alert, &ZeDialog::clickedButton, this, &HomeWidget::_onReLoginButton);
    alert->showCenter(this, false);
}

// Guides

void HomeWidget::presentAVDefaultGuideDialog()
{
    ZeCache *cache = ZeCache::instance();
    if (cache->getBool(ZeCacheKey::micMuteDefault(), false) || cache->getBool(ZeCacheKey::cameraMuteDefault(), false)
        || cache->getBool(ZeCacheKey::cameraMicGuideDisplayed(), false))
        return;
    if (auto *guide = qobject_cast<AVDefaultGuideDialog *>(_avDefaultGuide.data())) {
        guide->show();
        guide->center(guide->parentWidget());
    } else {
        guide = new AVDefaultGuideDialog(this);
        _avDefaultGuide = guide;
        connect(guide, &AVDefaultGuideDialog::sigGoSetting, this, &HomeWidget::onGoSetting);
        guide->show();
        guide->center(this);
    }
    cache->set(true, ZeCacheKey::cameraMicGuideDisplayed());
}

void HomeWidget::presentFirstVideoDialog()
{
    if (_meetingWindow) {
        UILogImpl("UI", 2, "%s", "presentFirstVideoDialog");
        return;
    }
    ZeCache *cache = ZeCache::instance();
    const QString handledIds = cache->getString(ZeCacheKey::firstVideoUserIds());
    const bool used = cache->getBool(ZeCacheKey::usedFirstVideo(), false);
    const bool handled = handledIds.contains(HomeAccount::resumeAccount());
    UILogImpl("UI", 2, "%s bFirstVideo: %d, idCompere: %d", "presentFirstVideoDialog", used ? 1 : 0, handled ? 1 : 0);
    if (used || handled)
        return;
    _cover->resize(_ui->trueWidget->size());
    _cover->show();
    _cover->raise();
    if (!_firstVideoDialog) {
        auto *dialog = new FirstVideoDialog(nullptr);
        _firstVideoDialog = dialog;
        dialog->setWindowFlag(Qt::Tool);
        ZeFramelessHelper::moveToFrameLessCenter(dialog, this);
        connect(dialog, &FirstVideoDialog::sigCall188, this, &HomeWidget::goCall188);
        dialog->show();
    } else {
        _firstVideoDialog->show();
    }
    cache->set(true, ZeCacheKey::usedFirstVideo());
}
