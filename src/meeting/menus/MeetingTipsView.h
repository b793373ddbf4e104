#pragma once

#include "BaseWidget.h"

#include <QString>

class QLabel;

/// A small white bubble with an arrow at its top that the meeting window opens under its
/// network-level or lock button: the network-quality tip or the encryption tip. The arrow's apex
/// sits 18 px from the bubble's left edge, so `translateX` gives the left edge at which the apex
/// points at a given x. Made by the meeting window with its top-level widget as parent; shown and
/// hidden only by it. GUI thread only.
class MeetingTipsView : public BaseWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(MeetingTipsView)
public:
    explicit MeetingTipsView(QWidget *parent = nullptr);
    ~MeetingTipsView() override;

    void setTips(const QString &tips);
    QString tips() const;
    /// The left edge at which the arrow's apex lands on `x`.
    float translateX(float x) const;
    /// `translateX` of the anchor's horizontal centre, in the anchor's parent coordinates.
    float getXDependingOnArrow(const QWidget *anchor) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *_container = nullptr;
    QLabel *_tips = nullptr;
};
