#include "NetworkCellWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

const QColor kCellGrey(168, 168, 168);
const char kCellLabelStyle[] = "color:rgb(168,168,168);font: 13px;";
constexpr int kCellSpacing = 2;

} // namespace

NetworkCellWidget::NetworkCellWidget(QWidget *parent, borderType type, bool centred)
    : QWidget(parent)
    , _label(new QLabel(this))
    , _type(type)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kCellSpacing);
    layout->addWidget(_label);
    // The label's own style sheet: it wins over the application's style and any sheet above it,
    // which a palette set here would not.
    _label->setStyleSheet(QString::fromLatin1(kCellLabelStyle));
    _label->setTextFormat(Qt::PlainText);
    // A heading longer than its column (as in English) takes a second line of the cell.
    _label->setWordWrap(true);
    if (centred)
        _label->setAlignment(Qt::AlignCenter);
}

NetworkCellWidget::~NetworkCellWidget() = default;

void NetworkCellWidget::setText(const QString &text)
{
    _label->setText(text);
}

QString NetworkCellWidget::text() const
{
    return _label->text();
}

void NetworkCellWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

void NetworkCellWidget::paintEvent(QPaintEvent *)
{
    const bool left = _type == HeaderFirst || _type == RowFirst;
    const bool top = _type == HeaderFirst || _type == Header;
    const bool rightAndBottom = _type == HeaderFirst || _type == Header || _type == RowFirst || _type == Row;
    if (!left && !top && !rightAndBottom)
        return;
    QPainter painter(this);
    painter.setPen(QPen(kCellGrey, 1));
    const QRect r = rect();
    if (left)
        painter.drawLine(r.topLeft(), r.bottomLeft());
    if (top)
        painter.drawLine(r.topLeft(), r.topRight());
    if (rightAndBottom) {
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    }
}

#include "moc_NetworkCellWidget.cpp"
