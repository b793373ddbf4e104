#include "VirtualBackgroundItem.h"

#include "AIItem.h"
#include "ZeAIVideoManager.h"

#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

namespace {

const QColor kVbSelectedFrame(56, 118, 255, 255);
const QColor kVbHoverFrame(96, 146, 255, 255);
const QColor kVbPlainText(57, 57, 70, 153);
const QColor kVbPlainBackground(229, 231, 241, 255);
constexpr int kVbIconSide = 24;
constexpr int kVbPictureRadius = 3;

// The close mark of the own picture last painted with one; a click on an own picture reads it.
QRect s_vbCloseRect;

// A picture scaled to the target size in device pixels, so that it stays sharp on dense screens.
// Kept in the pixmap cache by path, size and file time: a list repaints every tile on each hover.
QPixmap vbSharpPixmap(const QString &path, const QSize &size, qreal ratio)
{
    const QSize pixels = size * ratio;
    const QFileInfo info(path);
    const QString key = QStringLiteral("ai-vb:%1:%2x%3:%4")
                            .arg(path)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(path.startsWith(QLatin1Char(':')) ? 0 : info.lastModified().toMSecsSinceEpoch());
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

QRect vbCentred(const QRect &area, int width, int height)
{
    return QRect(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2, width, height);
}

} // namespace

VirtualBackgroundItem::VirtualBackgroundItem(QSize size, QPoint offset, QWidget *parent, bool centredAdd)
    : QAbstractItemDelegate(parent)
    , _offset(offset)
    , _size(size)
    , _centredAdd(centredAdd)
{
}

VirtualBackgroundItem::~VirtualBackgroundItem() = default;

QSize VirtualBackgroundItem::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(_size.width() + 8 + 2 * _offset.x(), _size.height() + 8 + 2 * _offset.y());
}

void VirtualBackgroundItem::_paintPlain(QPainter *painter, const QRect &area, bool selected) const
{
    painter->setPen(Qt::white);
    painter->setBrush(kVbPlainBackground);
    painter->drawRoundedRect(area, _radius, _radius);
    const QString icon = selected ? QStringLiteral(":/res/aiicons/clear_s.png") : QStringLiteral(":/res/aiicons/clear.png");
    const QRect target = vbCentred(area, kVbIconSide, kVbIconSide);
    painter->drawPixmap(target, vbSharpPixmap(icon, target.size(), painter->device()->devicePixelRatioF()));
}

void VirtualBackgroundItem::_paintAdd(QPainter *painter, const QRect &area, const QRect &inner, bool hovered) const
{
    painter->setPen(Qt::white);
    painter->setBrush(kVbPlainBackground);
    painter->drawRoundedRect(area, _radius, _radius);
    const bool tall = _size.height() > 60;
    const int iconSide = _centredAdd ? 12 : 10;
    const int blockHeight = _centredAdd ? (tall ? 34 : 32) : (tall ? 30 : 28);
    const int blockTop = _centredAdd ? inner.y() + (inner.height() - blockHeight) / 2 : inner.y() + 12;
    const QRect icon(inner.x() + (inner.width() - iconSide) / 2, blockTop, iconSide, iconSide);
    painter->drawPixmap(icon, QPixmap(hovered ? QStringLiteral(":/res/aiicons/add_hover.png")
                                              : QStringLiteral(":/res/aiicons/add.png")));
    QFont font = painter->font();
    font.setWeight(QFont::Normal);
    font.setPixelSize(tall ? 12 : 10);
    painter->setFont(font);
    painter->setPen(hovered ? kVbHoverFrame : kVbPlainText);
    const int textTop = icon.bottom() + 1 + (_centredAdd ? 6 : 4);
    const QRect text(inner.x(), textTop, inner.width(), blockTop + blockHeight - textTop);
    painter->drawText(text, Qt::AlignCenter, tr("添加图片"));
}

void VirtualBackgroundItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const AIItem item = index.data(Qt::UserRole + 1).value<AIItem>();
    if (item.id.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const bool hovered = option.state & QStyle::State_MouseOver;
    const QRect r0 = option.rect.adjusted(_offset.x(), _offset.y(), -_offset.x(), -_offset.y());
    const QRect r1 = r0.adjusted(_border, _border, -_border, -_border);
    const QRect r2 = r1.adjusted(_border, _border, -_border, -_border);

    if (item.selected || hovered) {
        painter->setPen(QPen(item.selected ? kVbSelectedFrame : kVbHoverFrame, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(r0).adjusted(1, 1, -1, -1), _radius, _radius);
    }
    if (item.index == -2) {
        _paintPlain(painter, r1, item.selected);
    } else if (item.index == -1) {
        _paintAdd(painter, r1, r2, hovered);
    } else {
        const QPixmap picture =
            vbSharpPixmap(ZeAIVideoManager::getIconPath(item), r1.size(), painter->device()->devicePixelRatioF());
        painter->save();
        QPainterPath clip;
        clip.addRoundedRect(QRectF(r1), kVbPictureRadius, kVbPictureRadius);
        painter->setClipPath(clip);
        if (!picture.isNull())
            painter->drawPixmap(r1, picture);
        painter->restore();
        if (item.index == 0) {
            QFont font = painter->font();
            font.setWeight(QFont::Normal);
            font.setPixelSize(_size.height() >= 60 ? 12 : 10);
            painter->setFont(font);
            painter->setPen(Qt::white);
            painter->drawText(r1, Qt::AlignCenter, tr("背景虚化"));
        }
        if (hovered && !item.isSystem) {
            const QRect close(r1.x() + r1.width() - 8, r1.y() - 6, _closeSize, _closeSize);
            painter->drawPixmap(close, vbSharpPixmap(QStringLiteral(":/res/aiicons/close.png"), close.size(),
                                                     painter->device()->devicePixelRatioF()));
            s_vbCloseRect = close;
        }
    }
    painter->restore();
}

bool VirtualBackgroundItem::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &,
                                        const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return true;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return true;
    const AIItem item = index.data(Qt::UserRole + 1).value<AIItem>();
    if (!item.isSystem && s_vbCloseRect.isValid() && s_vbCloseRect.contains(mouse->localPos().toPoint()))
        Q_EMIT onDidClickCloseBtn(index);
    else
        Q_EMIT onDidClick(index);
    return true;
}

#include "moc_VirtualBackgroundItem.cpp"
