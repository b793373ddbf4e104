#pragma once

#include "ZeWebViewDynUpsModule.h"

#include <QWidget>

class ZeWebView;

/// The live-management side panel of a live-streamed meeting: one web view that shows the page
/// the service names, or the live web package's "liveManage" page when the package is installed
/// (the panel is the view's package module, type 6). Made only when the meeting enters live mode,
/// so the web engine starts only then. GUI thread only.
class SideBarWindow : public QWidget, public ZeWebViewDynUpsModule
{
    Q_OBJECT
    Q_DISABLE_COPY(SideBarWindow)
public:
    explicit SideBarWindow(QWidget *parent = nullptr);
    ~SideBarWindow() override;

    /// Loads an http or https address, or a page of an installed web package; any other text loads
    /// nothing and is logged.
    void loadUrl(const QString &url);

    int moduleType() const override;
    QString entry(const QMap<QString, QVariant> &entries) const override;
    QString extraQuery() const override;

    ZeWebView *view() const { return _view; }

private:
    ZeWebView *_view = nullptr;
};
