#include "MuItemDelegate.h"

#include "PhoneAreaItem.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

MuItemDelegate::MuItemDelegate(QObject *parent)
    : BaseQStyleItemDelegate(parent)
{
}

MuItemDelegate::~MuItemDelegate() = default;

QSize MuItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index)
    return QSize(option.rect.width(), scaleValue(25));
}

QFont MuItemDelegate::_font() const
{
    QFont font;
    font.setPixelSize(scaleValue(11));
    return font;
}

MuItemDelegate::Row MuItemDelegate::_layOut(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::UserRole + 1);
    const PhoneAreaItem item = value.canConvert<PhoneAreaItem>() ? value.value<PhoneAreaItem>() : PhoneAreaItem();
    const QRect rect = option.rect;
    const QFontMetrics metrics(_font());
    // The two 100-pixel columns: the left one 16 in from the row's left edge, the right one 120 in
    // from its right edge.
    const QRect left(rect.left() + scaleValue(16), rect.top() + scaleValue(5), scaleValue(100), scaleValue(15));
    const QRect right(rect.right() - scaleValue(120), rect.top() + scaleValue(5), scaleValue(100), scaleValue(15));
    Row row;
    row.code = QStringLiteral("+") + QString::number(item.code);
    row.wholeName = item.name;
    const int codeWidth = metrics.horizontalAdvance(row.code);
    const int gap = scaleValue(8);
    // A pixel more than the rounded advance: the glyphs' own widths add up to a fraction more.
    const int needed = metrics.horizontalAdvance(item.name) + 1;
    if (_mode == 0) {
        // The name runs on past its column up to the code, right-aligned in the right column.
        row.codeBox = right;
        row.nameBox = left;
        row.nameBox.setRight(qMax(left.right(), right.right() - codeWidth - gap));
    } else {
        // The name starts in its column and runs on to the row's edge kept as wide as the left
        // one's margin; where that is short it starts earlier, never over the code.
        row.codeBox = _mode == 1 ? left : QRect();
        row.nameBox = _mode == 1 ? right : QRect();
        if (_mode == 1 && needed > right.width()) {
            row.nameBox.setRight(qMax(right.right(), rect.right() - scaleValue(16)));
            if (needed > row.nameBox.width())
                row.nameBox.setLeft(qMax(left.left() + codeWidth + gap, row.nameBox.right() + 1 - needed));
        }
    }
    row.name = metrics.elidedText(item.name, Qt::ElideRight, row.nameBox.width());
    row.shortened = row.name != item.name;
    if (_mode != 0 && _mode != 1) {
        row.code.clear();
        row.name.clear();
    }
    return row;
}

bool MuItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    if (event && event->type() == QEvent::ToolTip && index.isValid()) {
        const Row row = _layOut(option, index);
        if (row.shortened && row.nameBox.contains(event->pos())) {
            QToolTip::showText(event->globalPos(), row.wholeName, view->viewport(), row.nameBox);
            return true;
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return BaseQStyleItemDelegate::helpEvent(event, view, option, index);
}

void MuItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid() || !index.model())
        return;
    painter->save();
    const QRect rect = option.rect;
    QPainterPath path;
    path.moveTo(rect.topLeft());
    path.lineTo(rect.topRight());
    path.lineTo(rect.bottomRight());
    path.lineTo(rect.bottomLeft());
    path.closeSubpath();
    if (option.state & QStyle::State_MouseOver) {
        painter->setPen(QColor(QStringLiteral("#ebeced")));
        painter->setBrush(QColor(QStringLiteral("#ebeced")));
        painter->drawPath(path);
    }
    if (option.state & QStyle::State_Selected) {
        painter->setPen(QColor(QStringLiteral("#e3e3e5")));
        painter->setBrush(QColor(QStringLiteral("#e3e3e5")));
        painter->drawPath(path);
    }
    painter->setPen(QColor(57, 57, 70, 204));
    painter->setFont(_font());
    const Row row = _layOut(option, index);
    painter->drawText(row.codeBox, _mode == 0 ? int(Qt::AlignRight | Qt::AlignVCenter) : 0, row.code);
    painter->drawText(row.nameBox, 0, row.name);
    painter->restore();
}

#include "moc_MuItemDelegate.cpp"
