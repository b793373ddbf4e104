#include "ZeRenderManagerSeam.h"

namespace ZeRenderManagerSeam {

quint64 localRenderId(ZeRenderGetOrigin)
{
    return 0;
}

void resetVideoRenderResources() {}

} // namespace ZeRenderManagerSeam
