#include "AudioSettingsPage.h"

#include "SettingsSeamPage.h"
#include "UILogImpl.h"

AudioSettingsPage::AudioSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("AudioSettingsPage"));
    SettingsSeamPage::build(this, tr("音频"));
}

AudioSettingsPage::~AudioSettingsPage() = default;

void AudioSettingsPage::stopAll()
{
    UILogImpl("UI", 3, "%s::%s: not available in this version", "AudioSettingsPage", __FUNCTION__);
}

void AudioSettingsPage::reloadAudioDefault()
{
    UILogImpl("UI", 3, "%s::%s: not available in this version", "AudioSettingsPage", __FUNCTION__);
}

#include "moc_AudioSettingsPage.cpp"
