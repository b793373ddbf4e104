#include "LoginAccountItemDelegate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kRowHeight = 32;
constexpr int kIconSize = 12;
constexpr int kIconRightOffset = 22; // from the row's right edge to the icon's left side
constexpr int kIconTopOffset = 10;

} // namespace

LoginAccountItemDelegate::LoginAccountItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , _deleteIcon(QStringLiteral(":/res/login/icon-item-delete.png"))
{
}

LoginAccountItemDelegate::~LoginAccountItemDelegate() = default;

QRect LoginAccountItemDelegate::deleteIconRect(const QRect &row)
{
    // The right edge is left plus width, one more than QRect::right().
    return QRect(row.left() + row.width() - kIconRightOffset, row.top() + kIconTopOffset, kIconSize, kIconSize);
}

void LoginAccountItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    if (!index.isValid() || !index.model())
        return;
    painter->save();
    const QString text = index.data(Qt::DisplayRole).toString().trimmed();
    const QRect row = option.rect;
    QPainterPath path;
    path.addRect(row);

    QColor textColor(Qt::black);
    if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected)) {
        painter->setPen(Qt::NoPen);
        painter->fillPath(path, QColor(QStringLiteral("#3876FF")));
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawImage(deleteIconRect(row), _deleteIcon);
        textColor = Qt::white;
    }

    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(14);
    painter->setFont(font);
    painter->setPen(textColor);
    const QRect textRect = row.adjusted(5, 7, 0, 0);
    painter->drawText(textRect, text, QTextOption());
    painter->restore();
}

QSize LoginAccountItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index)
    return QSize(option.rect.width(), kRowHeight);
}

bool LoginAccountItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                           const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (deleteIconRect(option.rect).contains(mouse->localPos().toPoint()))
            Q_EMIT removeItem(index.row());
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

#include "moc_LoginAccountItemDelegate.cpp"
