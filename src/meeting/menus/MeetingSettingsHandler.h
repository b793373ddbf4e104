#pragma once

#include <QString>

class QWidget;

/// What the "more" menu needs to open the far-end camera control dialog: the far end's camera
/// capability (0: no camera can be controlled), the participant's call address and id, the
/// dialog's parent and the point where the dialog's bottom-right corner goes.
struct FeccParam
{
    int capability = 0;
    QString callUri;
    QWidget *parent = nullptr; ///< not owned
    int participantId = 0;
    int x = 0;
    int y = 0;
};

/// Implemented by the owner of the "more" menu (the main meeting window), which knows the stream
/// in its main video cell and where the camera dialog belongs. Called on the GUI thread; the
/// owner outlives the menu.
class MeetingSettingsHandler
{
public:
    virtual ~MeetingSettingsHandler() = default;
    virtual FeccParam feccParam() = 0;
};
