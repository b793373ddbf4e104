#include "ZeWindowController.h"

#include "ILayoutWindow.h"
#include "IMeetingController.h"
#include "UILogImpl.h"
#include "ZeMeetingDataProvider.h"

namespace {

QMap<ZeRenderGetOrigin, ZeWindowController::WindowMaker> &makers()
{
    static QMap<ZeRenderGetOrigin, ZeWindowController::WindowMaker> registered;
    return registered;
}

} // namespace

void ZeWindowController::setWindowMaker(ZeRenderGetOrigin origin, WindowMaker maker)
{
    if (maker)
        makers().insert(origin, std::move(maker));
    else
        makers().remove(origin);
}

bool ZeWindowController::hasWindowMaker(ZeRenderGetOrigin origin)
{
    return makers().contains(origin);
}

ZeWindowController::~ZeWindowController()
{
    release();
}

void ZeWindowController::_makeWindow(ZeRenderGetOrigin origin, IMeetingController *controller)
{
    const auto maker = makers().value(origin);
    ILayoutWindow *window = maker ? maker(controller) : nullptr;
    if (!window) {
        UILogImpl("UI", 2, "%s, no window for origin %d in this program", __FUNCTION__, int(origin));
        return;
    }
    _windows.append(window);
}

void ZeWindowController::initialize(IMeetingController *controller)
{
    if (!controller || !controller->dataProvider())
        return;
    if (controller->dataProvider()->meetingMode() == ZEMK::ZeMeetingMode_Normal) {
        _makeWindow(ZeRenderGetOrigin_SuspendedWindow, controller);
        _makeWindow(ZeRenderGetOrigin_DualWindowGroup, controller);
    }
    _makeWindow(ZeRenderGetOrigin_MeetingWindow, controller);
}

void ZeWindowController::onMeetingModeChanged()
{
    const auto windows = _windows;
    for (ILayoutWindow *window : windows)
        window->onMeetingModeChanged();
}

QVector<ILayoutWindow *> ZeWindowController::_findLayoutWindows(ZeMeetingNotifyScopes scope) const
{
    const int bits = int(scope);
    if (bits == ZeMeetingNotifyScope_None)
        return {};
    if (bits == ZeMeetingNotifyScope_All)
        return _windows;
    QVector<ILayoutWindow *> selected;
    for (ILayoutWindow *window : _windows) {
        const ZeRenderGetOrigin origin = window->renderOrigin();
        if ((origin == ZeRenderGetOrigin_MeetingWindow && (bits & ZeMeetingNotifyScope_Main))
            || (origin == ZeRenderGetOrigin_DualWindowGroup && (bits & ZeMeetingNotifyScope_Dual))
            || (origin == ZeRenderGetOrigin_SuspendedWindow && (bits & ZeMeetingNotifyScope_Floating)))
            selected.append(window);
    }
    return selected;
}

void ZeWindowController::onMeetingSateChanged(MeetingState state, ZeMeetingNotifyScopes scope)
{
    for (ILayoutWindow *window : _findLayoutWindows(scope))
        window->onMeetingSateChanged(state);
}

void ZeWindowController::onMeetingDataChanged(MeetingDataType type, ZeMeetingNotifyScopes scope)
{
    for (ILayoutWindow *window : _findLayoutWindows(scope))
        window->onMeetingDataChanged(type);
}

void ZeWindowController::layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests)
{
    const auto windows = _windows;
    for (ILayoutWindow *window : windows)
        window->layoutRequest(requests);
}

void ZeWindowController::onLayoutResponse(const QMap<ZeRenderGetOrigin, ZEMK::ZeLayoutResponse> &responses)
{
    const auto windows = _windows;
    for (ILayoutWindow *window : windows)
        window->onLayoutResponse(responses.value(window->renderOrigin(), ZEMK::ZeLayoutResponse()));
}

ZeRenderGetOrigin ZeWindowController::findRenderOrigin(const QString &windowId)
{
    for (ILayoutWindow *window : _windows) {
        if (window->containsWindowId(windowId))
            return window->renderOrigin();
    }
    return ZeRenderGetOrigin_None;
}

void ZeWindowController::onVideoFrameReady(const QString &sourceId, const SDKVideoFrameWrapper &frame)
{
    // The main window is last in the list and gets frames first.
    const auto windows = _windows;
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        (*it)->onVideoFrameReady(sourceId, frame);
}

void ZeWindowController::release()
{
    UILogImpl("UI", 2, "line: %d, func: %s", 37, "release");
    const auto windows = _windows;
    _windows.clear();
    for (ILayoutWindow *window : windows)
        window->destroyWindow();
}
