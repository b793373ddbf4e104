#include "FaceItem.h"

#include "ZeMediaRecords.h"

FaceItem::FaceItem(QWidget *parent)
    : QWidget(parent)
{
}

void FaceItem::updateFace(const OrvaSDK::ZeFacePosition & /*position*/, int /*level*/)
{
}

void FaceItem::updateFaceInfo(const FaceInfo & /*info*/)
{
}

QRect FaceItem::convertFace(const OrvaSDK::ZeFacePosition &position) const
{
    const QWidget *parent = parentWidget();
    const int pw = parent ? parent->width() : width();
    const int ph = parent ? parent->height() : height();
    const int vw = _videoWidth;
    const int vh = _videoHeight;
    int dw = pw;
    int dh = ph;
    int xOffset = 0;
    int yOffset = 0;
    if (vh >= 1 && vw >= 1 && ph > 0) {
        const float parentRatio = float(pw) / float(ph);
        const float videoRatio = float(vw) / float(vh);
        if (parentRatio <= videoRatio) {
            dh = vw < pw ? int(float(vh) * (float(pw) / float(vw))) : int(float(vh) / (float(vw) / float(pw)));
            yOffset = (ph - dh) / 2;
        } else {
            dw = vh < ph ? int(float(vw) * (float(ph) / float(vh))) : int(float(vw) / (float(vh) / float(ph)));
            xOffset = (pw - dw) / 2;
        }
    }
    const auto scale = [](int edge, int size) { return int(qint64(edge) * size / 10000); };
    return QRect(QPoint(scale(position.left, dw) + xOffset, scale(position.top, dh) + yOffset),
                 QPoint(scale(position.right, dw) + xOffset - 1, scale(position.bottom, dh) + yOffset - 1));
}

#include "moc_FaceItem.cpp"
