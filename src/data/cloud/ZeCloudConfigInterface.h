#pragma once

#include <QMap>
#include <QString>

/// A window or page that watches cloud configuration keys. It subscribes with its keys in its
/// constructor (`ZeCloudConfigPresenter::subscript`) and unsubscribes in its destructor; it is
/// called on the GUI thread, synchronously from `subscript` and from the handling of a result.
class ZeCloudConfigInterface
{
public:
    /// Keys of the subscriber's list whose value changed, each with its current value.
    virtual void onCloudConfigChanged(QMap<QString, QString> changed) = 0;

protected:
    ~ZeCloudConfigInterface() = default; // never deleted through the interface
};
