#include "RecordSettingsPage.h"

#include "SettingsSeamPage.h"
#include "UILogImpl.h"

RecordSettingsPage::RecordSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("RecordSettingsPage"));
    SettingsSeamPage::build(this, tr("录制"));
}

RecordSettingsPage::~RecordSettingsPage() = default;

void RecordSettingsPage::pageWillAppear()
{
    UILogImpl("UI", 3, "%s::%s: not available in this version", "RecordSettingsPage", __FUNCTION__);
}

void RecordSettingsPage::pageWillDisappear()
{
    UILogImpl("UI", 3, "%s::%s: not available in this version", "RecordSettingsPage", __FUNCTION__);
}

#include "moc_RecordSettingsPage.cpp"
