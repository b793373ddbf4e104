#include "ZeTableView.h"

#include <QEvent>
#include <QMouseEvent>

ZeTableView::ZeTableView(QWidget *parent)
    : QTableView(parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    viewport()->installEventFilter(this);
}

ZeTableView::~ZeTableView() = default;

void ZeTableView::_leaveHovered()
{
    if (!_hovered.isValid())
        return;
    const QModelIndex left = _hovered;
    _hovered = QPersistentModelIndex();
    Q_EMIT onHoverLeave(left);
}

bool ZeTableView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const QModelIndex index = indexAt(static_cast<QMouseEvent *>(event)->localPos().toPoint());
            if (!index.isValid()) {
                _leaveHovered();
            } else if (_hovered.isValid() && QModelIndex(_hovered) == index) {
                Q_EMIT onHoverMove(index);
            } else {
                _leaveHovered();
                _hovered = index;
                Q_EMIT onHoverEnter(index);
            }
        } else if (event->type() == QEvent::Leave) {
            _leaveHovered();
        }
    }
    return QTableView::eventFilter(watched, event);
}

#include "moc_ZeTableView.cpp"
