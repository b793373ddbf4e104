#pragma once

#include "ZeApplicationObserver.h"

#include <QString>

// Until the application object offers its language here, the notices read the same current
// language from the application observer that holds it.
namespace ZeApplicationSeam {
inline QString language()
{
    return ZeApplicationObserver::instance()->currentLanguage();
}
} // namespace ZeApplicationSeam
