#pragma once

#include "ZeString.h"

#include <QString>

/// The engine's UTF-8 texts as Qt texts.
namespace ZeEngineText {

inline QString toQString(const OrvaSDK::ZeString &text)
{
    return QString::fromUtf8(text.c_str(), int(text.length));
}

} // namespace ZeEngineText
