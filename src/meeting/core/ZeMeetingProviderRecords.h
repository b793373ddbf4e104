#pragma once

#include <QString>
#include <QVector>

class QWidget;

// Records the data provider keeps for the windows that write and read them; the provider only
// starts them.

/// The second-display group's state.
struct ZeDualWindowState
{
    int displayMode = 4; ///< 4 none; 1 and 3 second-display modes (3 while content is shared)
    bool allMinimized = false;
    bool echoLocalShareWindow = false; ///< show one's own shared content locally
    bool inMeeting = true;             ///< false while waiting in the waiting room
    QString text1;
    QString text2;
    QVector<QWidget *> windows; ///< not owned; kept by the second-display group
};

/// The local content-sharing state.
struct ZeShareInfo
{
    int shareState = 0;   ///< 0 none, 1 whiteboard, 2 screen or window
    int shareOptions = 0; ///< OrvaSDK::ZeShareOption bits
    bool disableWhiteboard = false;
    bool disableContent = false;
    bool disableAnnotation = false;
    bool flag = false;
    bool shareFlag = false; ///< a whiteboard share may be replaced without conflict
    int lastShareKind = 0;
};

/// The last annotation action on a content cell.
struct ZeAnnotationCellAction
{
    int action = 0;
    bool flag = false;
    QString text;
};

/// The annotation state.
struct ZeAnnotationState
{
    bool on = false;
    int state = 0;
    bool flag = false;
};
