#include "ShareToolbar.h"

#include "QuickApplication.h"
#include "RecordView.h"
#include "ShareMoreWidget.h"
#include "ShareToolbarInfoWidget.h"
#include "ShareToolbarMeetingInfoProvider.h"
#include "ZEQUICKEVENT.h"
#include "ZeBubbleWidget.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVariantAnimation>
#include <QWindow>

// Where the share toolbar stands and how it moves: placement on the shared screen, showing, the
// hide timer, folding and unfolding in both display modes, the mouse and the strip's tips.

namespace {

// The bar folds this long after the mouse left it.
constexpr int kShareToolbarHideMs = 5000;
constexpr int kShareToolbarFoldMs = 200;
constexpr int kShareToolbarUnfoldMs = 125;
// Without composition the bar hangs this far below the screen's top, the strip under it.
constexpr int kShareToolbarTopGap = 10;
// What stays of a folded bar at the top of the screen.
constexpr int kShareToolbarFoldedStrip = 8;
// How often a pointer resting above an open bar without composition is looked for.
constexpr int kShareToolbarAboveBarWatchMs = 100;

// `global` lies on `widget` as it is shown now. By place, not by the hover state, which a window
// that moves or shrinks away from under a resting pointer keeps until a crossing arrives.
bool stbOn(const QWidget *widget, const QPoint &global)
{
    return widget && widget->isVisible() && QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(global);
}

} // namespace

void ShareToolbar::_moveHCenter()
{
    QScreen *chosen = nullptr;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == _shareScreenName) {
            chosen = screen;
            break;
        }
    }
    if (!chosen)
        chosen = QGuiApplication::primaryScreen();
    _shareScreen = chosen;
    if (!chosen)
        return;
    const QRect area = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignHCenter, size(), chosen->availableGeometry());
    move(area.left(), area.top() + (_widgetComposition ? 0 : kShareToolbarTopGap));
}

int ShareToolbar::_screenTop() const
{
    return _shareScreen ? _shareScreen->geometry().top() : 0;
}

void ShareToolbar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!_subscribed) {
        // Unsubscribed by the destructor.
        QuickApplication::subscibeEvent(this, ZEQUICKEVENT::sigSetupSharetoolbarRecordingSelectionMenuStates.toLatin1(),
                                        -1);
        _subscribed = true;
    }
    // The badge first: it adjusts the bar's size, which the centring below must see.
    updateWaitingRoomNumber(_waitingRoomCount);
    resize(_contentWidget->width(), _barHeight);
    _moveHCenter();
    if (!_widgetComposition)
        _anchorStrip();
    qApp->installEventFilter(this);
}

void ShareToolbar::_anchorStrip()
{
    _infoWidget->showAnchor(this);
    // Folded, the strip stays at the screen's top: under the bar, which hangs lower, it would leave
    // a gap above it where a pointer at the screen's edge finds nothing to open the bar with.
    if (!_expanded && !(_unfoldAnimation && _unfoldAnimation->state() == QAbstractAnimation::Running))
        _infoWidget->move(_infoWidget->x(), _screenTop());
}

void ShareToolbar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    qApp->removeEventFilter(this);
    // The strip is a window of its own here; it goes with the bar.
    if (!_widgetComposition && _infoWidget)
        _infoWidget->hide();
}

// ---- Hide timer ----------------------------------------------------------------------------------

void ShareToolbar::_startHideTimer()
{
    if (!_hideTimer) {
        _hideTimer = new QTimer(this);
        _hideTimer->setSingleShot(true);
        _hideTimer->setInterval(kShareToolbarHideMs);
        connect(_hideTimer, &QTimer::timeout, this, &ShareToolbar::_onHideTimeout);
    }
    if (!_hideTimer->isActive())
        _hideTimer->start();
}

void ShareToolbar::_stopHideTimer()
{
    if (_hideTimer)
        _hideTimer->stop();
}

void ShareToolbar::_onHideTimeout()
{
    // Without composition the open bar hangs below the screen's top, where its folded strip was:
    // a pointer resting there opened the bar and has not left it (with composition that place is
    // the bar's own window). Folding there would bring the strip back under it, and open the bar
    // again. The bar folds once the pointer has left that place too.
    if (!_widgetComposition && _expanded && _isPointerAboveTheBar()) {
        if (!_aboveBarWatch) {
            _aboveBarWatch = new QTimer(this);
            _aboveBarWatch->setInterval(kShareToolbarAboveBarWatchMs);
            connect(_aboveBarWatch, &QTimer::timeout, this, [this] {
                if (_isPointerAboveTheBar())
                    return;
                _aboveBarWatch->stop();
                if (!_isPointerOnTheBar())
                    _startHideTimer();
            });
        }
        _aboveBarWatch->start();
        return;
    }
    _hidden();
}

