#pragma once

/// Whether this machine can make an OpenGL context at all. Without one, every render host draws
/// with the painted label and push renderers paint on the CPU. Asked once, before the cell pool is
/// built; the answer holds for the whole run.
class ZeDirectRenderingProbe
{
public:
    /// Probes on the first call (GUI thread, application object required) and stores the result
    /// in `ZeSystemInfo::_bSupportDirectRendering`; later calls return the stored result.
    static bool probeOnce();
    /// Makes a context on an offscreen surface; true when that works.
    static bool canCreateContext();
};
