#include "BasePagerWidget.h"

#include "AutoResizeHandler.h"

BasePagerWidget::BasePagerWidget(QWidget *parent)
    : QWidget(parent)
{}

BasePagerWidget::~BasePagerWidget() = default;

QString BasePagerWidget::readStyleSheet(const QString &path)
{
    return AutoResizeHandler::readStyleSheet(path);
}

void BasePagerWidget::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
}

#include "moc_BasePagerWidget.cpp"
