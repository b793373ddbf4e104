#include "ZePlayerAudioBackground.h"

#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

ZePlayerAudioBackground::ZePlayerAudioBackground(QWidget *parent)
    : QWidget(parent)
    , _timer(std::make_unique<QTimer>())
{
    setObjectName(QStringLiteral("ZePlayerAudioBackground"));
    setFixedSize(696, 501);
    setStyleSheet(QString());
    _layout = new QVBoxLayout(this);
    _layout->setSpacing(0);
    _layout->setContentsMargins(0, 334, 0, 0);
    connect(_timer.get(), &QTimer::timeout, this, qOverload<>(&QWidget::update));
    _timer->start(kFrameMs);
}

ZePlayerAudioBackground::~ZePlayerAudioBackground() = default;

void ZePlayerAudioBackground::play(bool playing)
{
    _playing = playing;
}

void ZePlayerAudioBackground::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (_record.isNull())
        _record.load(QStringLiteral(":/icons/vinyl.png"));
    if (_arm.isNull())
        _arm.load(QStringLiteral(":/icons/arm.png"));
    const int w = width();
    const int vw = _record.width() / 2;
    const int vh = _record.height() / 2;
    const int x0 = (w - _record.width() / 2) / 2;
    const int x1 = x0 + vw - 1;
    constexpr int top = 132;
    const int a0 = x1 - int(0.35 * _arm.width());
    const int aw = _arm.width() / 2;
    const int ah = _arm.height() / 2;
    const int a1 = a0 + aw - 1;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/icons/bg.png")));

    // The arm turns about its top right corner, where it is fixed to the player.
    painter.save();
    painter.translate(a1, top);
    painter.rotate(_armAngle);
    painter.translate(-a1, -top);
    painter.drawPixmap(QRect(a0, top, aw, ah), _arm);
    painter.restore();
    if (_playing)
        _armAngle = qMin(0, _armAngle + 1);
    else
        _armAngle = qMax(kArmRestAngle, _armAngle - 1);

    const int cx = (x0 + x1) / 2;
    const int cy = (top + top - 1 + vh) / 2;
    painter.save();
    painter.translate(cx, cy);
    painter.rotate(_recordAngle);
    painter.translate(-cx, -cy);
    painter.drawPixmap(QRect(x0, top, vw, vh), _record);
    painter.restore();
    if (_playing)
        _recordAngle = (_recordAngle + 1) % 360;

    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawText(QRect(QPoint(0, vh + 153), QPoint(w - 1, vh + 170)), Qt::AlignCenter,
                     tr("正在播放音频文件"));
}

#include "moc_ZePlayerAudioBackground.cpp"
