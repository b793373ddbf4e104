#include "MeetingLayout.h"

#include "AIFaceManager.h"
#include "UILogImpl.h"
#include "ZeContainerWidget.h"
#include "VideoCell.h"
#include "ZeEngineText.h"

#include <QTimer>
#include <QVariant>
#include <QWidget>

using ZeEngineText::toQString;

namespace {

const char kLayoutTag[] = "[UILayout]";
const char kLocalPreviewId[] = "LocalPreviewID";
constexpr int kModeContentFloating = 4;
constexpr int kModeContentFloatingWide = 6;
constexpr int kModeGallery = 1;
constexpr int kModeLocked = 8;
constexpr int kModeFullScreenCell = 14;
constexpr int kModeNoVideo = 16;
// The 16:9 canvas in single precision; products are truncated, as the engine's rectangles are.
constexpr float kWidthPerHeight = 1.7777778F;
constexpr float kHeightPerWidth = 0.5625F;

AIFaceManager *faceManager()
{
    return AIFaceManager::instance();
}

bool hasFlag(const OrvaSDK::ZeVideoStreamInfo &info, OrvaSDK::ZeStreamFlag flag)
{
    return (info.streamFlags & quint64(flag)) != 0;
}

} // namespace

MeetingLayout::MeetingLayout(QWidget *parent, int margin)
    : QLayout(parent)
{
    setContentsMargins(margin, margin, margin, margin);
    _connectFaceManager(true);
}

MeetingLayout::~MeetingLayout()
{
    _connectFaceManager(false);
    clearItems();
}

void MeetingLayout::_connectFaceManager(bool connectIt)
{
    AIFaceManager *faces = faceManager();
    if (connectIt) {
        connect(faces, &AIFaceManager::sigFaceChanged, this, &MeetingLayout::onFaceChanged);
        connect(faces, &AIFaceManager::sigFaceInfoChanged, this, &MeetingLayout::onFaceInfoChanged);
        connect(faces, &AIFaceManager::sigFDMode, this, &MeetingLayout::onFDModeChanged);
        connect(faces, &AIFaceManager::sigFDChanged, this, &MeetingLayout::onFDChanged);
        connect(faces, &AIFaceManager::sigEBChanged, this, &MeetingLayout::onEBChanged);
        return;
    }
    disconnect(faces, &AIFaceManager::sigFaceChanged, this, &MeetingLayout::onFaceChanged);
    disconnect(faces, &AIFaceManager::sigFaceInfoChanged, this, &MeetingLayout::onFaceInfoChanged);
    disconnect(faces, &AIFaceManager::sigFDMode, this, &MeetingLayout::onFDModeChanged);
    disconnect(faces, &AIFaceManager::sigFDChanged, this, &MeetingLayout::onFDChanged);
    disconnect(faces, &AIFaceManager::sigEBChanged, this, &MeetingLayout::onEBChanged);
}

// ---- QLayout ----

void MeetingLayout::addItem(QLayoutItem *item)
{
    if (!item)
        return;
    if (!qobject_cast<VideoCell *>(item->widget())) {
        // Only video cells live here; the item was handed over to us, so it goes.
        UILogImpl(kLayoutTag, 2, "%s, not a video cell, ignored", "addItem");
        delete item;
        return;
    }
    _items.append(item);
}

QLayoutItem *MeetingLayout::itemAt(int index) const
{
    return index >= 0 && index < _items.size() ? _items.at(index) : nullptr;
}

QLayoutItem *MeetingLayout::takeAt(int index)
{
    return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
}

int MeetingLayout::count() const
{
    return _items.size();
}

QSize MeetingLayout::minimumSize() const
{
    return QSize(0, 0);
}

QSize MeetingLayout::sizeHint() const
{
    return QSize(0, 0);
}

void MeetingLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    _geometry = rect;
    if (_delayGeometry) {
        // Maximising resizes in several steps; only the last size counts.
        QTimer::singleShot(0, this, [this] { _applyGeometry(); });
        return;
    }
    _applyGeometry();
}

