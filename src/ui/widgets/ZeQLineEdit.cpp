#include "ZeQLineEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>

ZeQLineEdit::ZeQLineEdit()
    : QLineEdit(nullptr)
{}

ZeQLineEdit::ZeQLineEdit(QWidget *parent)
    : QLineEdit(parent)
{}

ZeQLineEdit::~ZeQLineEdit() = default;

void ZeQLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    QLineEdit::mousePressEvent(event);
}

void ZeQLineEdit::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
}

void ZeQLineEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->ignore();
}

void ZeQLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Paste)
        || event->matches(QKeySequence::Copy))
        return;
    QLineEdit::keyPressEvent(event);
}

#include "moc_ZeQLineEdit.cpp"
