#pragma once

#include "ZeToolBarButton.h"

#include <QColor>
#include <QString>

/// The two groups of the meeting toolbar.
enum ZeToolBarPosition : int {
    ZeToolBarPositionLeft = 0,  ///< the main row
    ZeToolBarPositionRight = 1, ///< camera, microphone and hang-up at the right end
};

/// The data source of `ZeToolBar`: the number of buttons per group and, for every button, its type,
/// title, colours, icons, state and badge; it also receives the clicks and the shown state. The
/// toolbar holds it without owning it; GUI thread only. The index is the button's place in its group.
class ZeToolBarDelegate
{
public:
    virtual int numerOfBarBottom(ZeToolBarPosition position) = 0;
    virtual ZeToolBarButton::ZeToolBarButtonType barBottomBarButtonType(int index, ZeToolBarPosition position) = 0;
    virtual QString barBottomTitle(int index, ZeToolBarPosition position,
                                   ZeToolBarButton::ZeToolBarButtonType type) = 0;
    virtual QColor barBottomTitleColor(int index, ZeToolBarPosition position,
                                       ZeToolBarButton::ZeToolBarButtonType type) = 0;
    virtual QColor barBottomTitleHoverColor(int index, ZeToolBarPosition position,
                                            ZeToolBarButton::ZeToolBarButtonType type) = 0;
    virtual QColor barBottomTitleDisabledColor(int index, ZeToolBarPosition position,
                                               ZeToolBarButton::ZeToolBarButtonType type) = 0;
    virtual QString barBottomIcon(int index, ZeToolBarPosition position, ZeToolBarButton::ZeToolBarButtonType type) = 0;
    virtual QString barBottomHoverIcon(int index, ZeToolBarPosition position,
                                       ZeToolBarButton::ZeToolBarButtonType type) = 0;
    virtual QString barBottomDisabledIcon(int index, ZeToolBarPosition position,
                                          ZeToolBarButton::ZeToolBarButtonType type) = 0;
    virtual bool barBottomButtonEnabled(int index, ZeToolBarPosition position,
                                        ZeToolBarButton::ZeToolBarButtonType type) = 0;
    virtual bool barBottomButtonHidden(int index, ZeToolBarPosition position,
                                       ZeToolBarButton::ZeToolBarButtonType type) = 0;
    /// The button's tooltip, empty for none: a button that cannot be used says why.
    virtual QString barBottomToolTip(int index, ZeToolBarPosition position, ZeToolBarButton::ZeToolBarButtonType type)
    {
        Q_UNUSED(index)
        Q_UNUSED(position)
        Q_UNUSED(type)
        return QString();
    }
    virtual void barBottomButtonClicked(int index, ZeToolBarPosition position,
                                        ZeToolBarButton::ZeToolBarButtonType type) = 0;
    virtual int barBottomButtonCornerNumber(int index, ZeToolBarPosition position,
                                            ZeToolBarButton::ZeToolBarButtonType type) = 0;
    virtual ZeToolBarButton::ZeToolBarButtonCornType
    barBottomButtonCornerType(int index, ZeToolBarPosition position, ZeToolBarButton::ZeToolBarButtonType type) = 0;
    /// The toolbar was shown (true) or hidden (false).
    virtual void barBottomVisable(bool visible) = 0;

protected:
    ~ZeToolBarDelegate() = default;
};
