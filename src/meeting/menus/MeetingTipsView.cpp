#include "MeetingTipsView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

// The arrow: 12 px wide at the container's top edge, its apex 18 px from the left at the top.
constexpr int kTipArrowLeft = 12;
constexpr int kTipArrowApex = 18;
constexpr int kTipArrowRight = 24;
constexpr int kTipArrowHeight = 8; // the layout's top margin leaves this room

} // namespace

MeetingTipsView::MeetingTipsView(QWidget *parent)
    : BaseWidget(parent, true, true)
{
    setObjectName(QStringLiteral("MeetingTipsView"));
    resize(131, 34);
    setWindowTitle(QStringLiteral("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, kTipArrowHeight, 0, 0);
    _container = new QWidget(this);
    _container->setObjectName(QStringLiteral("widget_container"));
    auto *row = new QHBoxLayout(_container);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(8, 4, 8, 4);
    _tips = new QLabel(tr("已经使用 SM4 加密"), _container);
    _tips->setObjectName(QStringLiteral("lb_tips"));
    _tips->setAlignment(Qt::AlignCenter);
    row->addWidget(_tips);
    grid->addWidget(_container, 0, 0);
    setStyleSheet(QStringLiteral("#widget_container{border-radius:2px;background-color:white;}"
                                 "#lb_tips{color:rgb(57, 57, 70);font-size:12px;}"));
    setAttribute(Qt::WA_TranslucentBackground);
}

MeetingTipsView::~MeetingTipsView() = default;

void MeetingTipsView::setTips(const QString &tips)
{
    _tips->setText(tips);
}

QString MeetingTipsView::tips() const
{
    return _tips->text();
}

float MeetingTipsView::translateX(float x) const
{
    return x - 12 - 6;
}

float MeetingTipsView::getXDependingOnArrow(const QWidget *anchor) const
{
    if (!anchor)
        return 0;
    return translateX(float(anchor->x()) + float(anchor->width()) / 2);
}

void MeetingTipsView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const int top = _container->y();
    QPainterPath arrow;
    arrow.moveTo(kTipArrowLeft, top);
    arrow.lineTo(kTipArrowApex, 0);
    arrow.lineTo(kTipArrowRight, top);
    arrow.closeSubpath();
    painter.drawPath(arrow);
}

#include "moc_MeetingTipsView.cpp"
