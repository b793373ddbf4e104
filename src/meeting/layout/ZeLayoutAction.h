#pragma once

/// Why the main window asks its layout controller for a new layout.
enum ZeLayoutAction {
    ZeLayoutAction_Initial = 0,            ///< the call connected or the members changed
    ZeLayoutAction_Auto = 1,               ///< the layout button
    ZeLayoutAction_Recovery = 2,           ///< the main window is shown again after the floating window
    ZeLayoutAction_AcceptCall = 3,         ///< the first member report after an accepted invitation
    ZeLayoutAction_DualDisplayChanged = 4, ///< the second display came or went
    ZeLayoutAction_StartShare = 5,         ///< local sharing started
    ZeLayoutAction_StopShare = 6,          ///< local sharing stopped
    ZeLayoutAction_Restore = 7,            ///< the accept-call state: back to no video
};
