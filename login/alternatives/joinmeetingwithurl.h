#pragma once

#include "LoginSideWindow.h"

/// The join-without-account window. Until its join exists it never joins: its back button closes
/// it, and it has no phone-registration window. GUI thread only.
class joinmeetingwithurl : public LoginSideWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(joinmeetingwithurl)
public:
    joinmeetingwithurl(QWidget *parent, bool autoJoin, bool handOver);
    ~joinmeetingwithurl() override;

    /// Takes a non-empty name for its name field; an empty one is ignored.
    void setDisplayName(const QString &name);
    QString displayName() const { return _displayName; }
    void autoJoinMeeting();
    bool hasResiterWithPhone() const;
    void destroyRegitsterWindow();
    void setResiterWithPhoneHidden(bool hidden);
    void showResiterPhoneWindow();
    void setErrorInfo(const QString &reason);

Q_SIGNALS:
    void joinWithUrlEnd(QPoint pos, bool autoSchemeJoinmMeeting);
    void meetingStart(QString number, QString password, bool audioMute, bool cameraMute, bool isVerifyPassword);
    void logout();

private:
    QString _displayName;
};
