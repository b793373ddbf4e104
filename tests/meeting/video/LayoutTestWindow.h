#pragma once

#include "ZeCallRecords.h"

#include <QWidget>

#include <vector>

class ZeVideoContainerWidget;

// A small meeting window for the tests: one video area that asks the engine for layouts under its
// own view id and shows the streams the engine answers for it, as the main meeting window does.
class LayoutTestWindow : public QWidget
{
    Q_OBJECT
public:
    explicit LayoutTestWindow(QWidget *parent = nullptr);

    ZeVideoContainerWidget *area() const { return _area; }
    static QByteArray viewId() { return QByteArrayLiteral("layout-test-window"); }
    /// Sets the area's mode as the controller would and asks the engine for that layout.
    void request(int mode, int pageIndex = -1, int videoCount = -1, int lockedViewId = -1);
    /// The streams of the last answer for this window.
    QVector<OrvaSDK::ZeVideoStreamInfo> lastStreams() const { return _lastStreams; }
    int answers() const { return _answers; }

private:
    void _onStreamChanged(std::vector<OrvaSDK::ZeVideoStreamInfo> streams);

    ZeVideoContainerWidget *_area = nullptr;
    QVector<OrvaSDK::ZeVideoStreamInfo> _lastStreams;
    int _answers = 0;
};
