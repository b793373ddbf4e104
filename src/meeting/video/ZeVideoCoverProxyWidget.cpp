#include "ZeVideoCoverProxyWidget.h"

#include <QGridLayout>

ZeVideoCoverProxyWidget::ZeVideoCoverProxyWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color:transparent;"));
    // Its background is transparent and paints nothing, yet Qt would look the sheet's rule up and
    // fill with it over every new video frame beneath: it is left out.
    setAttribute(Qt::WA_NoSystemBackground);
    _layout = new QGridLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
}

void ZeVideoCoverProxyWidget::addWidget(QWidget *widget, Qt::Alignment alignment) const
{
    _layout->addWidget(widget, 0, 0, 1, 1, alignment);
}

void ZeVideoCoverProxyWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout->setContentsMargins(0, 0, 0, 0);
}

#include "moc_ZeVideoCoverProxyWidget.cpp"
