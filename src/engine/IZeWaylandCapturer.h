#pragma once

/// The screen capturer the bridge drives on Wayland-only desktops, where the engine cannot grab the
/// screen itself. The bridge calls it from its content-capture requests, always before the engine
/// request, and only on the GUI thread: a stop that an engine thread asks for is queued there.
/// The capturer hands its frames to `OrvaSdkAdaptor::inputExternalVideoData` from threads of its
/// own. It is set on the bridge with `setWaylandCapturer`; the bridge does not own it.
class IZeWaylandCapturer
{
public:
    virtual ~IZeWaylandCapturer() = default;

    virtual void startContentCapture() = 0;
    virtual void stopContentCapture() = 0;
    virtual void pauseContentCapture() = 0;
    virtual void restartContentCapture() = 0;
    /// The shared region's edges in device pixels, in the order the engine's region request takes
    /// them; the capturer derives x, y, width and height. All four 0 capture the whole output.
    virtual void updateContentCaptureRegion(int top, int bottom, int left, int right) = 0;
};