void MeetingLayout::_applyGeometry()
{
    updateAvailableRect();
    updateLayout(false);
}

VideoCell *MeetingLayout::valueAt(int index) const
{
    return valueAt(itemAt(index));
}

VideoCell *MeetingLayout::valueAt(QLayoutItem *item) const
{
    return item ? qobject_cast<VideoCell *>(item->widget()) : nullptr;
}

// ---- Mode and page ----

void MeetingLayout::setLayoutMode(int mode)
{
    UILogImpl(kLayoutTag, 2, "%s, cur:%d, update:%d", "setLayoutMode", _layoutMode, mode);
    _layoutMode = mode;
}

void MeetingLayout::setLayoutPageNum(int pageNum)
{
    UILogImpl(kLayoutTag, 2, "(layoutLog)MeetingLayout setLayoutPageNum pageNum:%d", pageNum);
    _pageNum = pageNum;
}

void MeetingLayout::setLayoutMaxPageNum(int max)
{
    if (_pageNum > max)
        _pageNum = max;
    _maxPageNum = max;
}

// ---- Cells ----

void MeetingLayout::setVideoCells(QVector<VideoCell *> &cells)
{
    UILogImpl(kLayoutTag, 2, "%s, videoCells:%d, layoutCount:%d", "setVideoCells", cells.size(), _items.size());
    if (cells.isEmpty()) {
        clearItems();
        update();
        return;
    }
    _passRunning = true;
    updateAvailableRectByCell(cells.first(), cells.size());
    prepareLayoutVideoCells(cells);
    layoutVideoCells();
    invalidateLayout();
    removeVideoCells();
    _passRunning = false;
    Q_EMIT sigDoLayoutFinished();
}

void MeetingLayout::prepareLayoutVideoCells(const QVector<VideoCell *> &cells)
{
    bool changed = false;
    for (QLayoutItem *item : qAsConst(_items)) {
        VideoCell *cell = valueAt(item);
        if (!cell)
            continue;
        if (!cells.contains(cell))
            cell->setPrepareRecycle(true);
        if (cell->prepareRecycle() || cell->videoGeometryRatioChanged()) {
            cell->setAudioNameViewVisible(false);
            cell->setWaterMaskVisible(false);
            cell->setFocusActiveSpeaker(false);
            changed = true;
        } else if (cell->asChanged()) {
            cell->setFocusActiveSpeaker(false);
            changed = true;
        } else if (cell->contentChanged()) {
            cell->setWaterMaskVisible(false);
            changed = true;
        }
    }

    _localCell.clear();
    _asCell.clear();
    _contentCell.clear();
    for (VideoCell *cell : cells) {
        const OrvaSDK::ZeVideoStreamInfo info = cell->getVideoInfo();
        if (hasFlag(info, OrvaSDK::ZeStreamFlag_LocalPreview))
            _localCell = cell;
        else if (hasFlag(info, OrvaSDK::ZeStreamFlag_ActiveSpeaker))
            _asCell = cell;
        else if (hasFlag(info, OrvaSDK::ZeStreamFlag_LocalContent))
            _contentCell = cell;
        layoutVideoCell(cell);
        if (_layoutMode == kModeContentFloating) {
            // The other cells float over the content.
            if (!info.isContent) {
                cell->raiseTop();
                if (info.videoState != VideoCell::kVideoShown)
                    cell->setVideoGeometry(_availableRect);
            } else {
                cell->lower();
            }
        }
    }
    Q_EMIT sigPrepareLayoutFinish();
    if (changed)
        invalidateProxyParent();
}

