#pragma once

#include "ZeBlankWebPage.h"

/// The my-meetings page of the home window's meeting list: blank in this version; it keeps the address it would load.
class MyMeetingsPage : public ZeBlankWebPage
{
    Q_OBJECT
    Q_DISABLE_COPY(MyMeetingsPage)
public:
    explicit MyMeetingsPage(const QString &address = QString(), QWidget *parent = nullptr);
    ~MyMeetingsPage() override;

    void reloadPage();

Q_SIGNALS:
    void sigMeetingStart(QString callNumber, QString scheduledMeetingId, QString meetingStartTime);
    void sigCompereStart(QString scheduledMeetingId, QString meetingNum, QString name);
};
