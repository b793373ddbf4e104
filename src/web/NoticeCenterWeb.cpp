#include "NoticeCenterWeb.h"

#include "ImageButton.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeHomePageAddress.h"
#include "ZePageAddressLog.h"
#include "ZeTools.h"
#include "ZeWebView.h"
#include "ZeWebViewDataHandlerImpl.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace {

constexpr int kWidth = 420;
constexpr int kMaxHeight = 480;
constexpr int kNoticeTitleWidth = 200;
// Layout of an announcement's description in the popup: 12 px text wrapped at 246 px, 18 px lines.
constexpr int kDescWidth = 246;
constexpr int kDescLineHeight = 18;
constexpr int kNoticeCentreDelayMs = 100;

QJsonObject objectOf(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    return doc.isObject() ? doc.object() : QJsonObject();
}

} // namespace

NoticeCenterWeb::NoticeCenterWeb(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    setObjectName(QStringLiteral("NoticeCenterWeb"));
    setWindowFlag(Qt::Tool);
    setMinimumSize(kWidth, 0);
    setMaximumSize(kWidth, kMaxHeight);
    resize(kWidth, kMaxHeight);
    setStyleSheet(QStringLiteral("#NoticeCenterWeb{background-color: rgb(255, 255, 255);}"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 3);
    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("title_bar"));
    titleBar->setFixedHeight(26);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 8, 9, 0);
    titleLayout->addSpacing(26);
    _titleLabel = new QLabel(titleBar);
    _titleLabel->setObjectName(QStringLiteral("titleLabel"));
    _titleLabel->setMaximumHeight(18);
    _titleLabel->setAlignment(Qt::AlignCenter);
    _titleLabel->setStyleSheet(QStringLiteral("#titleLabel{color: rgba(57, 57, 70, 0.6); font-size: 12px;}"));
    titleLayout->addWidget(_titleLabel, 1);
    _closeButton = new ImageButton(titleBar);
    _closeButton->setObjectName(QStringLiteral("bt_close"));
    _closeButton->setFixedSize(18, 18);
    _closeButton->setIconSize(QSize(10, 10));
    _closeButton->setStyleSheet(QStringLiteral(
        "#bt_close    {        qproperty-icon: url(:/res/home/home_close.png);        qproperty-hoverIcon: "
        "url(:/res/home/home_close_hover.png);        background-repeat: repeat-no-repeat;        "
        "background-position: center;        border:none;    }"));
    titleLayout->addWidget(_closeButton);
    layout->addWidget(titleBar);
    auto *container = _container = new QWidget(this);
    container->setObjectName(QStringLiteral("w_container"));
    container->setContentsMargins(0, 0, 0, 0);
    auto *containerLayout = new QHBoxLayout(container);
    containerLayout->setObjectName(QStringLiteral("containerLayout"));
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container, 1);

    setTitleBar(titleBar, true);
    connect(_closeButton, &QPushButton::clicked, this, &NoticeCenterWeb::closeClick);

    setContentContainer(container);
    QTimer::singleShot(kNoticeCentreDelayMs, this, [this] { moveToScreenCenter(nullptr); });
    // The owner may delete the window only after the event loop, when the web engine's profile is
    // already gone; the page goes with the loop.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            _quitting = true;
            delete _webView;
            _webView = nullptr;
        });
}

NoticeCenterWeb::~NoticeCenterWeb() = default;

void NoticeCenterWeb::_makeWebView()
{
    _webView = new ZeWebView(nullptr, this);
    _webView->setViewDataHandler(new ZeWebViewDataHandlerImpl(this));
    _webView->setPage(_webView->page());
    connect(_webView, &ZeWebView::sigOnMessage, this, &NoticeCenterWeb::noticeCenter);
    _container->layout()->addWidget(_webView);
    connect(_webView, &ZeWebView::sigLoadFailedRefresh, this, [this] { _webView->load(QUrl(_url)); });
}

ZeWebView *NoticeCenterWeb::webView()
{
    if (!_webView && !_quitting)
        _makeWebView();
    return _webView;
}

void NoticeCenterWeb::showEvent(QShowEvent *event)
{
    webView();
    BaseFramelessWidget::showEvent(event);
}

QString NoticeCenterWeb::noticeUrl(int type, int random)
{
    static const char *const kRoutes[] = {"", "#/announcement", "#/detail"};
    if (type < 0 || type > 2)
        return QString();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const QString query = QStringLiteral("?userProfileId=%1&securityKey=%2&locale=%3&r=%4")
                              .arg(QString::number(bridge->userInfoCopy().userId), bridge->getSecurityKey(),
                                   ZeHomePageAddress::language(true), QString::number(random));
    return QString::fromUtf8(bridge->serverConfig().text13.c_str()) + query + QLatin1String(kRoutes[type]);
}

