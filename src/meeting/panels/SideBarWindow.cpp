#include "SideBarWindow.h"

#include "UILogImpl.h"
#include "ZeWebEnginePage.h"
#include "ZeWebOrigin.h"
#include "ZeWebView.h"
#include "ZeWebViewDataHandlerImpl.h"

#include <QGridLayout>
#include <QUrl>

namespace {

// The live web package's module of the live-management page.
constexpr int kLiveModule = 6;
const QString kLiveEntry = QStringLiteral("liveManage");

} // namespace

SideBarWindow::SideBarWindow(QWidget *parent)
    : QWidget(parent)
{
    _view = new ZeWebView(this, this);
    _view->setViewDataHandler(new ZeWebViewDataHandlerImpl(this));
    _view->hideLoadingView();
    // A failed load is only logged; the panel keeps what it showed.
    connect(_view, &ZeWebView::sigLoadFinished, this, [](bool ok) {
        if (!ok)
            UILogImpl("UI", 1, "SideBarWindow loadUrl failed %d", 0);
    });
    _view->setPage(new ZeWebEnginePage(_view));
    auto *layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_view, 0, 0);
    setStyleSheet(QStringLiteral("background-color: rgb(36, 41, 54);"));
}

SideBarWindow::~SideBarWindow() = default;

void SideBarWindow::loadUrl(const QString &url)
{
    const QUrl address(url.trimmed(), QUrl::TolerantMode);
    const QString scheme = address.scheme();
    // The address comes from the service: a web address, or, with the live package installed, a
    // page of that package.
    const bool webAddress = address.isValid() && !address.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    if (!webAddress && !ZeWebOrigin::isPackageFile(address)) {
        UILogImpl("UI", 1, "SideBarWindow loadUrl refused, not a web address (%d characters)", int(url.size()));
        return;
    }
    _view->load(address);
}

int SideBarWindow::moduleType() const
{
    return kLiveModule;
}

QString SideBarWindow::entry(const QMap<QString, QVariant> &entries) const
{
    return entries.value(kLiveEntry).toString();
}

QString SideBarWindow::extraQuery() const
{
    return QString();
}

#include "moc_SideBarWindow.cpp"
