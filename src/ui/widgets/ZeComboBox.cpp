#include "ZeComboBox.h"

#include <QFrame>
#include <QWheelEvent>

namespace {

// The list opens with a small gap below the field, as the forms' design shows it.
constexpr int kPopupOffset = 4;

} // namespace

ZeComboBox::ZeComboBox(QWidget *parent)
    : QComboBox(parent)
{}

ZeComboBox::~ZeComboBox() = default;

void ZeComboBox::showPopup()
{
    QComboBox::showPopup();
    if (auto *container = findChild<QFrame *>())
        container->move(container->x(), container->y() + kPopupOffset);
}

void ZeComboBox::hidePopup()
{
    QComboBox::hidePopup();
}

void ZeComboBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

#include "moc_ZeComboBox.cpp"
