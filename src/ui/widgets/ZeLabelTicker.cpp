#include "ZeLabelTicker.h"

#include "ZeSystemInfo.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QTimerEvent>

namespace {

// 10 ms ticks of one pixel move a caption at 100 pixels a second; the slower FT processors move
// two pixels a tick to keep up.
constexpr int kTickMs = 10;
constexpr int kFtStep = 2;
constexpr int kMaxStep = 10;

} // namespace

ZeLabelTicker::ZeLabelTicker(QWidget *parent)
    : QLabel(parent)
{}

ZeLabelTicker::~ZeLabelTicker() = default;

void ZeLabelTicker::setTickerText(const QString &text)
{
    _tickerText = text;
}

void ZeLabelTicker::setParam(const QString &family, const QString &pointSize, const QString &colors,
                             const QString &step, const QString &text)
{
    _fontFamily = family;
    _fontSize = pointSize;
    _colors = colors;
    _tickerText = text;
    _step = step.toInt();
    QStringList parts = colors.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        parts = QStringList{QStringLiteral("255"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("255")};
    // Four colour values need rgba(): the style-sheet parser warns about an alpha value in rgb().
    setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);\ncolor: rgba(%1, %2, %3,%4);\nfont: %5pt \"%6\";")
                      .arg(parts.at(0), parts.at(1), parts.at(2), parts.at(3), pointSize, family));
    updateGeometry();
}

QSize ZeLabelTicker::sizeHint() const
{
    return fontMetrics().size(Qt::TextSingleLine, _tickerText);
}

void ZeLabelTicker::start()
{
    if (ZeSystemInfo::isFTCpu())
        _step = kFtStep;
    if (_running)
        return;
    _timerId = startTimer(kTickMs, Qt::PreciseTimer);
    _running = true;
}

void ZeLabelTicker::stop()
{
    _running = false;
    _scrolled = 0;
    if (_timerId != 0)
        killTimer(_timerId);
    _timerId = 0;
}

void ZeLabelTicker::timerEvent(QTimerEvent *event)
{
    if (_timerId == 0 || event->timerId() != _timerId) {
        QLabel::timerEvent(event);
        return;
    }
    _step = qBound(0, _step, kMaxStep);
    _scrolled += _step;
    if (_scrolled - fontMetrics().horizontalAdvance(_tickerText) > width() - 1) {
        stop();
        Q_EMIT finish();
    }
    update();
}

void ZeLabelTicker::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(_tickerText);
    if (textWidth <= 0)
        return;
    const int textHeight = metrics.height();
    QPainter painter(this);
    painter.setFont(font());
    painter.drawText(QRect(width() - _scrolled, height() / 2 - textHeight / 2, textWidth, textHeight), Qt::AlignCenter,
                     _tickerText);
}

void ZeLabelTicker::hideEvent(QHideEvent *event)
{
    if (_timerId != 0)
        killTimer(_timerId);
    _timerId = 0;
    QLabel::hideEvent(event);
}

#include "moc_ZeLabelTicker.cpp"
