#pragma once

#include <QAbstractNativeEventFilter>

/// A native event filter that lets every message pass. The home window keeps one for its lifetime;
/// nothing installs it.
class WinMsgFilter : public QAbstractNativeEventFilter
{
public:
    WinMsgFilter() = default;
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;
};
