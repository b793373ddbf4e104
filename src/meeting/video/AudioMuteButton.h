#pragma once

#include "ZeToolBarButton.h"

/// A microphone toolbar button whose icon shows the input level in steps of ten.
class AudioMuteButton : public ZeToolBarButton
{
    Q_OBJECT
    Q_DISABLE_COPY(AudioMuteButton)
public:
    /// `iconPattern`: the level pictures' resource path with %1 standing for the level 0 to 10.
    AudioMuteButton(const QString &iconPattern, QWidget *parent = nullptr);

    void refreshVolumeUI();
    bool canUpdateVolume() const;
    void visibleVolume(bool visible);
    void updateVolume(int level);
    int volumeLevel() const { return _volumeLevel; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString _iconPattern;
    int _volumeLevel = 0;
    bool _hovered = false;
    bool _volumeVisible = true;
};
