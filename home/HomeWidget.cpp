#include "HomeWidget.h"

#include "UILogImpl.h"

HomeWidget::HomeWidget(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    resize(1006, 572);
    setFixedHeight(572);
}

HomeWidget::~HomeWidget() = default;

void HomeWidget::loadAVDefaultSetting()
{
    UILogImpl("UI", 3, "%s", __FUNCTION__);
}

void HomeWidget::scheduleMeetingNotification(const OrvaSDK::ZeScheduleMeetingInfo &info)
{
    UILogImpl("UI", 2, "%s start:%lld", __FUNCTION__, static_cast<long long>(info.startTime));
}
