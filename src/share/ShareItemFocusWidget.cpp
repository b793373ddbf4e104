#include "ShareItemFocusWidget.h"

#include "IShareEffectiveArea.h"
#include "UILogImpl.h"
#include "ZeHDPIScaling.h"
#include "ZeUiCompat.h"
#include "annotationdelegate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor kFocusSharingColor(QStringLiteral("#2394DC"));
const QColor kFocusPausedColor(QStringLiteral("#ECA330"));
constexpr int kFocusDefaultWidth = 820;
constexpr int kFocusDefaultHeight = 460;
constexpr int kFocusMinimumWidth = 400;
constexpr int kFocusMinimumHeight = 248;
constexpr int kOnHoldNameWidth = 200;

} // namespace

ShareItemFocusWidget::ShareItemFocusWidget(QWidget *parent, bool adjustable, bool appShare)
    : BaseFramelessWidget(parent)
    , _appShare(appShare)
    , _adjustable(adjustable)
{
    setObjectName(QStringLiteral("ShareItemFocusWidget"));
    resize(kFocusDefaultWidth, kFocusDefaultHeight);
    setMouseTracking(true);
    setWindowTitle(tr("共享区域"));
    _annotationDelegate = new annotationdelegate(this, kSideBar, kTopBar, appShare);
    if (!adjustable)
        setAttribute(Qt::WA_TransparentForMouseEvents);

    // Kept out of the window manager's hands, so that it stays where the share is and above it.
    Qt::WindowFlags flags = Qt::SubWindow | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint;
    if (!appShare)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_TranslucentBackground);
    setBackgroundColor(Qt::transparent);
    if (appShare)
        hide();

    _firstReportTimer = new QTimer(this);
    _firstReportTimer->setObjectName(QStringLiteral("firstReportTimer"));
    _firstReportTimer->setSingleShot(true);
    _firstReportTimer->setInterval(kFirstReportDelayMs);
    connect(_firstReportTimer, &QTimer::timeout, this, [this] { _updateWidgetRegion(true); });

    if (adjustable) {
        setGeometry(defaultPosition());
        ZEFL::FramelessAttributes attributes = framelessAttributes();
        attributes &= ~ZEFL::FramelessAttributes(ZEFL::Effect);
        attributes |= ZEFL::Resizable;
        setFramelessAttributes(attributes);
        setTitleBar(this);
        setMinimumSize(kFocusMinimumWidth, kFocusMinimumHeight);
        ZeUiCompat::transparentInputEvent(winId(), {});
        _firstReportTimer->start();
    } else {
        setTitleBar(this);
        setFramelessAttribute(ZEFL::Resizable, false);
        setFramelessAttribute(ZEFL::Moveable, false);
        setFramelessAttribute(ZEFL::Effect, false);
        setFramelessAttribute(ZEFL::DisplayScreenChanged, true);
        ZeUiCompat::transparentInputEvent(winId(), {});
    }
    UILogImpl("UI", 2, "line: %d, func: %s this: %p, enableAdjust: %d, isAppShare: %d", __LINE__, __FUNCTION__,
              static_cast<void *>(this), adjustable ? 1 : 0, appShare ? 1 : 0);
}

ShareItemFocusWidget::~ShareItemFocusWidget()
{
    UILogImpl("UI", 2, "line: %d, func: %s this: %p", __LINE__, "~ShareItemFocusWidget", static_cast<void *>(this));
    delete _annotationDelegate;
    _annotationDelegate = nullptr;
}

QRect ShareItemFocusWidget::defaultPosition()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect(0, 0, kFocusDefaultWidth, kFocusDefaultHeight);
    const int cx = (screen.left() + screen.right()) / 2;
    const int cy = (screen.top() + screen.bottom()) / 2;
    const int left = int(float(cx) - float(kFocusDefaultWidth) / 2.0F);
    const int top = int(float(cy) - float(kFocusDefaultHeight) / 2.0F);
    return QRect(left, top, kFocusDefaultWidth, kFocusDefaultHeight);
}

QRect ShareItemFocusWidget::defauleRegion()
{
    const QRect frame = defaultPosition();
    return QRect(frame.left() + kSideBar / 2, frame.top() + kTopBar / 2, frame.width() - kSideBar,
                 frame.height() - kSideBar / 2 - kTopBar / 2);
}

QColor ShareItemFocusWidget::frameColor() const
{
    return _state == ShareItemFocusState_Sharing ? kFocusSharingColor : kFocusPausedColor;
}

void ShareItemFocusWidget::updateState(ShareItemFocusState state)
{
    if (state == _state)
        return;
    _state = state;
    if (state == ShareItemFocusState_Sharing || state == ShareItemFocusState_Paused)
        _annotationDelegate->setContentPause(int(state));
    update();
}

void ShareItemFocusWidget::nextResponseWidget(QWidget *widget)
{
    _nextResponseWidget = widget;
}

void ShareItemFocusWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (_appShare)
        return;
    QPainter painter(this);
    const int w = width();
    const int h = height();
    QPen pen(frameColor());
    pen.setWidth(_adjustable ? kTopBar : kSideBar);
    painter.setPen(pen);
    painter.drawLine(0, 0, w, 0);
    pen.setWidth(kSideBar);
    painter.setPen(pen);
    painter.drawLine(w, 0, w, h);
    painter.drawLine(w, h, 0, h);
    painter.drawLine(0, h, 0, 0);
}

