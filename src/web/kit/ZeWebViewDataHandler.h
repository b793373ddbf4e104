#pragma once

#include <QObject>
#include <QString>

/// Answers what a page asks native code for through the page bridge: the API-gateway parameters
/// and a small cache. A web view owns its handler (it schedules the handler's deletion with
/// itself), so the handler has no Qt parent whatever the constructor is given. GUI thread only.
class ZeWebViewDataHandler : public QObject
{
public:
    /// `parent` is accepted for the callers' sake; the object is built without a Qt parent
    /// because the view that receives it owns it.
    explicit ZeWebViewDataHandler(QObject *parent = nullptr) : QObject(nullptr) { Q_UNUSED(parent) }

    /// The gateway text; it carries credentials and is never logged.
    virtual QString getApiGatewayParams() = 0;
    virtual void setCacheData(const QString &key, const QString &value) = 0;
    virtual QString getCacheData(const QString &key) = 0;
};
