#include "WaitingRoomBubbleView.h"

#include "MeetingBubblePointer.h"

#include "ui_WaitingRoomBubbleView.h"

#include <QBoxLayout>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>

namespace {

// The bubble's fixed size: it points at the participants button beside other bubbles and
// buttons, so it does not grow with its texts.
constexpr int kWaitingBubbleWidth = 160;
constexpr int kWaitingBubbleHeight = 76;
// What a button needs beside its text: the view button is a filled box, the never-prompt button
// a plain text.
constexpr int kViewButtonTextMargin = 8;
constexpr int kNeverButtonTextMargin = 4;
// How far a row may give up its margins and its gaps before a text is shortened.
constexpr int kRowMinimumMargin = 8;
constexpr int kRowMinimumSpacing = 2;

int textWidth(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// The room the bubble's width leaves to a row's items beside its margins and its `gaps` gaps.
int rowRoom(const QHBoxLayout *row, int gaps)
{
    const QMargins margins = row->contentsMargins();
    return kWaitingBubbleWidth - margins.left() - margins.right() - gaps * row->spacing();
}

// Shrinks the row's left margin, its right margin and its gaps, in this order and no further than
// their least values, until items `needed` wide fit; answers the room left for them.
int squeezeRow(QHBoxLayout *row, int gaps, int needed)
{
    QMargins margins = row->contentsMargins();
    int excess = needed - rowRoom(row, gaps);
    if (excess > 0) {
        const int left = qMin(excess, qMax(0, margins.left() - kRowMinimumMargin));
        margins.setLeft(margins.left() - left);
        excess -= left;
        const int right = qMin(excess, qMax(0, margins.right() - kRowMinimumMargin));
        margins.setRight(margins.right() - right);
        excess -= right;
        row->setContentsMargins(margins);
    }
    if (excess > 0 && gaps > 0)
        row->setSpacing(qMax(kRowMinimumSpacing, row->spacing() - (excess + gaps - 1) / gaps));
    return rowRoom(row, gaps);
}

// Shows `text` on `button` within `width`, shortened with an ellipsis (and whole in the tooltip)
// when it does not fit.
void fitButtonText(QPushButton *button, const QString &text, int width, int margin)
{
    const int room = width - margin;
    const bool fits = textWidth(button, text) <= room;
    button->setText(fits ? text : button->fontMetrics().elidedText(text, Qt::ElideRight, room));
    button->setToolTip(fits ? QString() : text);
    button->setFixedWidth(width);
}

} // namespace

WaitingRoomBubbleView::WaitingRoomBubbleView(QWidget *parent)
    : QWidget(parent)
    , _ui(new Ui::WaitingRoomBubbleView)
{
    _ui->setupUi(this);
    QFile sheet(QStringLiteral(":/stylesheet/style_waitingroombubbleview.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(sheet.readAll()));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kWaitingBubbleWidth, kWaitingBubbleHeight);
    // Measured with the style sheet's fonts, which apply at polishing.
    ensurePolished();
    _tips = _ui->lb_tips->text();
    _tipsRowMargins = _ui->horizontalLayout->contentsMargins();
    _tipsRowSpacing = _ui->horizontalLayout->spacing();
    _fitButtons();
}

void WaitingRoomBubbleView::_fitButtons()
{
    QPushButton *never = _ui->btn_never_prompt;
    QPushButton *view = _ui->btn_view;
    const QString neverText = never->text();
    const QString viewText = view->text();
    int neverWidth = textWidth(never, neverText) + kNeverButtonTextMargin;
    int viewWidth = textWidth(view, viewText) + kViewButtonTextMargin;
    const int room = squeezeRow(_ui->horizontalLayout_2, 1, neverWidth + viewWidth);
    // Still too wide: the longer text gives way, or both share the row when each needs more than
    // half of it.
    if (neverWidth + viewWidth > room) {
        const int half = room / 2;
        if (neverWidth > half && viewWidth > half) {
            neverWidth = half;
            viewWidth = room - half;
        } else if (neverWidth > viewWidth) {
            neverWidth = room - viewWidth;
        } else {
            viewWidth = room - neverWidth;
        }
    }
    view->setMaximumWidth(viewWidth);
    fitButtonText(never, neverText, neverWidth, kNeverButtonTextMargin);
    fitButtonText(view, viewText, viewWidth, kViewButtonTextMargin);
}

WaitingRoomBubbleView::~WaitingRoomBubbleView()
{
    delete _ui;
}

void WaitingRoomBubbleView::setupUI(int count, const QString &tips)
{
    _tips = tips;
    const QString number = QString::number(count);
    _ui->lb_num->setText(number);
    // The tip's room: what the row leaves beside the number and the close button, from the form's
    // margins on, so that a short tip after a long one is laid out as the form has it.
    _ui->horizontalLayout->setContentsMargins(_tipsRowMargins);
    _ui->horizontalLayout->setSpacing(_tipsRowSpacing);
    const int others = textWidth(_ui->lb_num, number) + _ui->wrb_btn_close->maximumWidth();
    const int room = squeezeRow(_ui->horizontalLayout, 2, others + textWidth(_ui->lb_tips, tips)) - others;
    const bool fits = textWidth(_ui->lb_tips, tips) <= room;
    _ui->lb_tips->setText(fits ? tips : _ui->lb_tips->fontMetrics().elidedText(tips, Qt::ElideRight, room));
    _ui->lb_tips->setToolTip(fits ? QString() : tips);
}

float WaitingRoomBubbleView::translateX(float x) const
{
    return x - 15 - 7.5f;
}

float WaitingRoomBubbleView::getXDependingOnArrow(const QWidget *widget) const
{
    if (!widget)
        return 0;
    return translateX(float(widget->x()) + float(widget->width()) / 2);
}

QString WaitingRoomBubbleView::countText() const
{
    return _ui->lb_num->text();
}

QString WaitingRoomBubbleView::tipsText() const
{
    return _tips;
}

void WaitingRoomBubbleView::on_btn_never_prompt_clicked()
{
    close();
    Q_EMIT sigNeverPromptBtnClicked();
}

void WaitingRoomBubbleView::on_btn_view_clicked()
{
    close();
    Q_EMIT sigCheckBtnClicked();
}

void WaitingRoomBubbleView::on_wrb_btn_close_clicked()
{
    close();
    Q_EMIT sigCloseBtnClicked();
}

void WaitingRoomBubbleView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    paintMeetingBubblePointer(this, _ui->widget_container->height());
}

#include "moc_WaitingRoomBubbleView.cpp"
