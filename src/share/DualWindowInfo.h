#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>

class DualWindow;
class QScreen;

/// One window of the second-display group and what it shows. The group owns the window (it is
/// released with deferred deletion) and keeps the record until it releases its windows.
struct DualWindowInfo
{
    QPointer<QScreen> screen; ///< the screen the window is bound to, second-display mode only
    DualWindow *window = nullptr;
    QString callUri;       ///< whose stream the window shows; empty while the record is free
    QString dataSourceId;  ///< the stream's source
    bool isContent = false;
    QString lastCallUri;   ///< kept when the record is recycled, so a returning sender gets it back
    QString windowId;      ///< the native window id in decimal, fixed when the record is made
    QByteArray windowIdText; ///< kept alive for the layout requests, which point into it
};
