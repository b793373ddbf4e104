#include "ZeApplicationStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace {

// The thumb's darkness by state, and its inset from the groove's sides and ends.
constexpr int kThumbAlpha = 51;         // 20 %
constexpr int kThumbHoverAlpha = 102;   // 40 %
constexpr int kThumbPressedAlpha = 153; // 60 %
constexpr int kThumbInset = 2;
constexpr qreal kThumbRadius = 3.0;

} // namespace

ZeApplicationStyle::ZeApplicationStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{}

ZeApplicationStyle::~ZeApplicationStyle() = default;

void ZeApplicationStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                            QPainter *painter, const QWidget *widget) const
{
    const auto *bar = control == CC_ScrollBar ? qstyleoption_cast<const QStyleOptionSlider *>(option) : nullptr;
    if (!bar || !(bar->subControls & SC_ScrollBarSlider)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Fusion draws the groove and the arrows; the thumb is drawn over them.
    QStyleOptionSlider withoutThumb(*bar);
    withoutThumb.subControls &= ~SC_ScrollBarSlider;
    QProxyStyle::drawComplexControl(control, &withoutThumb, painter, widget);
    const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
    if (thumb.isEmpty() || bar->minimum == bar->maximum)
        return;
    const bool onThumb = bar->activeSubControls & SC_ScrollBarSlider;
    int alpha = kThumbAlpha;
    if (onThumb && (bar->state & State_Sunken))
        alpha = kThumbPressedAlpha;
    else if (onThumb && (bar->state & State_MouseOver))
        alpha = kThumbHoverAlpha;
    const QRect inset = bar->orientation == Qt::Vertical ? thumb.adjusted(kThumbInset, 1, -kThumbInset, -1)
                                                         : thumb.adjusted(1, kThumbInset, -1, -kThumbInset);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, alpha));
    painter->drawRoundedRect(inset, kThumbRadius, kThumbRadius);
    painter->restore();
}

#include "moc_ZeApplicationStyle.cpp"
