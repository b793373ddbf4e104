#include "IMBubbleView.h"

#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMargins>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBubbleNameWidth = 100;
constexpr int kBubbleWidth = 200;
constexpr int kBubbleHeight = 66;
// The top row's left and right margins and the gap between the sender and the to-whom text.
constexpr int kTopRowMargin = 12;
constexpr int kTopRowSpacing = 3;
// How far the row's right margin, blank after the to-whom text, gives way to a name that then
// shows whole.
constexpr int kTopRowLeastRightMargin = 4;
// The bottom of the bubble that the body leaves free for the arrow.
constexpr int kBubbleArrowRoom = 8;

} // namespace

IMBubbleView::IMBubbleView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("IMBubbleView"));
    // The sheet goes on before the form is laid out. Laying out polishes the labels, and under a
    // parent that has a style sheet of its own (the meeting window) Qt does not polish them again
    // for a sheet set later: the body would stay transparent and the texts unstyled.
    QFile sheet(QStringLiteral(":/stylesheet/style_imbubbleview.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(sheet.readAll()));
    auto *outer = new QGridLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, kBubbleArrowRoom);
    _container = new QWidget(this);
    _container->setObjectName(QStringLiteral("widget_container"));
    outer->addWidget(_container, 0, 0);

    auto *body = new QVBoxLayout(_container);
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    _topRow = top;
    top->setSpacing(kTopRowSpacing);
    top->setContentsMargins(kTopRowMargin, 12, kTopRowMargin, 0);
    _name = new QLabel(_container);
    _name->setObjectName(QStringLiteral("lb_name"));
    _name->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    _desc = new QLabel(_container);
    _desc->setObjectName(QStringLiteral("lb_desc"));
    top->addWidget(_name, 1);
    top->addWidget(_desc, 3);
    body->addLayout(top);
    auto *bottom = new QVBoxLayout;
    bottom->setSpacing(0);
    bottom->setContentsMargins(12, 0, 12, 0);
    _content = new QLabel(_container);
    _content->setObjectName(QStringLiteral("lb_content"));
    bottom->addWidget(_content);
    bottom->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    body->addLayout(bottom);

    resize(kBubbleWidth, kBubbleHeight);
    // Laid out now: the excerpt is elided to the content label's width before the first show.
    outer->activate();
    body->activate();
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

IMBubbleView::~IMBubbleView() = default;

void IMBubbleView::setNameString(const QString &name)
{
    _fullName = name;
    _fitTopRow();
}

void IMBubbleView::setTargetNameString(const QString &target)
{
    _desc->setText(target);
    _fitTopRow();
}

void IMBubbleView::_fitTopRow()
{
    // The bubble keeps its 200 pixels. The to-whom text, a short text of the program, shows
    // whole; the sender's name takes what the row leaves, at most 100 pixels, and ends in an
    // ellipsis when it needs more, with the whole line in the tooltip. The name starts where the
    // excerpt below does; the blank right margin gives way to a name that then fits whole.
    const int desc = _desc->sizeHint().width();
    // Its advance unrounded: the ellipsis is decided on that.
    const int nameAdvance = int(std::ceil(QFontMetricsF(_name->font()).horizontalAdvance(_fullName)));
    const int line = kTopRowMargin + nameAdvance + kTopRowSpacing + desc;
    int rightMargin = kTopRowMargin;
    if (nameAdvance <= kBubbleNameWidth && line + kTopRowMargin > kBubbleWidth)
        rightMargin = std::max(kTopRowLeastRightMargin, kBubbleWidth - line);
    const QMargins margins = _topRow->contentsMargins();
    _topRow->setContentsMargins(margins.left(), margins.top(), rightMargin, margins.bottom());
    const int room = kBubbleWidth - kTopRowMargin - rightMargin - kTopRowSpacing - desc;
    const int nameWidth = std::max(0, std::min(kBubbleNameWidth, room));
    const QString shown = _name->fontMetrics().elidedText(_fullName, Qt::ElideRight, nameWidth);
    _name->setText(shown);
    const QString whole = shown == _fullName ? QString() : _fullName + _desc->text();
    _name->setToolTip(whole);
    setToolTip(whole);
    // The row's widths are decided at once, not at the next event loop pass: the excerpt is
    // elided to the content label's width right after.
    layout()->activate();
    _container->layout()->activate();
}

void IMBubbleView::setMessageString(const QString &message)
{
    const QString shown = _content->fontMetrics().elidedText(message, Qt::ElideRight, _content->width());
    _content->setText(shown);
    // The bubble's size is fixed: a longer message is read whole in its tooltip (and in the chat).
    _content->setToolTip(shown == message ? QString() : message);
}

QStringList IMBubbleView::getFaceList() const
{
    return {QStringLiteral("/::)"),     QStringLiteral("/::~"),      QStringLiteral("/::B"),     QStringLiteral("/::|"),
            QStringLiteral("/:8-)"),    QStringLiteral("/::<"),      QStringLiteral("/::$"),     QStringLiteral("/::X"),
            QStringLiteral("/::Z"),     QStringLiteral("/::'("),     QStringLiteral("/::-|"),    QStringLiteral("/::@"),
            QStringLiteral("/::P"),     QStringLiteral("/::D"),      QStringLiteral("/::O"),     QStringLiteral("/::("),
            QStringLiteral("/::+"),     QStringLiteral("/:--b"),     QStringLiteral("/::Q"),     QStringLiteral("/::T"),
            QStringLiteral("/:,@P"),    QStringLiteral("/:,@-D"),    QStringLiteral("/::d"),     QStringLiteral("/:,@o"),
            QStringLiteral("/::g"),     QStringLiteral("/:|-)"),     QStringLiteral("/::!"),     QStringLiteral("/::L"),
            QStringLiteral("/::>"),     QStringLiteral("/::,@"),     QStringLiteral("/:,@f"),    QStringLiteral("/::-S"),
            QStringLiteral("/:?"),      QStringLiteral("/:,@x"),     QStringLiteral("/:,@@"),    QStringLiteral("/::8"),
            QStringLiteral("/:,@!"),    QStringLiteral("/:!!!"),     QStringLiteral("/:xx"),     QStringLiteral("/:bye"),
            QStringLiteral("/:wipe"),   QStringLiteral("/:dig"),     QStringLiteral("/:handclap"), QStringLiteral("/:&-("),
            QStringLiteral("/:B-)"),    QStringLiteral("/:<@"),      QStringLiteral("/:@>"),     QStringLiteral("/::-O"),
            QStringLiteral("/:>-|"),    QStringLiteral("/:P-("),     QStringLiteral("/::'|"),    QStringLiteral("/:X-)"),
            QStringLiteral("/::*"),     QStringLiteral("/:@x"),      QStringLiteral("/:8*"),     QStringLiteral("/:pd"),
            QStringLiteral("/:<W>"),    QStringLiteral("/:beer"),    QStringLiteral("/:basketb"), QStringLiteral("/:oo"),
            QStringLiteral("/:coffee"), QStringLiteral("/:eat"),     QStringLiteral("/:pig"),    QStringLiteral("/:rose"),
            QStringLiteral("/:fade"),   QStringLiteral("/:showlove"), QStringLiteral("/:heart"), QStringLiteral("/:break"),
            QStringLiteral("/:cake"),   QStringLiteral("/:li"),      QStringLiteral("/:bome"),   QStringLiteral("/:kn"),
            QStringLiteral("/:footb"),  QStringLiteral("/:ladybug"), QStringLiteral("/:shit"),   QStringLiteral("/:moon"),
            QStringLiteral("/:sun"),    QStringLiteral("/:gift"),    QStringLiteral("/:hug"),    QStringLiteral("/:strong"),
            QStringLiteral("/:weak"),   QStringLiteral("/:share"),   QStringLiteral("/:v"),      QStringLiteral("/:@)"),
            QStringLiteral("/:jj"),     QStringLiteral("/:@@"),      QStringLiteral("/:bad"),    QStringLiteral("/:lvu"),
            QStringLiteral("/:no"),     QStringLiteral("/:ok")};
}

void IMBubbleView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    Q_EMIT clicked();
}

void IMBubbleView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The arrow below the body, its tip 22 pixels from the left edge at the bubble's bottom.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const int bodyHeight = _container->height();
    painter.drawPolygon(QPolygon({QPoint(15, bodyHeight), QPoint(22, height()), QPoint(30, bodyHeight)}));
}

#include "moc_IMBubbleView.cpp"
