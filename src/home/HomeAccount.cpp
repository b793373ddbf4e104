#include "HomeAccount.h"

#include "OrvaSdkAdaptor.h"

namespace {

const UserInfo &user()
{
    return OrvaSdkAdaptor::getInstance()->userInfo;
}

} // namespace

QString HomeAccount::displayName()
{
    return user().displayName;
}

QString HomeAccount::profilePicture()
{
    return user().profile;
}

QString HomeAccount::phoneNumber()
{
    return user().accountText8;
}

bool HomeAccount::userInEnterprise()
{
    return user().accountFlag9;
}

bool HomeAccount::canManage()
{
    return user().accountFlag11;
}

qint64 HomeAccount::userId()
{
    return user().userId;
}

QString HomeAccount::resumeAccount()
{
    return user().accountText7;
}

QString HomeAccount::recordingAccount()
{
    return user().accountText20;
}

QString HomeAccount::ownRoomNumber()
{
    return user().meetingRoomNumber;
}

QString HomeAccount::ownRoomPassword()
{
    return user().meetingRoomPassword;
}
