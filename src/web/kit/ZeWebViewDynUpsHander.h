#pragma once

#include <QPair>
#include <QString>
#include <QUrl>

/// The web view as its package presenter sees it: the presenter reloads the view after a forced
/// package update and reads the redirect the view is processing while it maps an address.
/// Implemented by ZeWebView; GUI thread only.
class ZeWebViewDynUpsHander
{
public:
    virtual ~ZeWebViewDynUpsHander() = default;

    /// Shows `url` at once, without package mapping or spinner.
    virtual void forceUpdate(const QUrl &url) = 0;
    /// The address the view shows now.
    virtual QUrl currentlyUrl() = 0;
    /// The redirect in progress: page name and extra query parameters, empty texts without one.
    virtual QPair<QString, QString> redirectInfo() = 0;
};
