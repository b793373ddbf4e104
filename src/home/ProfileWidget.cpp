#include "ProfileWidget.h"

#include "HomeAccount.h"
#include "HttpsLinkOpener.h"
#include "ManagerSettingPage.h"
#include "OrvaSdkAdaptor.h"
#include "ZeApp.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeImageView.h"
#include "ZeInstallSettings.h"
#include "ZeLabelElide.h"

#include <QColor>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char kProfileDefaultPicture[] = ":/res/home/contact_big.png";
const QString kShowEnterprise = QStringLiteral("showOwnedEnterprise");
const QString kShowDownload = QStringLiteral("showDownloadPhoneVersion");
const QString kShowGuide = QStringLiteral("showUserGuide");

} // namespace

void Ui_ProfileWidget::setupUi(QWidget *ProfileWidget)
{
    ProfileWidget->setObjectName(QStringLiteral("ProfileWidget"));
    ProfileWidget->setFixedSize(250, 234);
    verticalLayout_10 = new QVBoxLayout(ProfileWidget);
    verticalLayout_10->setObjectName(QStringLiteral("verticalLayout_10"));
    verticalLayout_10->setSpacing(0);
    verticalLayout_10->setContentsMargins(1, 1, 1, 1);
    trueWidget = new QWidget(ProfileWidget);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    trueWidget->setFixedSize(248, 232);
    verticalLayout = new QVBoxLayout(trueWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    widget_profile = new QWidget(trueWidget);
    widget_profile->setObjectName(QStringLiteral("widget_profile"));
    auto *verticalLayout_7 = new QVBoxLayout(widget_profile);
    verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
    verticalLayout_7->setSpacing(0);
    verticalLayout_7->setContentsMargins(15, 9, 9, 16);
    widget_2 = new QWidget(widget_profile);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    auto *horizontalLayout_13 = new QHBoxLayout(widget_2);
    horizontalLayout_13->setObjectName(QStringLiteral("horizontalLayout_13"));
    horizontalLayout_13->setSpacing(0);
    horizontalLayout_13->setContentsMargins(7, 9, 0, 12);
    widget_head = new QWidget(widget_2);
    widget_head->setObjectName(QStringLiteral("widget_head"));
    widget_head->setFixedSize(50, 50);
    auto *horizontalLayout_14 = new QHBoxLayout(widget_head);
    horizontalLayout_14->setObjectName(QStringLiteral("horizontalLayout_14"));
    horizontalLayout_14->setSpacing(0);
    horizontalLayout_14->setContentsMargins(0, 0, 0, 0);
    profileWidget = new ZeImageView(widget_head);
    profileWidget->setObjectName(QStringLiteral("profileWidget"));
    profileWidget->setFixedSize(50, 50);
    horizontalLayout_14->addWidget(profileWidget);
    widget_3 = new QWidget(widget_2);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    auto *verticalLayout_8 = new QVBoxLayout(widget_3);
    verticalLayout_8->setObjectName(QStringLiteral("verticalLayout_8"));
    verticalLayout_8->setContentsMargins(9, 9, 9, 10);
    lb_name = new QLabel(widget_3);
    lb_name->setObjectName(QStringLiteral("lb_name"));
    lb_name->setMinimumHeight(20);
    lb_phone = new QLabel(widget_3);
    lb_phone->setObjectName(QStringLiteral("lb_phone"));
    lb_phone->setMinimumHeight(14);
    verticalLayout_8->addWidget(lb_name);
    verticalLayout_8->addWidget(lb_phone);
    horizontalLayout_13->addWidget(widget_head);
    horizontalLayout_13->addWidget(widget_3);
    widget_1 = new QWidget(widget_profile);
    widget_1->setObjectName(QStringLiteral("widget_1"));
    widget_1->setFixedHeight(16);
    auto *horizontalLayout_15 = new QHBoxLayout(widget_1);
    horizontalLayout_15->setObjectName(QStringLiteral("horizontalLayout_15"));
    horizontalLayout_15->setSpacing(3);
    horizontalLayout_15->setContentsMargins(7, 0, 0, 0);
    lb_icon = new QLabel(widget_1);
    lb_icon->setObjectName(QStringLiteral("lb_icon"));
    lb_icon->setFixedSize(14, 14);
    lb_companyname = new QLabel(widget_1);
    lb_companyname->setObjectName(QStringLiteral("lb_companyname"));
    lb_companyname->setFixedHeight(14);
    horizontalLayout_15->addWidget(lb_icon);
    horizontalLayout_15->addWidget(lb_companyname, 1);
    verticalLayout_7->addWidget(widget_2);
    verticalLayout_7->addWidget(widget_1);

    auto *rule = new QFrame(trueWidget);
    rule->setObjectName(QStringLiteral("line"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setFixedHeight(1);
    line = rule;

    widget = new QWidget(trueWidget);
    widget->setObjectName(QStringLiteral("widget"));
    auto *verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(12);
    verticalLayout_2->setContentsMargins(20, 18, 20, 20);
    btn_profile_create = new QPushButton(widget);
    btn_profile_create->setObjectName(QStringLiteral("btn_profile_create"));
    QFont createFont = btn_profile_create->font();
    createFont.setPointSize(9);
    createFont.setBold(false);
    createFont.setKerning(true);
    btn_profile_create->setFont(createFont);
    btn_profile_download = new QPushButton(widget);
    btn_profile_download->setObjectName(QStringLiteral("btn_profile_download"));
    btn_profile_guide = new QPushButton(widget);
    btn_profile_guide->setObjectName(QStringLiteral("btn_profile_guide"));
    for (QPushButton *button : {btn_profile_create, btn_profile_download, btn_profile_guide}) {
        button->setMinimumHeight(17);
        verticalLayout_2->addWidget(button);
    }
    verticalLayout->addWidget(widget_profile);
    verticalLayout->addWidget(line);
    verticalLayout->addWidget(widget);
    verticalLayout_10->addWidget(trueWidget);
    retranslateUi(ProfileWidget);
}

void Ui_ProfileWidget::retranslateUi(QWidget *ProfileWidget)
{
    Q_UNUSED(ProfileWidget)
    // The name and phone placeholders are the designer's samples; the popup replaces them before
    // it is shown.
    lb_name->setText(QCoreApplication::translate("ProfileWidget", "用户名"));
    lb_phone->setText(QCoreApplication::translate("ProfileWidget", "138****0000"));
    lb_icon->setText(QString());
    lb_companyname->setText(QCoreApplication::translate("ProfileWidget", "无企业归属"));
    btn_profile_create->setText(QCoreApplication::translate("ProfileWidget", "创建企业"));
    btn_profile_download->setText(QCoreApplication::translate("ProfileWidget", "下载手机版"));
    btn_profile_guide->setText(QCoreApplication::translate("ProfileWidget", "支持中心"));
}

ProfileWidget::ProfileWidget(QWidget *parent)
    : BaseWidget(parent, false, false)
    , _ui(new Ui_ProfileWidget)
{
    _ui->setupUi(this);
    ZeCloudConfigPresenter::shareInstance()->subscript(this, {kShowEnterprise, kShowDownload, kShowGuide});
    setStyleSheet(BaseWidget::readStyleSheet(QStringLiteral(":/stylesheet/style_profilewidget.qss")));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(_ui->trueWidget);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 0x4D));
    shadow->setBlurRadius(10.0);
    _ui->trueWidget->setGraphicsEffect(shadow);
    _ui->widget_head->setStyleSheet(QStringLiteral("QWidget{border-radius:25px;}"));
    _btnInfoHead = new QPushButton(_ui->widget_head);
    _btnInfoHead->setObjectName(QStringLiteral("btn_info_head"));
    _btnInfoHead->setFixedSize(50, 50);
    _btnInfoHead->setStyleSheet(QStringLiteral("QPushButton{border-radius:25px;}"));
    _btnInfoHead->raise();
    _ui->profileWidget->enableCircleImage();
    updateUserInfo();
    connect(_btnInfoHead, &QPushButton::clicked, this, &ProfileWidget::editUserInfoClicked);
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigUserNameChanged, this, &ProfileWidget::updateUserInfo);
    connect(_ui->btn_profile_download, &QPushButton::clicked, this, &ProfileWidget::on_btn_profile_download_clicked);
    connect(_ui->btn_profile_guide, &QPushButton::clicked, this, &ProfileWidget::on_btn_profile_guide_clicked);
    connect(_ui->btn_profile_create, &QPushButton::clicked, this, &ProfileWidget::on_btn_profile_create_clicked);
    _setConstraint(ZeApp::isPrivate());
    if (HomeAccount::userInEnterprise()) {
        _ui->btn_profile_create->hide();
        _ui->widget->setVisible(!ZeApp::isPrivate());
        _ui->line->setVisible(!ZeApp::isPrivate());
    } else {
        _ui->btn_profile_create->show();
    }
}

