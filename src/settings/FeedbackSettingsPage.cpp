#include "FeedbackSettingsPage.h"

#include "SettingsSeamPage.h"
#include "UILogImpl.h"

FeedbackSettingsPage::FeedbackSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("FeedbackSettingsPage"));
    SettingsSeamPage::build(this, tr("反馈"));
}

FeedbackSettingsPage::~FeedbackSettingsPage() = default;

#include "moc_FeedbackSettingsPage.cpp"
