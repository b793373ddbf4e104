#include "ZeContainerWidget.h"

#include "UILogImpl.h"
#include "ZeCombineMoveWindowEvent.h"
#include "ZeFramelessEvent.h"
#include "ZeHDPIScaling.h"

#include <QEvent>
#include <QRegion>
#include <QTimer>
#include <QVariant>


namespace {

const char kContainerProperty[] = "ze.container.widget";
const char kTopLeftProperty[] = "zecontainer.reference.topleft";

// The covered widget paints its first frame before the overlays appear over it.
constexpr int kFirstShowDelayMs = 100;

constexpr Qt::WindowFlags kToolWindowFlags = Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint;

QByteArray containerNameOf(const QObject *object)
{
    return object ? object->objectName().toUtf8() : QByteArray();
}

// Stores an offset and tells whether it differs from the one stored before (or none was).
bool storeOffset(QWidget *widget, const QPoint &offset)
{
    const QVariant old = widget->property(kTopLeftProperty);
    widget->setProperty(kTopLeftProperty, offset);
    return !old.isValid() || old.toPoint() != offset;
}

} // namespace

ZeContainerWidget *ZeContainerWidget::createContainer(QWidget *widget, QWidget *reference)
{
    return new ZeContainerWidget(widget, reference);
}

ZeContainerWidget *ZeContainerWidget::get(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    return qobject_cast<ZeContainerWidget *>(widget->property(kContainerProperty).value<QObject *>());
}

QWidget *ZeContainerWidget::createToolWindow(QWidget *parent, bool hover)
{
    auto *window = new QWidget(parent, kToolWindowFlags);
    window->setObjectName(QStringLiteral("videoWidget"));
    window->setAttribute(Qt::WA_TranslucentBackground, false);
    window->setAttribute(Qt::WA_StyledBackground);
    window->setStyleSheet(QStringLiteral("background-color:black"));
    if (hover) {
        window->setAttribute(Qt::WA_Hover);
        window->setAttribute(Qt::WA_MouseTracking);
    }
    return window;
}

ZeContainerWidget::ZeContainerWidget(QWidget *widget, QWidget *reference)
    : QWidget(widget)
    , _widget(widget)
    , _reference(reference)
{
    setWindowFlags(windowFlags() | kToolWindowFlags);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("ZeContainerWidget"));
    // A window of its own over the video: a window list names it.
    setWindowTitle(tr("视频浮层"));
    setAttribute(Qt::WA_TranslucentBackground);
    if (_widget) {
        _widget->setProperty(ZeContainerWidget::kProxyProperty, QVariant::fromValue<QObject *>(this));
        _widget->installEventFilter(this);
    }
    hide();
    if (_widget)
        _widget->setProperty(kContainerProperty, QVariant::fromValue<QObject *>(this));
    if (_reference)
        _reference->installEventFilter(this);
}

ZeContainerWidget::~ZeContainerWidget()
{
    if (_widget) {
        _widget->setProperty(ZeContainerWidget::kProxyProperty, QVariant());
        _widget->removeEventFilter(this);
        _widget->setProperty(kContainerProperty, QVariant());
    }
    if (_filteredWindow)
        _filteredWindow->removeEventFilter(this);
    _widget = nullptr;
    _widgets.clear();
    _reference = nullptr;
}

void ZeContainerWidget::setContainerAttribute(ZECW::ContainerAttributeFlag attribute, bool on)
{
    _attributes.setFlag(attribute, on);
}

void ZeContainerWidget::setContainerAttributes(ZECW::ContainerAttribute attributes)
{
    _attributes = attributes;
}

QWidget *ZeContainerWidget::_window() const
{
    return _widget ? _widget->window() : nullptr;
}

QPoint ZeContainerWidget::_windowPosition() const
{
    QWidget *window = _window();
    return window ? window->mapToGlobal(QPoint(0, 0)) : QPoint();
}

void ZeContainerWidget::addWidget(QWidget *widget)
{
    if (!widget || _widgets.contains(widget))
        return;
    _widgets.append(widget);
    if (_reference)
        widget->setParent(this);
    widget->installEventFilter(this);
    if (isVisible()) {
        _computeWidgetMargins();
        _updateWidgetPos(widget);
    }
}

void ZeContainerWidget::removeWidget(QWidget *widget)
{
    if (!_widgets.removeOne(widget))
        return;
    widget->removeEventFilter(this);
    widget->setProperty(kTopLeftProperty, QVariant());
}

bool ZeContainerWidget::contains(QWidget *widget) const
{
    return _widgets.contains(widget);
}

QWidget *ZeContainerWidget::widget(int index) const
{
    return (index >= 0 && index < _widgets.size()) ? _widgets.at(index) : nullptr;
}

