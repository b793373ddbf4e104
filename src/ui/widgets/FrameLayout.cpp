#include "FrameLayout.h"

#include <QWidget>

FrameLayout::FrameLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout()
{
    Q_UNUSED(parent)
    Q_UNUSED(hSpacing)
    Q_UNUSED(vSpacing)
    setContentsMargins(margin, margin, margin, margin);
}

FrameLayout::FrameLayout(int margin, int hSpacing, int vSpacing)
    : QLayout()
{
    Q_UNUSED(hSpacing)
    Q_UNUSED(vSpacing)
    setContentsMargins(margin, margin, margin, margin);
}

FrameLayout::~FrameLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FrameLayout::addItem(QLayoutItem *item)
{
    _items.append(item);
}

int FrameLayout::count() const
{
    return _items.size();
}

QLayoutItem *FrameLayout::itemAt(int index) const
{
    return _items.value(index, nullptr);
}

QLayoutItem *FrameLayout::takeAt(int index)
{
    if (index < 0 || index >= _items.size())
        return nullptr;
    return _items.takeAt(index);
}

void FrameLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QMargins m = contentsMargins();
    const QRect inner = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    for (QLayoutItem *item : qAsConst(_items)) {
        // Items without a widget (spacers, nested layouts) are given the same rectangle.
        QWidget *widget = item->widget();
        if (widget && widget->inherits("SubtitleBar"))
            continue;
        if (widget)
            widget->setGeometry(inner);
        else
            item->setGeometry(inner);
    }
}

QSize FrameLayout::minimumSize() const
{
    int width = -1;
    int height = -1;
    for (const QLayoutItem *item : _items) {
        const QSize size = item->minimumSize();
        width = qMax(width, size.width());
        height = qMax(height, size.height());
    }
    return QSize(width, height);
}

QSize FrameLayout::sizeHint() const
{
    return minimumSize();
}

#include "moc_FrameLayout.cpp"
