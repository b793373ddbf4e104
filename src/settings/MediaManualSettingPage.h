#pragma once

#include "BasePagerWidget.h"
#include "ZeMediaManualType.h"

/// The manual media page of the home window's settings stack, made once by the home window and kept.
/// Its settings are not part of this version: the page is blank, and each operation that would
/// act on them logs one detail line instead. GUI thread only.
class MediaManualSettingPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(MediaManualSettingPage)
public:
    explicit MediaManualSettingPage(QWidget *parent = nullptr);
    ~MediaManualSettingPage() override;

    /// Would show the audio or the video panel.
    void setCurrentStackWidget(ZeMediaManualType type);

    void onPagerStateChanged(bool) override {}

Q_SIGNALS:
    void mediaManualBack(ZeMediaManualType type);
};
