#include "AIVideoSetting.h"

#include "BaseTabBarTitleWidget.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "VideoEffectItem.h"
#include "VirtualBackgroundItem.h"
#include "ZEFL.h"
#include "ZeBubbleWidget.h"
#include "ZeDialog.h"
#include "ZeDialogButton.h"
#include "ZeTableView.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeVideoCell.h"
#include "ui_AIVideoSetting.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTabBar>

namespace {

constexpr int kPanelItemRole = Qt::UserRole + 1;
const char kPanelStyleSheet[] = ":/stylesheet/style_setting_aivideo.qss";
// The notice of a meeting that forbids backgrounds sits this far below the list's top.
constexpr int kPanelNoticeTop = 70;

AIItem panelItemAt(const QModelIndex &index)
{
    return index.data(kPanelItemRole).value<AIItem>();
}

} // namespace

AIVideoSetting::AIVideoSetting(bool openedFromHomeSettings, bool effectsUsable, bool meetingForbidsBackground,
                               QWidget *parent)
    : ZeAIVideoSetting(openedFromHomeSettings, parent)
    , _ui(std::make_unique<Ui_AIVideoSetting>())
    , _fromHome(openedFromHomeSettings)
    , _effectsUsable(effectsUsable)
    , _meetingForbidsBackground(meetingForbidsBackground)
{
    UILogImpl("UI", 2, "%s home:%d usable:%d forbidden:%d", "AIVideoSetting", openedFromHomeSettings ? 1 : 0,
              effectsUsable ? 1 : 0, meetingForbidsBackground ? 1 : 0);
    _ui->setupUi(this);
    setWindowTitle(tr("虚拟背景"));
    ZeAIVideoManager *manager = ZeAIVideoManager::instance();
    connect(_ui->closeBtn, &QPushButton::clicked, this, &AIVideoSetting::onCloseWindow);
    connect(manager, &ZeAIVideoManager::onAddItemFail, this, &AIVideoSetting::onAddItemFail);

    if (_fromHome) {
        setFramelessAttribute(ZEFL::Effect, false);
        setFramelessAttribute(ZEFL::Moveable, false);
    }
    setWindowFlags(windowFlags() | Qt::Tool);
    setFramelessStyleSheet(QString::fromLatin1(kPanelStyleSheet));
    setTitleBar(_ui->titleView, true);

    _adjust();
    _initRender();
    _initTableView();
    _ui->itemContainer->tabBar()->installEventFilter(this);
    _ui->effectSlider->installEventFilter(this);
    _buildMirrorSwitch();

    _tabTitles[0] = new BaseTabBarTitleWidget(_ui->itemContainer, tr("虚拟背景"));
    _tabTitles[0]->setSelected(true);
    _ui->itemContainer->tabBar()->setTabButton(0, QTabBar::LeftSide, _tabTitles[0]);
    // The beauty and filter pages stay built for their strength row but are not offered.
    _ui->itemContainer->setTabVisible(1, false);
    _ui->itemContainer->setTabVisible(2, false);
    _ui->beautyTab->hide();
    _ui->filterTab->hide();
    _ui->itemContainer->tabBar()->setEnabled(false);

    // The manager hears the engine's own answer, now and whenever it changes, rather than a
    // constant: effects are not offered on a machine where the engine refused them. The caller's
    // flag is the same answer where the caller had it (the meeting window), and false at home.
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    _effectsUsable = bridge->aiVideoCanUse();
    manager->onCanUseVideoVirtualBackground(_effectsUsable);
    connect(bridge, &OrvaSdkAdaptor::sigCanUseVideoVirtualBackground, this, [this](bool canUse) {
        _effectsUsable = canUse;
        ZeAIVideoManager::instance()->onCanUseVideoVirtualBackground(canUse);
    });
    manager->onMeetingDisableVirtualBackground(_meetingForbidsBackground);
}

AIVideoSetting::~AIVideoSetting()
{
    // A meeting window deletes its panel also while it is shown: the camera must not stay on.
    _closePreview();
    delete _tip.data();
}

ZeBubbleWidget *AIVideoSetting::tipBubble() const
{
    return _tip.data();
}

void AIVideoSetting::_adjust()
{
    _ui->titleView->setVisible(!_fromHome);
    if (_fromHome) {
        _vbColumns = 5;
        _effectColumns = _vbColumns + 2;
        _vbTileSize = QSize(112, 63);
        _vbTileOffset = QPoint(4, 4);
        _effectTileSize = QSize(60, 60);
        _effectTileOffset = QPoint(8, 4);
        QMargins margins = _ui->container->layout()->contentsMargins();
        margins.setTop(5);
        _ui->container->layout()->setContentsMargins(margins);
        _ui->widgetIndicator->setGeometry(0, _ui->videoContainer->height() - _ui->widgetIndicator->height(),
                                          _ui->videoContainer->width(), _ui->widgetIndicator->height());
        return;
    }
    _vbColumns = 4;
    _effectColumns = 6;
    _vbTileSize = QSize(80, 45);
    _vbTileOffset = QPoint(2, 4);
    _effectTileSize = QSize(48, 48);
    _effectTileOffset = QPoint(2, 8);
    _ui->videoContainer->setFixedSize(384, 216);
    _ui->itemContainer->setFixedWidth(380);
    _ui->widgetIndicator->setFixedWidth(384);
    _ui->effectLevel->setFixedHeight(32);
    _ui->widgetIndicator->layout()->setContentsMargins(42, 0, 42, 8);
    const int shadow = shadowOffset();
    setFixedSize(420 + 2 * shadow, 464 + 2 * shadow);
    _ui->widgetIndicator->move(_ui->videoContainer->x(),
                               _ui->videoContainer->geometry().bottom() + 1 - _ui->widgetIndicator->height());
    _ui->widgetCbFlip->hide();
    _ui->flipContainer->hide();
    // The preview and the list are narrower than the tool window: they sit in its middle.
    _ui->content->layout()->setAlignment(_ui->videoContainer, Qt::AlignHCenter);
    _ui->content->layout()->setAlignment(_ui->itemContainer, Qt::AlignHCenter);
}

