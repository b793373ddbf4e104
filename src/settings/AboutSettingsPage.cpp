#include "AboutSettingsPage.h"

#include "AboutDialog.h"
#include "ConfigurationManager.h"
#include "DialogContext.h"
#include "HttpsLinkOpener.h"
#include "ImageButton.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeApplication.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeImageView.h"
#include "ZeTextBrowser.h"
#include "ZeTools.h"
#include "ui_AboutSettingsPage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace {

const char *const kAboutCloudKeys[] = {"showAppUpgrade",     "copyRightContentType", "copyRightContent",
                                       "serviceLicenseUrl",  "privacyLicenseUrl",    "serviceLicenseEnUrl",
                                       "privacyLicenseEnUrl", "showCopyRightInfo",   "showLicenseInfo"};

// The enterprise's logo fits this box on the page.
constexpr int kCustomLogoWidth = 90;
constexpr int kCustomLogoHeight = 28;
constexpr int kBuiltInLogoWidth = 180;

const char kLinkStart[] = "<a href=\"%1\"><span style=\"text-decoration:none; color: #3876FF\" >";

QString aboutCloudValue(const char *key)
{
    return ZeCloudConfigPresenter::shareInstance()->getValue(QLatin1String(key));
}

bool isOn(const QString &value)
{
    return value == QLatin1String("true");
}

} // namespace

AboutSettingsPage::AboutSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
    , _ui(new Ui_AboutSettingsPage)
{
    // Before the form: its widgets are styled as they are made (a form shown in a scroll area is
    // polished at once), not styled again afterwards.
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_settings_about.qss")));
    _ui->setupUi(this);
    logoLoaded = false;
    QList<QString> keys;
    for (const char *key : kAboutCloudKeys)
        keys << QLatin1String(key);
    ZeCloudConfigPresenter::shareInstance()->subscript(this, keys);
    // The copyright line starts built in, whatever the subscription delivered; the cloud's text
    // replaces it on the next change of a copyright key.
    _ui->label_company->setText(builtInCopyright());
    _setVersionLine();
    _ui->line->hide();
    if (ConfigurationManager::getInstance()->getLoginType() == QLatin1String("ovik"))
        _ui->label_company->hide();
    _initLocalLogoView();
    // Agreement links open only through the page, which lets https pages through and nothing else.
    for (QLabel *link : {_ui->link_server_2, _ui->link_private_2}) {
        link->setOpenExternalLinks(false);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        connect(link, &QLabel::linkActivated, this, &AboutSettingsPage::_onLinkActivated);
    }
    _ui->link_server_2->setLineWidth(0);
    refreshService();
    _ui->label_about->installEventFilter(this);
    if (ZeApp::isPrivate()) {
        _ui->link_server_2->hide();
        _ui->link_private_2->hide();
        _ui->label_7->hide();
    }
    qRegisterMetaType<OrvaSDK::ZeClientConfigResult>("ZeClientConfigResult");
    connect(_ui->bt_up, &QPushButton::clicked, this, &AboutSettingsPage::onUpgradeButtonClicked);
    connect(DialogContext::getInstance(), &DialogContext::sigUpgradeState, this,
            &AboutSettingsPage::onUpgradeStateChange);
    connect(DialogContext::getInstance(), &DialogContext::sigLoadUpgradeState, this, &AboutSettingsPage::setNormal);
    OrvaSdkAdaptor::getInstance()->getClientConfig("uicustomization");
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigClientConfigResult, this,
            &AboutSettingsPage::onClientConfigCallback);
    setNormal();
}

AboutSettingsPage::~AboutSettingsPage()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    delete _ui;
}

ZeTextBrowser *AboutSettingsPage::licenceViewer() const
{
    return _textBrowser;
}

QString AboutSettingsPage::builtInCopyright()
{
    return AboutDialog::builtInCopyright();
}

void AboutSettingsPage::_setVersionLine()
{
    _ui->label_ver->setText(
        ZeTools::joinLabel(tr("版本号: "), ConfigurationManager::getInstance()->getCommonConfig()->versionText));
}

// ---- Upgrade check ------------------------------------------------------------------------------

