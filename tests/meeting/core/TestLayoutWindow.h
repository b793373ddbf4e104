#pragma once

#include "IMeetingController.h"
#include "ZeAbsLayoutWindow.h"
#include "ZeWindowController.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

/// A layout window of the test's own: one window id, one layout entry, and a record of every
/// call the window controller makes. Destroys itself on the event loop like the real windows.
class TestLayoutWindow : public QObject, public ZeAbsLayoutWindow
{
    Q_OBJECT
public:
    struct Call
    {
        QString kind; ///< "state", "data", "response", "mode", "frame"
        int value = 0;
    };

    TestLayoutWindow(IMeetingController *controller, ZeRenderGetOrigin origin, QString windowId);
    ~TestLayoutWindow() override;

    void layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests) override;
    void onLayoutResponse(const ZEMK::ZeLayoutResponse &response) override;
    void onMeetingModeChanged() override;
    ZeRenderGetOrigin renderOrigin() override { return _origin; }
    bool containsWindowId(const QString &windowId) override { return windowId == _windowId; }
    void destroyWindow() override;
    void onVideoFrameReady(const QString &sourceId, const SDKVideoFrameWrapper &frame) override;
    void onMeetingSateChanged(MeetingState state) override;
    void onMeetingDataChanged(MeetingDataType type) override;

    IMeetingController *controller() const { return _meetingController; }
    QVector<int> states() const;
    QVector<int> data() const;

    QVector<Call> calls;
    QVector<ZEMK::ZeLayoutResponse> responses;
    bool asksForLayout = true;
    bool destroyRequested = false;
    /// Runs inside onMeetingSateChanged, to nest notifications.
    std::function<void(MeetingState)> onState;
    /// Set by each window's destructor; the test reads which windows are gone.
    static QVector<QString> destroyed;
    /// Every call of every test window in arrival order, as "<window id>:<kind>:<value>".
    static QStringList journal;
    const QString &windowId() const { return _windowId; }

private:
    ZeRenderGetOrigin _origin;
    QString _windowId;
    QByteArray _viewId; // the layout entry references it
};

/// Registers makers for origins 0, 1 and 3 that make test windows with the ids "main", "float"
/// and "dual", and removes them again when it goes.
class TestWindowMakers
{
public:
    TestWindowMakers();
    ~TestWindowMakers();
    /// The windows made since construction, in making order.
    QVector<TestLayoutWindow *> made;
};