ProfileWidget::~ProfileWidget()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    delete _ui;
}

QString ProfileWidget::phoneText(const QString &phoneNumber)
{
    const int dash = phoneNumber.indexOf(QLatin1Char('-'));
    return dash < 0 ? phoneNumber : phoneNumber.mid(dash + 1);
}

QString ProfileWidget::downloadUrl()
{
    return QStringLiteral("https://%1/download").arg(ZeInstallSettings::webSiteHost());
}

QString ProfileWidget::guideUrl(const QString &cloudGuideUrl)
{
    // A configured guide that is not https would take the user to an unchecked page.
    const QUrl configured(cloudGuideUrl, QUrl::StrictMode);
    if (configured.isValid() && configured.scheme() == QLatin1String("https") && !configured.host().isEmpty())
        return cloudGuideUrl;
    // The tutorial's section for this client: the page's anchors name the client they are for.
    return QStringLiteral("https://%1/support/tutorial#Linux-client").arg(ZeInstallSettings::webSiteHost());
}

void ProfileWidget::updateUserPhoto()
{
    const QString picture = HomeAccount::profilePicture();
    _ui->profileWidget->setFailedPixmap(QLatin1String(kProfileDefaultPicture));
    _ui->profileWidget->setUrl(picture.isEmpty() ? QLatin1String(kProfileDefaultPicture) : picture);
}

