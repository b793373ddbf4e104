#pragma once

#include <QLayout>
#include <QList>

/// A layout that stacks every child widget over the same rectangle (the meeting window lays its
/// notice layer, video area and state page over one another). A "SubtitleBar" child keeps the
/// geometry its owner gives it. Callers install the layout themselves; the parent and the two
/// spacings of the constructors are not used. GUI thread only.
class FrameLayout : public QLayout
{
    Q_OBJECT
    Q_DISABLE_COPY(FrameLayout)
public:
    FrameLayout(QWidget *parent, int margin, int hSpacing, int vSpacing);
    FrameLayout(int margin, int hSpacing, int vSpacing);
    ~FrameLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    void setGeometry(const QRect &rect) override;
    /// The largest minimum width and height of the items, without margins; (-1, -1) when empty.
    QSize minimumSize() const override;
    QSize sizeHint() const override;

private:
    QList<QLayoutItem *> _items;
};
