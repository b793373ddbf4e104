#pragma once

#include <QString>

/// The signed-in account as the home window reads it: straight from the engine bridge's cached
/// sign-in state each time, so the window never holds a copy that could go stale after a
/// profile change or the next sign-in. GUI thread only (the bridge's user record is written there).
namespace HomeAccount {
QString displayName();
QString profilePicture();
QString phoneNumber();
bool userInEnterprise();
/// The account has the management right (the settings list shows its management entry).
bool canManage();
qint64 userId();
/// The account identifier a meeting stores so that it can be resumed by the same account.
QString resumeAccount();
/// The account text for recording; empty hides the recording entries.
QString recordingAccount();
QString ownRoomNumber();
QString ownRoomPassword();
} // namespace HomeAccount
