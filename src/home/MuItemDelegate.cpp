#include "MuItemDelegate.h"

#include "RecentMeetingInfo.h"
#include "ShareScreenPage.h"
#include "ZeTools.h"

#include <QPainter>
#include <QPainterPath>

namespace ShareScreenA {

namespace {

const QColor kRowBackground(0xF2, 0xF4, 0xF8);
const QColor kDelegateNameColour(57, 57, 57, 204);
const QColor kNumberColour(57, 57, 57, 127);
const QColor kDelegateHitColour(0x38, 0x76, 0xFF);
constexpr int kLineHeight = 34;

// Draws text at x with its first hit of search coloured; `extra` widens the pieces by a pixel
// where the name column needs it so that its last glyph is not clipped.
void drawColumn(QPainter &painter, const QString &text, const QString &search, int x, int y, int width,
                const QColor &colour, int extra)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int at = search.isEmpty() ? -1 : text.indexOf(search);
    if (at < 0) {
        painter.setPen(colour);
        painter.drawText(QRect(x, y, width, kLineHeight), text);
        return;
    }
    const QString before = text.left(at);
    const QString after = text.mid(at + search.size());
    const int wBefore = ZeTools::horizontalAdvance(metrics, before);
    const int wHit = ZeTools::horizontalAdvance(metrics, search);
    painter.setPen(colour);
    if (at > 0)
        painter.drawText(QRect(x, y, wBefore, kLineHeight), before);
    painter.setPen(kDelegateHitColour);
    painter.drawText(QRect(x + wBefore, y, wHit + extra, kLineHeight), search);
    painter.setPen(colour);
    painter.drawText(QRect(x + wBefore + wHit, y, ZeTools::horizontalAdvance(metrics, after) + extra, kLineHeight),
                     after);
}

} // namespace

MuItemDelegate::MuItemDelegate(QObject *parent)
    : BaseQStyleItemDelegate(parent)
{}

MuItemDelegate::~MuItemDelegate() = default;

QSize MuItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index)
    return QSize(option.rect.width(), scaleValue(kLineHeight));
}

void MuItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid() || !index.model())
        return;
    painter->save();
    const int left = option.rect.left();
    const int top = option.rect.top();
    const int right = left + option.rect.width() - 1;
    const int bottom = top + option.rect.height() - 1;
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    if (option.state & QStyle::State_MouseOver) {
        painter->setPen(kRowBackground);
        painter->fillPath(path, kRowBackground);
        painter->drawPath(path);
    }
    if (option.state & QStyle::State_Selected)
        painter->fillPath(path, kRowBackground);

    QFont font;
    font.setPixelSize(12);
    painter->setFont(font);
    const RecentMeetingInfo info = index.data(Qt::UserRole + 1).value<RecentMeetingInfo>();
    const auto *page = qobject_cast<const ShareScreenPage *>(parent());
    const QString search = page ? page->searchText() : QString();
    const QFontMetrics metrics = painter->fontMetrics();

    const int nameWidth = ZeTools::horizontalAdvance(metrics, info.displayName) + 1;
    const int available = right - 150 < nameWidth ? right - 150 : nameWidth;
    const QString name = metrics.elidedText(info.displayName, Qt::ElideRight, available);
    drawColumn(*painter, name, search, left + 17, top + 10, available, kDelegateNameColour, 1);
    drawColumn(*painter, info.number, search, right - 118, top + 10, ZeTools::horizontalAdvance(metrics, info.number),
               kNumberColour, 0);
    painter->restore();
}

} // namespace ShareScreenA

#include "moc_MuItemDelegate.cpp"
