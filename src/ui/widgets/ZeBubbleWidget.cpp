#include "ZeBubbleWidget.h"

#include "ui_ZeBubbleWidget.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kBubbleColor(QStringLiteral("#FAFBFD"));

} // namespace

ZeBubbleWidget::ZeBubbleWidget(const QString &text, QWidget *parent, TRIANGLETYPE side)
    : QWidget(parent)
    , _ui(std::make_unique<Ui::ZeBubbleWidget>())
    , _side(side)
{
    Q_UNUSED(text)
    _ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    setAttribute(Qt::WA_TranslucentBackground);
    if (side == TopCentred)
        _ui->gridLayout->setContentsMargins(4, 8, 4, 4);
}

ZeBubbleWidget::~ZeBubbleWidget() = default;

void ZeBubbleWidget::setText(const QString &text)
{
    _ui->text_label->setText(text);
    // Owners place the bubble right after this call, so its new size must hold now, not after the
    // layout requests the new text posts.
    _ui->content_frame->updateGeometry();
    layout()->activate();
    adjustSize();
}

QString ZeBubbleWidget::text() const
{
    return _ui->text_label->text();
}

void ZeBubbleWidget::setTextFormat(Qt::TextFormat format)
{
    _ui->text_label->setTextFormat(format);
}

void ZeBubbleWidget::setStartPos(int position)
{
    _startPos = position;
}

void ZeBubbleWidget::setSingleLine(bool singleLine)
{
    if (singleLine) {
        _ui->verticalLayout_2->setContentsMargins(7, 6, 7, 6);
        _ui->text_label->setWordWrap(false);
        _ui->text_label->setStyleSheet(
            QStringLiteral("#text_label{background-color:#FAFBFD;border:none;color: rgba(0, 0, 0, 0.6);font: 11px;}"));
    } else {
        _ui->verticalLayout_2->setContentsMargins(14, 13, 14, 13);
        _ui->text_label->setWordWrap(true);
        _ui->text_label->setStyleSheet(
            QStringLiteral("#text_label{background-color:#FAFBFD;border:none;color: rgba(0, 0, 0, 0.6);font: 12px;}"));
    }
    _singleLine = singleLine;
}

QPolygon ZeBubbleWidget::pointerTriangle() const
{
    const QRect frame = _ui->content_frame->geometry();
    const float sx = float(width() / 2 - 7 + _startPos);
    switch (_side) {
    case TopAtStart:
        return QPolygon({QPoint(_startPos, 6), QPoint(_startPos + 3, 0), QPoint(_startPos + 6, 6)});
    case TopCentred:
        return QPolygon(
            {QPoint(int(sx), frame.y()), QPoint(int(sx + 5), frame.y() - 4), QPoint(int(sx + 10), frame.y())});
    case BottomCentred: {
        const int bottom = frame.y() + frame.height();
        return QPolygon({QPoint(int(sx), bottom), QPoint(int(sx + 7), bottom + 10), QPoint(int(sx + 15), bottom)});
    }
    default:
        return QPolygon();
    }
}

void ZeBubbleWidget::showEvent(QShowEvent *event)
{
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#4D000000")));
    shadow->setBlurRadius(15);
    setGraphicsEffect(shadow);
    QWidget::showEvent(event);
}

void ZeBubbleWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBubbleColor);
    QPainterPath path;
    const QPolygon triangle = pointerTriangle();
    if (!triangle.isEmpty())
        path.addPolygon(triangle);
    if (_side != TopAtStart)
        path.addRoundedRect(QRectF(15, 25, width() - 30, height() - 40), 5, 5);
    painter.drawPath(path);
}

#include "moc_ZeBubbleWidget.cpp"
