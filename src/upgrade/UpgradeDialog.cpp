#include "UpgradeDialog.h"

#include "DialogContext.h"
#include "HttpsLinkOpener.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeLabelLine.h"
#include "ZeTools.h"
#include "login_upgrade_manager.h"
#include "ui_UpgradeDialog.h"

#include <QFontMetrics>

UpgradeDialog::UpgradeDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::UpgradeDialog)
{
    _ui->setupUi(this);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_upgrade.qss"));
    // The title keeps the form's height where its font's line fits it.
    ZeLabelLine::holdLine(_ui->lb_title);
    setTitleBar(_ui->title);
    _ui->bt_close->setIconSize(QSize(12, 12));
    _ui->bt_close->setIcon(QStringLiteral(":/res/dialog/ic_close.png"));
    _ui->bt_close->setHoverIcon(QStringLiteral(":/res/dialog/ic_close_hover.png"));
    connect(_ui->bt_cancel, &QPushButton::clicked, this, &UpgradeDialog::laterAction);
    connect(_ui->bt_close, &QPushButton::clicked, this, &UpgradeDialog::closeUpgrade);
    setCustomDialogStyle(UpgradeDialogTypeNewVersion, QString());
}

UpgradeDialog::~UpgradeDialog()
{
    delete _ui;
}

void UpgradeDialog::setCustomDialogStyle(UpgradeDialogType type, QString version)
{
    _type = type;
    _content.clear();
    _ui->dlWidget->hide();
    _ui->btWidget->show();
    _ui->downloadProgressBar->setValue(0);
    _ui->lb_version->setText(ZeTools::joinLabel(tr("版本号："), version.isEmpty() ? ZeApp::appVersion() : version));
    _ui->bt_cancel->show();
    switch (type) {
    case UpgradeDialogTypeLatest:
        _ui->lb_title->setText(tr("您的应用已是新版本"));
        _ui->bt_ok->setText(tr("知道了"));
        _setOkAction(OkAction::Reject);
        _ui->bt_cancel->hide();
        break;
    case UpgradeDialogTypeNewVersion:
        _ui->lb_title->setText(tr("检测到新版本"));
        _ui->bt_ok->setText(tr("立即更新"));
        _setOkAction(OkAction::Upgrade);
        _ui->bt_cancel->setText(tr("稍后提示"));
        break;
    case UpgradeDialogTypeForce:
        _ui->lb_title->setText(tr("您当前版本过低，请安装新版本"));
        _ui->bt_ok->setText(tr("立即更新"));
        _setOkAction(OkAction::Upgrade);
        break;
    case UpgradeDialogTypeDownloading:
        _ui->lb_title->setText(tr("下载中..."));
        _ui->btWidget->hide();
        _ui->dlWidget->show();
        _setOkAction(OkAction::None);
        break;
    case UpgradeDialogTypeDownLoaded:
        _ui->lb_title->setText(tr("下载完成"));
        _ui->bt_ok->setText(tr("确定"));
        _setOkAction(OkAction::Upgrade);
        _ui->bt_cancel->hide();
        break;
    case UpgradeDialogTypeDownloadFailed:
        _ui->lb_title->setText(tr("下载失败"));
        _ui->bt_ok->setText(tr("确定"));
        _setOkAction(OkAction::Close);
        // Its handler postpones the offer; the retry belongs to the detail dialog.
        _ui->bt_cancel->setText(tr("重试"));
        _ui->bt_cancel->hide();
        break;
    case UpgradeDialogTypeInstallFailed:
    case UpgradeDialogTypeOpenUrl:
        _setOkAction(OkAction::None);
        break;
    }
    if (login_upgrade_manager::getInstance()->isForceUpgrade())
        _ui->bt_cancel->hide();
}

void UpgradeDialog::_setOkAction(OkAction action)
{
    // A look's button does only what that look gives it.
    disconnect(_ui->bt_ok, &QPushButton::clicked, this, nullptr);
    switch (action) {
    case OkAction::None:
        break;
    case OkAction::Upgrade:
        connect(_ui->bt_ok, &QPushButton::clicked, this, &UpgradeDialog::onUpgradeClickAction);
        break;
    case OkAction::Reject:
        connect(_ui->bt_ok, &QPushButton::clicked, this, &QDialog::reject);
        break;
    case OkAction::Close:
        connect(_ui->bt_ok, &QPushButton::clicked, this, &QWidget::close);
        break;
    }
}

void UpgradeDialog::setContent(const QString &text)
{
    _content = text;
    _wrapContent();
}

void UpgradeDialog::_wrapContent()
{
    if (_content.isEmpty())
        return;
    QString wrapped = _content;
    _ui->lb_title->setText(ZeTools::textWrapContent(_ui->lb_title, wrapped));
}

void UpgradeDialog::onDownloadPercent(int percent)
{
    if (percent < 0 || percent > 100)
        return;
    _ui->downloadProgressBar->setValue(percent);
}

void UpgradeDialog::onUpgradeClickAction()
{
    UILogImpl("UI", 2, "%s, upgradeType:%d", "onUpgradeClickAction", int(_type));
    if ((_type == UpgradeDialogTypeNewVersion || _type == UpgradeDialogTypeForce)
        && !DialogContext::isEnableInternalAppUpgrade()) {
        HttpsLinkOpener::open(ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("WindowsAddress")),
                              "onUpgradeClickAction");
        close();
        return;
    }
    Q_EMIT sgUpgradeClick(_type);
}

void UpgradeDialog::laterAction()
{
    UILogImpl("UI", 2, "Upgrade: %s ", "laterAction");
    reject();
    DialogContext::getInstance()->setHideUpdateDialog(true);
}

void UpgradeDialog::closeUpgrade()
{
    const UpgradeDialogType clicked = _type;
    setCustomDialogStyle(UpgradeDialogTypeNewVersion, QString());
    Q_EMIT sgCloseUpgrade(clicked);
}

void UpgradeDialog::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    // The dialog context sets the text before the dialog is shown, when the title does not have
    // its width yet: wrapped then, a short text would break into a line the title cuts off.
    _wrapContent();
    for (QPushButton *button : {_ui->bt_ok, _ui->bt_cancel}) {
        const QFontMetrics metrics(button->font());
        button->setFixedWidth(ZeTools::horizontalAdvance(metrics, button->text()) + metrics.lineSpacing());
    }
}

void UpgradeDialog::hideEvent(QHideEvent *event)
{
    BaseFramelessDialog::hideEvent(event);
    UILogImpl("UI", 2, "Upgrade: %s", "hideEvent");
}

#include "moc_UpgradeDialog.cpp"
