#pragma once

#include <QProxyStyle>

/// The program's style: Fusion, except for the thumb of a scroll bar that no style sheet styles.
/// Fusion paints that thumb lighter than its groove, so that a scroll bar reads upside down; here
/// it is a dark, rounded thumb on the groove, as the style-sheeted scroll bars of the windows draw
/// theirs (black at 20 %, 40 % under the pointer, 60 % while dragged). The application owns it
/// once it is set (QApplication::setStyle). GUI thread only.
class ZeApplicationStyle : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeApplicationStyle)
public:
    ZeApplicationStyle();
    ~ZeApplicationStyle() override;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};
