#include "MediaManualSettingPage.h"

#include "SettingsSeamPage.h"
#include "UILogImpl.h"

MediaManualSettingPage::MediaManualSettingPage(QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("MediaManualSettingPage"));
    SettingsSeamPage::build(this, tr("手动设置"));
}

MediaManualSettingPage::~MediaManualSettingPage() = default;

void MediaManualSettingPage::setCurrentStackWidget(ZeMediaManualType type)
{
    UILogImpl("UI", 3, "%s::%s %d: not available in this version", "MediaManualSettingPage", __FUNCTION__, int(type));
}

#include "moc_MediaManualSettingPage.cpp"
