#include "paint_toolbar_color.h"

#include "ZeHDPIScaling.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

paint_toolbar_color::paint_toolbar_color(QWidget *parent)
    : BaseWidget(parent, false, false)
{
    setObjectName(QStringLiteral("paint_toolbar_color"));
    setWindowTitle(tr("颜色"));
    setFixedSize(204, 42);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    _addButton("bt_yellow", Yellow, false);
    _addButton("bt_black", Black, true);
    _addButton("bt_blue", Blue, true);
    _addButton("bt_red", Red, true);
    // The sheet goes through the translation lookup so that a language can swap pictures.
    setStyleSheet(tr(readStyleSheet(QStringLiteral(":/stylesheet/style_whiteboard_tool_2.qss")).toUtf8().constData()));
}

paint_toolbar_color::~paint_toolbar_color() = default;

QToolButton *paint_toolbar_color::_addButton(const char *name, int num, bool minimumSize)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (minimumSize)
        button->setMinimumSize(50, 40);
    button->setCursor(Qt::PointingHandCursor);
    layout()->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, num] { Q_EMIT sendColorNum(num); });
    return button;
}

void paint_toolbar_color::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(36, 41, 54));
    if (ZeHDPIScaling::isWMCompositionEnable()) {
        painter.setPen(Qt::transparent);
        painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 5, 5);
    } else {
        painter.setPen(QColor(36, 41, 54));
        painter.drawRect(rect());
    }
    painter.end();
    BaseWidget::paintEvent(event);
}

#include "moc_paint_toolbar_color.cpp"
