#include "BaseQStyleItemDelegate.h"

BaseQStyleItemDelegate::BaseQStyleItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

BaseQStyleItemDelegate::~BaseQStyleItemDelegate() = default;

void BaseQStyleItemDelegate::setScaleRatio(double ratio)
{
    _scaleRatio = ratio;
}

int BaseQStyleItemDelegate::scaleValue(int value) const
{
    return static_cast<int>(value * _scaleRatio + 0.5);
}

#include "moc_BaseQStyleItemDelegate.cpp"
