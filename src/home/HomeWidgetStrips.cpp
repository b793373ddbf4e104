// The warning strips above the home window's four outer pages: the blue upgrade hint of the dialog
// context's upgrade flow, the red warning while the network is down, and the result of the log
// upload that the meeting window asked for at a meeting's end.

#include "HomeWidget.h"

#include "DialogContext.h"
#include "UILogImpl.h"
#include "Ui_HomeWidget.h"
#include "ZeApp.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

// The silent check waits until sign-in's own requests have been answered.
constexpr int kSilentCheckDelayMs = 3000;
constexpr int kStripHeight = 30;

const QString kIconButtonStyle = QStringLiteral("QPushButton{border:none;background:transparent;}");

struct StripParts
{
    QWidget *strip;
    QWidget *inner;
    QPushButton *icon;
    QPushButton *text;
};

} // namespace

bool HomeWidget::_isEnableAppUpgradeCheck() const
{
    ZeCloudConfigPresenter *cloud = ZeCloudConfigPresenter::shareInstance();
    const bool showAppUpgrade = cloud->getValue(QStringLiteral("showAppUpgrade")) == QLatin1String("true");
    const bool windowsUpgrade = cloud->getValue(QStringLiteral("WindowsUpgrade")) == QLatin1String("true");
    const QString key = ZeApp::appCK();
    UILogImpl("UI", 2, "home app upgrade showAppUpgrade:%d, windowUpgrade:%d, ck:%s", showAppUpgrade ? 1 : 0,
              windowsUpgrade ? 1 : 0, key.toUtf8().constData());
    if (key == QLatin1String("vemora"))
        return true;
    return showAppUpgrade || key == QLatin1String("vemora-private");
}

void HomeWidget::_startSilentUpgradeCheck()
{
    if (!_isEnableAppUpgradeCheck())
        return;
    _later(kSilentCheckDelayMs, "silentUpgradeCheck", [this] {
        if (_isEnableAppUpgradeCheck())
            DialogContext::getInstance()->upgradeVersionCheck(UpgradeCheckFromHome);
    });
}

void HomeWidget::_askTipsVisible()
{
    DialogContext *context = DialogContext::getInstance();
    // One question, one answer: a repeated connection would start the download twice.
    connect(context, &DialogContext::sigNeedTipsVisible, this, &HomeWidget::onShowUpgradTipsView, Qt::UniqueConnection);
    context->checkNeedTipsVisible();
}

void HomeWidget::onUpgradeVersionCheckResult(bool isNeedUpgrad)
{
    DialogContext *context = DialogContext::getInstance();
    UILogImpl("UI", 2, "Upgrade: %s needUpgrade:%d isForceUpgrade:%d", "onUpgradeVersionCheckResult",
              isNeedUpgrad ? 1 : 0, context->isForceUpgrade() ? 1 : 0);
    if (!isNeedUpgrad)
        return;
    if (context->isForceUpgrade()) {
        // The dialog context runs the forced upgrade; the window stays dimmed meanwhile.
        _cover->resize(_ui->trueWidget->size());
        _cover->show();
        _cover->raise();
        return;
    }
    context->setUserStartedDownload(false);
    _upgradeOffered = true;
    _internalUpgradeEnabled = context->isEnableInternalAppUpgrade();
    _askTipsVisible();
}

void HomeWidget::onShowUpgradTipsView(bool bShow)
{
    UILogImpl("UI", 2, "%s show:%d", "onShowUpgradTipsView", bShow ? 1 : 0);
    showHideWarning(bShow);
    // No hint yet: fetch the package in the background; the hint follows once it is verified.
    if (!bShow && _internalUpgradeEnabled)
        DialogContext::getInstance()->beginDownloadAction(_upgradeOffered, true);
}

void HomeWidget::onDownloadState(int state)
{
    if (state != 2)
        return;
    if (DialogContext::getInstance()->needUpdateAppTipsVisible()) {
        UILogImpl("UI", 2, "%s show warning 1", "onDownloadState");
        showHideWarning(true);
    }
}

