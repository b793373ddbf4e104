#pragma once

#include <QEvent>

// Base of the program's own events (types above 1000). Events that travel through ZeEventBus are
// copied once per receiver, so every subclass that carries data overrides copy() to keep it.
class ZeEvent : public QEvent
{
public:
    explicit ZeEvent(QEvent::Type type);
    ~ZeEvent() override;

    /// A new heap event of the same kind and type, owned by the caller. The base copy carries only the
    /// type.
    virtual ZeEvent *copy() const;
};
