#include "DualWindow.h"

#include "BaseTitleBar.h"
#include "MeetingLayout.h"
#include "UIConfig.h"
#include "VideoCell.h"
#include "ZeContainerWidget.h"

#include <QCloseEvent>
#include <QColor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kDualFormWidth = 960;
constexpr int kDualFormHeight = 570;
constexpr int kDualTitleBarHeight = 30;
// The frameless kit applies its shadow margins after the constructor; the content window's first
// size waits for them.
constexpr int kDualFirstResizeDelayMs = 10;
// Half the default and small looks of a content window, before the shadow is added on each side.
constexpr int kDualDefaultHalfWidth = 256;
constexpr int kDualDefaultHalfHeight = 159;
constexpr int kDualSmallHalfWidth = 120;
constexpr int kDualSmallHeight = 165;
const QColor kDualBackground(0x0F, 0x12, 0x1A, 0xFF);
const QColor kDualTitleBarColor(36, 41, 54);

} // namespace

DualWindow::DualWindow(DualWindowType type, bool transparent)
    : BaseFramelessWidget(nullptr)
    , _type(type)
    , _transparent(transparent)
{
    _buildForm();
    _setUp();
}

DualWindow::~DualWindow()
{
    // The cell belongs to the pool: it goes back there, the window's children go with the form.
    if (_videoCell)
        _videoCell->setRecycle(true);
}

void DualWindow::_buildForm()
{
    setObjectName(QStringLiteral("DualWindow"));
    resize(kDualFormWidth, kDualFormHeight);
    setMinimumSize(kDualFormWidth, kDualFormHeight);
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 0, 0);
    _titleBar = new BaseTitleBar(this);
    _titleBar->setObjectName(QStringLiteral("titleBar"));
    _titleBar->setFixedHeight(kDualTitleBarHeight);
    _titleBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    vertical->addWidget(_titleBar);
    _videoHolder = new QWidget(this);
    _videoHolder->setObjectName(QStringLiteral("videoHolder"));
    vertical->addWidget(_videoHolder, 1);
    auto *horizontal = new QHBoxLayout(_videoHolder);
    horizontal->setContentsMargins(0, 0, 0, 0);
    horizontal->setSpacing(0);
    _videoArea = new QWidget(_videoHolder);
    _videoArea->setObjectName(QStringLiteral("videoArea"));
    horizontal->addWidget(_videoArea);
    _videoLayout = new MeetingLayout(_videoArea, 0);
    setWindowTitle(QStringLiteral("Form"));
}

void DualWindow::_setUp()
{
    setFramelessAttributes(framelessAttributes() | ZEFL::Resizable | ZEFL::DblClkToMax);
    setFramelessAttribute(ZEFL::Effect, _transparent);
    setTitleBar(_titleBar, false);
    setWindowTitle(UIConfig::getInstance()->getAppName());
    setBackgroundColor(kDualBackground);
    setContentContainer(_videoHolder);
    setTitleBarColor(kDualTitleBarColor);
    const int shadow = shadowOffset();
    setMinimumSize(minimumSize() + QSize(2 * shadow, 2 * shadow));
    if (_type == DualWindowType::Multi) {
        _titleBar->setActionVisible(BaseTitleBar::Close, false);
        QTimer::singleShot(kDualFirstResizeDelayMs, this, &DualWindow::resizeDefaultSize);
        connect(_titleBar, &BaseTitleBar::maximizedChanged, this, &DualWindow::_onMaximizedChanged);
    } else {
        connect(_titleBar, &BaseTitleBar::minimizedChanged, this, [this] { Q_EMIT sigMinimizedChanged(); });
        connect(
            _titleBar, &BaseTitleBar::closeAction, this, [this] { Q_EMIT sigCloseAction(true); },
            Qt::DirectConnection);
    }
}

void DualWindow::onCloseAction()
{
    // The base would close the window; the group decides what a press of the button means.
}

// ---- Sizes

void DualWindow::resizeDefaultSize()
{
    if (_type != DualWindowType::Multi) {
        resize(minimumSize());
        return;
    }
    const int shadow = shadowOffset();
    setResizeEnable(true);
    setMinimumSize((kDualDefaultHalfWidth + shadow) * 2, (kDualDefaultHalfHeight + shadow) * 2);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(minimumSize());
}

void DualWindow::_resizeMinimizedSize()
{
    const int shadow = shadowOffset();
    setResizeEnable(false);
    setMinimumSize((kDualSmallHalfWidth + shadow) * 2, 2 * shadow + kDualSmallHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(minimumSize());
}

// ---- Showing, minimising and maximising

void DualWindow::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    if (_type == DualWindowType::Multi && !_initialPositionApplied) {
        _initialPositionApplied = true;
        move(_initialPosition);
        resizeDefaultSize();
    }
    // The title is elided for the width the window really has now.
    setTitle(_title);
    QTimer::singleShot(0, this, [this] {
        if (!_videoCell)
            return;
        _videoCell->show();
        if (QWidget *container = videoTopLevelWidget())
            container->raise();
    });
}

