#include "FaceView.h"

#include "FaceScanItem.h"
#include "NameplateItem.h"
#include "UILogImpl.h"
#include "ZeMediaRecords.h"

#include <QTimerEvent>

namespace {
// Results come several times a second while faces are seen; three quiet seconds mean none are.
constexpr int kClearAfterMs = 3000;
const QString kFixedNameplate = QStringLiteral("nameplate");
constexpr int kNameplateType = 2;

// The fixed plate, skipping one already on its way out.
NameplateItem *fixedPlate(const QObject *view)
{
    for (QObject *child : view->children()) {
        auto *item = qobject_cast<NameplateItem *>(child);
        if (item && item->objectName() == kFixedNameplate && item->faceId() != -2)
            return item;
    }
    return nullptr;
}

} // namespace

FaceView::FaceView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QList<FaceItem *> FaceView::items() const
{
    QList<FaceItem *> result;
    for (QObject *child : children()) {
        auto *item = qobject_cast<FaceItem *>(child);
        if (item && item->faceId() != -2)
            result.append(item);
    }
    return result;
}

void FaceView::updateFacePositions(const OrvaSDK::ZeFace &face, Level level, Mode mode)
{
    if (isHidden())
        show();
    if (int(mode) != _mode) {
        _mode = mode;
        clearUI(false);
        return;
    }
    if (face.faceType != _faceType) {
        _faceType = face.faceType;
        return;
    }
    if (int(level) != _level) {
        _level = level;
        clearUI(true);
        return;
    }
    if (_clearTimer != -1)
        killTimer(_clearTimer);
    _clearTimer = startTimer(kClearAfterMs, Qt::CoarseTimer);

    const int count = face.details.data ? face.details.count : 0;
    if (face.faceType == kNameplateType) {
        // Without a detail there is no place to take: the plate stays as it is, and the clear
        // timer just restarted removes it if no result follows.
        if (count < 1)
            return;
        NameplateItem *plate = fixedPlate(this);
        if (!plate) {
            plate = new NameplateItem(true, this);
            plate->setObjectName(kFixedNameplate);
        }
        plate->updateFace(face.details.data[0].position, level);
        return;
    }

    const QList<FaceItem *> existing = items();
    QList<int> unmatched;
    for (int i = 0; i < existing.size(); ++i) {
        unmatched.append(i);
        existing.at(i)->setUpdateState(false);
    }
    UILogImpl("UI", 3, "Face => positionVec.length()=%d list size=%d", count, int(existing.size()));
    for (int d = 0; d < count; ++d) {
        const OrvaSDK::ZeFacePosition &pos = face.details.data[d].position;
        int found = -1;
        for (int i = 0; i < existing.size() && found < 0; ++i) {
            const FaceItem *item = existing.at(i);
            if (item->mode() == _mode && item->faceId() == pos.faceId && !item->isUpdated())
                found = i;
        }
        if (found < 0 && count <= existing.size() && pos.faceId != -1 && !existing.isEmpty()) {
            for (int i = 0; i < existing.size() && found < 0; ++i) {
                const FaceItem *item = existing.at(i);
                if (item->mode() == _mode && item->faceId() == -1 && !item->isUpdated())
                    found = i;
            }
        }
        if (found >= 0) {
            FaceItem *item = existing.at(found);
            item->setVideoHeight(_videoHeight);
            item->setVideoWidth(_videoWidth);
            item->updateFace(pos, level);
            item->setUpdateState(true);
            UILogImpl("UI", 3, "Face => update find face x=%d y=%d faceID=%d", pos.left, pos.top, pos.faceId);
            unmatched.removeOne(found);
            continue;
        }
        FaceItem *item = nullptr;
        if (_mode == ModeNameplate) {
            item = new NameplateItem(false, this);
            item->hide();
        } else {
            item = new FaceScanItem(this);
            item->show();
        }
        UILogImpl("UI", 3, "Face => add x=%d y=%d", pos.left, pos.top);
        item->setVideoHeight(_videoHeight);
        item->setVideoWidth(_videoWidth);
        item->updateFace(pos, level);
    }
    for (int index : qAsConst(unmatched)) {
        UILogImpl("UI", 3, "%s", "Face => Delete ");
        FaceItem *item = existing.at(index);
        item->setFaceId(-2);
        item->hide();
        item->deleteLater();
    }
}

void FaceView::updateFaceInfos(const QList<FaceInfo> &infos)
{
    if (isHidden())
        return;
    const QList<FaceItem *> current = items();
    for (const FaceInfo &info : infos) {
        for (FaceItem *item : current) {
            if (item->faceId() == info.faceId) {
                item->updateFaceInfo(info);
                item->show();
            }
        }
    }
}

void FaceView::clearUI(bool all)
{
    if (_clearTimer != -1) {
        killTimer(_clearTimer);
        _clearTimer = -1;
    }
    UILogImpl("UI", 3, "%s", "Face => cleanUI");
    for (FaceItem *item : items()) {
        if (!all && item->objectName() == kFixedNameplate)
            continue;
        item->setFaceId(-2);
        item->hide();
        item->deleteLater();
    }
}

void FaceView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == _clearTimer) {
        _clearTimer = -1;
        clearUI(true);
        return;
    }
    QWidget::timerEvent(event);
}

void FaceView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    hide();
    if (_faceType == kNameplateType) {
        if (NameplateItem *plate = fixedPlate(this))
            plate->parentResize();
    }
}

#include "moc_FaceView.cpp"
