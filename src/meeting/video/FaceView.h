#pragma once

#include "FaceInfo.h"

#include <QWidget>

namespace OrvaSDK {
struct ZeFace;
}
class FaceItem;

/// The face marks over one cell's video: scan frames with title boxes, nameplates under faces,
/// or the far end's fixed nameplate. Empties itself three seconds after the last drawn result.
class FaceView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FaceView)
public:
    /// Size class of the items: 2 for a cell shown full screen, else 1 or 0 as the layout decides.
    enum Level
    {
        Level0 = 0,
        Level1 = 1,
        Level2 = 2,
    };
    /// Display mode: 0 nameplates, any other value scan frames; -1 before the first result.
    enum Mode
    {
        ModeNone = -1,
        ModeNameplate = 0,
        ModeScan = 1,
    };

    explicit FaceView(QWidget *parent = nullptr);

    void updateFacePositions(const OrvaSDK::ZeFace &face, Level level, Mode mode);
    void updateFaceInfos(const QList<FaceInfo> &infos);
    void clearUI(bool all);
    void setVideoHeight(int height) { _videoHeight = height; }
    void setVideoWidth(int width) { _videoWidth = width; }

    QList<FaceItem *> items() const;
    bool isClearTimerRunning() const { return _clearTimer != -1; }

protected:
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int _mode = ModeNone;
    int _faceType = -1;
    int _level = Level0;
    int _videoHeight = 0;
    int _videoWidth = 0;
    int _clearTimer = -1;
};
