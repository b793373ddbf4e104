#include "upgrade_detail_dialog.h"

#include "DialogContext.h"
#include "HttpsLinkOpener.h"
#include "UILogImpl.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeLabelLine.h"
#include "ZeTools.h"
#include "ui_upgrade_detail_dialog.h"

#include <QSizePolicy>
#include <QSpacerItem>

upgrade_detail_dialog::upgrade_detail_dialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::upgrade_detail_dialog)
{
    _ui->setupUi(this);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_detail_upgrade.qss"));
    // The title and the version keep the form's heights where their font's line fits them; a
    // larger line (the descenders of a Latin title) gets its height.
    ZeLabelLine::holdLine(_ui->lb_title);
    ZeLabelLine::holdLine(_ui->lb_version);
    setTitleBar(_ui->titleWidget);
    _ui->bt_close->setIconSize(QSize(12, 12));
    _ui->bt_close->setIcon(QStringLiteral(":/res/dialog/ic_close.png"));
    _ui->bt_close->setHoverIcon(QStringLiteral(":/res/dialog/ic_close_hover.png"));
    connect(_ui->bt_close, &QPushButton::clicked, this, &upgrade_detail_dialog::btCloseAction);
    connect(_ui->bt_ok, &QPushButton::clicked, this, &upgrade_detail_dialog::btOKClickAction);
    connect(_ui->bt_later, &QPushButton::clicked, this, &upgrade_detail_dialog::btLaterClickAction);
    _ui->dlProgressBar->setTextVisible(false);
    for (QWidget *widget : {static_cast<QWidget *>(this), _ui->trueWidget, _ui->infoWidget})
        _formLimits.append({widget, widget->minimumSize(), widget->maximumSize()});
    setCustomDialogStyle(UpgradeDialogTypeNewVersion, QString(), QString());
    // The buttons stay where they are while the progress bar is hidden.
    QSizePolicy policy = _ui->dlWidget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    _ui->dlWidget->setSizePolicy(policy);
}

upgrade_detail_dialog::~upgrade_detail_dialog()
{
    delete _ui;
}

void upgrade_detail_dialog::_setSizeConstraint(QLayout::SizeConstraint constraint)
{
    for (const SizeLimits &limits : qAsConst(_formLimits)) {
        limits.widget->layout()->setSizeConstraint(constraint);
        // A fixed constraint pins the widgets to their contents; the default one would keep
        // that pinned size, leaving the notes of the next offer squeezed.
        if (constraint == QLayout::SetDefaultConstraint) {
            limits.widget->setMinimumSize(limits.minimum);
            limits.widget->setMaximumSize(limits.maximum);
        }
    }
}

void upgrade_detail_dialog::setCustomDialogStyle(UpgradeDialogType type, QString version, QString notes)
{
    _ui->horizontalSlider->show();
    _ui->pl_note->show();
    _setSizeConstraint(QLayout::SetDefaultConstraint);
    _ui->noteSpacer->changeSize(20, 30, QSizePolicy::Preferred, QSizePolicy::Fixed);
    _type = type;
    _ui->dlWidget->hide();
    _ui->bt_later->show();
    _ui->bt_ok->show();
    _ui->pl_note->setPlainText(notes);
    _ui->lb_version->setText(ZeTools::joinLabel(tr("版本号:"), version));
    _ui->upgradeBtnWidget->show();
    switch (type) {
    case UpgradeDialogTypeNewVersion:
        _ui->lb_title->setText(tr("新版本"));
        _ui->bt_later->setText(tr("稍后提示"));
        _ui->bt_ok->setText(tr("立即更新"));
        break;
    case UpgradeDialogTypeDownloading:
        _ui->lb_title->setText(tr("下载中..."));
        _ui->dlWidget->show();
        _ui->upgradeBtnWidget->hide();
        break;
    case UpgradeDialogTypeDownLoaded:
        _ui->lb_title->setText(tr("下载完成"));
        break;
    case UpgradeDialogTypeDownloadFailed:
        _ui->lb_title->setText(tr("下载失败"));
        // The later button retries here: the dialog context answers it with a new download.
        _ui->bt_later->setText(tr("重试"));
        _ui->bt_ok->setText(tr("确定"));
        _ui->horizontalSlider->hide();
        _ui->pl_note->hide();
        _setSizeConstraint(QLayout::SetFixedSize);
        _ui->noteSpacer->changeSize(0, 0, QSizePolicy::Preferred, QSizePolicy::Expanding);
        break;
    case UpgradeDialogTypeLatest:
    case UpgradeDialogTypeForce:
    case UpgradeDialogTypeInstallFailed:
    case UpgradeDialogTypeOpenUrl:
        break;
    }
    layout()->invalidate();
}

void upgrade_detail_dialog::onDownloadPercent(int value)
{
    if (value < 0 || value > 100)
        return;
    _ui->dlProgressBar->setValue(value);
}

void upgrade_detail_dialog::btOKClickAction()
{
    UILogImpl("UI", 2, "Upgrade: %s type:%d", "btOKClickAction", int(_type));
    if (_type == UpgradeDialogTypeNewVersion && !DialogContext::isEnableInternalAppUpgrade()) {
        HttpsLinkOpener::open(ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("WindowsAddress")),
                              "btOKClickAction");
        Q_EMIT sgOKClickAction(UpgradeDialogTypeOpenUrl);
        close();
        return;
    }
    Q_EMIT sgOKClickAction(_type);
}

void upgrade_detail_dialog::btLaterClickAction()
{
    UILogImpl("UI", 2, "Upgrade: %s type:%d", "btLaterClickAction", int(_type));
    DialogContext::getInstance()->setHideUpdateDialog(true);
    Q_EMIT sgLaterClickAction(_type);
}

void upgrade_detail_dialog::btCloseAction()
{
    Q_EMIT sgCloseClickAction(_type);
    _ui->dlProgressBar->setValue(0);
}

#include "moc_upgrade_detail_dialog.cpp"
