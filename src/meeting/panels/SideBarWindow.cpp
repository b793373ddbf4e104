#include "SideBarWindow.h"

#include "UILogImpl.h"

#include <QGridLayout>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// The live web package's module of the live-management page.
constexpr int kLiveModule = 6;
const QString kLiveEntry = QStringLiteral("liveManage");

} // namespace

SideBarWindow::SideBarWindow(QWidget *parent)
    : QWidget(parent)
{
    _view = new QWebEngineView(this);
    // A failed load is only logged; the panel keeps what it showed.
    connect(_view, &QWebEngineView::loadFinished, this, [](bool ok) {
        if (!ok)
            UILogImpl("UI", 1, "SideBarWindow loadUrl failed %d", 0);
    });
    _installPage();
    auto *layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_view, 0, 0);
    setStyleSheet(QStringLiteral("background-color: rgb(36, 41, 54);"));
}

SideBarWindow::~SideBarWindow() = default;

// The one place that makes the panel's page, so that the page with the program's web bridge can
// take its place without touching the rest of the panel. No data handler answers the page's
// gateway and cache requests yet; they stay unanswered.
void SideBarWindow::_installPage()
{
    _view->setPage(new QWebEnginePage(_view));
}

void SideBarWindow::loadUrl(const QString &url)
{
    const QUrl address(url.trimmed(), QUrl::TolerantMode);
    const QString scheme = address.scheme();
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // The address comes from the service; only web addresses belong in this panel.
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
