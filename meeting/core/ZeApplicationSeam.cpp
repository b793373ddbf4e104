#include "ZeApplicationSeam.h"

#include <QLocale>

namespace ZeApplicationSeam {

QString language()
{
    return QLocale().name();
}

} // namespace ZeApplicationSeam
