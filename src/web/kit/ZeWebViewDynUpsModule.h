#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

/// A web page that may come from a locally installed web package instead of the network. The
/// package loader reads the module's type, the page it names among the package's entries and
/// the query it appends. Implementations live on the GUI thread.
class ZeWebViewDynUpsModule
{
public:
    virtual ~ZeWebViewDynUpsModule() = default;

    virtual int moduleType() const = 0;
    /// The package's page for this module among `entries`; empty when the package has none.
    virtual QString entry(const QMap<QString, QVariant> &entries) const = 0;
    virtual QString extraQuery() const = 0;
};
