#pragma once

/// The in-meeting notice dialogs the factory builds.
enum DialogStyle : int {
    DialogStyleHowlingDetected = 0, // echo detected; microphone and speaker were turned off
    DialogStyleForceOnCamera = 1,   // the host requires the camera to be on to join
    DialogStyleOnHold = 2,          // shared content is watched only when the host broadcasts it
    DialogStyleMuteVideoQuery = 3,  // the host asks the user to turn the camera on
    DialogStyleCanNotJoin = 4,      // the meeting has not started: the host has another meeting
    DialogStyleConflictMeeting = 5, // the host's conflicting meeting
    DialogStyleDeviceError = 6,     // allow access to the camera
};

/// What the user did with a notice dialog; the main meeting window implements it. Called on the GUI
/// thread from inside the dialog's modal run, so the factory's `create` has not returned yet.
class IDialogCallback
{
public:
    virtual ~IDialogCallback() = default;
    /// The dialog of `style` was closed by its title-bar close button.
    virtual void onDialogClose(DialogStyle style) = 0;
    /// A button of the dialog was pressed; `sign` is its position among the buttons from 0.
    virtual void onDialogClicked(DialogStyle style, int sign) = 0;
};
