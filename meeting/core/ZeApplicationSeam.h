#pragma once

#include <QString>

/// The current user-interface language as the application object reports it ("zh_CN"). Until
/// the application object is linked in, the language of the default locale.
namespace ZeApplicationSeam {
QString language();
} // namespace ZeApplicationSeam
