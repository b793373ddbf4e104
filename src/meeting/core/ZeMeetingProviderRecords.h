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
    bool inMeeting = true;             ///< the group may show windows: false while waiting in the waiting room
    bool closedByUser = false;         ///< the last close of the second-display window came from its own button
    bool annotationPen = false;        ///< content cells take the pen rather than the mouse
    QString text1;                     ///< the meeting's title, shown by the second-display window
    QString text2;
    QString underMouseCallUri;         ///< the shared content under the mouse, empty for none
    QWidget *underMouseWidget = nullptr; ///< not owned: that content's video container
    /// Not owned; the first is the main window's video area, which content windows cascade over.
    QVector<QWidget *> windows;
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