void MeetingLayout::layoutVideoCell(VideoCell *cell)
{
    if (!cell)
        return;
    const int position = cell->getVideoInfo().layoutPosition;
    cell->setFixWaterMarkOffset(_layoutMode == kModeContentFloating);
    int current = -1;
    for (int i = 0; i < _items.size(); ++i) {
        if (_items.at(i)->widget() == cell) {
            current = i;
            break;
        }
    }
    if (_items.isEmpty() || position >= _items.size()) {
        cell->hide();
        addWidget(cell); // takes the cell out of its old place first
    } else if (current == position) {
        // Already in place.
    } else if (current >= 0) {
        _items.swapItemsAt(current, position);
    } else {
        cell->hide();
        addChildWidget(cell);
        _items.insert(qMax(0, position), new QWidgetItem(cell));
    }
    cell->updateVideoInfo();
}

void MeetingLayout::layoutVideoCells()
{
    for (QLayoutItem *item : qAsConst(_items)) {
        VideoCell *cell = valueAt(item);
        if (!cell)
            continue;
        if (cell->prepareRecycle()) {
            cell->hide();
            continue;
        }
        cell->setVideoGeometry(_availableRect);
        cell->show();
        cell->setWaterMaskVisible(true);
        const OrvaSDK::ZeVideoStreamInfo info = cell->getVideoInfo();
        bool nameVisible = true;
        if (_layoutMode == kModeNoVideo
            || (_layoutMode == kModeContentFloating && hasFlag(info, OrvaSDK::ZeStreamFlag_LocalContent)))
            nameVisible = false;
        else if (info.layoutMode == kModeFullScreenCell)
            nameVisible = !toQString(info.displayName).isEmpty();
        cell->setAudioNameViewVisible(nameVisible);
    }
}

void MeetingLayout::invalidateLayout()
{
    invalidateProxyParent();
    invalidate();
    if (QWidget *widget = parentWidget())
        widget->update();
}

void MeetingLayout::removeVideoCells()
{
    bool removed = false;
    int i = 0;
    while (i < _items.size()) {
        VideoCell *cell = valueAt(_items.at(i));
        if (cell && !cell->prepareRecycle()) {
            ++i;
            continue;
        }
        // Out of the list before the cell leaves its parent, which would look for its item here.
        QLayoutItem *item = _items.takeAt(i);
        if (cell)
            cell->setRecycle(true);
        delete item;
        removed = true;
    }
    if (removed)
        invalidate();
}

void MeetingLayout::clearItems()
{
    _localCell.clear();
    _asCell.clear();
    _contentCell.clear();
    UILogImpl(kLayoutTag, 2, "%s", "clearItems");
    const bool hadItems = !_items.isEmpty();
    while (!_items.isEmpty()) {
        QLayoutItem *item = _items.takeAt(0);
        if (VideoCell *cell = valueAt(item))
            cell->setRecycle(true);
        delete item;
    }
    if (hadItems)
        invalidateProxyParent();
}

VideoCell *MeetingLayout::localVideoCell() const
{
    return _localCell.data();
}

VideoCell *MeetingLayout::asVideoCell() const
{
    return _asCell.data();
}

VideoCell *MeetingLayout::contentVideoCell() const
{
    return _contentCell.data();
}

QVector<VideoCell *> MeetingLayout::videoCells(bool withLocal) const
{
    QVector<VideoCell *> cells;
    for (QLayoutItem *item : _items) {
        VideoCell *cell = valueAt(item);
        if (cell && (withLocal || !cell->isLocalVideoSource()))
            cells.append(cell);
    }
    return cells;
}

VideoCell *MeetingLayout::fullScreen() const
{
    if (_items.size() == 1)
        return valueAt(0);
    if (_items.size() == 2 && _layoutMode == kModeLocked) {
        for (QLayoutItem *item : _items) {
            VideoCell *cell = valueAt(item);
            if (!cell)
                continue;
            const bool local = cell->dataSourceId() == QLatin1String(kLocalPreviewId);
            if (local == _localPreviewHit)
                return cell;
        }
    }
    return nullptr;
}

// ---- Geometry ----

void MeetingLayout::updateAvailableRect()
{
    if (VideoCell *cell = firstVideoCell())
        updateAvailableRectByCell(cell, _items.size());
}

