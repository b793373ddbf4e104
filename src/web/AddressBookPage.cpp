#include "AddressBookPage.h"

#include "MyLiveWebEnginePage.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeHomePageAddress.h"
#include "ZeHomePageLink.h"
#include "ZePageAddressLog.h"
#include "ZeWebView.h"
#include "ZeWebViewDataHandlerImpl.h"

#include <QEvent>
#include <QGridLayout>
#include <QUrl>

AddressBookPage::AddressBookPage(const QString &address, QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("AddressBookPage"));
    resize(485, 378);
    setWindowTitle(tr("Form"));
    _gridLayout = new QGridLayout(this);
    _gridLayout->setObjectName(QStringLiteral("gridLayout"));
    _gridLayout->setSpacing(0);
    _gridLayout->setContentsMargins(0, 0, 0, 0);
    _url = prepareAddress(address);
}

void AddressBookPage::_makeWebView()
{
    _webView = new ZeWebView(this, this);
    _webView->setViewDataHandler(new ZeWebViewDataHandlerImpl(this));
    auto *page = new MyLiveWebEnginePage(_webView);
    _webView->setPage(page);
    _gridLayout->addWidget(_webView);

    connect(page, &MyLiveWebEnginePage::sigOpenMyLiveH5Window, this, &AddressBookPage::onOpenMyLiveH5Window);
    connect(_webView, &ZeWebView::sigLoadFinished, this, &AddressBookPage::_onLoadFinished);
    connect(_webView, &ZeWebView::sigLoadFailedRefresh, this, [this] { _webView->load(QUrl(_url)); });
}

AddressBookPage::~AddressBookPage()
{
    delete _webView;
}

QString AddressBookPage::prepareAddress(const QString &address)
{
    QString url = ZeHomePageAddress::withLanguage(address, false);
    url = OrvaSdkAdaptor::getInstance()->convertUrlToCustomWithCK(url, true);
    return url + ZeHomePageAddress::customizedKeyItem(QStringLiteral("vemora"), QStringLiteral("vemoraprv"));
}

ZeWebView *AddressBookPage::webView()
{
    if (!_webView)
        _makeWebView();
    return _webView;
}

void AddressBookPage::refreshWeb()
{
    _url = prepareAddress(QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().text4.c_str()));
    webView()->load(QUrl(_url));
}

int AddressBookPage::moduleType() const
{
    return 7;
}

QString AddressBookPage::entry(const QMap<QString, QVariant> &entries) const
{
    return entries.value(QStringLiteral("contact")).toString();
}

QString AddressBookPage::extraQuery() const
{
    return QString();
}

void AddressBookPage::onOpenMyLiveH5Window(QString url)
{
    UILogImpl("UI", 2, "onOpenMyLiveH5Window:%s", ZePageAddressLog::text(url).constData());
    const ZeHomePageLink link = ZeHomePageLink::parse(url);
    if (link.kind == ZeHomePageLink::Join && !link.callNumber.isEmpty())
        Q_EMIT sigMeetingStart(link.callNumber, link.scheduleId, link.password, QString());
    else if (link.kind == ZeHomePageLink::Host && !link.meetingNumber.isEmpty())
        Q_EMIT sigCompereStart(link.scheduleId, link.meetingNumber, link.title);
    _linkHandled = true;
}

void AddressBookPage::changeEvent(QEvent *event)
{
    BasePagerWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
}

void AddressBookPage::_onLoadFinished(bool ok)
{
    if (!_linkHandled && !ok) {
        _webView->hide();
        return;
    }
    _webView->show();
    Q_EMIT sigLoadFinished();
}

#include "moc_AddressBookPage.cpp"
