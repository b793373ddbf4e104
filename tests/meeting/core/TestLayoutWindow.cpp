#include "TestLayoutWindow.h"

QVector<QString> TestLayoutWindow::destroyed;
QStringList TestLayoutWindow::journal;

namespace {
void note(TestLayoutWindow *window, const QString &kind, int value)
{
    window->calls.append({kind, value});
    TestLayoutWindow::journal.append(QStringLiteral("%1:%2:%3").arg(window->windowId(), kind).arg(value));
}
} // namespace

TestLayoutWindow::TestLayoutWindow(IMeetingController *controller, ZeRenderGetOrigin origin, QString windowId)
    : ZeAbsLayoutWindow(controller)
    , _origin(origin)
    , _windowId(std::move(windowId))
    , _viewId(_windowId.toUtf8())
{
}

TestLayoutWindow::~TestLayoutWindow()
{
    destroyed.append(_windowId);
}

void TestLayoutWindow::layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests)
{
    if (!asksForLayout)
        return;
    OrvaSDK::ZeUnityLayoutRequest request;
    request.viewId = _viewId.constData();
    request.layoutMode = 1;
    requests.append(request);
}

void TestLayoutWindow::onLayoutResponse(const ZEMK::ZeLayoutResponse &response)
{
    note(this, QStringLiteral("response"), response.streamList.size());
    responses.append(response);
}

void TestLayoutWindow::onMeetingModeChanged()
{
    note(this, QStringLiteral("mode"), 0);
}

void TestLayoutWindow::destroyWindow()
{
    destroyRequested = true;
    deleteLater();
}

void TestLayoutWindow::onVideoFrameReady(const QString &, const SDKVideoFrameWrapper &)
{
    note(this, QStringLiteral("frame"), 0);
}

void TestLayoutWindow::onMeetingSateChanged(MeetingState state)
{
    note(this, QStringLiteral("state"), int(state));
    if (onState)
        onState(state);
}

void TestLayoutWindow::onMeetingDataChanged(MeetingDataType type)
{
    note(this, QStringLiteral("data"), int(type));
}

QVector<int> TestLayoutWindow::states() const
{
    QVector<int> out;
    for (const Call &call : calls)
        if (call.kind == QLatin1String("state"))
            out.append(call.value);
    return out;
}

QVector<int> TestLayoutWindow::data() const
{
    QVector<int> out;
    for (const Call &call : calls)
        if (call.kind == QLatin1String("data"))
            out.append(call.value);
    return out;
}

TestWindowMakers::TestWindowMakers()
{
    const auto maker = [this](ZeRenderGetOrigin origin, const QString &id) {
        return [this, origin, id](IMeetingController *controller) -> ILayoutWindow * {
            auto *window = new TestLayoutWindow(controller, origin, id);
            made.append(window);
            return window;
        };
    };
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_MeetingWindow,
                                       maker(ZeRenderGetOrigin_MeetingWindow, QStringLiteral("main")));
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_SuspendedWindow,
                                       maker(ZeRenderGetOrigin_SuspendedWindow, QStringLiteral("float")));
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_DualWindowGroup,
                                       maker(ZeRenderGetOrigin_DualWindowGroup, QStringLiteral("dual")));
}

TestWindowMakers::~TestWindowMakers()
{
    for (ZeRenderGetOrigin origin :
         {ZeRenderGetOrigin_MeetingWindow, ZeRenderGetOrigin_SuspendedWindow, ZeRenderGetOrigin_DualWindowGroup})
        ZeWindowController::setWindowMaker(origin, nullptr);
}