void MeetingLayout::updateAvailableRectByCell(VideoCell *cell, int /*count*/)
{
    if (!cell)
        return;
    // The last geometry given, not QLayout's: invalidating clears that until the next activation.
    const QRect area = _geometry;
    const int W = area.width();
    const int H = area.height();
    const OrvaSDK::ZeVideoStreamInfo info = cell->getVideoInfo();
    const auto fullWidth = [W, H] {
        const int h = int(float(W) * kHeightPerWidth);
        return QRect(0, (H - h) / 2, W, h);
    };
    const auto fullHeight = [W, H] {
        const int w = int(float(H) * kWidthPerHeight);
        return QRect((W - w) / 2, 0, w, H);
    };
    QRect result;
    if (info.xRatio == 0.0F && info.yRatio == 0.0F) {
        result = (W < H || int(float(H) * kWidthPerHeight) > W) ? fullWidth() : fullHeight();
    } else if (info.yRatio > 0.0F) {
        // As wide as the area unless that makes it taller than the area: an area wider than 16:9
        // (full screen or maximised, between the title bar and the toolbar) would push the top of
        // the canvas, and the strip of small pictures the engine puts there, out of sight.
        result = int(float(W) * kHeightPerWidth) <= H ? fullWidth() : fullHeight();
    } else {
        result = int(float(H) * kWidthPerHeight) <= W ? fullHeight() : fullWidth();
    }
    _availableRect = result;
    UILogImpl(kLayoutTag, 2, "%s, layout rect: (%d,%d,%d,%d), result:(%d,%d,%d,%d)", "updateAvailableRectByCell", area.x(),
              area.y(), W, H, result.x(), result.y(), result.width(), result.height());
}

void MeetingLayout::updateLayout(bool invalidateIt)
{
    UILogImpl(kLayoutTag, 2, "%s, count:%d", "updateLayout", _items.size());
    if (_passRunning)
        return;
    for (QLayoutItem *item : qAsConst(_items)) {
        VideoCell *cell = valueAt(item);
        if (cell && !cell->isHidden())
            cell->setVideoGeometry(_availableRect);
    }
    if (invalidateIt)
        invalidateLayout();
    Q_EMIT sigDoLayoutFinished();
}

void MeetingLayout::invalidateProxyParent()
{
    QWidget *widget = parentWidget();
    if (!widget)
        return;
    if (auto *proxy = qobject_cast<QWidget *>(widget->property(ZeContainerWidget::kProxyProperty).value<QObject *>()))
        proxy->update();
}

// ---- Queries ----

void MeetingLayout::findRegionParam(const QPoint &point, QString &id, bool &isContent, int &index)
{
    const bool lastWins = _layoutMode == kModeContentFloating || _layoutMode == kModeContentFloatingWide;
    for (QLayoutItem *item : qAsConst(_items)) {
        VideoCell *cell = valueAt(item);
        if (!cell || !cell->geometry().contains(point))
            continue;
        const OrvaSDK::ZeVideoStreamInfo info = cell->getVideoInfo();
        if (hasFlag(info, OrvaSDK::ZeStreamFlag_LocalPreview)) {
            id = QLatin1String(kLocalPreviewId);
            _localPreviewHit = true;
        } else {
            isContent = info.isContent;
            id = toQString(info.callUri);
            _localPreviewHit = false;
        }
        index = info.layoutPosition;
        if (!lastWins)
            return;
    }
}

