#include "ZeCombineMoveWindowEvent.h"

#include "ZeFramelessEvent.h"

ZeCombineMoveWindowEvent::ZeCombineMoveWindowEvent(const QPoint &point, bool moving)
    : QEvent(ZeFramelessEvent::eventType(ZeFramelessEvent::FE_CombineMoveWindow))
    , _point(point)
    , _moving(moving)
{}

void ZeCombineMoveWindowEvent::addWindowInfo(const WindowInfo &info)
{
    _windowInfos.append(info);
}

void ZeCombineMoveWindowEvent::addWindowInfo(unsigned long long windowId, QRect rect)
{
    _windowInfos.append(WindowInfo{windowId, rect});
}
