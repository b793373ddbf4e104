#pragma once

#include "FaceInfo.h"

#include <QRect>
#include <QWidget>

namespace OrvaSDK {
struct ZeFacePosition;
}

/// One mark of a face overlay. Positions arrive in ten-thousandths of the video frame and are
/// placed over the letterboxed picture inside the overlay.
class FaceItem : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FaceItem)
public:
    explicit FaceItem(QWidget *parent = nullptr);

    virtual void updateFace(const OrvaSDK::ZeFacePosition &position, int level);
    virtual void updateFaceInfo(const FaceInfo &info);
    virtual int mode() const { return -1; }

    int faceId() const { return _faceId; }
    void setFaceId(int id) { _faceId = id; }
    QRect faceRect() const { return _faceRect; }
    void setFaceRect(const QRect &rect) { _faceRect = rect; }
    bool isUpdated() const { return _updated; }
    void setUpdateState(bool updated) { _updated = updated; }
    void setVideoHeight(int height) { _videoHeight = height; }
    void setVideoWidth(int width) { _videoWidth = width; }
    QRect convertFace(const OrvaSDK::ZeFacePosition &position) const;

private:
    int _faceId = -1; // -2 while the item is being deleted
    QRect _faceRect;
    int _videoHeight = 0;
    int _videoWidth = 0;
    bool _updated = false;
};
