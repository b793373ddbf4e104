#pragma once

#include "BaseWidget.h"
#include "ZeCloudConfigInterface.h"
#include "ZeWebViewDynUpsModule.h"

#include <QString>

class QGridLayout;
class ZeWebView;

/// The home window's cloud-folder module: the service's folder page (module type 8, page
/// "myFolder" when a package is installed) in a web view. The folder's own routes stay visible
/// after a failed load so that the page's offline handling shows; "noticeparent" links addressed
/// to the folder page call one of its functions by name, and only a plain name. A change of
/// "showContact" reloads. The download view is made for the home window's download links.
/// GUI thread only.
class FolderPage : public BaseWidget, public ZeWebViewDynUpsModule, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(FolderPage)
public:
    explicit FolderPage(const QString &address = QString(), QWidget *parent = nullptr);
    ~FolderPage() override;

    /// Builds the full address and loads it; `sort` asks for the recordings about to expire first.
    void updatePage(bool sort);
    void onDownloadUrlEmit(const QString &url);

    // ZeWebViewDynUpsModule
    int moduleType() const override;
    QString entry(const QMap<QString, QVariant> &entries) const override;
    QString extraQuery() const override;
    // ZeCloudConfigInterface
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

    /// The script that calls `callback` on the page, empty when it is not a plain function name
    /// (names of letters, digits, "_" and "$" joined by ".", optionally followed by "()").
    static QString callbackScript(const QString &callback);

    QString address() const { return _url; }
    /// The page's view and the download window, each made on first use (the first load): until the
    /// folder is opened the home window holds no page of the web engine for it.
    ZeWebView *webView();
    ZeWebView *downloadView();

public Q_SLOTS:
    void onNoticeParentCallback(QString url, QString callback, QString fromPage) const;

Q_SIGNALS:
    void sigLoadFinished();

private:
    void _onLoadFinished(bool ok);
    void _makeWebView();

    QGridLayout *_gridLayout = nullptr;
    QString _url;
    ZeWebView *_webView = nullptr;      // child
    ZeWebView *_downloadView = nullptr; // owned, a window of its own
};
