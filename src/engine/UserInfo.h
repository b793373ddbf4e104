#pragma once

#include "ZeAccountRecords.h"

#include <QString>

/// The signed-in user's client configuration as the bridge keeps it: the customization part of the
/// engine's client-configuration result and the fields after it up to the display switches, with
/// the meeting-control flags of the current meeting beside them.
struct UserClientConfig
{
    OrvaSDK::ZeUICustomizationInfo customization;
    bool flag4 = false;
    bool flag5 = false;
    bool flag6 = false;
    bool flag7 = false;
    bool flag8 = false;
    bool flag9 = false;
    bool flag10 = false;
    bool flag11 = false;
    bool flag12 = false;
    OrvaSDK::ZeString text13{""};
    bool flag14 = false;
    int number15 = 0;
    int avatarMode = 1; ///< 0 makes image views draw text avatars
    bool flag17 = false;
    bool flag18 = false;
    // The meeting-control rights of the current meeting; the first one makes the user a host.
    bool meetingControlFlag1 = false;
    bool meetingControlFlag2 = false;
    bool meetingControlFlag3 = false;

    /// Recording at 1080P is offered when the meeting room names no resolution limit.
    bool hrRecordAllowed() const { return flag8; }
};

/// The bridge's record of the signed-in user (`OrvaSdkAdaptor::userInfo`). The login window fills
/// most of it from the engine's account record right after a login; engine callbacks keep some
/// fields current. It is a public member read and written directly by windows on the GUI thread;
/// the bridge's callbacks write it under the bridge's lock (`OrvaSdkAdaptor::userInfoCopy` reads
/// a consistent copy from any thread).
struct UserInfo
{
    QString callUri;
    QString displayName;
    QString profile;
    QString loginText1;
    QString loginText2;
    QString accountText8;
    QString accountText7;
    QString meetingRoomNumber;
    QString meetingRoomPassword;
    QString meetingRoomName;
    QString meetingControlPassword;
    qint64 userId = 0;
    bool accountFlag11 = false;
    /// Account field 12 of the engine's record, which has two readings: the engine clears its
    /// remembered login at shutdown, and the account must change its initial password before it can
    /// be used (`mustChangePassword`). One flag, so that the readings cannot drift apart.
    bool clearLoginCacheOnExit = false;
    bool accountFlag13 = false;
    bool isCochair = false;
    bool isHost = false;
    bool accountFlag9 = false;
    bool accountFlag14 = false;
    QString accountText15;
    OrvaSDK::ZeCloudMeetingRoomResult meetingRoomConfig; ///< the last successful room result
    QString deviceId;                                    ///< decimal
    UserClientConfig clientConfig;
    quint64 accountNumber19 = 0;
    QString accountText20;
    bool accountFlag21 = false;

    /// The account's e-mail address (account field 4); the general settings page replaces it
    /// after a successful change.
    QString email;

    /// The login window's reading of account field 12.
    bool mustChangePassword() const { return clearLoginCacheOnExit; }
    /// The signed-in account belongs to an enterprise (account field 9).
    bool userInEnterprise() const { return accountFlag9; }
    /// Account field 13: the enterprise requires strong passwords.
    bool strongPassword() const { return accountFlag13; }
    /// Account field 14: the e-mail address has been validated.
    bool emailValidated() const { return accountFlag14; }
    void setEmailValidated(bool validated) { accountFlag14 = validated; }
    /// Account field 15: the enterprise the account belongs to.
    QString enterpriseId() const { return accountText15; }
    /// The account name the user signed in with.
    QString accountName() const { return loginText1; }
};
