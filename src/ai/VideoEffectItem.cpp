#include "VideoEffectItem.h"

#include "AIItem.h"
#include "ZeAIVideoManager.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace {

const QColor kFxSelectedFrame(56, 118, 255, 255);
const QColor kFxHoverFrame(96, 146, 255, 255);
const QColor kFxPlainText(57, 57, 70, 153);
const QColor kFxSelectedText(56, 118, 255, 255);
const QColor kFxTileBackground(223, 225, 231, 153);
constexpr int kFxClearSide = 24;
constexpr int kFxIconSide = 28;

QPixmap fxSharpPixmap(const QString &path, const QSize &size, qreal ratio)
{
    const QSize pixels = size * ratio;
    const QString key = QStringLiteral("ai-fx:%1:%2x%3").arg(path).arg(pixels.width()).arg(pixels.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(path);
    if (pixmap.isNull())
        return pixmap;
    pixmap = pixmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

VideoEffectItem::VideoEffectItem(QSize size, QPoint offset, bool iconStyle, QObject *parent)
    : QAbstractItemDelegate(parent)
    , _side(size.width())
    , _textHeight(size.width() < 60 ? 16 : 18)
    , _fontSize(size.width() < 60 ? 10 : 12)
    , _offset(offset)
    , _iconStyle(iconStyle)
{
}

VideoEffectItem::~VideoEffectItem() = default;

QSize VideoEffectItem::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(_side + 8 + 2 * _offset.x(), _side + 12 + _textHeight + _offset.y());
}

void VideoEffectItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const AIItem item = index.data(Qt::UserRole + 1).value<AIItem>();
    if (item.id.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const bool hovered = option.state & QStyle::State_MouseOver;
    const int x0 = option.rect.x() + _offset.x();
    const int y0 = option.rect.y() + _offset.y();
    const int square = _side + 8;
    if (item.selected || hovered) {
        painter->setPen(QPen(item.selected ? kFxSelectedFrame : kFxHoverFrame, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(x0 + 1, y0 + 1, square - 2, square - 2), _radius, _radius);
    }
    const QRect inner(x0 + _gap, y0 + _gap, _side + 4, _side + 4);
    painter->setPen(Qt::white);
    painter->setBrush(kFxTileBackground);
    painter->drawRoundedRect(inner, _radius, _radius);
    const qreal ratio = painter->device()->devicePixelRatioF();
    if (item.index == 0) {
        const QRect icon(inner.x() + (inner.width() - kFxClearSide) / 2, inner.y() + (inner.height() - kFxClearSide) / 2,
                         kFxClearSide, kFxClearSide);
        painter->drawPixmap(icon, fxSharpPixmap(item.selected ? QStringLiteral(":/res/aiicons/clear_s.png")
                                                              : QStringLiteral(":/res/aiicons/clear.png"),
                                                icon.size(), ratio));
    } else if (_iconStyle) {
        const QRect icon(inner.x() + (inner.width() - kFxIconSide) / 2, inner.y() + (inner.height() - kFxIconSide) / 2,
                         kFxIconSide, kFxIconSide);
        painter->drawPixmap(icon, fxSharpPixmap(ZeAIVideoManager::getIconPath(item), icon.size(), ratio));
    } else {
        painter->drawPixmap(inner, QPixmap(ZeAIVideoManager::getIconPath(item)));
    }
    QFont font = painter->font();
    font.setWeight(QFont::Normal);
    font.setPixelSize(_fontSize);
    painter->setFont(font);
    painter->setPen(item.selected ? kFxSelectedText : kFxPlainText);
    painter->drawText(QRect(x0, y0 + square + 3, square, _textHeight), Qt::AlignHCenter | Qt::AlignBottom, item.name);
    painter->restore();
}

bool VideoEffectItem::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &,
                                  const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        Q_EMIT onDidClick(index);
    return true;
}

#include "moc_VideoEffectItem.cpp"
