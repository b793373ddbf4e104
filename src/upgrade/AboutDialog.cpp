#include "AboutDialog.h"

#include "ConfigurationManager.h"
#include "HttpsLinkOpener.h"
#include "UILogImpl.h"
#include "UpgradeCheckFromType.h"
#include "UpgradeState.h"
#include "ZeApplication.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeImageView.h"
#include "ZeTextBrowser.h"
#include "ZeTools.h"
#include "ui_AboutDialog.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>

namespace {

const QList<QString> kAboutCloudKeys{
    QStringLiteral("showAppUpgrade"),      QStringLiteral("showCopyRightInfo"),
    QStringLiteral("showLicenseInfo"),     QStringLiteral("copyRightContentType"),
    QStringLiteral("copyRightContent"),    QStringLiteral("serviceLicenseUrl"),
    QStringLiteral("privacyLicenseUrl"),   QStringLiteral("serviceLicenseEnUrl"),
    QStringLiteral("privacyLicenseEnUrl"),
};

const char kLinkTemplate[] = "<a href=\"%1\"><span style=\"text-decoration:none; color: #3876FF\" >";
const QSize kLicenceViewerSize(420, 480);

QString cloudValue(const char *key)
{
    return ZeCloudConfigPresenter::shareInstance()->getValue(QString::fromLatin1(key));
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::AboutDialog)
{
    _ui->setupUi(this);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_about.qss")));
    setWindowTitle(tr("关于"));
    setTitleBar(_ui->widget);
    _ui->bt_close->setIconSize(QSize(12, 12));
    _ui->bt_close->setIcon(QStringLiteral(":/res/dialog/ic_close.png"));
    _ui->bt_close->setHoverIcon(QStringLiteral(":/res/dialog/ic_close_hover.png"));
    _ui->bt_rightArrow->setIconSize(QSize(12, 13));
    _ui->bt_rightArrow->setIcon(QStringLiteral(":/res/qt/enter_3x.png"));
    connect(_ui->bt_close, &QPushButton::clicked, this, &QWidget::close);
    ZeCloudConfigPresenter::shareInstance()->subscript(this, kAboutCloudKeys);
    _setLinkBehaviour();
    // The agreement addresses come from the service: they open only as https pages.
    connect(_ui->link_server, &QLabel::linkActivated, this,
            [](const QString &link) { HttpsLinkOpener::open(link, "AboutDialog service agreement"); });
    connect(_ui->link_private, &QLabel::linkActivated, this,
            [](const QString &link) { HttpsLinkOpener::open(link, "AboutDialog privacy policy"); });
    refreshService();
    _ui->lb_up->hide();
    _ui->line->setStyleSheet(QStringLiteral("color: rgb(235, 235, 235);"));
    _ui->line->hide();
    _ui->label_about->installEventFilter(this);
    initAbout();
    connect(_ui->bt_up, &QPushButton::clicked, this, &AboutDialog::onUpButtonClicked);
}

AboutDialog::~AboutDialog()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    delete _ui;
}

void AboutDialog::_setLinkBehaviour()
{
    // Links go through linkActivated, where the address is checked, not straight to the browser.
    _ui->link_server->setOpenExternalLinks(false);
    _ui->link_server->setLineWidth(0);
    _ui->link_private->setOpenExternalLinks(false);
}

QString AboutDialog::builtInCopyright()
{
    return tr("Copyright © %1 %2. All rights reserved.")
        .arg(ZeTools::getCurrentYear(), ConfigurationManager::getInstance()->getLoginWindowConfig()->companyName);
}

void AboutDialog::initAbout()
{
    _ui->label_company->setText(builtInCopyright());
    _ui->label_ver->setText(
        ZeTools::joinLabel(tr("版本号: "), ConfigurationManager::getInstance()->getCommonConfig()->versionText));
    if (ConfigurationManager::getInstance()->getLoginType() == QLatin1String("ovik"))
        _ui->label_company->hide();
}

void AboutDialog::refreshCopyright()
{
    const QString content = cloudValue("copyRightContent");
    if (cloudValue("copyRightContentType") == QLatin1String("customCopyRight")) {
        _ui->label_company->setText(content);
        return;
    }
    _ui->label_company->setText(content.isEmpty() ? builtInCopyright() : content);
}

