#pragma once

#include "ZeCallRecords.h"
#include "ZeLayoutAction.h"
#include "ZeMeetingRecords.h"

#include <QObject>
#include <QPointer>
#include <QVector>

#include <string>

class IMeetingController;
class MeetingNotifyWidget;
class QMouseEvent;
class ZeVideoContainerWidget;
struct VideoLayoutRegion;

/// The main meeting window's layout policy. From the meeting model, the controller's pending bits
/// and the video area's mode and page it decides the mode and page to show, what the window asks
/// the engine for and when, and which page buttons the notice strip shows. A new layout is always
/// asked for through the meeting controller, which gathers every window's entry. Owns nothing;
/// GUI thread only.
class ZeLayoutController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeLayoutController)
public:
    explicit ZeLayoutController(ZeVideoContainerWidget *container);
    ~ZeLayoutController() override;

    void setMeetingController(IMeetingController *controller);
    void setMeetingNotifyWidget(MeetingNotifyWidget *widget);

    void changeLayout(ZeLayoutAction action) const;
    void unLockLayout(int mode, bool requestLayout) const;
    void lockLayoutByDblClick(const QMouseEvent *event, VideoLayoutRegion &region) const;
    void updatePageButtons() const;
    void updateLayoutResponse(const ZEMK::ZeLayoutResponse &response);
    /// Appends this window's entry (or none) after the entries already in `requests`.
    void onLayoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests, const std::string &viewId) const;

private Q_SLOTS:
    void _pageToHome() const;
    void _updatePrePage() const;
    void _updateNextPage() const;

private:
    void _unLockCell(bool requestLayout) const;
    void _changeLayoutMode(int mode) const;
    void _updateMeetingLayoutMode(const int &mode);
    void _request() const;
    void _removeLockItem() const;
    void _initRequestLayoutMode() const;
    void _changeLayoutByAutoMode() const;
    void _changeLayoutByRecoveryWindow() const;
    void _changeLayoutByAcceptCall() const;
    void _changeLayoutByDualDisplayChanged() const;
    void _changeLayoutByStartShare() const;
    void _changeLayoutByStopShare() const;
    void _changeLayoutByRestore() const;
    bool _sharesScreen() const;
    int _dualState() const;
    bool _isShareJoin() const;
    bool _isOnHold() const;
    ZEMK::ZeConfMemberInfo _members() const;

    IMeetingController *_meetingController = nullptr;
    QPointer<ZeVideoContainerWidget> _container;
    QPointer<MeetingNotifyWidget> _notifyWidget;
};
