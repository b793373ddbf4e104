#pragma once

#include "ZeBlankWebPage.h"

/// The address-book page of the home window: blank in this version; it keeps the address it would load.
class AddressBookPage : public ZeBlankWebPage
{
    Q_OBJECT
    Q_DISABLE_COPY(AddressBookPage)
public:
    explicit AddressBookPage(const QString &address = QString(), QWidget *parent = nullptr);
    ~AddressBookPage() override;

    void refreshWeb();

Q_SIGNALS:
    void sigLoadFinished();
    void sigMeetingStart(QString callNumber, QString scheduledMeetingId, QString pwd, QString startTime);
    void sigCompereStart(QString scheduledMeetingId, QString meetingNum, QString name);
};
