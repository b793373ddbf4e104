#pragma once

#include <QEvent>
#include <QList>
#include <QPoint>
#include <QRect>

// Describes a move of several windows together. Owned by whoever sends or posts it.
class ZeCombineMoveWindowEvent : public QEvent
{
public:
    struct WindowInfo
    {
        unsigned long long windowId = 0; // native window id
        QRect rect;
    };

    ZeCombineMoveWindowEvent(const QPoint &point, bool moving);

    QPoint point() const { return _point; }
    bool isMoving() const { return _moving; }
    QList<WindowInfo> windowInfos() const { return _windowInfos; }
    void addWindowInfo(const WindowInfo &info);
    void addWindowInfo(unsigned long long windowId, QRect rect);

private:
    QList<WindowInfo> _windowInfos;
    QPoint _point;
    bool _moving = false;
};
