#include "MyLiveH5Window.h"

#include "H5Manager.h"
#include "ImageButton.h"
#include "MyLiveH5WebEnginePage.h"
#include "UILogImpl.h"
#include "ZePageAddressLog.h"
#include "ZeWebView.h"
#include "ZeWebViewDataHandlerImpl.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QUrl>
#include <QWebEngineSettings>

namespace {

constexpr int kLiveWindowWidth = 1260;
constexpr int kLiveWindowHeight = 562;

} // namespace

MyLiveH5Window::MyLiveH5Window(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    setObjectName(QStringLiteral("MyLiveH5Window"));
    _ui.setupUi(this);
    _ui.lb_title->setText(tr("直播"));
    QFile style(QStringLiteral(":/stylesheet/style_myliveh5window.qss"));
    setStyleSheet(style.open(QIODevice::ReadOnly) ? QString::fromUtf8(style.readAll()) : QString());

    resize(kLiveWindowWidth, kLiveWindowHeight);
    setTitleBar(_ui.titlebar, false);
    for (QWidget *button : {static_cast<QWidget *>(_ui.bt_min), static_cast<QWidget *>(_ui.bt_max),
                            static_cast<QWidget *>(_ui.bt_close)})
        addExcludeItem(button);
    setMoveEnable(true);
    moveToScreenCenter(nullptr);

    _webView = new ZeWebView(this, this);
    _webView->setViewDataHandler(new ZeWebViewDataHandlerImpl(_webView));
    auto *page = new MyLiveH5WebEnginePage(_webView);
    H5Manager *manager = H5Manager::getInstance();
    connect(manager, &H5Manager::sigLiveStart, this, &MyLiveH5Window::onEnterMyLiveMeeting);
    connect(manager, &H5Manager::sigLiveCompereStart, this, &MyLiveH5Window::onMyLiveOpenMeetingControl);
    _webView->setPage(page);
    _ui.gridLayout->addWidget(_webView);

    connect(page, &MyLiveH5WebEnginePage::sigSetLiveManagerUrl, this, &MyLiveH5Window::onSetLiveManagerUrl);
    connect(_ui.bt_min, &QPushButton::clicked, this, [this] { showMinimized(); });
    connect(_ui.bt_close, &QPushButton::clicked, this, [this] {
        Q_EMIT sigSetLiveEnd();
        close();
    });
    connect(_ui.bt_max, &QPushButton::clicked, this, &MyLiveH5Window::onMaxOrNormal);
}

MyLiveH5Window::~MyLiveH5Window() = default;

void MyLiveH5Window::loadUrl(const QString &url)
{
    UILogImpl("UI", 2, "%s loadUrl : %s", "MyLiveH5Window", ZePageAddressLog::text(url).constData());
    _webView->load(QUrl(url));
    _webView->page()->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
}

void MyLiveH5Window::setTitle(const QString &title)
{
    setWindowTitle(title);
    _ui.lb_title->setText(title);
}

int MyLiveH5Window::moduleType() const
{
    return 6;
}

QString MyLiveH5Window::entry(const QMap<QString, QVariant> &entries) const
{
    return entries.value(QStringLiteral("chat")).toString();
}

QString MyLiveH5Window::extraQuery() const
{
    return QString();
}

void MyLiveH5Window::onEnterMyLiveMeeting(QString requestUrl)
{
    Q_EMIT sigEnterMyLiveMeeting(requestUrl);
}

void MyLiveH5Window::onSetLiveManagerUrl(QString requestUrl)
{
    Q_EMIT sigSetLiveManagerUrl(requestUrl);
}

void MyLiveH5Window::onMyLiveOpenMeetingControl(const QString &requestUrl)
{
    Q_EMIT sigMyLiveOpenMeetingControl(requestUrl);
}

void MyLiveH5Window::onMaxOrNormal()
{
    // The button keeps the style sheet's picture in both states.
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

#include "moc_MyLiveH5Window.cpp"
