#pragma once

#include "ZeToolBarButton.h"

/// How the main meeting window hears of toolbar clicks and of the toolbar showing or hiding.
/// Implemented by the window; the controller holds it without owning it. GUI thread only.
class ZeToolBarControllerDelegate
{
public:
    virtual ~ZeToolBarControllerDelegate() = default;
    /// Runs before the click is published as "sigToolBarClickEvent".
    virtual void toolBarClickEvent(ZeToolBarButton::ZeToolBarButtonType type) = 0;
    virtual void toolBarVisible(bool visible) = 0;
};
