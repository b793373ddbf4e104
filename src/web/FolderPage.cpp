#include "FolderPage.h"

#include "H5Manager.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeCapability.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeHomePageAddress.h"
#include "ZeNetworkDetector.h"
#include "ZePageAddressLog.h"
#include "ZeWebEnginePage.h"
#include "ZeWebView.h"
#include "ZeWebViewDataHandlerImpl.h"

#include <QGridLayout>
#include <QRegularExpression>
#include <QUrl>

FolderPage::FolderPage(const QString &address, QWidget *parent)
    : BaseWidget(parent, false, false)
{
    setObjectName(QStringLiteral("FolderPage"));
    resize(383, 311);
    setWindowTitle(tr("Form"));
    _gridLayout = new QGridLayout(this);
    _gridLayout->setObjectName(QStringLiteral("gridLayout"));
    _gridLayout->setSpacing(0);
    _gridLayout->setContentsMargins(0, 0, 0, 0);
    ZeCloudConfigPresenter::shareInstance()->subscript(this, {QStringLiteral("showContact")});
    _url = OrvaSdkAdaptor::getInstance()->convertUrlToCustomWithCK(ZeHomePageAddress::withLanguage(address, false), true)
        + ZeHomePageAddress::customizedKeyItem(QStringLiteral("vemora"), QStringLiteral("vemoraprv"));
    connect(H5Manager::getInstance(), &H5Manager::sigNoticeParentCallback, this, &FolderPage::onNoticeParentCallback);
}

void FolderPage::_makeWebView()
{
    _webView = new ZeWebView(this, this);
    _webView->setViewDataHandler(new ZeWebViewDataHandlerImpl(this));
    _webView->setPage(new ZeWebEnginePage(_webView));
    _gridLayout->addWidget(_webView);
    connect(_webView, &ZeWebView::sigLoadFinished, this, &FolderPage::_onLoadFinished);
    connect(_webView, &ZeWebView::sigLoadFailedRefresh, this, [this] { _webView->load(QUrl(_url)); });
}

ZeWebView *FolderPage::webView()
{
    if (!_webView)
        _makeWebView();
    return _webView;
}

ZeWebView *FolderPage::downloadView()
{
    if (!_downloadView)
        _downloadView = new ZeWebView(nullptr);
    return _downloadView;
}

FolderPage::~FolderPage()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    delete _downloadView;
}

void FolderPage::updatePage(bool sort)
{
    QString url = ZeHomePageAddress::withLanguage(
        QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().text5.c_str()), false);
    const ZeCapability *capability = ZeCapability::instance();
    const bool publicShare = capability->checkCapabilityState(OrvaSDK::ZeAbilityType(15))
        || capability->checkCapabilityState(OrvaSDK::ZeAbilityType(16));
    url += QStringLiteral("&hidePublicShare=") + (publicShare ? QStringLiteral("false") : QStringLiteral("true"));
    url += ZeHomePageAddress::customizedKeyItem(QStringLiteral("vemora"), QStringLiteral("vemoraprv"));
    if (!ZeHomePageAddress::isOn(QStringLiteral("showContact")))
        url += QStringLiteral("&hideContact=true");
    if (sort)
        url += QStringLiteral("&sort=cleanTime");
    _url = url;
    UILogImpl("UI", 2, "%s url = %s", "FolderPage::updatePage", ZePageAddressLog::text(_url).constData());
    webView()->load(QUrl(_url));
}

void FolderPage::onDownloadUrlEmit(const QString &url)
{
    downloadView()->load(QUrl(url));
    _downloadView->show();
}

int FolderPage::moduleType() const
{
    return 8;
}

QString FolderPage::entry(const QMap<QString, QVariant> &entries) const
{
    return entries.value(QStringLiteral("myFolder")).toString();
}

QString FolderPage::extraQuery() const
{
    return QString();
}

void FolderPage::onCloudConfigChanged(QMap<QString, QString> changed)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (it.key() == QLatin1String("showContact") && _webView) // a page not opened yet loads as it is then
            updatePage(false);
    }
}

QString FolderPage::callbackScript(const QString &callback)
{
    static const QRegularExpression plainName(
        QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*(\\.[A-Za-z_$][A-Za-z0-9_$]*)*(\\(\\))?$"));
    if (!plainName.match(callback).hasMatch())
        return QString();
    QString name = callback;
    if (name.endsWith(QLatin1String("()")))
        name.chop(2);
    return name + QStringLiteral("();");
}

void FolderPage::onNoticeParentCallback(QString url, QString callback, QString fromPage) const
{
    UILogImpl("UI", 2, "%s,noticeParent: url:%s", "onNoticeParentCallback", ZePageAddressLog::text(url).constData());
    if (fromPage != QLatin1String("folder") || callback.isEmpty())
        return;
    const QString script = callbackScript(callback);
    if (script.isEmpty()) {
        UILogImpl("UI", 1, "%s dropped a callback that is not a plain function name: %s", "onNoticeParentCallback",
                  callback.simplified().left(80).toUtf8().constData());
        return;
    }
    if (_webView) // without a view no folder page asked for it
        _webView->page()->runJavaScript(script);
}

void FolderPage::_onLoadFinished(bool ok)
{
    const QString current = _webView->url().toString();
    const bool online = ZeNetworkDetector::instance()->isOnline();
    if (!ok)
        UILogImpl("UI", 2, "FolderPage loadFinished isOk=%d, url=%s, inOnline=%d", 0,
                  ZePageAddressLog::text(current).constData(), online ? 1 : 0);
    bool folderRoute = current.contains(QLatin1String("#/folder")) || current.contains(QLatin1String("#/shareFolder"))
        || current.contains(QLatin1String("/myFolder"));
    if (!folderRoute && current.contains(QLatin1String("/buildMyFolder")))
        folderRoute = online;
    if (folderRoute || ok) {
        _webView->show();
        _webView->hideLoadFailView();
        Q_EMIT sigLoadFinished();
    } else {
        _webView->hide();
    }
}

#include "moc_FolderPage.cpp"