void ProfileWidget::updateUserInfo()
{
    updateUserPhoto();
    ZeLabelElide::show(_ui->lb_name, HomeAccount::displayName());
    _ui->lb_phone->setText(phoneText(HomeAccount::phoneNumber()));
    _updateCompanyUi();
}

bool ProfileWidget::isShouldIntercept(QObject *obj)
{
    // A press on one of the popup's own children is inside it even when no enter event has
    // marked the popup as under the mouse yet.
    const auto *widget = qobject_cast<const QWidget *>(obj);
    return !underMouse() && !(widget && isAncestorOf(widget));
}

void ProfileWidget::onCloudConfigChanged(QMap<QString, QString> changed)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        const bool on = it.value() == QLatin1String("true");
        if (it.key() == kShowDownload)
            _ui->btn_profile_download->setVisible(on);
        else if (it.key() == kShowEnterprise)
            _ui->widget_1->setVisible(on);
        else if (it.key() == kShowGuide)
            _ui->btn_profile_guide->setVisible(on);
    }
    ZeCloudConfigPresenter *presenter = ZeCloudConfigPresenter::shareInstance();
    const bool all = presenter->getValue(kShowDownload) == QLatin1String("true")
                     && presenter->getValue(kShowEnterprise) == QLatin1String("true")
                     && presenter->getValue(kShowGuide) == QLatin1String("true");
    _setConstraint(!all);
}

void ProfileWidget::showEvent(QShowEvent *event)
{
    BaseWidget::showEvent(event);
    _updateCompanyUi();
}

void ProfileWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _ui->retranslateUi(this);
    BaseWidget::changeEvent(event);
}

void ProfileWidget::on_btn_profile_download_clicked()
{
    QDesktopServices::openUrl(QUrl(downloadUrl()));
    hide();
}

void ProfileWidget::on_btn_profile_guide_clicked()
{
    QDesktopServices::openUrl(QUrl(guideUrl(ZeCloudConfigPresenter::shareInstance()->getValue(
        QStringLiteral("userGuideUrl")))));
    hide();
}

void ProfileWidget::on_btn_profile_create_clicked()
{
    // An enterprise is made on the service's management console; the address book has no way to
    // make one. Without a usable console address the address book stays the way in.
    const QString console = ManagerSettingPage::consoleAddress();
    if (console.isEmpty())
        Q_EMIT on_profile_create_clicked();
    else
        HttpsLinkOpener::open(console, "ProfileWidget");
    hide();
}

void ProfileWidget::editUserInfoClicked()
{
    hide();
    Q_EMIT on_edit_user_info_clicked(QString());
}

void ProfileWidget::_updateCompanyUi()
{
    const QString name = QString::fromUtf8(OrvaSdkAdaptor::getInstance()->getEnterpriseInfo().displayName.c_str());
    if (!name.isEmpty())
        ZeLabelElide::show(_ui->lb_companyname, name);
}

void ProfileWidget::_setConstraint(bool fixed)
{
    const QLayout::SizeConstraint constraint = fixed ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint;
    _ui->verticalLayout_10->setSizeConstraint(constraint);
    _ui->verticalLayout->setSizeConstraint(constraint);
}

#include "moc_ProfileWidget.cpp"
