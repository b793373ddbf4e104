#pragma once

#include "IMeetingNotifyListener.h"
#include "ZeMeetingRecords.h"

#include "SDKVideoFrameWrapper.h"

#include <QMap>
#include <QVector>

#include <functional>

class ILayoutWindow;
class IMeetingController;

/// Owns the ordered list of one meeting's layout windows and is the only object that calls them.
/// Windows live in libraries above this one, so they are made through makers the program
/// registers by render origin. It never deletes a window: windows destroy themselves when asked.
/// GUI thread only.
class ZeWindowController : public IMeetingNotifyListener
{
    Q_DISABLE_COPY(ZeWindowController)
public:
    using WindowMaker = std::function<ILayoutWindow *(IMeetingController *)>;

    /// Registers (or, with an empty maker, removes) the maker of the windows of one origin.
    static void setWindowMaker(ZeRenderGetOrigin origin, WindowMaker maker);
    static bool hasWindowMaker(ZeRenderGetOrigin origin);

    ZeWindowController() = default;
    ~ZeWindowController() override;

    void initialize(IMeetingController *controller);
    void onMeetingModeChanged();
    void onMeetingSateChanged(MeetingState state, ZeMeetingNotifyScopes scope) override;
    void onMeetingDataChanged(MeetingDataType type, ZeMeetingNotifyScopes scope) override;
    void layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests);
    void onLayoutResponse(const QMap<ZeRenderGetOrigin, ZEMK::ZeLayoutResponse> &responses);
    ZeRenderGetOrigin findRenderOrigin(const QString &windowId);
    void onVideoFrameReady(const QString &sourceId, const SDKVideoFrameWrapper &frame);
    void release();
    QVector<ILayoutWindow *> windows() const { return _windows; }

private:
    QVector<ILayoutWindow *> _findLayoutWindows(ZeMeetingNotifyScopes scope) const;
    void _makeWindow(ZeRenderGetOrigin origin, IMeetingController *controller);

    QVector<ILayoutWindow *> _windows; // not owned: each destroys itself when asked
};
