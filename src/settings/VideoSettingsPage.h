#pragma once

#include "BasePagerWidget.h"
#include "ZeMediaManualType.h"

/// The video page of the home window's settings stack, made once by the home window and kept.
/// Its settings are not part of this version: the page is blank, and each operation that would
/// act on them logs one detail line instead. GUI thread only.
class VideoSettingsPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(VideoSettingsPage)
public:
    explicit VideoSettingsPage(QWidget *parent = nullptr);
    ~VideoSettingsPage() override;

    /// Would reload the camera-off-on-join box from the store.
    void reloadVideoDefault();

    void onPagerStateChanged(bool) override {}

Q_SIGNALS:
    void isFlip(bool flip);
    void clickMediaManual(ZeMediaManualType type);
};
