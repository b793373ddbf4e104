#include "CommonSettingsPage.h"

#include "OrvaSdkAdaptor.h"
#include "SettingsSeamPage.h"
#include "UILogImpl.h"
#include "ZeDialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

CommonSettingsPage::CommonSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("CommonSettingsPage"));
    SettingsSeamPage::build(this, tr("通用"));
    auto *column = qobject_cast<QBoxLayout *>(layout());
    auto *nameTitle = new QLabel(tr("名称"), this);
    nameTitle->setObjectName(QStringLiteral("tv_title_name"));
    _nameEdit = new QLineEdit(this);
    _nameEdit->setObjectName(QStringLiteral("et_name"));
    _nameEdit->setMaxLength(40);
    _nameEdit->setFixedWidth(300);
    _nameEdit->setText(OrvaSdkAdaptor::getInstance()->userInfo.displayName);
    auto *loginTitle = new QLabel(tr("登录"), this);
    loginTitle->setObjectName(QStringLiteral("tv_title_login"));
    _logoutButton = new QPushButton(tr("退出登录"), this);
    _logoutButton->setObjectName(QStringLiteral("bt_logout"));
    _logoutButton->setFixedSize(120, 32);
    _logoutButton->setStyleSheet(QStringLiteral("QPushButton{color:#F5222D;border:1px solid #F5222D;"
                                                "border-radius:4px;background:white;}"));
    int row = 1;
    for (QWidget *widget : {static_cast<QWidget *>(nameTitle), static_cast<QWidget *>(_nameEdit),
                            static_cast<QWidget *>(loginTitle), static_cast<QWidget *>(_logoutButton)})
        column->insertWidget(row++, widget);
    column->setSpacing(12);
    connect(_logoutButton, &QPushButton::clicked, this, &CommonSettingsPage::onLogoutClicked);
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigGetEnterpriseConfigResponse, this,
            [this](bool strong) { _strongPassword = strong; });
}

CommonSettingsPage::~CommonSettingsPage() = default;

void CommonSettingsPage::forbidChangeName(bool forbid)
{
    _nameEdit->setEnabled(!forbid);
}

namespace {

CommonSettingsPage::ChangePwdDialogMaker &pwdDialogMaker()
{
    static CommonSettingsPage::ChangePwdDialogMaker maker;
    return maker;
}

} // namespace

void CommonSettingsPage::setChangePwdDialogMaker(ChangePwdDialogMaker maker)
{
    pwdDialogMaker() = std::move(maker);
}

void CommonSettingsPage::closeReady()
{
    for (QWidget *dialog : {_strongPwdDialog.data(), _simplePwdDialog.data()}) {
        if (dialog && dialog->isVisible())
            dialog->close();
    }
}

void CommonSettingsPage::showChangePwdDialog()
{
    QPointer<QWidget> &dialog = _strongPassword ? _strongPwdDialog : _simplePwdDialog;
    if (!dialog) {
        if (!pwdDialogMaker()) {
            UILogImpl("UI", 1, "%s::%s: no change-password dialog maker registered", "CommonSettingsPage",
                      __FUNCTION__);
            return;
        }
        dialog = pwdDialogMaker()(_strongPassword, window());
        if (!dialog)
            return;
    }
    dialog->show();
    dialog->raise();
}

void CommonSettingsPage::commonSettingViewAppear()
{
    UILogImpl("UI", 3, "%s::%s: no e-mail or sharing options in this version", "CommonSettingsPage", __FUNCTION__);
}

void CommonSettingsPage::commonSettingViewDisappear()
{
    UILogImpl("UI", 3, "%s::%s: no e-mail state in this version", "CommonSettingsPage", __FUNCTION__);
}

void CommonSettingsPage::onLogoutClicked()
{
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    dialog.setSubTitle(tr("退出登录"));
    dialog.setMessage(tr("您确定要退出登录吗？"));
    dialog.addButton(tr("取消"), ZeDialogButton::Secondary);
    dialog.addButton(tr("确定"), ZeDialogButton::Primary);
    int chosen = -1;
    connect(&dialog, &ZeDialog::clickedButton, this, [&chosen](int sign) { chosen = sign; });
    dialog.showCenter(QApplication::activeWindow(), true);
    if (chosen != 1)
        return;
    UILogImpl("UI", 2, "Logout: %s", "operator()");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->logout();
    bridge->clearCallHestoryList();
    bridge->reUserInfo();
    Q_EMIT sigLogout();
}

#include "moc_CommonSettingsPage.cpp"
