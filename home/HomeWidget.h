#pragma once

#include "BaseFramelessWidget.h"
#include "ZeEngineMetaTypes.h"

/// The main window of a signed-in user: a module bar over the meetings, address book, folder and
/// settings stacks. The login window makes it with no parent once the server configuration has
/// arrived and deletes itself; the window lives until logout, kick-out or keep-alive time-out,
/// when it schedules its own deletion and hands over to a new login window. GUI thread only.
class HomeWidget : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(HomeWidget)
public:
    explicit HomeWidget(QWidget *parent = nullptr);
    ~HomeWidget() override;

    /// Refreshes the join page's camera and microphone defaults and the live entry's dot for the
    /// account that has just signed in.
    void loadAVDefaultSetting();

public Q_SLOTS:
    void scheduleMeetingNotification(const OrvaSDK::ZeScheduleMeetingInfo &info);
};