void AIVideoSetting::_initRender()
{
    _previewLayout = new QHBoxLayout(_ui->videoContainer);
    _previewLayout->setContentsMargins(0, 0, 0, 0);
    _previewLayout->setSpacing(0);
    _ui->widgetIndicator->raise();
    _ui->widgetIndicator->hide();
    qRegisterMetaType<SDKVideoFrameWrapper>("SDKVideoFrameWrapper");
    connect(_ui->clearBtn, &QToolButton::pressed, this, &AIVideoSetting::onPressClear);
    connect(_ui->clearBtn, &QToolButton::released, this, &AIVideoSetting::onReleaseClear);
    connect(_ui->effectSlider, &QSlider::valueChanged, this, &AIVideoSetting::onEffectSliderChanged);
    connect(_ui->effectSlider, &QSlider::sliderMoved, this, [this] { _showLevelLabel(); });
}

void AIVideoSetting::_setupList(ZeTableView *list, QAbstractItemDelegate *delegate, QStandardItemModel *model)
{
    list->setShowGrid(false);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectItems);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setItemDelegate(delegate);
    list->setModel(model);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->viewport()->setAttribute(Qt::WA_Hover, true);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void AIVideoSetting::_initTableView()
{
    _vbDelegate = new VirtualBackgroundItem(_vbTileSize, _vbTileOffset, _ui->vbList, _fromHome);
    _models[0] = new QStandardItemModel(this);
    _setupList(_ui->vbList, _vbDelegate, _models[0]);
    connect(_vbDelegate, &VirtualBackgroundItem::onDidClickCloseBtn, this, &AIVideoSetting::onDidClickCloseBtn);
    connect(_vbDelegate, &VirtualBackgroundItem::onDidClick, this, &AIVideoSetting::onDidClick);
    connect(_ui->vbList, &ZeTableView::onHoverEnter, this, &AIVideoSetting::onHoverEnter);
    connect(_ui->vbList, &ZeTableView::onHoverLeave, this, &AIVideoSetting::onHoverLeave);

    auto *beauty = new VideoEffectItem(_effectTileSize, _effectTileOffset, true, _ui->beautyList);
    auto *filter = new VideoEffectItem(_effectTileSize, _effectTileOffset, false, _ui->filterList);
    _models[1] = new QStandardItemModel(this);
    _models[2] = new QStandardItemModel(this);
    _setupList(_ui->beautyList, beauty, _models[1]);
    _setupList(_ui->filterList, filter, _models[2]);
    connect(beauty, &VideoEffectItem::onDidClick, this, &AIVideoSetting::onDidClick);
    connect(filter, &VideoEffectItem::onDidClick, this, &AIVideoSetting::onDidClick);

    ZeAIVideoManager *manager = ZeAIVideoManager::instance();
    connect(manager, &ZeAIVideoManager::onItemsChanged, this, &AIVideoSetting::onItemsChanged);
    connect(_ui->itemContainer, &QTabWidget::currentChanged, this, &AIVideoSetting::onItemContainerClicked);
    _ui->itemContainer->setCurrentIndex(0);
    manager->fetchItems(0);
}

QStandardItemModel *AIVideoSetting::_model(int section) const
{
    return section >= 0 && section < 3 ? _models[section] : nullptr;
}

void AIVideoSetting::_loadData(QStandardItemModel *model, const QList<AIItem> &list, int columns)
{
    if (!model || columns < 1)
        return;
    int lastRow = -1;
    for (int i = 0; i < list.size(); ++i) {
        auto *cell = new QStandardItem(list.at(i).id);
        cell->setData(QVariant::fromValue(list.at(i)), kPanelItemRole);
        cell->setEditable(false);
        model->setItem(i / columns, i % columns, cell);
        lastRow = i / columns;
    }
    if (model->rowCount() > lastRow + 1)
        model->removeRows(lastRow + 1, model->rowCount() - lastRow - 1);
    // Cells after the last entry show empty.
    for (int i = list.size(); i < model->rowCount() * model->columnCount(); ++i) {
        const QModelIndex index = model->index(i / columns, i % columns);
        if (index.isValid())
            model->clearItemData(index);
    }
}

