#include "privacyNotice.h"

#include "ConfigurationManager.h"
#include "ZeApplication.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ui_privacyNotice.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <csignal>
#include <unistd.h>

namespace {

const char *const kServiceKey = "serviceLicenseUrl";
const char *const kServiceEnKey = "serviceLicenseEnUrl";
const char *const kPrivacyKey = "privacyLicenseUrl";
const char *const kPrivacyEnKey = "privacyLicenseEnUrl";

// The panel needs more height for the longer English texts; the window around it grows with it
// (its margins and shadow take the rest), or the panel's buttons would be cut off at its edge.
constexpr int kPanelHeight = 324;
constexpr int kPanelHeightEnglish = 354;
constexpr int kWindowMargins = 4;

QString currentLanguage()
{
    return ZeApplication::currentLanguage();
}

} // namespace

privacyNotice::privacyNotice(QWidget *parent)
    : BaseWidget(parent, false, true)
    , _ui(std::make_unique<Ui::privacyNotice>())
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    _ui->setupUi(this);

    ZeCloudConfigPresenter::shareInstance()->subscript(
        this, {QLatin1String(kServiceKey), QLatin1String(kServiceEnKey), QLatin1String(kPrivacyKey),
               QLatin1String(kPrivacyEnKey)});
    setWindowTitle(tr("隐私声明"));

    const QString style = BaseWidget::readStyleSheet(QStringLiteral(":/stylesheet/style_privacy.qss"));
    setStyleSheet(style.isEmpty() ? QString() : tr(style.toUtf8().constData()));

    auto *shadow = new QGraphicsDropShadowEffect(_ui->truewidget);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#4D000000")));
    shadow->setBlurRadius(10);
    _ui->truewidget->setGraphicsEffect(shadow);

    _ui->label_2->setText(
        QStringLiteral("<p style='line-height:20px'>%1</p>")
            .arg(tr("感谢您信任并使用Vemora！我们非常重视您的隐私保护和个人信息保护，特别提示您阅读并充分理解“服务协议”和“隐私政策”各条款。")));
    _ui->label_2->setWordWrap(true);

    _ui->textBrowser->setFocusPolicy(Qt::NoFocus);
    // The second paragraph starts where the first does: the label above it draws its text from its
    // left edge, and a document's own margin would push this one to the right of it.
    _ui->textBrowser->document()->setDocumentMargin(0);
    connect(_ui->textBrowser, &QTextBrowser::copyAvailable, this, &privacyNotice::_onCopyAvailable);
    onLanguageChanged();
}

privacyNotice::~privacyNotice()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
}

bool privacyNotice::isNeeded()
{
    const bool accepted = ZeCache::instance()->getBool(ZeCacheKey::privacyDisplayed(), false);
    const QString loginType = ConfigurationManager::getInstance()->getLoginType();
    const QString show = ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("showLicenseInfo"));
    return isNeeded(accepted, loginType, show);
}

bool privacyNotice::isNeeded(bool accepted, const QString &loginType, const QString &showLicenseInfo)
{
    return showLicenseInfo == QLatin1String("true") && loginType != QLatin1String("ovik") && !accepted;
}

void privacyNotice::setCallBack(std::function<void(bool)> callback)
{
    _callback = std::move(callback);
}

QString privacyNotice::_url(const char *key, const char *englishKey) const
{
    // Only the exact locale "en_US" takes the English addresses, even when they are empty.
    return _urls.value(QLatin1String(currentLanguage() == QLatin1String("en_US") ? englishKey : key));
}

void privacyNotice::onCloudConfigChanged(QMap<QString, QString> changed)
{
    bool relevant = false;
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (it.key() == QLatin1String(kServiceKey) || it.key() == QLatin1String(kServiceEnKey)
            || it.key() == QLatin1String(kPrivacyKey) || it.key() == QLatin1String(kPrivacyEnKey)) {
            _urls.insert(it.key(), it.value());
            relevant = true;
        }
    }
    if (!relevant)
        return;

    const QString html =
        QStringLiteral("<p style='line-height:20px'>%1<a href=\"%2\" style=\"text-decoration:none\">%3</a>%4"
                       "<a href=\"%5\" style=\"text-decoration:none\">%6</a>%7</p>")
            .arg(tr("我们会严格按照法律规定存储和使用您的个人信息，未经您同意，我们不会提供给任何第三方进行使用。我们会采用业界领先的安全措施保护您的个人信息安全。 您可以阅读"))
            .arg(_url(kServiceKey, kServiceEnKey))
            .arg(tr("《服务协议》"))
            .arg(tr("和"))
            .arg(_url(kPrivacyKey, kPrivacyEnKey))
            .arg(tr("《隐私政策》"))
            .arg(tr("了解详细信息。如您同意，请点击“同意”开始接受我们的服务。"));
    QTextBrowser *browser = _ui->textBrowser;
    browser->clear();
    browser->append(html);
    // The notice never navigates itself: a link opens once, in the system browser.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    disconnect(browser, &QTextBrowser::anchorClicked, this, &privacyNotice::sltOpenURL);
    connect(browser, &QTextBrowser::anchorClicked, this, &privacyNotice::sltOpenURL);
}

void privacyNotice::_onCopyAvailable(bool available)
{
    // No part of the agreement stays selected.
    QTextCursor cursor = _ui->textBrowser->textCursor();
    if (!available || !cursor.hasSelection())
        return;
    cursor.clearSelection();
    _ui->textBrowser->setTextCursor(cursor);
}

void privacyNotice::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        onLanguageChanged();
    BaseWidget::changeEvent(event);
}

void privacyNotice::onLanguageChanged()
{
    const QString language = currentLanguage();
    const bool english = language == QLatin1String("en_US") || language == QLatin1String("en");
    const int panel = english ? kPanelHeightEnglish : kPanelHeight;
    _ui->truewidget->setFixedHeight(panel);
    setFixedHeight(panel + kWindowMargins);
}

void privacyNotice::on_bt_agree_clicked()
{
    ZeCache::instance()->set(true, ZeCacheKey::privacyDisplayed());
    if (_callback)
        _callback(true);
}

void privacyNotice::on_bt_no_clicked()
{
    close();
    if (_callback)
        _callback(false);
    // Nothing may run after a refusal: no event handling, no exit handlers, no engine shutdown.
    ::kill(::getpid(), SIGKILL);
}

void privacyNotice::sltOpenURL(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void privacyNotice::onService()
{
    sltOpenURL(QUrl(_url(kServiceKey, kServiceEnKey)));
}

void privacyNotice::onPrivacy()
{
    sltOpenURL(QUrl(_url(kPrivacyKey, kPrivacyEnKey)));
}

#include "moc_privacyNotice.cpp"