bool ShareToolbar::_isPointerAboveTheBar() const
{
    const int top = _screenTop();
    return QRect(x(), top, width(), y() - top).contains(QCursor::pos());
}

bool ShareToolbar::_isOnTheStrip(const QPoint &global) const
{
    return stbOn(_infoWidget, global);
}

// ---- Unfold and fold -----------------------------------------------------------------------------

void ShareToolbar::_show()
{
    // A bar folded under a resting pointer (its collapse button, a pause or resume) opens again on
    // a move over its strip, without a new enter: it must paint then too, or the screen keeps
    // showing it folded.
    _repaintStopTimer->stop();
    setUpdatesEnabled(true);
    if (_widgetComposition) {
        const QRect current = _shareToolbarContainer->geometry();
        _shareToolbarContainer->setGeometry(QRect(QPoint(current.left(), 10), QPoint(current.right(), 93)));
        _expanded = true;
        return;
    }
    if (!_unfoldAnimation) {
        _unfoldAnimation = new QVariantAnimation();
        _unfoldAnimation->setDuration(kShareToolbarUnfoldMs);
        _unfoldAnimation->setEasingCurve(QEasingCurve::Linear);
        _unfoldScreenTop = _screenTop();
        connect(_unfoldAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            const int h = _barHeight + value.toInt();
            _shareToolbarContainer->setFixedHeight(h);
            setFixedHeight(h);
            _infoWidget->move(_infoWidget->x(), _unfoldScreenTop + kShareToolbarTopGap + h);
            _infoWidget->setFixedHeight(_infoHeight);
        });
        connect(_unfoldAnimation, &QVariantAnimation::finished, this, [this] { _expanded = true; });
    }
    if (_expanded || _unfoldAnimation->state() == QAbstractAnimation::Running)
        return;
    // The range is set only for a run: a stopped animation reports its new start value at once,
    // which would shrink an open bar to nothing.
    _unfoldAnimation->setStartValue(-_barHeight);
    _unfoldAnimation->setEndValue(0);
    _unfoldAnimation->start();
}

void ShareToolbar::_hidden()
{
    if (_aboveBarWatch)
        _aboveBarWatch->stop();
    if (_widgetComposition) {
        const QRect current = _shareToolbarContainer->geometry();
        const int h = current.height();
        _foldedTop = kShareToolbarFoldedStrip - h;
        _expanded = false;
        _shareToolbarContainer->setGeometry(QRect(QPoint(current.left(), _foldedTop), QPoint(current.right(), 91 - h)));
        _repaintStopTimer->start();
    } else {
        if (!_foldAnimation) {
            _foldAnimation = new QVariantAnimation();
            _foldAnimation->setDuration(kShareToolbarFoldMs);
            _foldAnimation->setEasingCurve(QEasingCurve::Linear);
            connect(_foldAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
                const int v = value.toInt();
                _shareToolbarContainer->setFixedHeight(v);
                setFixedHeight(v);
                const int top = _screenTop();
                _infoWidget->move(_infoWidget->x(), _infoWidget->y() <= top ? top : v + top);
            });
            connect(_foldAnimation, &QVariantAnimation::finished, this, [this] {
                _expanded = false;
                _infoWidget->setFixedHeight(kShareToolbarFoldedStrip);
            });
        }
        _foldAnimation->setStartValue(_barHeight);
        _foldAnimation->setEndValue(0);
        if (_expanded && _foldAnimation->state() != QAbstractAnimation::Running)
            _foldAnimation->start();
    }
    _afterFold();
}

void ShareToolbar::_afterFold()
{
    if (_moreWidget && _moreWidget->isVisible())
        _moreWidget->hide();
    if (_tipBubble && _tipBubble->isVisible())
        _tipBubble->hide();
    if (_recordView)
        _recordView->hideRecordingSelectionMenu();
}

// ---- Mouse ---------------------------------------------------------------------------------------

void ShareToolbar::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    setUpdatesEnabled(true);
    _stopHideTimer();
    _show();
    Q_EMIT eventReport(ShareEvent_MouseEntered);
}

void ShareToolbar::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    _startHideTimer();
    Q_EMIT eventReport(ShareEvent_MouseLeft);
}

void ShareToolbar::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (_moreWidget && _moreWidget->isVisible())
        _moreWidget->hide();
}

