#pragma once

#include "ZeMeetingDefines.h"

#include <QtGlobal>

/// The two things the meeting needs of the video cell pool, which the video area library builds:
/// the render id of a window's local cell, and dropping the render resources the engine holds
/// before a new meeting. Until the pool is linked in, there is no local cell (render id 0).
namespace ZeRenderManagerSeam {
quint64 localRenderId(ZeRenderGetOrigin origin);
void resetVideoRenderResources();
} // namespace ZeRenderManagerSeam