QList<QRect> ShareItemFocusWidget::inputBars(int w, int h)
{
    // The input shape is scaled as a whole by the device pixel ratio where it is set, so the bars
    // are given in logical pixels.
    return {QRect(0, 0, kSideBar, h), QRect(0, 0, w, kTopBar), QRect(w - kSideBar, kTopBar, kSideBar, h),
            QRect(kSideBar, h - kSideBar, w, kSideBar)};
}

void ShareItemFocusWidget::_cutToBars()
{
    // Without a compositing manager the see-through inside would show black over the share: the
    // window is cut to the bars it draws (half of each line lies inside the window).
    if (_appShare || ZeHDPIScaling::isWMCompositionEnable()) {
        clearMask();
        return;
    }
    const QRect all = rect();
    const int top = (_adjustable ? kTopBar : kSideBar) / 2;
    const QRegion bars = QRegion(all).subtracted(QRegion(all.adjusted(kSideBar / 2, top, -kSideBar / 2, -kSideBar / 2)));
    setMask(bars);
}

void ShareItemFocusWidget::resizeEvent(QResizeEvent *event)
{
    BaseFramelessWidget::resizeEvent(event);
    _cutToBars();
    if (_adjustable)
        ZeUiCompat::transparentInputEvent(winId(), inputBars(width(), height()));
}

void ShareItemFocusWidget::_updateWidgetRegion(bool updateAnnotation)
{
    const QScreen *screen = ZeUiCompat::screen(this);
    const QRect g = geometry();
    const QRect inner(QPoint(g.left() + kSideBar / 2, g.top() + kTopBar / 2),
                      QPoint(g.right() - kSideBar / 2, g.bottom() - kSideBar / 2));
    Q_EMIT focusWidgetRectDidChanged(screen ? screen->name() : QString(), inner);
    if (updateAnnotation)
        _annotationDelegate->updateAnnotation(g.left() + kSideBar / 2, g.top() + kTopBar / 2, g.width() - kSideBar,
                                              g.height() - kSideBar / 2 - kTopBar / 2);
}

void ShareItemFocusWidget::_forwardMouseMove(QMouseEvent *event)
{
    auto *target = dynamic_cast<IShareEffectiveArea *>(_nextResponseWidget.data());
    if (!target)
        return;
    const QPoint local = event->localPos().toPoint();
    const QPoint global = mapToGlobal(local);
    const QRect area = target->effectiveArea();
    const QRect globalArea(_nextResponseWidget->mapToGlobal(area.topLeft()), area.size());
    if (!globalArea.contains(global))
        return;
    // Queued: the toolbar handles it after the frame's own move handling.
    QCoreApplication::postEvent(_nextResponseWidget,
                                new QMouseEvent(event->type(), QPointF(local), event->button(), event->buttons(),
                                                event->modifiers()));
}

void ShareItemFocusWidget::mouseMoveEvent(QMouseEvent *event)
{
    _forwardMouseMove(event);
    if (_adjustable && _pressed)
        Q_EMIT focusWidgetWillMove();
    BaseFramelessWidget::mouseMoveEvent(event);
}

void ShareItemFocusWidget::mousePressEvent(QMouseEvent *event)
{
    _pressed = event->button() == Qt::LeftButton;
    BaseFramelessWidget::mousePressEvent(event);
}

void ShareItemFocusWidget::mouseReleaseEvent(QMouseEvent *event)
{
    _pressed = false;
    _updateWidgetRegion(true);
    BaseFramelessWidget::mouseReleaseEvent(event);
}

void ShareItemFocusWidget::closeEvent(QCloseEvent *event)
{
    _annotationDelegate->closeReady();
    BaseFramelessWidget::closeEvent(event);
}

void ShareItemFocusWidget::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    _updateWidgetRegion(false);
}

void ShareItemFocusWidget::onLogicalDotsPerInchChanged()
{
    BaseFramelessWidget::onLogicalDotsPerInchChanged();
    // A nudge makes the window system lay the frame out again at the new density.
    if (_adjustable) {
        move(x() + 1, y() + 1);
        _updateWidgetRegion(true);
    } else {
        resize(width() - 1, height() - 1);
    }
}

bool ShareItemFocusWidget::onScreenDisplayChanged(bool changed, QRect &geometry)
{
    BaseFramelessWidget::onScreenDisplayChanged(changed, geometry);
    return false;
}

void ShareItemFocusWidget::setContentOnHoldTips(const QString &name, const QString &sentence)
{
    if (_appShare)
        return;
    if (!_onHoldTip) {
        _onHoldTip = new QLabel(this);
        _onHoldTip->setObjectName(QStringLiteral("contentOnHoldTip"));
        // The name is another participant's: never read as markup.
        _onHoldTip->setTextFormat(Qt::PlainText);
        _onHoldTip->setStyleSheet(
            QStringLiteral("background-color:#99000000;border-radius:3px;font-size:12px;color:white;"));
        _onHoldTip->hide();
        _onHoldTip->resize(156, 28);
        _onHoldTip->setContentsMargins(12, 5, 12, 5);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(10, 30, 0, 0);
        column->addWidget(_onHoldTip, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    const QString elided = _onHoldTip->fontMetrics().elidedText(name, Qt::ElideRight, kOnHoldNameWidth);
    _onHoldTip->setText(elided + sentence);
    _onHoldTip->show();
    _onHoldTip->raise();
}

void ShareItemFocusWidget::hideContentOnHoldTips()
{
    if (_onHoldTip)
        _onHoldTip->hide();
}

#include "moc_ShareItemFocusWidget.cpp"
