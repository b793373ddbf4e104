#include "H5Manager.h"

#include "UILogImpl.h"

QScopedPointer<H5Manager> H5Manager::_self;

H5Manager::H5Manager() = default;

H5Manager::~H5Manager() = default;

H5Manager *H5Manager::getInstance()
{
    if (!_self)
        _self.reset(new H5Manager);
    return _self.data();
}

void H5Manager::init()
{
    getInstance();
    UILogImpl("UI", 2, "%s", "H5Manager::init");
}

void H5Manager::close()
{
    UILogImpl("UI", 2, "%s", "H5Manager::close");
    _self.reset();
}

void H5Manager::closeLive()
{
    UILogImpl("UI", 3, "%s: no live window in this version", __FUNCTION__);
}

#include "moc_H5Manager.cpp"
