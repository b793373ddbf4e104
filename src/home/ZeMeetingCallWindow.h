#pragma once

#include "ZeAbsLayoutWindow.h"
#include "ZeWindowController.h"

#include <QWidget>

class QLabel;
class QPushButton;

/// The meeting's main layout window (render origin 0) in the form this version has: the meeting
/// number, the call's state, a leave button, and accept and decline while an invitation waits.
/// It draws no video and asks for no streams. It tells the controller that the meeting finished
/// only when the engine reported the call disconnected (or the invitation it showed went away),
/// with the engine's reason. Made by the maker the program registers; it destroys itself when the
/// window controller asks. GUI thread only.
class ZeMeetingCallWindow : public QWidget, public ZeAbsLayoutWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeMeetingCallWindow)
public:
    /// The maker to register for render origin 0. Each window it makes owns itself.
    static ZeWindowController::WindowMaker maker();

    explicit ZeMeetingCallWindow(IMeetingController *controller);
    ~ZeMeetingCallWindow() override;

    void onMeetingSateChanged(MeetingState state) override;
    void onMeetingDataChanged(MeetingDataType type) override;
    void layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests) override;
    void onLayoutResponse(const ZEMK::ZeLayoutResponse &response) override;
    ZeRenderGetOrigin renderOrigin() override { return ZeRenderGetOrigin_MeetingWindow; }
    bool containsWindowId(const QString &windowId) override;
    void destroyWindow() override;
    void onVideoFrameReady(const QString &sourceId, const SDKVideoFrameWrapper &frame) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void _retranslate();
    void _showInvitation(bool pending);
    void _finish(const QString &reason);
    void _onLeaveClicked();

    QLabel *_number = nullptr;
    QLabel *_state = nullptr;
    QPushButton *_leave = nullptr;
    QPushButton *_accept = nullptr;
    QPushButton *_decline = nullptr;
    QString _meetingNumber;
    // The engine reports the end of a call it replaced after this window's call was placed; a
    // disconnect counts only once this call was reported connecting or connected.
    bool _callSeen = false;
    bool _connected = false;
    bool _invited = false;
    bool _finished = false;
    bool _destroying = false;
};
