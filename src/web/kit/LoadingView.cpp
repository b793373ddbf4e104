#include "LoadingView.h"

#include <QEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QTimer>

namespace {

const QString kLoadingIcon = QStringLiteral(":/res/home/ic_h5_loading.png");
// One turn a second; a stop waits as long, so a load that follows at once keeps the turn going.
constexpr int kTurnMs = 1000;
constexpr int kStopDelayMs = 1000;

} // namespace

LoadingView::LoadingView(QWidget *parent) : QWidget(parent)
{
    if (parent)
        parent->installEventFilter(this);
    setStyleSheet(QStringLiteral("background-color:white;"));
    setIcon(kLoadingIcon);
    _animation = std::make_unique<QPropertyAnimation>(this, QByteArrayLiteral("rotation"));
    _animation->setDuration(kTurnMs);
    _animation->setStartValue(0);
    _animation->setEndValue(360);
    _animation->setLoopCount(-1);
}

LoadingView::~LoadingView()
{
    _animation->stop();
}

void LoadingView::setIcon(const QString &path)
{
    _iconPath = path;
    _icon = QPixmap(path);
    hide();
}

void LoadingView::setIconSize(int width, int height)
{
    _iconWidth = width;
    _iconHeight = height;
    _halfIconWidth = _iconWidth / 2;
    _halfIconHeight = _iconHeight / 2;
    update();
}

void LoadingView::setIconSize(const QSize &size)
{
    setIconSize(size.width(), size.height());
}

void LoadingView::startLoading()
{
    _stopped = false;
    if (_animation->state() != QAbstractAnimation::Running)
        _animation->start();
    if (!isVisible())
        show();
}

void LoadingView::stopLoading()
{
    _stopped = true;
    hide();
    if (_animation->state() != QAbstractAnimation::Running)
        return;
    // A timer object of its own, so that tests can drive it.
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("loadingStopTimer"));
    timer->setSingleShot(true);
    timer->setInterval(kStopDelayMs);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        if (_stopped)
            _animation->stop();
        if (_stopTimer == timer)
            _stopTimer = nullptr;
        timer->deleteLater();
    });
    _stopTimer = timer;
    timer->start();
}

bool LoadingView::isLoading() const
{
    return !_stopped;
}

void LoadingView::setRotation(int rotation)
{
    _rotation = rotation;
    if (!_icon.isNull())
        repaint();
}

bool LoadingView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setFixedSize(static_cast<QResizeEvent *>(event)->size());
    return QWidget::eventFilter(watched, event);
}

void LoadingView::resizeEvent(QResizeEvent *event)
{
    _centerX = width() / 2;
    _centerY = height() / 2;
    _halfIconWidth = _iconWidth / 2;
    _halfIconHeight = _iconHeight / 2;
    QWidget::resizeEvent(event);
}

void LoadingView::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setPen(QColor(255, 255, 255, 255));
        painter.setBrush(QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
        painter.drawRect(0, 0, width(), height());
        painter.translate(_centerX, _centerY);
        painter.save();
        // About the icon's own centre; its top-left corner sits at the view's centre.
        painter.translate(_halfIconWidth, _halfIconHeight);
        painter.rotate(_rotation);
        painter.translate(-_halfIconWidth, -_halfIconHeight);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawPixmap(QRect(0, 0, _iconWidth, _iconHeight), _icon);
        painter.restore();
    }
    QWidget::paintEvent(event);
}

#include "moc_LoadingView.cpp"
