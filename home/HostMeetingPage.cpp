#include "HostMeetingPage.h"

#include "EntrySeamPage.h"
#include "UILogImpl.h"

#include <QLabel>

HostMeetingPage::HostMeetingPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HostMeetingPage"));
    EntrySeamPage::build(this, tr("主持会议"), &_title);
}

HostMeetingPage::~HostMeetingPage() = default;

void HostMeetingPage::hideCompereWindow()
{
    UILogImpl("UI", 3, "%s::%s: no host console in this version", "HostMeetingPage", __FUNCTION__);
}

void HostMeetingPage::hideAndResetCompereWindow()
{
    UILogImpl("UI", 3, "%s::%s: no host console in this version", "HostMeetingPage", __FUNCTION__);
}

void HostMeetingPage::destroyCompereWindow()
{
    UILogImpl("UI", 3, "%s::%s: no host console in this version", "HostMeetingPage", __FUNCTION__);
}

void HostMeetingPage::refreshMeetingnNumber()
{
    UILogImpl("UI", 3, "%s::%s: no room number shown in this version", "HostMeetingPage", __FUNCTION__);
}

QSet<QWidget *> HostMeetingPage::includeDragRegionWidgets() const
{
    return {_title};
}