void AboutDialog::refreshService()
{
    const QString language = ZeApplication::currentLanguage();
    const bool english = language == QLatin1String("en_US");
    const QString service = cloudValue(english ? "serviceLicenseEnUrl" : "serviceLicenseUrl");
    const QString privacy = cloudValue(english ? "privacyLicenseEnUrl" : "privacyLicenseUrl");
    const QString link = QString::fromLatin1(kLinkTemplate);
    // not translated: the link texts are the same in every build of the language, so they bypass
    // the translator.
    if (language == QLatin1String("zh_CN")) {
        _ui->link_server->setText(link.arg(service) + QStringLiteral("《服务协议》"));
        _ui->link_private->setText(link.arg(privacy) + QStringLiteral("《隐私政策》"));
    } else if (language == QLatin1String("zh_TW")) {
        _ui->link_server->setText(link.arg(service) + QStringLiteral("《服務協議》"));
        _ui->link_private->setText(link.arg(privacy) + QStringLiteral("《隱私政策》"));
    } else if (english) {
        _ui->link_server->setText(link.arg(service) + QStringLiteral("Service Agreement"));
        _ui->link_private->setText(link.arg(privacy) + QStringLiteral("Privacy Policy"));
    }
}

void AboutDialog::setCheck()
{
    _ui->bt_up->setEnabled(false);
    _ui->lb_up->setText(tr("检测升级中"));
}

void AboutDialog::setDownloading()
{
    _ui->bt_up->setEnabled(false);
    _ui->lb_up->setText(tr("下载中: "));
}

void AboutDialog::setUpgrading()
{
    _ui->bt_up->setEnabled(false);
    _ui->lb_up->setText(tr("安装中"));
}

void AboutDialog::setNormal()
{
    _ui->bt_up->setEnabled(true);
    _ui->lb_up->hide();
}

void AboutDialog::setPrivateConfHide()
{
    _ui->widget_3->hide();
}

void AboutDialog::onCloudConfigChanged(QMap<QString, QString> changed)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        const QString &key = it.key();
        const bool on = it.value() == QLatin1String("true");
        if (key == QLatin1String("showAppUpgrade")) {
            _ui->bt_up->setVisible(cloudValue("showAppUpgrade") == QLatin1String("true"));
        } else if (key == QLatin1String("copyRightContentType") || key == QLatin1String("copyRightContent")) {
            refreshCopyright();
        } else if (key == QLatin1String("serviceLicenseUrl") || key == QLatin1String("serviceLicenseEnUrl")
                   || key == QLatin1String("privacyLicenseUrl") || key == QLatin1String("privacyLicenseEnUrl")) {
            refreshService();
        } else if (key == QLatin1String("showCopyRightInfo")) {
            _ui->label_company->setVisible(on);
        } else if (key == QLatin1String("showLicenseInfo")) {
            _ui->link_server->setVisible(on);
            _ui->link_private->setVisible(on);
            _ui->label_6->setVisible(on);
        }
    }
}

void AboutDialog::onUpgradeStateChange(int type)
{
    if (type == UpgradeStateChecking)
        setCheck();
    else
        setNormal();
}

void AboutDialog::onDownloadPercent(int percent)
{
    const int shown = percent < 0 || percent > 100 ? 0 : percent;
    _ui->lb_up->setText(ZeTools::joinLabel(tr("下载中: "), QString::number(shown) + QLatin1Char('%')));
}

void AboutDialog::onUpButtonClicked()
{
    UILogImpl("UI", 2, "Upgrade: %s", "onUpButtonClicked");
    Q_EMIT sigUpButtonClicked(UpgradeCheckFromAboutDialog);
    _ui->bt_up->setEnabled(false);
    _ui->lb_up->show();
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _ui->label_about) {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            on_bt_rightArrow_clicked();
            return true;
        }
        return false;
    }
    return BaseFramelessDialog::eventFilter(watched, event);
}

void AboutDialog::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    const QString logo = ZeCache::instance()->getString(ZeCacheKey::logoUrl());
    if (logo.isEmpty()) {
        _ui->label_pic->setFixedSize(140, 29);
        _ui->label_pic->setUrl(ZeConfig::resPath() + QStringLiteral("login_logo.png"), true);
    } else {
        _ui->label_pic->setFixedSize(90, 28);
        _ui->label_pic->setUrl(logo);
    }
    const QFontMetrics metrics(_ui->bt_up->font());
    _ui->bt_up->setFixedWidth(ZeTools::horizontalAdvance(metrics, _ui->bt_up->text()) + 50);
    _ui->qt_icon->setFixedSize(24, 18);
    _ui->qt_icon->setUrl(QStringLiteral(":/res/qt/Qt_3x.png"), true);
}

void AboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->retranslateUi(this);
        setWindowTitle(tr("关于"));
        initAbout();
        _setLinkBehaviour();
        refreshService();
    }
    BaseFramelessDialog::changeEvent(event);
}

void AboutDialog::on_bt_rightArrow_clicked()
{
    _licenceViewer = new ZeTextBrowser(nullptr);
    _licenceViewer->loadFile(QStringLiteral(":/res/LICENSE.LGPLv3.txt"));
    _licenceViewer->resize(kLicenceViewerSize);
    _licenceViewer->show();
}

#include "moc_AboutDialog.cpp"
