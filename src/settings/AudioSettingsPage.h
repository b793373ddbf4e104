#pragma once

#include "BasePagerWidget.h"
#include "ZeMediaManualType.h"

/// The audio page of the home window's settings stack, made once by the home window and kept.
/// Its settings are not part of this version: the page is blank, and each operation that would
/// act on them logs one detail line instead. GUI thread only.
class AudioSettingsPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(AudioSettingsPage)
public:
    explicit AudioSettingsPage(QWidget *parent = nullptr);
    ~AudioSettingsPage() override;

    /// Would stop the speaker and microphone tests.
    void stopAll();
    /// Would reload the mute-on-join boxes from the store.
    void reloadAudioDefault();

    void onPagerStateChanged(bool) override {}

Q_SIGNALS:
    void clickMediaManual(ZeMediaManualType type);
};
