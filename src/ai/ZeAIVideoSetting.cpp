#include "ZeAIVideoSetting.h"

#include "UILogImpl.h"

ZeAIVideoSetting::ZeAIVideoSetting(bool openedFromHomeSettings, QWidget *parent)
    : QWidget(parent)
    , _fromHome(openedFromHomeSettings)
{
    setObjectName(QStringLiteral("ZeAIVideoSetting"));
}

ZeAIVideoSetting::~ZeAIVideoSetting() = default;

ZeAIVideoSetting *ZeAIVideoSetting::create(bool openedFromHomeSettings, bool effectsUsable,
                                           bool meetingForbidsBackground, QWidget *parent)
{
    UILogImpl("UI", 3, "%s home:%d usable:%d forbidden:%d: no effects in this version", "ZeAIVideoSetting::create",
              openedFromHomeSettings ? 1 : 0, effectsUsable ? 1 : 0, meetingForbidsBackground ? 1 : 0);
    return new ZeAIVideoSetting(openedFromHomeSettings, parent);
}

#include "moc_ZeAIVideoSetting.cpp"
