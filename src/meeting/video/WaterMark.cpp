#include "WaterMark.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPainter>
#include <QtMath>

WaterMark::WaterMark(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("waterMark"));
    resize(427, 323);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *display = new QWidget(this);
    display->setObjectName(QStringLiteral("displayWaterMark"));
    grid->addWidget(display, 0, 0);
    setWindowTitle(QCoreApplication::translate("waterMark", "Form"));
    QMetaObject::connectSlotsByName(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowFlags(Qt::FramelessWindowHint);
}

void WaterMark::setWaterMask(const QString &text)
{
    _text = text;
}

void WaterMark::setFixOffsetMask(bool fixed)
{
    _fixedOffset = fixed;
    if (!_text.isEmpty() && isVisible())
        displayWaterMark(width(), height(), _text);
}

QPixmap WaterMark::CreateWatermarkBg(const QSize &size, const QString &text, bool fixedOffset)
{
    QPixmap background(size);
    background.fill(Qt::transparent);
    if (size.isEmpty())
        return background;
    QPainter painter(&background);
    QFont font = painter.font();
    font.setPixelSize(30);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 100));
    painter.translate(0, size.height());
    painter.rotate(-qRadiansToDegrees(qAtan2(size.height(), size.width())));
    const QString gap(20, QLatin1Char(' '));
    const QString line = QStringList{text, text, text}.join(gap);
    const int diagonal = int(qSqrt(double(size.width()) * size.width() + double(size.height()) * size.height()));
    const int lineHeight = painter.fontMetrics().height();
    painter.drawText(QRect(0, -lineHeight, diagonal, lineHeight), Qt::AlignCenter, line);
    if (!fixedOffset)
        painter.drawText(QRect(0, -3 * lineHeight, diagonal, lineHeight), Qt::AlignCenter, line);
    return background;
}

void WaterMark::displayWaterMark(int width, int height, const QString &text)
{
    _lastSize = QSize(width, height);
    _background = CreateWatermarkBg(_lastSize, text, _fixedOffset);
    update();
}

void WaterMark::setVisible(bool visible)
{
    QWidget::setVisible(visible && !_text.isEmpty());
}

void WaterMark::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    displayWaterMark(width(), height(), _text);
}

void WaterMark::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!_text.isEmpty())
        displayWaterMark(width(), height(), _text);
}

void WaterMark::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (_background.isNull())
        return;
    QPainter painter(this);
    const QSize device = _lastSize * devicePixelRatioF();
    painter.drawPixmap(QRect(QPoint(0, 0), _lastSize),
                       _background.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

#include "moc_WaterMark.cpp"
