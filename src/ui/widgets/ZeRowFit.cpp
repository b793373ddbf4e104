#include "ZeRowFit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QSpacerItem>
#include <QStyle>
#include <QWidget>

ZeRowFit *ZeRowFit::install(QBoxLayout *row, QWidget *holder)
{
    if (!row || !holder)
        return nullptr;
    auto *fit = new ZeRowFit(row, holder);
    fit->_fit();
    return fit;
}

ZeRowFit::ZeRowFit(QBoxLayout *row, QWidget *holder)
    : QObject(holder)
    , _row(row)
{
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem *item = row->itemAt(i);
        if (QSpacerItem *spacer = item->spacerItem())
            spacer->changeSize(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed);
        else if (item->widget())
            row->setAlignment(item->widget(), Qt::AlignLeft);
    }
    row->invalidate();
    holder->installEventFilter(this);
}

bool ZeRowFit::stacked() const
{
    return _row && _row->direction() == QBoxLayout::TopToBottom;
}

bool ZeRowFit::eventFilter(QObject *watched, QEvent *event)
{
    // After the holder's layout has placed the row (its layout sees these events first).
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        _fit();
    return QObject::eventFilter(watched, event);
}

void ZeRowFit::_fit()
{
    if (!_row)
        return;
    const QMargins margins = _row->contentsMargins();
    const int room = _row->geometry().width() - margins.left() - margins.right();
    if (room <= 0)
        return;
    int needed = 0;
    int shown = 0;
    for (int i = 0; i < _row->count(); ++i) {
        const QWidget *widget = _row->itemAt(i)->widget();
        if (!widget || widget->isHidden())
            continue;
        needed += widget->sizeHint().width();
        ++shown;
    }
    const QWidget *holder = _row->parentWidget();
    int spacing = _row->spacing();
    if (spacing < 0 && holder)
        spacing = holder->style()->layoutSpacing(QSizePolicy::CheckBox, QSizePolicy::CheckBox, Qt::Horizontal);
    needed += qMax(0, shown - 1) * qMax(0, spacing);
    const QBoxLayout::Direction direction = needed > room ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (_row->direction() != direction)
        _row->setDirection(direction);
}
