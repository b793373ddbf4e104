#include "ZeEvent.h"

ZeEvent::ZeEvent(QEvent::Type type)
    : QEvent(type)
{}

ZeEvent::~ZeEvent() = default;

ZeEvent *ZeEvent::copy() const
{
    return new ZeEvent(type());
}
