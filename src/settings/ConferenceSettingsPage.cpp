#include "ConferenceSettingsPage.h"

#include "SettingsSeamPage.h"
#include "UILogImpl.h"

ConferenceSettingsPage::ConferenceSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("ConferenceSettingsPage"));
    SettingsSeamPage::build(this, tr("云会议室"));
}

ConferenceSettingsPage::~ConferenceSettingsPage() = default;

void ConferenceSettingsPage::pageWillAppear()
{
    UILogImpl("UI", 3, "%s::%s: not available in this version", "ConferenceSettingsPage", __FUNCTION__);
}

void ConferenceSettingsPage::pageWillDisappear()
{
    UILogImpl("UI", 3, "%s::%s: not available in this version", "ConferenceSettingsPage", __FUNCTION__);
}

#include "moc_ConferenceSettingsPage.cpp"
