#include "AboutSettingsPage.h"

#include "SettingsSeamPage.h"
#include "UILogImpl.h"

AboutSettingsPage::AboutSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("AboutSettingsPage"));
    SettingsSeamPage::build(this, tr("关于"));
}

AboutSettingsPage::~AboutSettingsPage() = default;

#include "moc_AboutSettingsPage.cpp"
