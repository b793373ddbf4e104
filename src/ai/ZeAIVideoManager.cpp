#include "ZeAIVideoManager.h"

#include "UILogImpl.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
std::unique_ptr<ZeAIVideoManager> s_aiVideoManager; // made on first use, deleted at exit
}

ZeAIVideoManager::ZeAIVideoManager() = default;
ZeAIVideoManager::~ZeAIVideoManager() = default;

ZeAIVideoManager *ZeAIVideoManager::instance()
{
    if (!s_aiVideoManager) {
        static QMutex mutex;
        QMutexLocker lock(&mutex);
        if (!s_aiVideoManager)
            s_aiVideoManager.reset(new ZeAIVideoManager);
    }
    return s_aiVideoManager.get();
}

void ZeAIVideoManager::onMeetingDisableVirtualBackground(bool disable)
{
    UILogImpl("UI", 2, "%s, disable:%d", __FUNCTION__, disable ? 1 : 0);
    if (_meetingDisableVB == disable)
        return;
    _meetingDisableVB = disable;
    Q_EMIT sigVirtualBackgroundAvailabilityChanged();
}

void ZeAIVideoManager::onCanUseVideoVirtualBackground(bool canUse)
{
    if (_canUseVB == canUse)
        return;
    _canUseVB = canUse;
    Q_EMIT sigVirtualBackgroundAvailabilityChanged();
}

void ZeAIVideoManager::setAddUploadBtnVisible(bool visible)
{
    if (_addUploadBtnVisible == visible)
        return;
    _addUploadBtnVisible = visible;
    Q_EMIT sigAddUploadBtnVisibleChanged(visible);
}

#include "moc_ZeAIVideoManager.cpp"
