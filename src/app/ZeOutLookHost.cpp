#include "ZeOutLookHost.h"

#include "OrvaSdkAdaptor.h"
#include "ZeApplication.h"
#include "ZeCapability.h"
#include "ZeCloudConfigPresenter.h"

bool ZeOutLookHost::isSignedIn() const
{
    return OrvaSdkAdaptor::getInstance()->loginState() == OrvaSDK::ZeLoginState_LoggedIn;
}

QString ZeOutLookHost::meetingScheduleUrl() const
{
    // The server configuration's third address is the meeting-schedule page.
    return QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().text3.c_str());
}

bool ZeOutLookHost::hideScheduleCreate() const
{
    // Account field 21, which the bridge copies at sign-in and again with the full user information.
    return OrvaSdkAdaptor::getInstance()->userInfo.accountFlag21;
}

QString ZeOutLookHost::language() const
{
    return ZeApplication::currentLanguage();
}

QString ZeOutLookHost::cloudValue(const QString &key) const
{
    return ZeCloudConfigPresenter::shareInstance()->getValue(key);
}

QVector<qint64> ZeOutLookHost::mixedCapabilityWords() const
{
    QVector<qint64> words;
    ZeCapability::instance()->getMixedCapabilityArray(words);
    return words;
}
