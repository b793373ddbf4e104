#include "RecordingSelectionMenu.h"

#include "RecordingSelectionMenuItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The arrow's base starts 15 pixels into the panel and is 12 wide; its tip is 21 pixels in.
constexpr int kArrowStart = 15;
constexpr int kArrowHalfBase = 6;
constexpr int kMinWidth = 108;

using Flag = RecordingSelectionMenu::RecordingStateFlag;

RecordingSelectionMenu::RecordingState groupOthers(Flag flag)
{
    using M = RecordingSelectionMenu;
    switch (flag) {
    case M::CloudRecordingByMySelf:
        return M::CloudRecordingByOthers | M::CloudRecordIdle | M::CloudRecordDisabled;
    case M::CloudRecordingByOthers:
        return M::CloudRecordingByMySelf | M::CloudRecordIdle | M::CloudRecordDisabled;
    case M::CloudRecordIdle:
        return M::CloudRecordingByMySelf | M::CloudRecordingByOthers | M::CloudRecordDisabled;
    case M::CloudRecordDisabled:
        return M::CloudRecordingByMySelf | M::CloudRecordingByOthers | M::CloudRecordIdle;
    case M::LocalRecording:
        return M::LocalRecordIdle;
    case M::LocalRecordIdle:
        return M::LocalRecording;
    }
    return {};
}

} // namespace

RecordingSelectionMenu::RecordingSelectionMenu(QWidget *parent, ArrowDirection arrowDirection, MenuHost host)
    : QWidget(parent)
    , _arrowDirection(arrowDirection)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RecordingSelectionMenu"));
    resize(298, 210);
    setWindowTitle(tr("Form"));
    _verticalLayout = new QVBoxLayout(this);
    _verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    _verticalLayout->setSpacing(0);
    _verticalLayout->setContentsMargins(5, 5, 5, 5);
    _trueWidget = new QWidget(this);
    _trueWidget->setObjectName(QStringLiteral("trueWidget"));
    _trueWidget->setAttribute(Qt::WA_StyledBackground, true);
    _verticalLayout->addWidget(_trueWidget);
    auto *inner = new QVBoxLayout(_trueWidget);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 5, 0, 5);
    _itemLocal = new RecordingSelectionMenuItem(_trueWidget, QString(), false);
    _itemLocal->setObjectName(QStringLiteral("item_localRecord"));
    inner->addWidget(_itemLocal);
    _itemCloud = new RecordingSelectionMenuItem(_trueWidget, QString(), false);
    _itemCloud->setObjectName(QStringLiteral("item_cloudRecord"));
    inner->addWidget(_itemCloud);

    Qt::WindowFlags flags = Qt::SubWindow | Qt::FramelessWindowHint;
    if (host == ShareToolbarHost)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_TranslucentBackground);
    _itemLocal->setTitle(tr("本地录制"));
    _itemCloud->setTitle(tr("云端录制"));
    connect(_itemLocal, &RecordingSelectionMenuItem::sigMenuItemDidClicked, this,
            &RecordingSelectionMenu::onMenuItemDidClicked);
    connect(_itemCloud, &RecordingSelectionMenuItem::sigMenuItemDidClicked, this,
            &RecordingSelectionMenu::onMenuItemDidClicked);
    setStyleSheet(QStringLiteral("#trueWidget { background-color: rgba(35, 36, 51, 0.96); border-radius: 3px; }"));
    setupRecordingState(RecordingState(CloudRecordIdle) | LocalRecordIdle);
}

RecordingSelectionMenu::~RecordingSelectionMenu() = default;

void RecordingSelectionMenu::show(const QPoint &position)
{
    QWidget::show();
    raise();
    move(position);
}

void RecordingSelectionMenu::hide()
{
    QWidget::hide();
}

QMap<int, QVariantMap> RecordingSelectionMenu::_getMenuItemUIStatesMap() const
{
    using Item = RecordingSelectionMenuItem;
    auto row = [](const QString &title, int color, bool icon) {
        return QVariantMap{{Item::RecordingMenuItemTitleKey, title},
                           {Item::RecordingMenuItemTitleColorKey, color},
                           {Item::RecordingMenuItemIconVisibilityKey, icon}};
    };
    return {
        {LocalRecordIdle, row(tr("本地录制"), Item::TitleColorNormal, false)},
        {LocalRecording, row(tr("停止本地录制"), Item::TitleColorNormal, true)},
        {CloudRecordIdle, row(tr("云端录制"), Item::TitleColorNormal, false)},
        {CloudRecordingByMySelf, row(tr("停止云端录制"), Item::TitleColorNormal, true)},
        {CloudRecordingByOthers, row(tr("远端云录制中"), Item::TitleColorDisabled, false)},
        {CloudRecordDisabled, row(tr("云端录制"), Item::TitleColorDisabled, false)},
    };
}

bool RecordingSelectionMenu::_hasRecordingState(RecordingStateFlag flag) const
{
    return _recordingStates.testFlag(flag);
}

void RecordingSelectionMenu::_removeRecordingState(RecordingStateFlag flag)
{
    _recordingStates &= ~RecordingState(flag);
}

void RecordingSelectionMenu::_addRecordingStates(RecordingState states)
{
    _recordingStates |= states;
    _refreshMenuItemUI();
}

