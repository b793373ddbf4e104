#include "ZeMeetingWindowMakers.h"

#include "CompereWindow.h"
#include "IMManager.h"
#include "MeetingWindow.h"
#include "MeetingWindowHooks.h"
#include "NetWorkDataShow.h"
#include "ShareScreen_SuspendedWindow.h"
#include "UILogImpl.h"
#include "ZeDebugWidget.h"
#include "ZeDualWindowGroup.h"
#include "ZeMeetingController.h"
#include "ZeWindowController.h"

#include <QObject>

#include <functional>
#include <utility>

void registerMeetingWindowMakers()
{
    // The main meeting window (origin 0), the floating window that stands in for it while it is
    // minimised (1) and the second-display group (3). Each window owns itself: the controller asks
    // it to destroy itself at the meeting's end.
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_MeetingWindow, MeetingWindow::maker());
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_SuspendedWindow, [](IMeetingController *controller) {
        auto *floating = new ShareScreen_SuspendedWindow(controller);
        // It stays on top near the screen's bottom-right corner, where the chat window's input is:
        // chat keeps clear of it.
        IMManager::instance()->keepClearOf(floating);
        return static_cast<ILayoutWindow *>(floating);
    });
    // The group deletes itself when the controller asks it to at the meeting's end.
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_DualWindowGroup, [](IMeetingController *controller) {
        return static_cast<ILayoutWindow *>(new ZeDualWindowGroup(controller, nullptr));
    });
    // The meeting window's call statistics and diagnostics panel live above it; it owns and
    // deletes what these make.
    MeetingWindowHooks hooks;
    hooks.networkDataShow = [](std::function<void()> onClosed) -> QWidget * {
        auto *statistics = new NetWorkDataShow(nullptr); // owned by the meeting window
        QObject::connect(statistics, &NetWorkDataShow::closeNetWorkDataShow, statistics,
                         [onClosed = std::move(onClosed)] { onClosed(); });
        return statistics;
    };
    hooks.debugWidget = []() -> QWidget * { return new ZeDebugWidget(nullptr); }; // owned by the meeting window
    MeetingWindowHooks::install(std::move(hooks));
    // Every meeting has its console; the controller owns it and deletes it with the meeting.
    ZeMeetingController::setCompereWindowMaker([] { return new CompereWindow(nullptr); });
    UILogImpl("UI", 2, "%s, main window:%d, floating window:%d, second display:%d", __FUNCTION__,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_MeetingWindow) ? 1 : 0,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_SuspendedWindow) ? 1 : 0,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_DualWindowGroup) ? 1 : 0);
}
