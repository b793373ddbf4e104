#include "MuItemDelegate.h"

#include "PhoneAreaItem.h"

#include <QPainter>
#include <QPainterPath>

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

void MuItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid() || !index.model())
        return;
    painter->save();
    const QVariant value = index.data(Qt::UserRole + 1);
    const PhoneAreaItem item = value.canConvert<PhoneAreaItem>() ? value.value<PhoneAreaItem>() : PhoneAreaItem();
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
    const QRect left(rect.left() + scaleValue(16), rect.top() + scaleValue(5), scaleValue(100), scaleValue(15));
    const QRect right(rect.right() - scaleValue(120), rect.top() + scaleValue(5), scaleValue(100), scaleValue(15));
    painter->setPen(QColor(57, 57, 70, 204));
    QFont font;
    font.setPixelSize(scaleValue(11));
    painter->setFont(font);
    const QString code = QStringLiteral("+") + QString::number(item.code);
    if (_mode == 0) {
        painter->drawText(left, item.name);
        painter->drawText(right, Qt::AlignRight | Qt::AlignVCenter, code);
    } else if (_mode == 1) {
        painter->drawText(left, code);
        painter->drawText(right, item.name);
    }
    painter->restore();
}

#include "moc_MuItemDelegate.cpp"