void ZeContainerWidget::updateContainerPos()
{
    if (_combinedMoving)
        return;
    _computeContainerMargins();
    _moveCheck(_windowPosition(), true);
}

void ZeContainerWidget::updateContainerGeometry()
{
    if (!_widget)
        return;
    const QRect global(_widget->mapToGlobal(QPoint(0, 0)), _widget->size());
    // The one-pixel detour makes the window system apply the final geometry even when it thinks
    // nothing changed.
    const QRect detour(global.topLeft() + QPoint(1, 1), global.size() + QSize(1, 1));
    setGeometry(detour);
    setGeometry(global);
    if (_reference)
        return;
    for (int i = _widgets.size() - 1; i >= 0; --i) {
        _widgets.at(i)->setGeometry(detour);
        _widgets.at(i)->setGeometry(global);
    }
}

void ZeContainerWidget::updateWidgetGeometry()
{
    if (!_reference)
        return;
    const QPoint offset = _reference->property(kTopLeftProperty).toPoint();
    const QSize size = _reference->size();
    for (QWidget *hosted : qAsConst(_widgets)) {
        hosted->setGeometry(QRect(offset + QPoint(1, 1), size + QSize(1, 1)));
        hosted->setGeometry(QRect(offset, size));
    }
}

void ZeContainerWidget::_computeContainerMargins()
{
    QWidget *window = _window();
    if (!_widget || !window)
        return;
    const QPoint windowOrigin = window->mapToGlobal(QPoint(0, 0));
    const QPoint widgetOrigin = _widget->mapToGlobal(QPoint(0, 0));
    if (!storeOffset(_widget, widgetOrigin - windowOrigin))
        return;
    UILogImpl("(ZECW)", 2, "%s,wd name:%s,wd(%d,%d),wg(%d,%d)", "computeContainerMargins",
              containerNameOf(window).constData(), windowOrigin.x(), windowOrigin.y(), widgetOrigin.x(), widgetOrigin.y());
}

void ZeContainerWidget::_computeWidgetMargins()
{
    QWidget *window = _window();
    if (!_reference || !window)
        return;
    const QPoint o = window->mapToGlobal(QPoint(0, 0));
    const QPoint g = _reference->mapToGlobal(QPoint(0, 0));
    if (o.x() > g.x() || o.y() > g.y())
        return;
    if (!storeOffset(_reference, g - o))
        return;
    const QByteArray reference = containerNameOf(_reference);
    UILogImpl("(ZECW)", 2, "%s,wd:%s, wg:%s,ref:%s,wd(%d,%d),wg(%d,%d),scale:%lf", "computeWidgetMargins",
              containerNameOf(window).constData(), reference.constData(), reference.constData(), o.x(), o.y(), g.x(), g.y(),
              1.0);
}

void ZeContainerWidget::_updateWidgetPos(QWidget *hosted)
{
    UILogImpl("(ZECW)", 3, "%s,wd:%s,wg:%s", "updateWidgetPos", containerNameOf(_window()).constData(),
              containerNameOf(hosted).constData());
    if (_reference)
        hosted->setGeometry(QRect(_reference->property(kTopLeftProperty).toPoint(), _reference->size()));
}

void ZeContainerWidget::_updateAllWidgetPos()
{
    for (QWidget *hosted : qAsConst(_widgets))
        _updateWidgetPos(hosted);
}

void ZeContainerWidget::_moveCheck(const QPoint &position, bool forced)
{
    if (!_widget)
        return;
    const QRect target(position + _widget->property(kTopLeftProperty).toPoint(), _widget->size());
    // A window dragged partly above or left of the screen leaves its overlays where they were.
    if (target.left() < 0 || target.top() < 0 || position.y() < 0)
        return;
    if (_attributes.testFlag(ZECW::SyncGeometry)) {
        if (!_combinedMoving && target != geometry())
            setGeometry(target);
    } else if (forced) {
        setGeometry(target);
    }
    if (!_reference) {
        for (int i = _widgets.size() - 1; i >= 0; --i)
            _widgets.at(i)->setGeometry(target);
    } else if (!forced) {
        const QSize size = _reference->size();
        for (int i = _widgets.size() - 1; i >= 0; --i) {
            if (_widgets.at(i)->size() != size)
                _widgets.at(i)->resize(size);
        }
    }
}