void RecordingSelectionMenu::setupRecordingState(RecordingState states)
{
    for (Flag flag : {CloudRecordingByMySelf, CloudRecordingByOthers, CloudRecordIdle, CloudRecordDisabled,
                      LocalRecording, LocalRecordIdle}) {
        if (states.testFlag(flag))
            _recordingStates &= ~groupOthers(flag);
    }
    _addRecordingStates(states);
}

void RecordingSelectionMenu::_refreshMenuItemUI()
{
    const QMap<int, QVariantMap> table = _getMenuItemUIStatesMap();
    int cloud = CloudRecordIdle;
    for (Flag flag : {CloudRecordingByMySelf, CloudRecordingByOthers, CloudRecordIdle, CloudRecordDisabled}) {
        if (_hasRecordingState(flag)) {
            cloud = flag;
            break;
        }
    }
    const int local = _hasRecordingState(LocalRecording) ? LocalRecording : LocalRecordIdle;
    const auto apply = [&table](RecordingSelectionMenuItem *item, int state) {
        const QVariantMap row = table.value(state);
        item->setTitle(row.value(RecordingSelectionMenuItem::RecordingMenuItemTitleKey).toString());
        item->setTitleColor(static_cast<RecordingSelectionMenuItem::TitleColor>(
            row.value(RecordingSelectionMenuItem::RecordingMenuItemTitleColorKey).toInt()));
        item->setIconVisible(row.value(RecordingSelectionMenuItem::RecordingMenuItemIconVisibilityKey).toBool());
    };
    apply(_itemLocal, local);
    apply(_itemCloud, cloud);

    adjustSize();
    const QMargins margins = _verticalLayout->contentsMargins();
    const int hint = qMax(_itemLocal->getMenuItemSizeHint().width(), _itemCloud->getMenuItemSizeHint().width());
    int width = static_cast<int>(std::ceil(double(hint + margins.left() + margins.right())));
    if (width <= kMinWidth - 1)
        width = kMinWidth;
    resize(width, height());
}

float RecordingSelectionMenu::getXDependingOnArrow(const QWidget *widget) const
{
    if (!widget)
        return 0.0F;
    const float centre = float(widget->mapToGlobal(QPoint(0, 0)).x()) + float(widget->width()) / 2.0F;
    return centre - float(kArrowStart) - float(kArrowHalfBase) - getTrueWidgetX();
}

float RecordingSelectionMenu::getTrueWidgetX() const
{
    return float(_verticalLayout->contentsMargins().left());
}

void RecordingSelectionMenu::setRaised(bool raised)
{
    _isRaised = raised;
    if (raised && isVisible())
        raise();
}

void RecordingSelectionMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_isRaised) {
        raise();
        _isRaised = false;
    }
}

void RecordingSelectionMenu::onMenuItemDidClicked(QWidget *widget)
{
    if (widget == _itemLocal)
        _handleLocalItem();
    else if (widget == _itemCloud)
        _handleCloudItem();
}

void RecordingSelectionMenu::_handleLocalItem()
{
    bool inRecording = false;
    if (_hasRecordingState(LocalRecordIdle)) {
        _removeRecordingState(LocalRecordIdle);
        _addRecordingStates(LocalRecording);
        inRecording = true;
    } else if (_hasRecordingState(LocalRecording)) {
        _removeRecordingState(LocalRecording);
        _addRecordingStates(LocalRecordIdle);
    } else {
        return;
    }
    if (recordingItemClickedCallback)
        recordingItemClickedCallback(LocalRecordingType, inRecording);
    hide();
}

void RecordingSelectionMenu::_handleCloudItem()
{
    if (_hasRecordingState(CloudRecordingByOthers) || _hasRecordingState(CloudRecordDisabled))
        return; // nothing to do here; the menu stays open
    bool inRecording = false;
    if (_hasRecordingState(CloudRecordIdle)) {
        _removeRecordingState(CloudRecordIdle);
        _addRecordingStates(CloudRecordingByMySelf);
        inRecording = true;
    } else if (_hasRecordingState(CloudRecordingByMySelf)) {
        _removeRecordingState(CloudRecordingByMySelf);
        _addRecordingStates(CloudRecordIdle);
    } else {
        return;
    }
    if (recordingItemClickedCallback)
        recordingItemClickedCallback(CloudRecordingType, inRecording);
    hide();
}

void RecordingSelectionMenu::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    const QMargins m = _verticalLayout->contentsMargins();
    const int L = m.left();
    const int T = m.top();
    const int R = m.right();
    const int B = m.bottom();
    const int W = width();
    const int H = height();
    QPolygon triangle;
    switch (_arrowDirection) {
    case ArrowUp:
        triangle << QPoint(L + 15, T) << QPoint(L + 21, 0) << QPoint(L + 27, T);
        break;
    case ArrowLeft:
        triangle << QPoint(L, H - 1 - B - 14) << QPoint(0, H - 1 - B - 20) << QPoint(L, H - 1 - B - 26);
        break;
    case ArrowDown:
        triangle << QPoint(L + 15, H - B) << QPoint(L + 21, H) << QPoint(L + 27, H - B);
        break;
    case ArrowRight:
        triangle << QPoint(W - R, H - 1 - B - 14) << QPoint(W, H - 1 - B - 20) << QPoint(W - R, H - 1 - B - 26);
        break;
    default:
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(35, 36, 51, 245));
    painter.drawPolygon(triangle);
}

#include "moc_RecordingSelectionMenu.cpp"
