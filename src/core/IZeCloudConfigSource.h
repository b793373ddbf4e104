#pragma once

#include <QString>

/// What the edition facts need of the cloud configuration service. The service lives in a higher
/// layer; it registers itself through `ZeApp::setCloudConfigSource` when it is made and stays
/// registered until the process ends. Both operations are called on the GUI thread.
class IZeCloudConfigSource
{
public:
    virtual ~IZeCloudConfigSource() = default;

    /// The cloud value of `key`; an empty text when there is none.
    virtual QString value(const QString &key) const = 0;

    /// The private-deployment flag of the edition was reported anew.
    virtual void onPrivateCapabilityChanged() = 0;
};
