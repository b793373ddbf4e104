#include "FeedbackSettingsPage.h"

#include "HttpsLinkOpener.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeApplication.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeDialog.h"
#include "ZeInstallSettings.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeTools.h"
#include "ui_FeedbackSettingsPage.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char *const kFeedbackCloudKeys[] = {"showServicePhone", "showServiceVideo", "servicePhoneNumber",
                                          "serviceVideoNumber"};

// The box stays disabled this long after the outcome toast, so that the toast is read first.
constexpr int kReenableMs = 2000;
// The engine reports every upload; one that has said nothing after this long is taken as lost.
constexpr int kUploadTimeoutMs = 60 * 1000;

QString feedbackCloudValue(const char *key)
{
    return ZeCloudConfigPresenter::shareInstance()->getValue(QLatin1String(key));
}

QString webSiteAddress()
{
    return QStringLiteral("https://") + ZeInstallSettings::webSiteHost();
}

} // namespace

FeedbackSettingsPage::FeedbackSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
    , _ui(new Ui_FeedbackSettingsPage)
    , _reenableTimer(new QTimer(this))
    , _timeoutTimer(new QTimer(this))
{
    // Before the form: its widgets are styled as they are made (a form shown in a scroll area is
    // polished at once), not styled again afterwards.
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_settings_feedback.qss")));
    _ui->setupUi(this);
    QList<QString> keys;
    for (const char *key : kFeedbackCloudKeys)
        keys << QLatin1String(key);
    ZeCloudConfigPresenter::shareInstance()->subscript(this, keys);

    _ui->verticalLayout_code->setAlignment(_ui->label, Qt::AlignHCenter);
    _ui->pushButton->setEnabled(false);
    reloadAllText();
    // The web-site link opens only as an https page, through the page.
    _ui->label_3->setOpenExternalLinks(false);
    _ui->label_3->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(_ui->label_3, &QLabel::linkActivated, this,
            [](const QString &link) { HttpsLinkOpener::open(link, "FeedbackSettingsPage"); });
    _ui->videoservice_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(_ui->videoservice_label, &QLabel::linkActivated, this, [this] { showCallDialog(); });
    _ui->serviceView->setVisible(ZeCache::instance()->getBool(ZeCacheKey::uiconfigFeedbackService(), true));
    if (ZeApp::appCK() != QLatin1String("vemora")) {
        _ui->label->hide();
        _ui->label_2->hide();
        _ui->label_3->hide();
    }

    _reenableTimer->setSingleShot(true);
    _reenableTimer->setTimerType(Qt::CoarseTimer);
    _reenableTimer->setInterval(kReenableMs);
    connect(_reenableTimer, &QTimer::timeout, this, [this] {
        _ui->textEdit->setEnabled(true);
        onFeedBackTextChanged();
    });
    _timeoutTimer->setSingleShot(true);
    _timeoutTimer->setInterval(kUploadTimeoutMs);
    connect(_timeoutTimer, &QTimer::timeout, this, [this] {
        UILogImpl("UI", 1, "%s: no outcome of the log upload in time, it counts as failed", "FeedbackSettingsPage");
        onUplogCallback(false);
    });

    connect(_ui->textEdit, &QTextEdit::textChanged, this, &FeedbackSettingsPage::onFeedBackTextChanged);
    connect(_ui->pushButton, &QPushButton::clicked, this, &FeedbackSettingsPage::onUplogClicked);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigUplogResult, this, &FeedbackSettingsPage::onUplogCallback);
    connect(bridge, &OrvaSdkAdaptor::sigClientConfigResult, this, &FeedbackSettingsPage::onRefreshFeatures);
}

FeedbackSettingsPage::~FeedbackSettingsPage()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    delete _ui;
}

ZeDialog *FeedbackSettingsPage::callDialog() const
{
    return _callDialog;
}

QString FeedbackSettingsPage::videoServiceNumber()
{
    const QString number = feedbackCloudValue("serviceVideoNumber");
    return number.isEmpty() ? ZeConfig::afterSaleCustomerService() : number;
}

// ---- Comment and upload -------------------------------------------------------------------------

void FeedbackSettingsPage::onFeedBackTextChanged()
{
    _ui->pushButton->setEnabled(_ui->textEdit->isEnabled() && !_ui->textEdit->toPlainText().isEmpty());
}

