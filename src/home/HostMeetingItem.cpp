#include "HostMeetingItem.h"

#include "ZeCallRecord.h"
#include "ZeTools.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {

const QColor kHoverColour(0xF2, 0xF4, 0xF8);
const QColor kTextColour(57, 57, 70);
const QColor kHostItemHitColour(0x38, 0x76, 0xFF);
constexpr int kRowHeight = 34;
constexpr int kItemNameWidth = 300;
constexpr int kNumberWidth = 150;

} // namespace

HostMeetingItem::HostMeetingItem(QObject *parent)
    : BaseQStyleItemDelegate(parent)
{}

HostMeetingItem::~HostMeetingItem() = default;

void HostMeetingItem::searchText(const QString &text)
{
    _searchText = text;
}

QSize HostMeetingItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const int width = option.widget ? option.widget->width() : option.rect.width();
    return QSize(width, scaleValue(kRowHeight));
}

void HostMeetingItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid() || !index.model())
        return;
    painter->save();
    const QRect row = option.rect;
    if (option.state & QStyle::State_MouseOver) {
        painter->setPen(kHoverColour);
        painter->setBrush(kHoverColour);
        painter->drawRect(row);
    }
    QFont font;
    font.setPixelSize(scaleValue(12));
    painter->setFont(font);
    painter->setPen(kTextColour);
    const ZeCallRecord record = index.data(Qt::UserRole + 1).value<ZeCallRecord>();
    QRectF nameRect(row.left() + scaleValue(12), row.top(), scaleValue(kItemNameWidth), row.height());
    QRectF numberRect(row.left() + row.width() - scaleValue(162), row.top(), scaleValue(kNumberWidth), row.height());
    // Only the visible part of a long name is searched.
    QString name = painter->fontMetrics().elidedText(record.displayName, Qt::ElideRight, scaleValue(kItemNameWidth));
    QString number = record.number;
    painter->setOpacity(0.8);
    if (!_searchText.isEmpty() && name.contains(_searchText)) {
        _drawHilightText(*painter, name, nameRect, Qt::AlignLeft);
        painter->setPen(kTextColour);
    } else {
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    painter->setOpacity(0.5);
    if (!_searchText.isEmpty() && number.contains(_searchText))
        _drawHilightText(*painter, number, numberRect, Qt::AlignRight);
    else
        painter->drawText(numberRect, Qt::AlignRight | Qt::AlignVCenter, number);
    painter->restore();
}

void HostMeetingItem::_drawHilightText(QPainter &painter, QString &text, QRectF &rect,
                                       Qt::AlignmentFlag alignment) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int at = text.indexOf(_searchText);
    const QString before = text.left(at);
    const QString after = text.mid(at + _searchText.size());
    const qreal wBefore = ZeTools::horizontalAdvance(metrics, before);
    const qreal wHit = ZeTools::horizontalAdvance(metrics, _searchText);
    const qreal wAfter = ZeTools::horizontalAdvance(metrics, after);
    const qreal x = rect.x();
    const qreal y = rect.y();
    const qreal h = rect.height();
    const int flags = alignment | Qt::AlignVCenter;
    if (alignment == Qt::AlignRight) {
        const qreal wText = ZeTools::horizontalAdvance(metrics, text);
        if (at != 0)
            painter.drawText(QRectF(x + rect.width() - wText, y, wBefore, h), flags, before);
        painter.drawText(QRectF(x + rect.width() - wAfter, y, wAfter, h), flags, after);
        painter.setPen(kHostItemHitColour);
        painter.drawText(QRectF(x + rect.width() - wAfter - wHit, y, wHit, h), flags, _searchText);
        return;
    }
    if (at != 0)
        painter.drawText(QRectF(x, y, wBefore, h), flags, before);
    painter.drawText(QRectF(x + wBefore + wHit, y, wAfter, h), flags, after);
    painter.setPen(kHostItemHitColour);
    painter.drawText(QRectF(x + wBefore, y, wHit, h), flags, _searchText);
}

#include "moc_HostMeetingItem.cpp"