void HomeWidget::onLoadUpgradeState(bool close)
{
    if (close) {
        _internalUpgradeEnabled = false;
        _askTipsVisible();
        return;
    }
    UILogImpl("UI", 2, "%s show warning !close 0", "onLoadUpgradeState");
    showHideWarning(false);
}

void HomeWidget::showHideWarning(bool show)
{
    UILogImpl("UI", 2, "%s show warning show: %d", "showHideWarning", show ? 1 : 0);
    _warningShown = show;
    for (QWidget *strip : {_ui->warningWidgetP1, _ui->warningWidgetP2, _ui->warningWidgetP3, _ui->warningWidgetP4}) {
        strip->setVisible(show);
        if (show)
            strip->setFixedHeight(kStripHeight);
    }
    // The AI effects page draws over the whole settings column.
    if (_inAIVideoSettingPage())
        _ui->warningWidgetP4->hide();
}

void HomeWidget::_applyStripLook(bool online)
{
    const StripParts strips[] = {
        {_ui->warningWidgetP1, _ui->widget_p1_warning, _ui->bt_version_tip1, _ui->bt_p1_warning},
        {_ui->warningWidgetP2, _ui->widget_p2_warning, _ui->bt_version_tip2, _ui->bt_p2_warning},
        {_ui->warningWidgetP3, _ui->widget_p3_warning, _ui->bt_version_tip3, _ui->bt_p3_warning},
        {_ui->warningWidgetP4, _ui->widget_p4_warning, _ui->bt_version_tip4, _ui->bt_p4_warning},
    };
    for (const StripParts &parts : strips) {
        parts.text->setEnabled(online);
        parts.icon->setStyleSheet(kIconButtonStyle);
        if (online) {
            parts.icon->setIcon(QIcon(QStringLiteral(":/res/meeting/version_tip.png")));
            parts.icon->setCursor(Qt::PointingHandCursor);
            connect(parts.icon, &QPushButton::clicked, this, &HomeWidget::showDetailUpgradeDialog,
                    Qt::UniqueConnection);
            parts.text->setText(tr("发现新版本，立即更新！"));
            parts.text->setStyleSheet(QStringLiteral("background-color: rgba(206,226,255,0.0); color: #3876FF;"));
            parts.inner->setStyleSheet(QStringLiteral("background-color: rgba(206,226,255,0.37);"));
        } else {
            parts.icon->setIcon(QIcon(QStringLiteral(":/res/login/proxy_socks5_test_error.png")));
            parts.icon->setCursor(Qt::ArrowCursor);
            disconnect(parts.icon, &QPushButton::clicked, this, &HomeWidget::showDetailUpgradeDialog);
            parts.text->setText(tr("无法连接服务器，请检查网络设置"));
            parts.text->setStyleSheet(QStringLiteral("background-color: rgba(255, 99, 99, 0.0); color: #F94B4B;"));
            parts.inner->setStyleSheet(QStringLiteral("background-color: rgba(255, 99, 99, 0.13);"));
        }
    }
}

void HomeWidget::onNetworkStateChanged(bool connected)
{
    _applyStripLook(connected);
    if (connected) {
        // Back online the strips show only an upgrade hint that is due.
        _internalUpgradeEnabled = false;
        _askTipsVisible();
        return;
    }
    UILogImpl("UI", 2, "%s show warning disconnected", "onNetworkStateChanged");
    showHideWarning(true);
}

void HomeWidget::onUplogCallback(bool isSuccess)
{
    // Uploads asked for elsewhere (the feedback page) report there.
    if (!_uploadAudioLog)
        return;
    if (isSuccess) {
        ZeToast::instance()->show(this, tr("上传日志成功"), ZeToast::Info, QString());
        QDir dumps(ZeConfig::AEDumperDirectory());
        if (dumps.exists() && !dumps.removeRecursively())
            UILogImpl("UI", 1, "%s: the audio dumps could not all be removed", "onUplogCallback");
        const QString archive = ZeConfig::AEDumperZipDirectory();
        if (QFile::exists(archive) && !QFile::remove(archive))
            UILogImpl("UI", 1, "%s: the audio dump archive could not be removed", "onUplogCallback");
    } else {
        ZeToast::instance()->show(this, tr("上传日志失败"), ZeToast::Info, QString());
    }
    _uploadAudioLog = false;
}