bool ShareToolbar::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == _shareToolbarContainer) {
        // The layout puts the contents back whenever a label changes; a folded bar stays folded.
        if (type == QEvent::Move && !_expanded && _shareToolbarContainer->y() != _foldedTop)
            _shareToolbarContainer->move(_shareToolbarContainer->x(), _foldedTop);
        return false;
    }
    if ((type == QEvent::Enter || type == QEvent::Leave) && _isWindowOfTheBar(watched)) {
        // The strip (a window of its own here) and the more menu are the bar as much as its
        // buttons are: the bar stays open while the pointer rests on them, and the hide timer
        // starts when it leaves them for anything but the bar itself (whose enter stops it again).
        // The folded strip entered opens the bar, as its moves do: a pointer resting on it when
        // the bar folded under it brings no move (not while a drawing tool is chosen).
        if (type == QEvent::Enter) {
            _stopHideTimer();
            if (_isStripWindow(watched) && !_passThrough && !_expanded)
                _show();
        } else {
            _startHideTimer();
        }
        return QWidget::eventFilter(watched, event);
    }
    if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress) {
        // By the event's place, not by the strip's hover state: the strip moves away from under
        // the pointer as the bar unfolds, and the state it kept is stale until its leave arrives.
        if (watched->objectName().contains(QLatin1String("ShareTool"), Qt::CaseSensitive)
            && _isOnTheStrip(static_cast<QMouseEvent *>(event)->globalPos())) {
            // While a drawing tool is chosen a pen passing over the strip leaves the bar folded,
            // but a press on it opens the bar: pause, stop and the end of annotation stay within
            // reach (folded without composition, the bar itself is too thin to be entered).
            if (_passThrough && type == QEvent::MouseMove)
                return true;
            const bool opening = !_expanded;
            onMouseMoveInBarInfoWidget();
            if (_passThrough && opening)
                return true; // the press that opens the bar presses nothing on it

        }
    } else if (type == QEvent::ActivationChange) {
        if (_moreWidget && _moreWidget->isVisible() && !isActiveWindow() && !_moreWidget->isActiveWindow()
            && !underMouse() && !_moreWidget->underMouse())
            _moreWidget->hide();
    }
    return QWidget::eventFilter(watched, event);
}

bool ShareToolbar::_isWindowOfTheBar(const QObject *object) const
{
    if (!object)
        return false;
    if (_isStripWindow(object))
        return true;
    return _moreWidget && object == _moreWidget.data();
}

bool ShareToolbar::_isStripWindow(const QObject *object) const
{
    // The strip widget itself is told of no crossing of its window (only the widgets inside it
    // under the pointer are, and the native window): the window's own enter and leave count.
    if (_widgetComposition || !_infoWidget || !object)
        return false;
    return object == _infoWidget || object == _infoWidget->windowHandle();
}

bool ShareToolbar::_isPointerOnTheBar() const
{
    const QPoint at = QCursor::pos();
    return stbOn(this, at) || stbOn(_infoWidget, at) || stbOn(_moreWidget.data(), at);
}

void ShareToolbar::_showTip(QWidget *icon, bool network)
{
    if (_provider)
        _tipBubble->setText(network ? _provider->toolbarNetworkInfo() : _provider->toolbarEncryptInfo());
    _tipBubble->show();
    const QPoint origin = icon->mapToGlobal(QPoint(0, 0));
    _tipBubble->move(origin.x() - icon->width() / 2, origin.y() + icon->height());
}

void ShareToolbar::onMouseMoveInBarInfoWidget()
{
    if (_expanded) {
        // By place, not by the hover state: a move reaches the bar's filter before the widgets
        // under the pointer learn that it entered or left them.
        const auto pointerOn = [](const QWidget *icon) {
            return icon->isVisible() && icon->rect().contains(icon->mapFromGlobal(QCursor::pos()));
        };
        if (pointerOn(_infoWidget->networkInfoLevel()))
            _showTip(_infoWidget->networkInfoLevel(), true);
        else if (pointerOn(_infoWidget->securityInfoLabel()))
            _showTip(_infoWidget->securityInfoLabel(), false);
        else
            _tipBubble->hide();
        if (!_contentWidget->underMouse()) {
            if (_moreWidget && _moreWidget->underMouse()) {
                _stopHideTimer();
                _show();
            } else if (_isOnTheStrip(QCursor::pos())) {
                _stopHideTimer();
            } else {
                _startHideTimer();
            }
            return;
        }
    }
    _stopHideTimer();
    _show();
}
