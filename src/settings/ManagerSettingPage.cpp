#include "ManagerSettingPage.h"

#include "SettingsSeamPage.h"
#include "UILogImpl.h"

ManagerSettingPage::ManagerSettingPage(QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("ManagerSettingPage"));
    SettingsSeamPage::build(this, tr("管理"));
}

ManagerSettingPage::~ManagerSettingPage() = default;

#include "moc_ManagerSettingPage.cpp"