void AboutSettingsPage::onUpgradeButtonClicked()
{
    _ui->bt_up->setEnabled(false);
    _ui->lb_up->show();
    Q_EMIT sigUpButtonClicked(UpgradeCheckFromAboutPage);
}

void AboutSettingsPage::onUpgradeStateChange(int type)
{
    if (type == 1)
        setCheck();
    else
        setNormal();
}

void AboutSettingsPage::setCheck()
{
    _ui->bt_up->setEnabled(false);
    _ui->lb_up->setText(tr("检查升级中"));
    _ui->lb_up->show();
}

void AboutSettingsPage::setNormal()
{
    _ui->bt_up->setEnabled(true);
    _ui->lb_up->hide();
}

// ---- Cloud configuration ------------------------------------------------------------------------

void AboutSettingsPage::onCloudConfigChanged(QMap<QString, QString> changed)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        const QString &key = it.key();
        if (key == QLatin1String("showAppUpgrade")) {
            _ui->bt_up->setVisible(isOn(aboutCloudValue("showAppUpgrade")));
        } else if (key == QLatin1String("copyRightContentType") || key == QLatin1String("copyRightContent")) {
            refreshCopyright();
        } else if (key == QLatin1String("serviceLicenseEnUrl") || key == QLatin1String("serviceLicenseUrl")
                   || key == QLatin1String("privacyLicenseUrl") || key == QLatin1String("privacyLicenseEnUrl")) {
            refreshService();
        } else if (key == QLatin1String("showCopyRightInfo")) {
            _ui->label_company->setVisible(isOn(it.value()));
        } else if (key == QLatin1String("showLicenseInfo")) {
            const bool on = isOn(it.value());
            _ui->link_server_2->setVisible(on);
            _ui->link_private_2->setVisible(on);
            _ui->label_7->setVisible(on);
        }
    }
}

void AboutSettingsPage::refreshCopyright()
{
    const QString content = aboutCloudValue("copyRightContent");
    if (aboutCloudValue("copyRightContentType") == QLatin1String("customCopyRight") || !content.isEmpty())
        _ui->label_company->setText(content);
    else
        _ui->label_company->setText(builtInCopyright());
}

void AboutSettingsPage::refreshService()
{
    const QString language = ZeApplication::currentLanguage();
    const bool english = language == QLatin1String("en_US");
    const QString privacy = aboutCloudValue(english ? "privacyLicenseEnUrl" : "privacyLicenseUrl");
    const QString service = aboutCloudValue(english ? "serviceLicenseEnUrl" : "serviceLicenseUrl");
    QString serviceText;
    QString privacyText;
    // not translated: the link texts are each language's own, as the about dialog's.
    if (language == QLatin1String("zh_CN")) {
        serviceText = QStringLiteral("《服务协议》");
        privacyText = QStringLiteral("《隐私政策》");
    } else if (language == QLatin1String("zh_TW")) {
        serviceText = QStringLiteral("《服務協議》");
        privacyText = QStringLiteral("《隱私政策》");
    } else if (english) {
        serviceText = QStringLiteral("Service Agreement");
        privacyText = QStringLiteral("Privacy Policy");
    } else {
        return;
    }
    // The address goes into an attribute: quotes and angle brackets must not end it.
    const auto link = [](const QString &url, const QString &text) {
        return QString::fromUtf8(kLinkStart).arg(url.toHtmlEscaped()) + text;
    };
    _ui->link_server_2->setText(link(service, serviceText));
    _ui->link_private_2->setText(link(privacy, privacyText));
}

void AboutSettingsPage::_onLinkActivated(const QString &link)
{
    HttpsLinkOpener::open(link, "AboutSettingsPage");
}

// ---- Logo ---------------------------------------------------------------------------------------

