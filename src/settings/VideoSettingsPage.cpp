#include "VideoSettingsPage.h"

#include "SettingsSeamPage.h"
#include "UILogImpl.h"

VideoSettingsPage::VideoSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("VideoSettingsPage"));
    SettingsSeamPage::build(this, tr("视频"));
}

VideoSettingsPage::~VideoSettingsPage() = default;

void VideoSettingsPage::reloadVideoDefault()
{
    UILogImpl("UI", 3, "%s::%s: not available in this version", "VideoSettingsPage", __FUNCTION__);
}

#include "moc_VideoSettingsPage.cpp"
