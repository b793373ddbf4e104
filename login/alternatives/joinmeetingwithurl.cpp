#include "joinmeetingwithurl.h"

joinmeetingwithurl::joinmeetingwithurl(QWidget *parent, bool autoJoin, bool handOver)
    : LoginSideWindow(tr("加入会议"), parent, QPoint())
{
    Q_UNUSED(autoJoin)
    Q_UNUSED(handOver)
    connect(this, &LoginSideWindow::backClicked, this, [this] { Q_EMIT joinWithUrlEnd(pos(), false); });
}

joinmeetingwithurl::~joinmeetingwithurl() = default;

void joinmeetingwithurl::setDisplayName(const QString &name)
{
    if (!name.isEmpty())
        _displayName = name;
}

void joinmeetingwithurl::autoJoinMeeting()
{
}

bool joinmeetingwithurl::hasResiterWithPhone() const
{
    return false;
}

void joinmeetingwithurl::destroyRegitsterWindow()
{
}

void joinmeetingwithurl::setResiterWithPhoneHidden(bool hidden)
{
    Q_UNUSED(hidden)
}

void joinmeetingwithurl::showResiterPhoneWindow()
{
}

void joinmeetingwithurl::setErrorInfo(const QString &reason)
{
    Q_UNUSED(reason)
}
