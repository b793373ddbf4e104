#pragma once

#include <QRect>

/// A window that takes the mouse moves falling on it through the share's focus frame: the share
/// toolbar, which lives in a library above this one. The frame forwards a move only to a widget
/// that implements this interface.
class IShareEffectiveArea
{
public:
    virtual ~IShareEffectiveArea() = default;
    /// The part of the widget that reacts to the mouse, in the widget's own coordinates.
    virtual QRect effectiveArea() const = 0;
};
