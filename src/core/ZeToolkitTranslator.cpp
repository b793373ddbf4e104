#include "ZeToolkitTranslator.h"

ZeToolkitTranslator::ZeToolkitTranslator(QObject *parent)
    : QTranslator(parent)
{}

ZeToolkitTranslator::~ZeToolkitTranslator() = default;

bool ZeToolkitTranslator::isEmpty() const
{
    return true;
}

#include "moc_ZeToolkitTranslator.cpp"
