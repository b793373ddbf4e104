#include "CallRecordItem.h"

#include "ZeAvatarCache.h"
#include "ZeCallRecord.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace {

const QColor kHoverBackground(242, 244, 248, 255);
const QColor kNameColour(57, 57, 70, 204);
const QColor kLightColour(57, 57, 70, 127);
const QColor kHitColour(0x38, 0x76, 0xFF);
const QColor kAfterHitColour(57, 57, 57, 204);
const QColor kEnterColour(56, 118, 255);
constexpr int kAvatarSide = 36;

ZeCallRecord recordOf(const QModelIndex &index)
{
    return index.data(CallRecordItem::RecordRole).value<ZeCallRecord>();
}

QFont rowFont(int pixelSize)
{
    QFont font;
    font.setWeight(QFont::Normal);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

CallRecordItem::CallRecordItem(QObject *parent)
    : BaseQStyleItemDelegate(parent)
{}

CallRecordItem::~CallRecordItem() = default;

void CallRecordItem::searchText(const QString &text)
{
    _searchText = text;
}

QSize CallRecordItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index)
    return QSize(option.widget ? option.widget->width() : 0, scaleValue(52));
}

QRect CallRecordItem::buttonRect(const QRect &row, bool ownRoom) const
{
    if (ownRoom)
        return QRect(row.right() - scaleValue(100), row.y() + scaleValue(10), scaleValue(80), scaleValue(28));
    return QRect(row.right() - scaleValue(180), row.y() + scaleValue(10), scaleValue(80), scaleValue(32));
}

void CallRecordItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const ZeCallRecord record = recordOf(index);
    const QRect row = option.rect;

    if (option.state & QStyle::State_MouseOver) {
        painter->fillRect(row, kHoverBackground);
        painter->setFont(rowFont(scaleValue(12)));
        const QRect button = buttonRect(row, record.isOwnRoomEntry);
        QPainterPath path;
        if (record.isOwnRoomEntry) {
            path.addRoundedRect(button, scaleValue(2), scaleValue(2));
            painter->setPen(kEnterColour);
            painter->setBrush(Qt::white);
            painter->drawPath(path);
            painter->drawText(button, Qt::AlignCenter, tr("进入"));
        } else {
            path.addRoundedRect(button, scaleValue(3), scaleValue(3));
            QLinearGradient gradient(button.bottomLeft(), button.topRight());
            gradient.setColorAt(0, QColor(0x69, 0xAE, 0xFF));
            gradient.setColorAt(1, QColor(0x38, 0x76, 0xFF));
            painter->fillPath(path, gradient);
            painter->setPen(Qt::white);
            painter->drawText(button, Qt::AlignCenter, tr("呼叫"));
        }
    }

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect avatarRect(row.x() + 20, row.y() + (row.height() - kAvatarSide) / 2, kAvatarSide, kAvatarSide);
    QImage avatar = ZeAvatarCache::instance()->getAvatar(record);
    ZeAvatarCache::processImage(&avatar, QSize(kAvatarSide, kAvatarSide), kAvatarSide / 2);
    painter->drawImage(avatarRect, avatar);
    painter->drawImage(QRect(row.x() + 44, avatarRect.y() + 24, 12, 12), record.typeIcon);

    painter->setFont(rowFont(scaleValue(12)));
    painter->setPen(kNameColour);
    QRectF nameRect(row.x() + scaleValue(66), row.y() + scaleValue(10), scaleValue(350), scaleValue(17));
    QRectF numberRect(row.x() + scaleValue(66), row.y() + scaleValue(29), scaleValue(350), scaleValue(13));
    const auto drawPlainName = [&] {
        const QString name = painter->fontMetrics()
                                 .elidedText(record.displayName, Qt::ElideRight, static_cast<int>(nameRect.width()))
                                 .trimmed();
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
    };
    if (_searchText.isEmpty()) {
        drawPlainName();
        painter->setFont(rowFont(scaleValue(11)));
        painter->setPen(kLightColour);
        painter->drawText(numberRect, Qt::AlignLeft | Qt::AlignVCenter, record.number);
    } else {
        if (record.displayName.contains(_searchText)) {
            QString name = record.displayName;
            _drawHilightText(*painter, name, nameRect);
            painter->setPen(kNameColour);
        } else {
            drawPlainName();
        }
        painter->setFont(rowFont(scaleValue(11)));
        if (record.number.contains(_searchText)) {
            QString number = record.number;
            _drawHilightText(*painter, number, numberRect);
        } else {
            painter->drawText(numberRect, Qt::AlignLeft | Qt::AlignVCenter, record.number);
        }
    }

    if (!record.isOwnRoomEntry) {
        painter->setPen(kLightColour);
        const QRect timeRect(row.right() - scaleValue(120), row.y() + scaleValue(17), scaleValue(100), scaleValue(17));
        painter->drawText(timeRect, Qt::AlignRight | Qt::AlignVCenter, record.timeText);
    }
    painter->restore();
}

void CallRecordItem::_drawHilightText(QPainter &painter, QString &text, QRectF &rect) const
{
    const int at = text.indexOf(_searchText);
    if (at < 0)
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = static_cast<int>(rect.width());
    qreal before = 0;
    qreal hit = 0;
    if (at > 0) {
        const QString head = text.left(at);
        before = metrics.horizontalAdvance(head);
        painter.drawText(QRectF(rect.x(), rect.y(), before, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(head, Qt::ElideRight, width));
    }
    if (before < rect.width()) {
        hit = metrics.horizontalAdvance(_searchText);
        painter.setPen(kHitColour);
        const int room = static_cast<int>(rect.width() - before - hit / _searchText.size());
        painter.drawText(QRectF(rect.x() + before, rect.y(), hit, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(_searchText, Qt::ElideRight, room));
        painter.setPen(kAfterHitColour);
    }
    if (before + hit < rect.width()) {
        const QString tail = text.mid(at + _searchText.size());
        const qreal after = metrics.horizontalAdvance(tail);
        const int room = static_cast<int>(rect.width() - before - hit);
        painter.drawText(QRectF(rect.x() + before + hit, rect.y(), after, rect.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(tail, Qt::ElideRight, room).trimmed());
    }
}

bool CallRecordItem::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    Q_UNUSED(model)
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The first release of the gesture may already have asked to join.
        if (!_lastReleaseJoined)
            Q_EMIT callButtonClicked(index);
        _swallowRelease = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (_swallowRelease) {
            // The release that ends a double-click belongs to it.
            _swallowRelease = false;
            _lastReleaseJoined = false;
            return true;
        }
        _lastReleaseJoined = false;
        if (mouse->button() == Qt::LeftButton) {
            const ZeCallRecord record = recordOf(index);
            if (buttonRect(option.rect, record.isOwnRoomEntry).contains(mouse->localPos().toPoint())) {
                _lastReleaseJoined = true;
                Q_EMIT callButtonClicked(index);
            } else {
                Q_EMIT itemClicked(index);
            }
        } else {
            Q_EMIT itemClicked(index);
        }
    }
    return true;
}

#include "moc_CallRecordItem.cpp"
