#pragma once

#include "FaceItem.h"

class QFrame;
class QGridLayout;
class QLabel;

/// A nameplate: under a face in nameplate mode, or fixed in the video's lower left for the far
/// end's electronic nameplate.
class NameplateItem : public FaceItem
{
    Q_OBJECT
    Q_DISABLE_COPY(NameplateItem)
public:
    NameplateItem(bool fixed, QWidget *parent = nullptr);

    void updateFace(const OrvaSDK::ZeFacePosition &position, int level) override;
    void updateFaceInfo(const FaceInfo &info) override;
    int mode() const override { return 0; }
    void parentResize();

    bool isFixed() const { return _fixed; }
    QLabel *nameLabel() const { return _nameLabel; }
    QLabel *enterpriseLabel() const { return _enterpriseLabel; }
    QFrame *nameFrame() const { return _nameFrame; }
    QFrame *enterpriseFrame() const { return _enterpriseFrame; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *_nameFrame = nullptr;
    QGridLayout *_topLayout = nullptr;
    QLabel *_nameLabel = nullptr;
    QFrame *_enterpriseFrame = nullptr;
    QGridLayout *_bottomLayout = nullptr;
    QLabel *_enterpriseLabel = nullptr;
    int _lastLevel = -1;
    bool _fixed = false;
    int _textWidth = 0;
};
