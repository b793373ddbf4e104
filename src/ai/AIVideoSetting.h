#pragma once

#include "AIItem.h"
#include "SDKVideoFrameWrapper.h"
#include "ZeAIVideoManager.h"
#include "ZeAIVideoSetting.h"

#include <QModelIndex>
#include <QPointer>

#include <memory>

class BaseTabBarTitleWidget;
class QAbstractItemDelegate;
class QHBoxLayout;
class QLabel;
class QStandardItemModel;
class Ui_AIVideoSetting;
class VideoEffectItem;
class VirtualBackgroundItem;
class ZeBubbleWidget;
class ZeSwitchButton;
class ZeTableView;
class ZeVideoCell;

/// The effects panel: a live preview of the local camera with the engine's effect on it, the list
/// of backgrounds (own pictures can be added and deleted), and in the home window's settings the
/// mirroring switches. The beauty and filter tabs with their strength row are built but hidden.
/// Every list, choice and engine request belongs to `ZeAIVideoManager`; the panel owns the preview:
/// while shown it borrows the pool's origin-5 cell and keeps the engine's preview running.
///
/// Two placements: a page of the home window's settings stack, or a tool window of a meeting
/// window centred on its screen. GUI thread only; made once per placement and kept.
class AIVideoSetting : public ZeAIVideoSetting
{
    Q_OBJECT
    Q_DISABLE_COPY(AIVideoSetting)
public:
    AIVideoSetting(bool openedFromHomeSettings, bool effectsUsable, bool meetingForbidsBackground, QWidget *parent);
    ~AIVideoSetting() override;

    /// For tests: the form, the preview cell (null while hidden), the tip bubble and the notice.
    Ui_AIVideoSetting *form() const { return _ui.get(); }
    ZeVideoCell *previewCell() const { return _cell; }
    ZeBubbleWidget *tipBubble() const;
    QLabel *noticeLabel() const { return _notice; }
    ZeSwitchButton *mirrorSwitch() const { return _mirrorSwitch; }
    QLabel *levelLabel() const { return _levelLabel; }
    int backgroundColumns() const { return _vbColumns; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void onItemsChanged(QList<AIItem> list, int section);
    void onAddItemFail(ZeAIVideoManager::FailReason reason);
    void onDidClick(QModelIndex index);
    void onDidClickCloseBtn(QModelIndex index);
    void onHoverEnter(QModelIndex index);
    void onHoverLeave(QModelIndex index);
    void onItemContainerClicked(int index);
    void onEffectSliderChanged(int value);
    void onPressClear();
    void onReleaseClear();
    void onCloseWindow();
    void onVideoFrameReady(QString dataSourceId, SDKVideoFrameWrapper videoFrame);
    void _onFlipCheckedChanged(bool checked);
    /// The mirror switch was toggled: the engine mirrors the preview as it says.
    void _onVideoFlipStateChanged(bool flip);

private:
    void _adjust();
    void _initRender();
    /// Stops the engine's preview and gives the cell back, when the panel hides or goes.
    void _closePreview();
    void _initTableView();
    void _setupList(ZeTableView *list, QAbstractItemDelegate *delegate, QStandardItemModel *model);
    void _loadData(QStandardItemModel *model, const QList<AIItem> &list, int columns);
    void _refreshEffectUI(int section);
    void _showLevelLabel();
    void _buildMirrorSwitch();
    void _refreshMirror();
    void _restoreMirrorOnHide();
    void _showNotice();
    QStandardItemModel *_model(int section) const;

    std::unique_ptr<Ui_AIVideoSetting> _ui;
    ZeVideoCell *_cell = nullptr; // pooled, not owned
    QPointer<ZeBubbleWidget> _tip;
    QLabel *_levelLabel = nullptr;
    BaseTabBarTitleWidget *_tabTitles[3] = {nullptr, nullptr, nullptr};
    QStandardItemModel *_models[3] = {nullptr, nullptr, nullptr};
    QHBoxLayout *_previewLayout = nullptr;
    AIItem _currentEffect;
    int _vbColumns = 5;
    int _effectColumns = 7;
    QSize _vbTileSize;
    QPoint _vbTileOffset;
    QSize _effectTileSize;
    QPoint _effectTileOffset;
    bool _mirror = false;
    bool _previewOpen = false; // shown: the engine's preview was asked for and not yet stopped
    bool _fromHome = false;
    bool _effectsUsable = false; // the engine's last word on effects, as the manager hears it
    bool _meetingForbidsBackground = false;
    ZeSwitchButton *_mirrorSwitch = nullptr;
    VirtualBackgroundItem *_vbDelegate = nullptr;
    QLabel *_notice = nullptr;
};
