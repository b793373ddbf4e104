#pragma once

#include "RecordParam.h"

/// The window that hosts a recording view: the main meeting window or the share toolbar. The view
/// asks it afresh each time; it does not own it. GUI thread only.
class RecordViewHandler
{
public:
    virtual ~RecordViewHandler() = default;
    virtual RecordParam recordParam() = 0;
};
