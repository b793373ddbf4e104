#include "DouleClickBaseWidget.h"

#include "ui_DouleClickBaseWidget.h"

#include <QMouseEvent>

DouleClickBaseWidget::DouleClickBaseWidget(QWidget *parent)
    : QWidget(parent)
    , _ui(std::make_unique<Ui::DouleClickBaseWidget>())
{
    _ui->setupUi(this);
}

DouleClickBaseWidget::~DouleClickBaseWidget() = default;

void DouleClickBaseWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->ignore();
}

#include "moc_DouleClickBaseWidget.cpp"