void DualWindow::showMinimized()
{
    if (_type != DualWindowType::Multi) {
        BaseFramelessWidget::showMinimized();
        return;
    }
    // A content window is never iconified: it shrinks to a small look instead.
    if (windowState().testFlag(Qt::WindowMaximized))
        showNormal();
    _smallLook = true;
    _titleBar->setActionVisible(BaseTitleBar::Minimized, false);
    _resizeMinimizedSize();
    setTitle(_title);
}

void DualWindow::showMaximized()
{
    if (_type == DualWindowType::Multi && _smallLook) {
        // The maximise button first brings the small look back to the default size.
        _smallLook = false;
        _titleBar->setActionVisible(BaseTitleBar::Minimized, true);
        resizeDefaultSize();
        setTitle(_title);
        return;
    }
    BaseFramelessWidget::showMaximized();
}

void DualWindow::showNormal()
{
    BaseFramelessWidget::showNormal();
}

void DualWindow::_onMaximizedChanged(bool maximized)
{
    if (_smallLook)
        _titleBar->setActionVisible(BaseTitleBar::Minimized, maximized);
}

bool DualWindow::isMinimized() const
{
    return _titleBar->isMinimized();
}

// ---- Closing

void DualWindow::closeEvent(QCloseEvent *event)
{
    if (!_takingClose) {
        Q_EMIT sigCloseAction(false);
        event->ignore();
        return;
    }
    BaseFramelessWidget::closeEvent(event);
    event->accept();
}

void DualWindow::takeClose()
{
    _takingClose = true;
    close();
}

void DualWindow::mousePressEvent(QMouseEvent *event)
{
    // The press goes on to the frameless kit, which drags the window from it.
    event->ignore();
}

void DualWindow::onLogicalDotsPerInchChanged()
{
    BaseFramelessWidget::onLogicalDotsPerInchChanged();
}

// ---- Cell, screen and title

VideoCell *DualWindow::videoCell() const
{
    return _videoCell.data();
}

void DualWindow::setVideoCell(VideoCell *cell)
{
    if (cell == _videoCell)
        return;
    if (VideoCell *old = _videoCell.data()) {
        _videoLayout->removeWidget(old);
        old->setRecycle(true);
        _videoArea->update();
    }
    _videoCell = cell;
    if (!cell)
        return;
    cell->setFocusActiveSpeaker(false);
    cell->setAudioNameViewVisible(_type == DualWindowType::Dual);
    cell->setDualWindowState(true);
    _videoLayout->addWidget(cell);
    _videoLayout->setFaceMode(_faceMode);
    cell->show();
    cell->updateVisible();
}

void DualWindow::setScreen(QScreen *screen)
{
    if (!screen || screen == _screen)
        return;
    _screen = screen;
    // A screen of another X screen is a desktop of its own: only the native window can move
    // there, a move by coordinates stays on the old one.
    if (!windowHandle())
        create();
    if (QWindow *handle = windowHandle()) {
        if (handle->screen() != screen && !handle->screen()->virtualSiblings().contains(screen))
            handle->setScreen(screen);
    }
    moveToScreenCenter(screen);
}

void DualWindow::setTitle(const QString &title)
{
    _title = title;
    if (_type != DualWindowType::Multi) {
        _titleBar->setTitle(title);
        return;
    }
    const QString suffix = tr("的共享");
    const auto *label = _titleBar->findChild<QLabel *>(QStringLiteral("lb_title"));
    const QFontMetrics metrics = label ? label->fontMetrics() : _titleBar->fontMetrics();
    const int room = qMax(0, _titleBar->titleWidth() - metrics.horizontalAdvance(suffix));
    _titleBar->setTitle(metrics.elidedText(title, Qt::ElideRight, room) + suffix);
}

QString DualWindow::shownTitle() const
{
    const auto *label = _titleBar->findChild<QLabel *>(QStringLiteral("lb_title"));
    return label ? label->text() : QString();
}

void DualWindow::setFaceMode(int mode)
{
    _faceMode = mode;
    _videoLayout->setFaceMode(mode);
}

QPoint DualWindow::videoHolderGlobalPos() const
{
    return _videoHolder->mapToGlobal(QPoint(0, 0));
}

QWidget *DualWindow::videoTopLevelWidget() const
{
    return ZeContainerWidget::get(_videoHolder);
}

#include "moc_DualWindow.cpp"
