#include "ZeToolBar.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QTimer>

namespace {

// The cursor is sampled, not followed through mouse events: video surfaces above the window take
// the mouse events, but the global position is always known.
constexpr int kMousePollMs = 300;
// How long the cursor must rest inside the window before the bar hides.
constexpr int kAutoHideMs = 3000;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 41;

bool containsInclusive(const QPoint &topLeft, const QSize &size, const QPoint &point)
{
    return point.x() >= topLeft.x() && point.x() <= topLeft.x() + size.width() && point.y() >= topLeft.y()
           && point.y() <= topLeft.y() + size.height();
}

} // namespace

ZeToolBar::ZeToolBar(QWidget *parent, ZeToolBarDelegate *delegate)
    : QWidget(parent)
    , _watched(parent)
    , _delegate(delegate)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZeToolBar"));
    resize(400, 92);
    setWindowTitle(tr("Form"));
    _layout = new QHBoxLayout(this);
    _layout->setContentsMargins(16, 7, 16, 7);
    _layout->setSpacing(0);
    reload();
    reloadAutoHidden();
    setMouseTracking(true);
}

ZeToolBar::~ZeToolBar() = default;

void ZeToolBar::reload()
{
    if (!_delegate)
        return;
    while (QLayoutItem *item = _layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Deferred: a rebuild may start inside a button's own click.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    _leftButtons.clear();
    _rightButtons.clear();
    _indexes.clear();

    const int leftCount = _delegate->numerOfBarBottom(ZeToolBarPositionLeft);
    const int rightCount = _delegate->numerOfBarBottom(ZeToolBarPositionRight);
    for (int index = 0; index < leftCount; ++index) {
        ZeToolBarButton *button = _makeButton(index, ZeToolBarPositionLeft);
        if (button->type() == ZeToolBarButton::TypeCaptionLanguage) {
            _layout->addSpacing(-20); // pulled against the captions button
            button->setIndicator(true);
        }
        if (button->type() == ZeToolBarButton::TypeLayout)
            button->setIconSize(QSize(40, 23));
        _layout->addWidget(button, 0, Qt::AlignVCenter);
    }
    _layout->addStretch(0);
    for (int index = 0; index < rightCount; ++index)
        _layout->addWidget(_makeButton(index, ZeToolBarPositionRight), 0, Qt::AlignVCenter);
    adjustSize();
}

ZeToolBarButton *ZeToolBar::_makeButton(int index, ZeToolBarPosition position)
{
    const ZeToolBarButton::ZeToolBarButtonType type = _delegate->barBottomBarButtonType(index, position);
    auto *button = new ZeToolBarButton(this);
    button->setFixedWidth(kButtonWidth);
    button->setFixedHeight(kButtonHeight);
    (position == ZeToolBarPositionLeft ? _leftButtons : _rightButtons).append(button);
    button->setType(type);
    button->setObjectName(QStringLiteral("toolbarButton_%1").arg(int(type)));
    _indexes.insert(int(type), ZeIndexPath(int(position), index));
    button->setHidden(_delegate->barBottomButtonHidden(index, position, type));
    _apply(button, index, position);
    connect(button, &QPushButton::clicked, this, [this, index, position, type] {
        if (_delegate)
            _delegate->barBottomButtonClicked(index, position, type);
    });
    return button;
}

void ZeToolBar::_apply(ZeToolBarButton *button, int index, ZeToolBarPosition position)
{
    const auto type = static_cast<ZeToolBarButton::ZeToolBarButtonType>(button->type());
    const QString title = _delegate->barBottomTitle(index, position, type);
    const QColor color = _delegate->barBottomTitleColor(index, position, type);
    const QColor hoverColor = _delegate->barBottomTitleHoverColor(index, position, type);
    const QColor disabledColor = _delegate->barBottomTitleDisabledColor(index, position, type);
    const QString icon = _delegate->barBottomIcon(index, position, type);
    const QString hoverIcon = _delegate->barBottomHoverIcon(index, position, type);
    const QString disabledIcon = _delegate->barBottomDisabledIcon(index, position, type);
    const bool enabled = _delegate->barBottomButtonEnabled(index, position, type);
    const int cornerNumber = _delegate->barBottomButtonCornerNumber(index, position, type);
    const ZeToolBarButton::ZeToolBarButtonCornType cornerType =
        _delegate->barBottomButtonCornerType(index, position, type);

    button->setText(title);
    button->showNum(cornerNumber, cornerType);
    button->setEnabled(enabled);
    // Shown over a disabled button too: Qt delivers tooltips to disabled widgets.
    button->setToolTip(_delegate->barBottomToolTip(index, position, type));
    if (enabled) {
        button->setTextColor(color, ZeToolBarButton::StatusNormal);
        button->setTextColor(hoverColor, ZeToolBarButton::StatusHover);
        button->setIcon(icon, ZeToolBarButton::StatusNormal);
        button->setIcon(hoverIcon, ZeToolBarButton::StatusHover);
    } else {
        button->setTextColor(disabledColor, ZeToolBarButton::StatusDisabled);
        button->setIcon(disabledIcon, ZeToolBarButton::StatusDisabled);
    }
    button->setNumTextColor(enabled ? color : disabledColor, cornerType == ZeToolBarButton::CornBadge);
}

void ZeToolBar::reload(int index, ZeToolBarPosition position)
{
    if (!_delegate)
        return;
    const QList<ZeToolBarButton *> &list = position == ZeToolBarPositionLeft ? _leftButtons : _rightButtons;
    if ((position != ZeToolBarPositionLeft && position != ZeToolBarPositionRight) || index < 0 || index >= list.size())
        return;
    ZeToolBarButton *button = list.at(index);
    _apply(button, index, position);
    if (position == ZeToolBarPositionLeft) {
        button->setHidden(_delegate->barBottomButtonHidden(
            index, position, static_cast<ZeToolBarButton::ZeToolBarButtonType>(button->type())));
        // setText widened an indicator to the title width; bring it back to its narrow form.
        button->setIndicator(button->isIndicator());
    }
}

void ZeToolBar::reload(ZeToolBarButton::ZeToolBarButtonType type)
{
    const auto it = _indexes.constFind(int(type));
    if (it == _indexes.constEnd())
        return;
    reload(it->index(), static_cast<ZeToolBarPosition>(it->position()));
}

ZeToolBarButton *ZeToolBar::button(ZeToolBarButton::ZeToolBarButtonType type) const
{
    const auto it = _indexes.constFind(int(type));
    if (it == _indexes.constEnd() || it->position() != ZeToolBarPositionLeft || it->index() >= _leftButtons.size())
        return nullptr;
    return _leftButtons.at(it->index());
}

float ZeToolBar::getXDependingOnArrow(ZeToolBarButton::ZeToolBarButtonType type) const
{
    const ZeToolBarButton *b = button(type);
    if (!b)
        return 0.0F;
    return float(b->x()) + float(b->width()) / 2.0F - 15.0F - 6.0F;
}

float ZeToolBar::getGlobleXDependingOnArrow(ZeToolBarButton::ZeToolBarButtonType type) const
{
    const ZeToolBarButton *b = button(type);
    if (!b)
        return 0.0F;
    return float(int(float(b->mapToGlobal(QPoint(0, 0)).x()) + float(b->width()) / 2.0F));
}

void ZeToolBar::showCornerNumber(int number, ZeToolBarButton::ZeToolBarButtonType type)
{
    if (ZeToolBarButton *b = button(type))
        b->showNum(number, ZeToolBarButton::CornSmallNumber);
}

void ZeToolBar::setBackGroundColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

void ZeToolBar::setButtonSpace(int space)
{
    _layout->setSpacing(space);
}

void ZeToolBar::setHiddenPolicy(ZeToolBarHidenPolicy policy)
{
    _policy = policy;
    reloadAutoHidden();
}

void ZeToolBar::_stopAutoHiddenTimer()
{
    if (!_autoHiddenTimer)
        return;
    _autoHiddenTimer->stop();
    _autoHiddenTimer->deleteLater();
    _autoHiddenTimer = nullptr;
}

void ZeToolBar::_stopTimers()
{
    _stopAutoHiddenTimer();
    if (_mouseMoveTimer) {
        _mouseMoveTimer->stop();
        _mouseMoveTimer->deleteLater();
        _mouseMoveTimer = nullptr;
    }
}

void ZeToolBar::reloadAutoHidden()
{
    _stopTimers();
    if (_policy != ZeToolBarHidenPolicyAlwaysShow) {
        _mouseMoveTimer = new QTimer(this);
        _mouseMoveTimer->setObjectName(QStringLiteral("mouseMoveTimer"));
        connect(_mouseMoveTimer, &QTimer::timeout, this, &ZeToolBar::mouseMoveTimeOut);
        _mouseMoveTimer->start(kMousePollMs);
    }
    _setHide(false);
}

void ZeToolBar::setMeetingSettingShow(bool shown)
{
    _meetingSettingShown = shown;
}

void ZeToolBar::mouseMoveTimeOut()
{
    const QPoint cursor = QCursor::pos();
    bool inside = false;
    if (_watched)
        inside = containsInclusive(_watched->mapToGlobal(QPoint(0, 0)), _watched->size(), cursor);
    const bool overBar = containsInclusive(mapToGlobal(QPoint(0, 0)), size(), cursor);
    const bool rested = cursor.x() == _lastX && cursor.y() == _lastY;
    _lastX = cursor.x();
    _lastY = cursor.y();
    if (!inside) {
        _stopAutoHiddenTimer();
        _setHide(true);
        return;
    }
    if (!rested) {
        _stopAutoHiddenTimer();
        _setHide(false);
        return;
    }
    if (overBar || _autoHiddenTimer || _policy != ZeToolBarHidenPolicyAutoHide)
        return;
    _autoHiddenTimer = new QTimer(this);
    _autoHiddenTimer->setObjectName(QStringLiteral("autoHiddenTimer"));
    _autoHiddenTimer->setSingleShot(true);
    connect(_autoHiddenTimer, &QTimer::timeout, this, &ZeToolBar::autoHiddenTimerTimeOut);
    _autoHiddenTimer->start(kAutoHideMs);
}

void ZeToolBar::autoHiddenTimerTimeOut()
{
    if (!_meetingSettingShown)
        _setHide(true);
    _stopAutoHiddenTimer();
}

void ZeToolBar::_setHide(bool hide)
{
    if (hide)
        this->hide();
    else
        show();
    const QWidget *outer = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    const bool changed = hide != _hidden || (outer && outer->isHidden() != hide);
    if (!changed)
        return;
    _hidden = hide;
    if (_delegate)
        _delegate->barBottomVisable(!hide);
}

#include "moc_ZeToolBar.cpp"