void NoticeCenterWeb::loadNotice(const QString &title, NoticeUrlType type)
{
    _type = type;
    _url = noticeUrl(type, int(QRandomGenerator::global()->bounded(1000000)) + 1000);
    UILogImpl("UI", 3, "loadNotice: %s", ZePageAddressLog::text(_url).constData());
    if (ZeWebView *view = webView()) {
        view->setLocale(QLocale(ZeHomePageAddress::language(true)));
        view->load(QUrl(_url));
    }
    setWindowTitle(title);
    _titleLabel->setText(ZeTools::truncateString(title, kNoticeTitleWidth, _titleLabel->font()));
}

QString NoticeCenterWeb::scriptString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('\'');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\'':
            out += QLatin1String("\\'");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case 0x2028:
            out += QLatin1String("\\u2028");
            break;
        case 0x2029:
            out += QLatin1String("\\u2029");
            break;
        default:
            out += c;
        }
    }
    out += QLatin1Char('\'');
    return out;
}

QString NoticeCenterWeb::mapReceiveMsg(const QString &msg, int unreadNum)
{
    QJsonObject notice = objectOf(msg);
    if (notice.isEmpty())
        return msg;
    const QJsonObject extra = objectOf(notice.value(QStringLiteral("extra")).toString());
    if (extra.contains(QStringLiteral("imgUrls"))) {
        QStringList urls;
        for (const QJsonValue &url : extra.value(QStringLiteral("imgUrls")).toArray())
            urls << url.toVariant().toString();
        notice.insert(QStringLiteral("imgUrls"), urls.join(QLatin1Char(',')));
    }
    notice.remove(QStringLiteral("extra"));
    notice.insert(QStringLiteral("unreadNum"), unreadNum);
    return QString::fromUtf8(QJsonDocument(notice).toJson(QJsonDocument::Compact));
}

void NoticeCenterWeb::sendMessage(const QString &msg)
{
    _lastMessage = msg;
    UILogImpl("UI", 3, "sendMessage: %s", msg.toUtf8().constData());
    const QString mapped = mapReceiveMsg(msg, _unreadNum);
    UILogImpl("UI", 3, "_mapReceiveMsg: %s", mapped.toUtf8().constData());
    if (_webView)
        _webView->page()->runJavaScript(QStringLiteral("window.recvMessage(%1);").arg(scriptString(mapped)));
}

void NoticeCenterWeb::hideLoading()
{
    if (_webView)
        _webView->hideLoadingView();
}

void NoticeCenterWeb::reset()
{
    if (_webView)
        _webView->load(QUrl());
}

void NoticeCenterWeb::reloadData()
{
    if (_webView)
        _webView->reload();
}

void NoticeCenterWeb::clearPage()
{
    if (!_webView)
        return;
    QWebEngineProfile *profile = _webView->page()->profile();
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->clearHttpCache();
    profile->clearAllVisitedLinks();
    profile->cookieStore()->deleteAllCookies();
    profile->cookieStore()->deleteSessionCookies();
}

int NoticeCenterWeb::moduleType() const
{
    return 11;
}

QString NoticeCenterWeb::entry(const QMap<QString, QVariant> &entries) const
{
    return entries.value(QStringLiteral("messageCenter")).toString();
}

QString NoticeCenterWeb::extraQuery() const
{
    return QString();
}

QString NoticeCenterWeb::titleText() const
{
    return _titleLabel->text();
}

bool NoticeCenterWeb::isAnnounceNotice(const QString &msg)
{
    const QJsonObject notice = objectOf(msg);
    if (notice.isEmpty())
        return false;
    return objectOf(notice.value(QStringLiteral("extra")).toString()).contains(QStringLiteral("showType"));
}

int NoticeCenterWeb::getWidgetHeight(const QString &msg, int unreadNum)
{
    _unreadNum = unreadNum;
    const QJsonObject notice = objectOf(msg);
    if (notice.isEmpty())
        return 0;
    int height = 0;
    switch (notice.value(QStringLiteral("msgType")).toVariant().toInt()) {
    case 13:
        height = 208;
        break;
    case 15:
        height = 283;
        break;
    case 5: {
        if (!notice.contains(QStringLiteral("msgDesc")))
            return 0;
        QString desc = notice.value(QStringLiteral("msgDesc")).toVariant().toString();
        QFont font;
        font.setPixelSize(12);
        const int lines = ZeTools::textWrapContent(desc, QFontMetrics(font), kDescWidth);
        height = lines * kDescLineHeight + 168;
        break;
    }
    default:
        break;
    }
    // Without other unread notices the popup drops the line that would count them; a notice of
    // no known type never gets a negative height.
    return qMax(0, height - (unreadNum == 0 ? 30 : 0) + 11);
}

void NoticeCenterWeb::noticeCenter(const QString &msg)
{
    Q_EMIT onReceiveH5Msg(msg);
}

void NoticeCenterWeb::closeClick()
{
    Q_EMIT sigCloseAction();
}

#include "moc_NoticeCenterWeb.cpp"
