#include "MyMeetingsPage.h"

#include "MyLiveWebEnginePage.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeHomePageAddress.h"
#include "ZeHomePageLink.h"
#include "ZeHomePageView.h"
#include "ZeNetworkDetector.h"
#include "ZePageAddressLog.h"
#include "ZeWebView.h"

#include <QEvent>
#include <QUrl>

namespace {

const QStringList &meetingsWatchedKeys()
{
    static const QStringList keys{QStringLiteral("showCreateMeeting"), QStringLiteral("enableMeetingShare"),
                                  QStringLiteral("showContact")};
    return keys;
}

} // namespace

MyMeetingsPage::MyMeetingsPage(const QString &address, QWidget *parent)
    : BasePagerWidget(parent)
{
    Q_UNUSED(address) // the address always comes from the server configuration
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MyMeetingsPage"));
    resize(400, 300);
    _gridLayout = ZeHomePageView::makeGrid(this);
    setWindowTitle(tr("Form"));
    ZeCloudConfigPresenter::shareInstance()->subscript(this, meetingsWatchedKeys());
    _url = getMeetingUrl();
}

void MyMeetingsPage::_makeWebView()
{
    const ZeHomePageView::Made made = ZeHomePageView::makeView(this, this, _gridLayout);
    _webView = made.view;
    MyLiveWebEnginePage *page = made.page;
    connect(page, &MyLiveWebEnginePage::sigOpenMyLiveH5Window, this, &MyMeetingsPage::onOpenMyLiveH5Window);
    connect(_webView, &ZeWebView::sigLoadFinished, this, &MyMeetingsPage::_onLoadFinished);
    connect(_webView, &ZeWebView::sigLoadFailedRefresh, this, [this] { _webView->load(QUrl(_url)); });
}

MyMeetingsPage::~MyMeetingsPage()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
}

ZeWebView *MyMeetingsPage::webView()
{
    if (!_webView)
        _makeWebView();
    return _webView;
}

void MyMeetingsPage::reloadPage()
{
    _url = getMeetingUrl();
    UILogImpl("UI", 2, "%s url = %s", "MyMeetingsPage::reloadPage", ZePageAddressLog::text(_url).constData());
    webView()->load(QUrl(_url));
}

int MyMeetingsPage::moduleType() const
{
    return 5;
}

QString MyMeetingsPage::entry(const QMap<QString, QVariant> &entries) const
{
    return entries.value(QStringLiteral("meetingSchedule")).toString();
}

QString MyMeetingsPage::extraQuery() const
{
    return QString();
}

void MyMeetingsPage::onCloudConfigChanged(QMap<QString, QString> changed)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (meetingsWatchedKeys().contains(it.key()) && _webView)
            reloadPage();
    }
}

void MyMeetingsPage::onOpenMyLiveH5Window(QString url)
{
    const ZeHomePageLink link = ZeHomePageLink::parse(url);
    if (link.kind == ZeHomePageLink::Join && !link.callNumber.isEmpty())
        Q_EMIT sigMeetingStart(link.callNumber, link.scheduleId, link.startTime);
    else if (link.kind == ZeHomePageLink::Host && !link.meetingNumber.isEmpty())
        Q_EMIT sigCompereStart(link.scheduleId, link.meetingNumber, link.title);
    _linkHandled = true;
}

void MyMeetingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        if (_webView) // a page not opened yet loads in the new language when it is
            reloadPage();
    }
    BasePagerWidget::changeEvent(event);
}

QString MyMeetingsPage::getMeetingUrl() const
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QString url = ZeHomePageAddress::withLanguage(QString::fromUtf8(bridge->serverConfig().text3.c_str()), true);
    if (ZeHomePageAddress::isAccountRestricted())
        url += QStringLiteral("&hideScheduleCreate=true");
    url += ZeHomePageAddress::customizedKeyItem(QStringLiteral("vemora"), QStringLiteral("vemoraprv"));
    if (!ZeHomePageAddress::isOn(QStringLiteral("showCreateMeeting")))
        url += QStringLiteral("&hideCreateMeeting=true");
    if (!ZeHomePageAddress::isOn(QStringLiteral("enableMeetingShare")))
        url += QStringLiteral("&hideMeetingShare=true");
    if (!ZeHomePageAddress::isOn(QStringLiteral("showContact")))
        url += QStringLiteral("&hideContact=true");
    url += QStringLiteral("&abilities=") + ZeHomePageAddress::abilities();
    return bridge->convertUrlToCustomWithCK(url, true);
}

void MyMeetingsPage::_onLoadFinished(bool ok)
{
    const QString current = _webView->url().toString();
    bool show = ok || _linkHandled;
    if (current.contains(QLatin1String("#/details")) || current.contains(QLatin1String("/meetingSchduler")))
        show = show || ZeNetworkDetector::instance()->isOnline();
    _webView->setVisible(show);
}

#include "moc_MyMeetingsPage.cpp"
