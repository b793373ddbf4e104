#include "FaceScanItem.h"

#include "TitleView.h"
#include "ZeMediaRecords.h"

#include <QGridLayout>
#include <QLabel>

FaceScanItem::FaceScanItem(QWidget *parent)
    : FaceItem(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FaceScanItem"));
    resize(536, 592);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    _scanLabel = new QLabel(this);
    _scanLabel->setObjectName(QStringLiteral("scanLabel"));
    _scanLabel->setPixmap(QPixmap(QStringLiteral(":/res/face/fd_scan.png")));
    _scanLabel->setScaledContents(true);
    _scanLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(_scanLabel, 0, 0);
}

FaceScanItem::~FaceScanItem()
{
    // The title box lives in the overlay beside the frame, so it goes with the frame explicitly.
    delete _title.data();
}

void FaceScanItem::updateFace(const OrvaSDK::ZeFacePosition &position, int /*level*/)
{
    setFaceId(position.faceId);
    const QRect face = convertFace(position);
    setFaceRect(face);
    resize(face.size());
    move(face.topLeft());
    if (_title)
        _title->updatePos(face);
}

void FaceScanItem::updateFaceInfo(const FaceInfo &info)
{
    if (!_title) {
        _title = new TitleView(parentWidget());
        _title->updatePos(faceRect());
    }
    _title->updateFaceInfo(info);
}

#include "moc_FaceScanItem.cpp"
