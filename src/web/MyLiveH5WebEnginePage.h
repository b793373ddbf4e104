#pragma once

#include "ZeWebEnginePage.h"

/// The page type of the live window: it reports each navigation to a broadcast's chat page, the
/// moment the live manager address is built, and lets every navigation load. GUI thread only.
class MyLiveH5WebEnginePage : public ZeWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY(MyLiveH5WebEnginePage)
public:
    explicit MyLiveH5WebEnginePage(QObject *parent);
    ~MyLiveH5WebEnginePage() override;

Q_SIGNALS:
    void sigSetLiveManagerUrl(QString url);

protected:
    bool acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame) override;
};
