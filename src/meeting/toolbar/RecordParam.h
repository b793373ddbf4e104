#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

/// What a window hosting a recording view tells it: the canvas of the local recording layout and
/// the participant's situation (read by the presenter), and where the recording menu goes (read
/// by the view). The pointers are not owned and may be null.
struct RecordParam
{
    QRect rect{0, 0, -1, -1};
    bool onHold = false;
    bool isContentSponsor = false;
    bool isMyMeetingRoom = false;
    QPoint menuPos;
    QWidget *anchorWidget = nullptr;
    QWidget *menuParent = nullptr;
};
