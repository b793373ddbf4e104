#include "ZeNetworkDetector.h"

#include "IZeNetworkStateSource.h"
#include "UILogImpl.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

namespace {

// A drop must last this long before windows go offline.
constexpr int kSettleMs = 1000;

IZeNetworkStateSource *g_source = nullptr;

} // namespace

QScopedPointer<ZeNetworkDetector> ZeNetworkDetector::_self;

ZeNetworkDetector *ZeNetworkDetector::instance()
{
    if (_self.isNull()) {
        static QMutex mutex;
        QMutexLocker locker(&mutex);
        if (_self.isNull())
            _self.reset(new ZeNetworkDetector);
    }
    return _self.data();
}

ZeNetworkDetector::ZeNetworkDetector()
{
    _attach(g_source);
}

ZeNetworkDetector::~ZeNetworkDetector() = default;

void ZeNetworkDetector::setSource(IZeNetworkStateSource *source)
{
    g_source = source;
    if (!_self.isNull())
        _self->_attach(source);
}

void ZeNetworkDetector::_attach(IZeNetworkStateSource *source)
{
    // Deleting the context breaks the old source's connection and drops its pending checks.
    delete _reportContext.data();
    _reportContext = new QObject(this);
    _isOnline_byWs = source ? source->isConnected() : false;
    _isOnline_byWs_tmp = false;
    if (!source)
        return;

    QObject *context = _reportContext.data();
    source->connectReports(context, [this, context](bool connected) {
        _isOnline_byWs_tmp = connected;
        UILogImpl("UI", 2, "%s, _isOnline_byWs_tmp = %d", __FUNCTION__, _isOnline_byWs_tmp ? 1 : 0);
        // Every report gets its own check; each compares the latest report with the published state.
        QTimer::singleShot(kSettleMs, context, [this]() {
            UILogImpl("UI", 2, "%s, _isOnline_byWs_tmp = %d  _isOnline_byWs = %d", __FUNCTION__,
                      _isOnline_byWs_tmp ? 1 : 0, _isOnline_byWs ? 1 : 0);
            if (_isOnline_byWs_tmp == _isOnline_byWs)
                return;
            _isOnline_byWs = _isOnline_byWs_tmp;
            Q_EMIT sigNetworkStateChanged(_isOnline_byWs);
        });
    });
}

bool ZeNetworkDetector::isOnline() const
{
    return _isOnline_byWs;
}

void ZeNetworkDetector::stop()
{
    // Reports keep being handled until the process ends.
}

#include "moc_ZeNetworkDetector.cpp"
