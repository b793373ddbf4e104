#pragma once

#include "FaceItem.h"
#include "TitleView.h"

#include <QPointer>

class QLabel;

/// A scan frame around one face, with a title box above it once the face's texts are known.
class FaceScanItem : public FaceItem
{
    Q_OBJECT
    Q_DISABLE_COPY(FaceScanItem)
public:
    explicit FaceScanItem(QWidget *parent = nullptr);
    ~FaceScanItem() override;

    void updateFace(const OrvaSDK::ZeFacePosition &position, int level) override;
    void updateFaceInfo(const FaceInfo &info) override;
    int mode() const override { return 1; }

    TitleView *titleView() const { return _title; }

private:
    QLabel *_scanLabel = nullptr;
    QPointer<TitleView> _title;
};
