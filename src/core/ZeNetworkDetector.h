#pragma once

#include <QObject>
#include <QPointer>
#include <QScopedPointer>

class IZeNetworkStateSource;

// Publishes the engine's network state once it has held for a second, so that short drops do not
// make windows flicker. Lives on the GUI thread; reports from engine threads are queued to it.
class ZeNetworkDetector : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeNetworkDetector)
public:
    static ZeNetworkDetector *instance();
    ~ZeNetworkDetector() override;

    // Where the connection reports come from; not owned, must outlive the detector or be replaced.
    // The detector takes the source's current flag as its published state, as when it is built, and
    // forgets checks still waiting for the previous source. Null detaches.
    static void setSource(IZeNetworkStateSource *source);

    bool isOnline() const;

public Q_SLOTS:
    void stop();

Q_SIGNALS:
    void sigNetworkStateChanged(bool isOnline);

private:
    ZeNetworkDetector();
    void _attach(IZeNetworkStateSource *source);

    static QScopedPointer<ZeNetworkDetector> _self; // made by instance(), deleted at exit
    bool _isOnline_byWs = false;                    // published state
    bool _isOnline_byWs_tmp = false;                // last report, waiting for its check
    QPointer<QObject> _reportContext;               // context of the source's reports and their checks
};
