#include "ShareMessageBox.h"

#include "ZeTools.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QVBoxLayout>

ShareMessageBox::ShareMessageBox(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::SubWindow | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    _messageLabel = new QLabel(this);
    _messageLabel->setObjectName(QStringLiteral("messageLabel"));
    _messageLabel->setStyleSheet(QStringLiteral("color:#393946;\nfont: 12px;"));
    QFont font = _messageLabel->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    _messageLabel->setFont(font);
    _messageLabel->setAlignment(Qt::AlignCenter);
    _messageLabel->setScaledContents(true);
    _messageLabel->setTextFormat(Qt::PlainText);
    _messageLabel->setFixedHeight(18);
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(8, 12, 8, 4);
    _layout->addWidget(_messageLabel);
    setLayout(_layout);
    setFixedHeight(34);
}

ShareMessageBox::~ShareMessageBox() = default;

void ShareMessageBox::updateMessage(const QString &text)
{
    _messageLabel->ensurePolished();
    const int width = ZeTools::horizontalAdvance(_messageLabel->fontMetrics(), text);
    _messageLabel->setFixedWidth(width);
    setFixedWidth(width + 16);
    _messageLabel->setText(text);
    update();
}

void ShareMessageBox::moveTo(const QPoint &position)
{
    move(position);
    show();
}

void ShareMessageBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#FFFFFF")));
    QPainterPath body;
    body.addRoundedRect(QRectF(0, _pointerHeight, width(), height() - _pointerHeight), 3, 3);
    QPainterPath pointer;
    pointer.addPolygon(QPolygonF({QPointF(_pointerX, _pointerHeight), QPointF(_pointerX + _pointerWidth / 2.0, 0),
                                  QPointF(_pointerX + _pointerWidth, _pointerHeight)}));
    pointer.closeSubpath();
    painter.drawPath(body.united(pointer));
}

#include "moc_ShareMessageBox.cpp"
