#include "ZeLabelElide.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

void ZeLabelElide::show(QLabel *label, const QString &text, Qt::TextElideMode mode)
{
    if (!label)
        return;
    ZeLabelElide *elide = of(label);
    if (!elide)
        elide = new ZeLabelElide(label);
    elide->_whole = text;
    elide->_mode = mode;
    elide->_fit();
}

QString ZeLabelElide::whole(const QLabel *label)
{
    const ZeLabelElide *elide = of(label);
    return elide ? elide->_whole : QString();
}

ZeLabelElide *ZeLabelElide::of(const QLabel *label)
{
    return label ? label->findChild<ZeLabelElide *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

ZeLabelElide::ZeLabelElide(QLabel *label)
    : QObject(label)
    , _label(label)
{
    // A label's least width is otherwise its whole text's: the layout could then not narrow it.
    if (label->minimumWidth() == 0)
        label->setMinimumWidth(1);
    label->installEventFilter(this);
}

bool ZeLabelElide::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _label
        && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange
            || event->type() == QEvent::StyleChange || event->type() == QEvent::Show))
        _fit();
    return QObject::eventFilter(watched, event);
}

void ZeLabelElide::_fit()
{
    // Setting the text asks for a new layout, whose resize comes back here.
    if (_fitting)
        return;
    _fitting = true;
    const int room = _label->contentsRect().width() - 2 * _label->margin() - qMax(0, _label->indent());
    const QString shown = _label->fontMetrics().elidedText(_whole, _mode, qMax(0, room));
    if (_label->text() != shown)
        _label->setText(shown);
    const QString tip = shown == _whole ? QString() : _whole;
    if (_label->toolTip() != tip)
        _label->setToolTip(tip);
    _fitting = false;
}
