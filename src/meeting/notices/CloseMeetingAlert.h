#pragma once

#include "ZeDialog.h"

#include <functional>

/// The four questions asked before leaving a meeting.
enum CloseMeetingAlertType {
    CloseMeetingAlertLeave = 0,          // leave the meeting
    CloseMeetingAlertEnd = 1,            // host: end the meeting for all, or leave it
    CloseMeetingAlertHostLeave = 2,      // host who may not end the meeting: leave it
    CloseMeetingAlertJoinNewMeeting = 3, // leave the current meeting to join another one
};

/// The answers; only the host's end question gives `CloseMeetingAlertClickedEnd`.
enum CloseMeetingAlertClickedType {
    CloseMeetingAlertClickedCancel = 0,
    CloseMeetingAlertClickedLeave = 1,
    CloseMeetingAlertClickedEnd = 2,
};

/// Asks whether to leave (or end) the meeting. It neither leaves nor ends anything itself: the
/// caller's callback does, inside the modal run of `showWithType`. A close by the title-bar button
/// ends the run without an answer. One chooser is shown once. GUI thread only.
class CloseMeetingAlert : public ZeDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(CloseMeetingAlert)
public:
    using Callback = std::function<void(CloseMeetingAlertClickedType)>;

    explicit CloseMeetingAlert(QWidget *parent = nullptr);
    ~CloseMeetingAlert() override;

    /// Builds the layout of `type` and runs the dialog modally; returns once it has closed.
    void showWithType(CloseMeetingAlertType type, Callback callback);

    /// The answer a click on button `index` gives in layout `type`.
    static CloseMeetingAlertClickedType answerFor(int type, int index);

private Q_SLOTS:
    void btnClickAction(int index);

private:
    /// The question's subject, in its heading and its window title.
    void _setSubject(const QString &subject);
    void _setLeaveUI();
    void _setEndUI();
    void _setPWHostLeaveUI();
    void _setJoinNewMeetingUI();

    int _type = CloseMeetingAlertLeave;
    Callback _callback;
};
