#include "InfoShow.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int kArrowHeight = 6;
constexpr int kArrowHalfWidth = 6;
constexpr int kCardWidth = 300;
const QColor kCardColour(0x2B, 0x30, 0x3E);

QLabel *makeLabel(QWidget *parent, const char *name, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setStyleSheet(style);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

InfoShow::InfoShow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("InfoShow"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(kCardWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12 + kArrowHeight, 16, 12);
    column->setSpacing(6);
    _title = makeLabel(this, "lb_info_title", QStringLiteral("color:#FFFFFF;font-size:14px;font-weight:bold;"));
    _number = makeLabel(this, "lb_info_number", QStringLiteral("color:#C9CDD4;font-size:12px;"));
    _link = makeLabel(this, "lb_info_link", QStringLiteral("color:#4D8DFF;font-size:12px;"));
    _single = makeLabel(this, "lb_info_single", QStringLiteral("color:#FFFFFF;font-size:13px;"));
    column->addWidget(_title);
    column->addWidget(_number);
    column->addWidget(_link);
    column->addWidget(_single);
    _single->hide();
    _refit();
}

InfoShow::~InfoShow() = default;

void InfoShow::setOffest(int offset)
{
    _offset = offset;
    update();
}

void InfoShow::setLinkVisible(bool visible)
{
    _linkVisible = visible;
    _link->setVisible(visible && !_link->text().isEmpty());
    _refit();
}

void InfoShow::setInviteInfo(const InviteInfo &info, bool showDetail)
{
    _single->hide();
    _title->setText(info.inviteTitle);
    _title->setVisible(!info.inviteTitle.isEmpty());
    QString number = info.inviteNumber;
    if (showDetail && !info.inviteDetail.isEmpty())
        number = number.isEmpty() ? info.inviteDetail : number + QLatin1Char('\n') + info.inviteDetail;
    _number->setText(number);
    _number->setVisible(!number.isEmpty());
    _link->setText(info.inviteLink);
    _link->setVisible(_linkVisible && !info.inviteLink.isEmpty());
    _refit();
}

void InfoShow::setSingleInfo(const QString &text)
{
    _title->hide();
    _number->hide();
    _link->hide();
    _single->setText(text);
    _single->show();
    _refit();
}

void InfoShow::_refit()
{
    if (QLayout *column = layout()) {
        column->activate();
        setFixedHeight(qMax(column->minimumSize().height(), kArrowHeight + 24));
    }
}

void InfoShow::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(0, kArrowHeight, width(), height() - kArrowHeight);
    QPainterPath path;
    path.addRoundedRect(card, 6, 6);
    // The arrow points at the button's centre; an offset card keeps it over the button.
    const qreal tip = qBound<qreal>(kArrowHalfWidth + 4, width() / 2.0 + _offset, width() - kArrowHalfWidth - 4);
    QPainterPath arrow;
    arrow.moveTo(tip - kArrowHalfWidth, kArrowHeight);
    arrow.lineTo(tip, 0);
    arrow.lineTo(tip + kArrowHalfWidth, kArrowHeight);
    arrow.closeSubpath();
    painter.fillPath(path.united(arrow), kCardColour);
}

#include "moc_InfoShow.cpp"