RectProportion MeetingLayout::getVideoCellRectProportion(const QString &callUri, bool isContent) const
{
    const char *function = "getVideoCellRectProportion";
    if (callUri.isEmpty()) {
        UILogImpl(kLayoutTag, 2, "%s callUri is empty", function);
        return {};
    }
    VideoCell *target = nullptr;
    for (QLayoutItem *item : _items) {
        VideoCell *cell = valueAt(item);
        if (!cell)
            continue;
        const OrvaSDK::ZeVideoStreamInfo info = cell->getVideoInfo();
        if (toQString(info.callUri) == callUri && info.isContent == isContent)
            target = cell;
    }
    const QByteArray uri = callUri.toUtf8();
    if (!target) {
        UILogImpl(kLayoutTag, 2, "%s can't find targetCell with callUri:%s", function, uri.constData());
        return {};
    }
    const QWidget *parent = target->parentWidget();
    if (!parent) {
        UILogImpl(kLayoutTag, 2, "%s targetCell's parentWidget is null with callUri:%s", function, uri.constData());
        return {};
    }
    if (parent->width() <= 0 || parent->height() <= 0) {
        // A fraction of nothing is no number; the recording layout must never see one.
        UILogImpl(kLayoutTag, 2, "%s targetCell's parentWidget has no size with callUri:%s", function, uri.constData());
        return {};
    }
    const QRect r = target->geometry();
    RectProportion p;
    p.left = float(r.x()) / float(parent->width());
    p.top = float(r.y()) / float(parent->height());
    p.width = float(r.width()) / float(parent->width());
    p.height = float(r.height()) / float(parent->height());
    UILogImpl(kLayoutTag, 2,
              "%s videoCell's rect proportion = { left: %f, top: %f, width: %f, height: %f }, videoCell's "
              "parentWidget is %s",
              function, double(p.left), double(p.top), double(p.width), double(p.height),
              parent->objectName().toUtf8().constData());
    return p;
}

// ---- Faces and annotation ----

void MeetingLayout::clearFaceUI()
{
    for (VideoCell *cell : videoCells(true))
        cell->clearUI(true);
}

void MeetingLayout::setAnnotationState(Annotation_ToolBar *toolBar, bool on, bool matchContent)
{
    for (VideoCell *cell : videoCells(true))
        cell->setAnnotationState(toolBar, on, matchContent);
}

void MeetingLayout::onFaceChanged(const OrvaSDK::ZeFace &face)
{
    if (_windowMinimized)
        return;
    const auto mode = static_cast<FaceView::Mode>(_faceMode);
    if (VideoCell *cell = fullScreen()) {
        cell->updateFacePositions(face, FaceView::Level2, mode);
        return;
    }
    const int items = _items.size();
    if (_layoutMode == kModeGallery && (_pageNum == 1 || (_pageNum == 2 && items < 5))) {
        for (VideoCell *cell : videoCells(true))
            cell->updateFacePositions(face, FaceView::Level0, mode);
    } else if (_layoutMode == kModeGallery && items > 4) {
        // Too small to mark faces on.
    } else if (VideoCell *first = firstVideoCell()) {
        first->updateFacePositions(face, FaceView::Level1, mode);
    }
}

void MeetingLayout::onFaceInfoChanged(const QList<FaceInfo> &infos)
{
    const QVector<VideoCell *> cells = videoCells(true);
    UILogImpl("UI", 2, "%s, faces:%d, cells:%d, minimized:%d", "onFaceInfoChanged", int(infos.size()), int(cells.size()),
              _windowMinimized ? 1 : 0);
    if (_windowMinimized)
        return;
    for (VideoCell *cell : cells)
        cell->updateFaceInfos(infos);
}

void MeetingLayout::onFDModeChanged(int mode)
{
    _faceMode = mode;
}

void MeetingLayout::onFDChanged(bool on)
{
    if (on)
        return;
    for (VideoCell *cell : videoCells(true)) {
        const OrvaSDK::ZeVideoStreamInfo info = cell->getVideoInfo();
        if (info.videoState == VideoCell::kVideoShown && !info.isContent)
            cell->clearUI(false);
    }
}

void MeetingLayout::onEBChanged(bool /*on*/)
{
    for (VideoCell *cell : videoCells(true)) {
        const OrvaSDK::ZeVideoStreamInfo info = cell->getVideoInfo();
        if (info.videoState == VideoCell::kVideoShown && !info.isContent)
            cell->clearUI(true);
    }
}

#include "moc_MeetingLayout.cpp"
