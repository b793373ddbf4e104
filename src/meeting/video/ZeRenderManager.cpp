#include "ZeRenderManager.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "VideoCell.h"
#include "ZeDirectRenderingProbe.h"
#include "ZeEngineMetaTypes.h"
#include "ZeResourceManager.h"

#include <QScopedPointer>

namespace {

const QString kMeetingKitBundle = QStringLiteral("ZeMeetingkit.rcc");
constexpr int kLocalCellCount = 5;
// The engine may show up to 20 remote pictures without asking; beyond that it names its count and
// the pool keeps four spare cells for layouts that change while streams are still switching.
constexpr int kMinRemoteCells = 20;
constexpr int kSpareRemoteCells = 4;

} // namespace

ZeRenderManager *ZeRenderManager::instance()
{
    // Made in the static's own initialisation (thread-safe), so that the statics the constructor
    // first uses (the resource bundles' registry) are complete before it and outlive it at exit:
    // made empty and filled later, it was destroyed after the registry its destructor updates.
    static QScopedPointer<ZeRenderManager> self(new ZeRenderManager());
    return self.data();
}

ZeRenderManager::ZeRenderManager()
    : QObject(nullptr)
{
    ZeResourceManager::registerResource(kMeetingKitBundle);
    ZeDirectRenderingProbe::probeOnce();
    initLocalD3d11Widgets();
    setRemoteRenderCount(OrvaSdkAdaptor::getInstance()->getDeviceConfig().number3);
    qRegisterMetaType<OrvaSDK::ZeDeviceConfigResult>("ZeDeviceConfigResult");
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigDeviceConfig, this,
            [this](const OrvaSDK::ZeDeviceConfigResult &result) { setRemoteRenderCount(result.number3); });
}

ZeRenderManager::~ZeRenderManager()
{
    ZeResourceManager::unregisterResource(kMeetingKitBundle);
    _remoteCells.clear();
    _localCells.clear();
}

void ZeRenderManager::initLocalD3d11Widgets()
{
    QVector<quint64> ids;
    for (int i = 0; i < kLocalCellCount; ++i) {
        // The camera previews of the settings pages (cells 2 to 4) show their picture late.
        ZeVideoCell *cell = ZeVideoCell::create(nullptr, i >= 2);
        _localCells.append(cell);
        UILogImpl("UI", 2, "%s local winId = %p", "initLocalD3d11Widgets",
                  reinterpret_cast<void *>(quintptr(cell->videoRenderId())));
        ids.append(cell->videoRenderId());
    }
    _contentCell = ZeVideoCell::create(nullptr, false);
    _contentCell->setShowsLocalContent(true);
    OrvaSdkAdaptor::getInstance()->setVideoRenderConfig(false, ids, _contentCell->videoRenderId());
}

void ZeRenderManager::setRemoteRenderCount(int count)
{
    const int wanted = count < kMinRemoteCells + 1 ? kMinRemoteCells : count + kSpareRemoteCells;
    if (wanted == _remoteRenderCount)
        return;
    _remoteRenderCount = wanted;
    initRemoteD3d11Widgets();
}

void ZeRenderManager::initRemoteD3d11Widgets()
{
    // A window or layout may still show an old cell: hand each back first (which takes it out of
    // its parent and layout), and delete it only once control is back in the event loop.
    for (ZeVideoCell *cell : qAsConst(_remoteCells)) {
        cell->setRecycle(true);
        cell->deleteLater();
    }
    _remoteCells.clear();
    QVector<quint64> ids;
    for (int i = 0; i < _remoteRenderCount; ++i) {
        ZeVideoCell *cell = ZeVideoCell::create(nullptr, false);
        _remoteCells.append(cell);
        ids.append(cell->videoRenderId());
    }
    OrvaSdkAdaptor::getInstance()->setRenderResources(ids);
}

QVector<ZeVideoCell *> ZeRenderManager::remoteCells() const
{
    return _remoteCells;
}

ZeVideoCell *ZeRenderManager::_localCellFor(ZeRenderGetOrigin origin) const
{
    if (_localCells.size() < kLocalCellCount)
        return nullptr;
    switch (origin) {
    case ZeRenderGetOrigin_SuspendedWindow:
        return _localCells.at(1);
    case ZeRenderGetOrigin_DualWindowGroup:
        return _localCells.at(2);
    case ZeRenderGetOrigin_VideoSettingPreview:
        return _localCells.at(3);
    case ZeRenderGetOrigin_VideoEffectPreview:
        return _localCells.at(4);
    default:
        return _localCells.at(0);
    }
}

quint64 ZeRenderManager::localRenderId(ZeRenderGetOrigin origin) const
{
    if (origin == ZeRenderGetOrigin_LocalContent)
        return _contentCell ? _contentCell->videoRenderId() : 0;
    ZeVideoCell *cell = _localCellFor(origin);
    return cell ? cell->videoRenderId() : 0;
}

ZeVideoCell *ZeRenderManager::getZeVideoCell(quint64 renderId, ZeRenderGetOrigin origin)
{
    ZeVideoCell *cell = nullptr;
    if (renderId != 0) {
        for (ZeVideoCell *remote : qAsConst(_remoteCells)) {
            if (remote->videoRenderId() == renderId) {
                cell = remote;
                break;
            }
        }
    } else if (origin == ZeRenderGetOrigin_LocalContent) {
        // The media player borrows the content cell without taking it out of the pool.
        return _contentCell;
    } else {
        cell = _localCellFor(origin);
    }
    if (cell)
        cell->setRecycle(false);
    return cell;
}

ZeVideoCell *ZeRenderManager::videoCell(quint64 renderId) const
{
    if (renderId == 0)
        return nullptr;
    if (_contentCell && _contentCell->videoRenderId() == renderId)
        return _contentCell;
    for (ZeVideoCell *cell : _localCells) {
        if (cell->videoRenderId() == renderId)
            return cell;
    }
    for (ZeVideoCell *cell : _remoteCells) {
        if (cell->videoRenderId() == renderId)
            return cell;
    }
    return nullptr;
}

void ZeRenderManager::resetVideoRenderResources()
{
    UILogImpl("UI", 2, "line: %d, func: %s", __LINE__, "resetVideoRenderResources");
}

#include "moc_ZeRenderManager.cpp"