void FeedbackSettingsPage::onUplogClicked()
{
    UILogImpl("UI", 3, "%s Enter", "onUplogClicked");
    _uploading = true;
    _showToast(tr("日志上传中"), ZeToast::Notice);
    QString text = _ui->textEdit->toPlainText();
    text.remove(QLatin1Char('\n'));
    // The comment stays in the box, read-only, until the upload's outcome: a failure must not
    // lose what the user wrote.
    _ui->textEdit->setEnabled(false);
    _ui->pushButton->setEnabled(false);
    _timeoutTimer->start();
    OrvaSdkAdaptor::getInstance()->logUpload(text.toUtf8().constData());
}

void FeedbackSettingsPage::onUplogCallback(bool isSuccess)
{
    if (!_uploading)
        return;
    _uploading = false;
    _timeoutTimer->stop();
    if (isSuccess)
        _ui->textEdit->clear();
    _showToast(isSuccess ? tr("上传成功") : tr("上传失败"), ZeToast::Info);
    _reenableTimer->start();
}

void FeedbackSettingsPage::_showToast(const QString &text, ZeToast::ZeLevel level)
{
    // Over the page's empty room below the contact block, where it is centred, so that it hides
    // neither the comment nor a contact line.
    ZeToast::instance()->show(_ui->toastRoom, text, level);
}

// ---- Contact block ------------------------------------------------------------------------------

void FeedbackSettingsPage::_setVideoServiceVisible(const QString &showValue)
{
    _ui->videoservice_label->setVisible(showValue == QLatin1String("true")
                                        && ZeCache::instance()->getBool(ZeCacheKey::uiconfigVideoServiceEntry(), true));
}

void FeedbackSettingsPage::onRefreshFeatures()
{
    _ui->serviceView->setVisible(ZeCache::instance()->getBool(ZeCacheKey::uiconfigFeedbackService(), true)
                                 && !ZeApp::isPrivate());
    _setVideoServiceVisible(feedbackCloudValue("showServiceVideo"));
}

void FeedbackSettingsPage::onCloudConfigChanged(QMap<QString, QString> changed)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (it.key() == QLatin1String("showServiceVideo"))
            _setVideoServiceVisible(it.value());
        else if (it.key() == QLatin1String("showServicePhone"))
            _ui->label_4->setVisible(it.value() == QLatin1String("true"));
        else if (it.key() == QLatin1String("servicePhoneNumber"))
            _setPhoneLine(it.value());
        else if (it.key() == QLatin1String("serviceVideoNumber"))
            _setVideoServiceLine(it.value().isEmpty() ? ZeConfig::afterSaleCustomerService() : it.value());
    }
}

void FeedbackSettingsPage::_setVideoServiceLine(const QString &number)
{
    const QString link = QStringLiteral("<a style='text-decoration: underline; color: #3876FF;' href='%1'>%2</a>")
                             .arg(webSiteAddress().toHtmlEscaped(), number.toHtmlEscaped());
    _ui->videoservice_label->setText(tr("视频客服：%1(Vemora号)").arg(link));
}

void FeedbackSettingsPage::_setPhoneLine(const QString &number)
{
    _ui->label_4->setText(ZeTools::joinLabel(tr("电话客服："), number));
}

void FeedbackSettingsPage::reloadAllText()
{
    _setVideoServiceLine(videoServiceNumber());
    _setPhoneLine(feedbackCloudValue("servicePhoneNumber"));
    _ui->label_3->setText(tr("官网网站：<a style='text-decoration: underline; color: #3876FF;'; href='%1'>%1</a>")
                              .arg(webSiteAddress().toHtmlEscaped()));
}

void FeedbackSettingsPage::showCallDialog()
{
    const QString number = videoServiceNumber();
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    _callDialog = &dialog;
    dialog.setTitle(tr("视频客服"));
    if (ZeApplication::currentLanguage() != QLatin1String("en_US"))
        dialog.setSubTitle(tr("呼叫视频客服") + number + QLatin1Char('?'));
    else
        dialog.setSubTitle(QStringLiteral("Do you want to call customer service for consulting?"));
    dialog.addButton(tr("取消"), ZeDialogButton::Secondary);
    dialog.addButton(tr("确定"), ZeDialogButton::Primary);
    int chosen = -1;
    connect(&dialog, &ZeDialog::clickedButton, this, [&chosen](int sign) { chosen = sign; });
    dialog.showCenter(this, true);
    if (chosen != 1)
        return;
    ZeCache::instance()->set(true, ZeCacheKey::useMicCameraMuteDefault());
    Q_EMIT sigMeetingStart(number);
}

void FeedbackSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->retranslateUi(this);
        reloadAllText();
    }
    BasePagerWidget::changeEvent(event);
}

#include "moc_FeedbackSettingsPage.cpp"
