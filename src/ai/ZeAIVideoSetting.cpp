#include "ZeAIVideoSetting.h"

#include "AIVideoSetting.h"

ZeAIVideoSetting::ZeAIVideoSetting(bool openedFromHomeSettings, QWidget *parent)
    : BaseFramelessWidget(parent)
    , _fromHome(openedFromHomeSettings)
{
}

ZeAIVideoSetting::~ZeAIVideoSetting() = default;

ZeAIVideoSetting *ZeAIVideoSetting::create(bool openedFromHomeSettings, bool effectsUsable,
                                           bool meetingForbidsBackground, QWidget *parent)
{
    return new AIVideoSetting(openedFromHomeSettings, effectsUsable, meetingForbidsBackground, parent);
}

#include "moc_ZeAIVideoSetting.cpp"