void ZeContainerWidget::_handleShowEvent()
{
    if (!_widget)
        return;
    if (_widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    if (!_widget->isWindow()) {
        QWidget *window = _window();
        if (window && window != _filteredWindow) {
            if (_filteredWindow)
                _filteredWindow->removeEventFilter(this);
            window->installEventFilter(this);
            _filteredWindow = window;
        }
        _computeContainerMargins();
    }
    QTimer::singleShot(kFirstShowDelayMs, this, [this] {
        UILogImpl("(ZECW)", 2, "handleShowEvent,window:%s", containerNameOf(_window()).constData());
        show();
        raise();
        _computeContainerMargins();
        _moveCheck(_windowPosition(), true);
    });
}

void ZeContainerWidget::_activate()
{
    if (!_reference) {
        for (QWidget *hosted : qAsConst(_widgets)) {
            if (hosted->isVisible())
                hosted->raise();
        }
    }
    raise();
}

void ZeContainerWidget::_handleCoveredEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show: {
        QWidget *window = _window();
        const bool minimisedButVisible = window && window->isMinimized() && window->isVisible();
        if (!(_attributes.testFlag(ZECW::FollowWindowState) && minimisedButVisible))
            _handleShowEvent();
        break;
    }
    case QEvent::Hide:
        _state &= ~(ReshowPending | HiddenForStateChange);
        hide();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal:
        if (!_combinedMoving) {
            _computeContainerMargins();
            _moveCheck(_windowPosition(), true);
        }
        break;
    default:
        break;
    }
}

void ZeContainerWidget::_handleWindowEvent(QEvent *event)
{
    QWidget *window = _window();
    const int type = int(event->type());
    if (type == ZeFramelessEvent::FE_CombineMoveWindow) {
        const auto *move = static_cast<ZeCombineMoveWindowEvent *>(event);
        _combinedMoving = move->isMoving();
        if (_combinedMoving)
            _moveCheck(move->point(), true);
        return;
    }
    if (type == ZeFramelessEvent::FE_ShowMaximized || type == ZeFramelessEvent::FE_ShowFullScreen) {
        _state |= ReshowPending | HiddenForStateChange;
        hide();
        return;
    }
    if (type == ZeFramelessEvent::FE_ShowNormal) {
        if (_state & HiddenForStateChange) {
            _state &= ~HiddenForStateChange;
            _state |= ReshowPending;
            hide();
        }
        return;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        _combinedMoving = false;
        break;
    case QEvent::Move:
        if (!_combinedMoving) {
            _computeContainerMargins();
            _moveCheck(_windowPosition(), true);
        }
        break;
    case QEvent::Resize:
        if (_widget)
            resize(_widget->size());
        break;
    case QEvent::WindowStateChange:
        if (_attributes.testFlag(ZECW::FollowWindowState) && window && window->windowState() == Qt::WindowNoState
            && window->isVisible() && !isVisible())
            _handleShowEvent();
        if (_state & ReshowPending) {
            // The window's new state must be delivered before the overlays come back over it.
            QTimer::singleShot(0, this, [this] {
                if (_state & ReshowPending) {
                    _state &= ~ReshowPending;
                    show();
                }
            });
        }
        break;
    case QEvent::ScreenChangeInternal:
        if (!_combinedMoving)
            _moveCheck(_windowPosition(), true);
        break;
    default:
        break;
    }
}

bool ZeContainerWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (_widget && watched == _widget)
        _handleCoveredEvent(event);
    if (_widget && watched == _window())
        _handleWindowEvent(event);
    if (_reference && watched == _reference) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
            if (!_combinedMoving)
                _updateAllWidgetPos();
            break;
        case QEvent::Move:
            if (!_combinedMoving) {
                _computeWidgetMargins();
                _updateAllWidgetPos();
            }
            break;
        default:
            break;
        }
    }
    if (auto *hosted = qobject_cast<QWidget *>(watched); hosted && _widgets.contains(hosted)) {
        const QEvent::Type type = event->type();
        if (hosted->parentWidget() == this
            && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide))
            _cutToChildren();
        if (event->type() == QEvent::WindowActivate)
            _activate();
        else if (event->type() == QEvent::ZOrderChange && _attributes.testFlag(ZECW::RaiseOnZOrderChange))
            QTimer::singleShot(0, this, [this] { raise(); });
    }
    return QWidget::eventFilter(watched, event);
}

void ZeContainerWidget::_cutToChildren()
{
    // The container is see-through over the widget it covers. Without a compositing manager a
    // see-through window shows black, hiding the video and whatever else lies under it: the
    // window is cut to the widgets it carries instead.
    if (ZeHDPIScaling::isWMCompositionEnable()) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    QRegion shown;
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && widget->isVisibleTo(this))
            shown += widget->geometry();
    }
    // An empty region would be no cut at all: nothing shown is a pixel outside the window.
    setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : shown);
}

bool ZeContainerWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        _updateAllWidgetPos();
        _cutToChildren();
        break;
    case QEvent::Show:
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        _cutToChildren();
        break;
    case QEvent::WindowActivate:
        _activate();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::HoverMove:
        _combinedMoving = false;
        break;
    case QEvent::Move:
    case QEvent::ScreenChangeInternal:
        if (!_combinedMoving)
            _moveCheck(_windowPosition(), false);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

#include "moc_ZeContainerWidget.cpp"