void AboutSettingsPage::_initLocalLogoView()
{
    const QPixmap picture(QStringLiteral(":/res/SettingsPage/ic_about_page_logo.png"));
    if (picture.isNull() || picture.width() == 0)
        return;
    const double scale = double(kBuiltInLogoWidth) / picture.width();
    const int height = qRound(picture.height() * scale);
    const QPixmap scaled =
        picture.scaled(kBuiltInLogoWidth, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    _ui->logo_view->setFixedSize(kBuiltInLogoWidth, height);
    _ui->logo_view->setDisplayStyle(ZeImageView::Stretch);
    _ui->logo_view->setSucceedPixmap(scaled);
    UILogImpl("UI", 2, "logo view, origin size(%d,%d), scaled size(%d,%d), schale:%f", picture.width(),
              picture.height(), kBuiltInLogoWidth, height, scale);
}

void AboutSettingsPage::onClientConfigCallback(const OrvaSDK::ZeClientConfigResult &result)
{
    if (result.code != 0)
        return;
    configcustomLogo(QString::fromUtf8(result.customLogoUrl().c_str()));
}

void AboutSettingsPage::configcustomLogo(const QString &url)
{
    if (url.isEmpty())
        return;
    ZeCache::instance()->set(url, ZeCacheKey::logoUrl());
    if (!isVisible())
        return;
    _applyLogoUrl(url);
}

void AboutSettingsPage::_applyLogoUrl(const QString &url)
{
    logoLoaded = true;
    _ui->logo_view->setFixedSize(kCustomLogoWidth, kCustomLogoHeight);
    // The query only versions the picture; the download is cached by the address without it.
    _ui->logo_view->setUrl(QUrl(url).url(QUrl::RemoveQuery), false, false);
}

void AboutSettingsPage::_applyLocalLogo()
{
    // A stored enterprise logo outlives a language change; without one the installation's own
    // login logo is used when there is one, else the built-in picture stays.
    const QString stored = ZeCache::instance()->getString(ZeCacheKey::logoUrl());
    if (!stored.isEmpty()) {
        _applyLogoUrl(stored);
        return;
    }
    const QString local = ZeConfig::resPath() + QStringLiteral("/login_logo.png");
    if (!QFileInfo(local).isFile())
        return;
    // The view stretches its picture: it takes the picture's shape at the built-in logo's width.
    const QSize size = QImageReader(local).size();
    if (size.width() > 0 && size.height() > 0)
        _ui->logo_view->setFixedSize(kBuiltInLogoWidth, qRound(double(kBuiltInLogoWidth) * size.height() / size.width()));
    _ui->logo_view->setUrl(local, false, false);
}

// ---- Licence ------------------------------------------------------------------------------------

void AboutSettingsPage::on_bt_rightArrow_clicked()
{
    _openLicence();
}

void AboutSettingsPage::_openLicence()
{
    auto *viewer = new ZeTextBrowser(this);
    viewer->loadFile(QStringLiteral(":/res/LICENSE.LGPLv3.txt"));
    viewer->resize(420, 480);
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    viewer->move(topLeft.x() + (width() - viewer->width()) / 2, topLeft.y() + (height() - viewer->height()) / 2);
    viewer->show();
    _textBrowser = viewer;
}

// ---- Events -------------------------------------------------------------------------------------

bool AboutSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _ui->label_about && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        _openLicence();
        return true;
    }
    return BasePagerWidget::eventFilter(watched, event);
}

void AboutSettingsPage::_fitUpgradeButton()
{
    _ui->bt_up->setFixedWidth(ZeTools::horizontalAdvance(_ui->bt_up->fontMetrics(), _ui->bt_up->text()) + 50);
}

void AboutSettingsPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void AboutSettingsPage::showEvent(QShowEvent *event)
{
    if (!logoLoaded) {
        logoLoaded = true;
        const QString stored = ZeCache::instance()->getString(ZeCacheKey::logoUrl());
        if (!stored.isEmpty())
            _applyLogoUrl(stored);
    }
    _fitUpgradeButton();
    _ui->qt_icon->setFixedSize(24, 18);
    _ui->qt_icon->setUrl(QStringLiteral(":/res/qt/Qt_3x.png"), true);
    BasePagerWidget::showEvent(event);
}

void AboutSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->retranslateUi(this);
        _ui->label_company->setText(builtInCopyright());
        _setVersionLine();
        if (ConfigurationManager::getInstance()->getLoginType() == QLatin1String("ovik"))
            _ui->label_company->hide();
        _applyLocalLogo();
        refreshService();
        // A page on the screen keeps the button to its text in the new language, as a show does.
        _fitUpgradeButton();
    }
    BasePagerWidget::changeEvent(event);
}

#include "moc_AboutSettingsPage.cpp"
