#pragma once

#include "ZeBlankWebPage.h"

/// The live-broadcast page of the home window's meeting list: blank in this version; it keeps the address it would load.
class MyLivePage : public ZeBlankWebPage
{
    Q_OBJECT
    Q_DISABLE_COPY(MyLivePage)
public:
    explicit MyLivePage(const QString &address = QString(), QWidget *parent = nullptr);
    ~MyLivePage() override;

    void reloadPage();
    void closeH5Window();

Q_SIGNALS:
    void sigLiveStart(QString callNumber, QString liveId, QString liveManagerUrl);
    void sigSetLiveManagerUrl(QString url);
    void sigSSetLiveEnd();
    void sigMyLiveOpenMeetingControl(QString url);
};
