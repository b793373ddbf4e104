// The home window's entry dialogs: the camera and microphone guide after a meeting and the
// first-video offer.

#include "HomeWidget.h"

#include "AVDefaultGuideDialog.h"
#include "FirstVideoDialog.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeFramelessHelper.h"

void HomeWidget::presentAVDefaultGuideDialog()
{
    ZeCache *cache = ZeCache::instance();
    if (cache->getBool(ZeCacheKey::micMuteDefault(), false) || cache->getBool(ZeCacheKey::cameraMuteDefault(), false)
        || cache->getBool(ZeCacheKey::cameraMicGuideDisplayed(), false))
        return;
    if (!_avDefaultGuide) {
        auto *guide = new AVDefaultGuideDialog(this);
        connect(guide, &AVDefaultGuideDialog::sigGoSetting, this, &HomeWidget::onGoSetting);
        _avDefaultGuide = guide;
    }
    _avDefaultGuide->show();
    ZeFramelessHelper::moveToFrameLessCenter(_avDefaultGuide, this);
    cache->set(true, ZeCacheKey::cameraMicGuideDisplayed());
}

void HomeWidget::presentFirstVideoDialog()
{
    _cover->show();
    _cover->raise();
    if (!_firstVideoDialog) {
        auto *offer = new FirstVideoDialog(nullptr);
        connect(offer, &FirstVideoDialog::sigCall188, this, &HomeWidget::goCall188);
        _firstVideoDialog = offer;
    }
    _firstVideoDialog->show();
}
