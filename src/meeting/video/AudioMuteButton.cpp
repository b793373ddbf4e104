#include "AudioMuteButton.h"

AudioMuteButton::AudioMuteButton(const QString &iconPattern, QWidget *parent)
    : ZeToolBarButton(parent)
    , _iconPattern(iconPattern)
{
}

bool AudioMuteButton::canUpdateVolume() const
{
    // The hover look must not flicker with the level.
    return _volumeVisible && isEnabled() && !_hovered;
}

void AudioMuteButton::refreshVolumeUI()
{
    ImageButton::setIcon(_iconPattern.arg(_volumeLevel));
}

void AudioMuteButton::updateVolume(int level)
{
    const int step = level / 10;
    if (!canUpdateVolume() || step == _volumeLevel)
        return;
    _volumeLevel = step;
    refreshVolumeUI();
}

void AudioMuteButton::visibleVolume(bool visible)
{
    _volumeVisible = visible;
    if (canUpdateVolume())
        refreshVolumeUI();
}

void AudioMuteButton::enterEvent(QEvent *event)
{
    ImageButton::enterEvent(event);
    _hovered = true;
}

void AudioMuteButton::leaveEvent(QEvent *event)
{
    ImageButton::leaveEvent(event);
    _hovered = false;
    if (canUpdateVolume())
        refreshVolumeUI();
}

#include "moc_AudioMuteButton.cpp"