void AIVideoSetting::_showNotice()
{
    _ui->vbList->hide();
    if (!_notice) {
        _notice = new QLabel(tr("该会议不支持虚拟背景"), _ui->vbTab);
        _notice->setObjectName(QStringLiteral("noticeLabel"));
        // The program's interface font, at the notice's size.
        QFont font = _notice->font();
        font.setPixelSize(12);
        _notice->setFont(font);
        _notice->setStyleSheet(QStringLiteral("color: rgba(57, 57, 70, 0.4);"));
    }
    _notice->adjustSize();
    _notice->move(_ui->itemContainer->width() / 2 - _notice->width() / 2, kPanelNoticeTop);
    _notice->show();
}

void AIVideoSetting::onItemsChanged(QList<AIItem> list, int section)
{
    if (section == 0) {
        if (_meetingForbidsBackground) {
            _showNotice();
        } else {
            if (_notice)
                _notice->hide();
            _ui->vbList->show();
            _loadData(_models[0], list, _vbColumns);
        }
    } else {
        _loadData(_model(section), list, _effectColumns);
    }
    _refreshEffectUI(section);
}

void AIVideoSetting::onAddItemFail(ZeAIVideoManager::FailReason reason)
{
    QString text;
    switch (reason) {
    case ZeAIVideoManager::FailReason_TooSmall:
        text = tr("添加失败，图片最小支持160*160");
        break;
    case ZeAIVideoManager::FailReason_TooLarge:
        text = tr("图片尺寸大于10M");
        break;
    case ZeAIVideoManager::FailReason_Unreadable:
        text = tr("添加失败，文件可能已经损坏或编码格式暂不支持");
        break;
    default:
        return;
    }
    ZeToast::instance()->showCustomToast(text, this, ZeToast::Center, QStringLiteral("#ffffff"),
                                         QStringLiteral("#000000"), false, QString(), true, QPoint());
}

void AIVideoSetting::onDidClick(QModelIndex index)
{
    AIItem item = panelItemAt(index);
    UILogImpl("UI", 2, "%s-1 %d %d", "onDidClick", item.section, item.index);
    if (item.section == 0 && item.index == -1) {
        ZeAIVideoManager::instance()->addItem(*this);
        return;
    }
    UILogImpl("UI", 2, "%s-2 %d %d", "onDidClick", item.section, item.index);
    ZeAIVideoManager::instance()->selectItem(item);
}

void AIVideoSetting::onDidClickCloseBtn(QModelIndex index)
{
    // Only an own picture has a close mark; an empty cell under the last mark asks nothing.
    const AIItem item = panelItemAt(index);
    if (item.isSystem || item.id.isEmpty())
        return;
    const QPersistentModelIndex clicked(index);
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, this, false);
    dialog.setTitle(tr("删除图片"));
    dialog.setSubTitle(tr("背景图片删除后需重新上传，确定删除此图片？"));
    dialog.addButton(tr("取消"), ZeDialogButton::Secondary);
    dialog.addButton(tr("确定"), ZeDialogButton::Primary);
    connect(&dialog, &ZeDialog::clickedButton, this, [clicked](int sign) {
        if (sign != 1 || !clicked.isValid())
            return;
        AIItem item = panelItemAt(clicked);
        ZeAIVideoManager::instance()->deleteItem(item);
    });
    dialog.showCenter(this, true);
}

void AIVideoSetting::onHoverEnter(QModelIndex index)
{
    const AIItem item = panelItemAt(index);
    if (item.index != -1 || item.id.isEmpty()) {
        if (_tip)
            _tip->hide();
        return;
    }
    if (!_tip) {
        _tip = new ZeBubbleWidget(QString(), _ui->vbTab, ZeBubbleWidget::BottomCentred);
        _tip->setSingleLine(true);
        _tip->setText(tr("上传16:9比例图片效果最佳"));
    }
    const QRect r = _ui->vbList->visualRect(index);
    const QPoint g = _ui->vbList->viewport()->mapToGlobal(r.topLeft());
    const int bw = _tip->width();
    const int bh = _tip->height();
    int x = 0;
    int start = 0;
    if (index.column() == 0) {
        x = g.x();
        start = r.width() / 2 - bw / 2;
    } else if (index.column() == _vbColumns - 1) {
        x = g.x() + r.width() - bw;
        start = bw / 2 - r.width() / 2;
    } else {
        x = g.x() + r.width() / 2 - bw / 2;
    }
    _tip->setStartPos(start);
    _tip->move(x, g.y() - bh + 8);
    _tip->raise();
    _tip->show();
}

void AIVideoSetting::onHoverLeave(QModelIndex)
{
    if (_tip)
        _tip->hide();
}

void AIVideoSetting::onItemContainerClicked(int index)
{
    ZeAIVideoManager::instance()->fetchItems(index);
    if (_tabTitles[0] && _tabTitles[1] && _tabTitles[2]) {
        for (int i = 0; i < 3; ++i)
            _tabTitles[i]->setSelected(i == index);
    }
}

void AIVideoSetting::onCloseWindow()
{
    close();
}

#include "moc_AIVideoSetting.cpp"
