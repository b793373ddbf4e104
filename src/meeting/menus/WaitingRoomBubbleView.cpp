#include "WaitingRoomBubbleView.h"

#include "MeetingBubblePointer.h"

#include "ui_WaitingRoomBubbleView.h"

#include <QBoxLayout>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QRect>

namespace {

// The bubble's size where its texts fit it, as they do in Chinese: it points at the participants
// button beside other bubbles and buttons. A language whose texts need more grows it to the right
// (its pointer stays at the left), never shortens a text.
constexpr int kWaitingBubbleWidth = 160;
constexpr int kWaitingBubbleHeight = 76;
// What a button needs beside its text: the view button is a filled box, the never-prompt button
// a plain text.
constexpr int kViewButtonTextMargin = 8;
constexpr int kNeverButtonTextMargin = 4;
// How far a row may give up its margins and its gaps to keep the bubble's size.
constexpr int kRowMinimumMargin = 8;
constexpr int kRowMinimumSpacing = 2;

int textWidth(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// What a line of `text` needs across in `widget`'s font: its advance, and what its first and last
// glyphs' ink reaches past it, and not a pixel more.
int inkedWidth(const QWidget *widget, const QString &text)
{
    const QFontMetrics metrics = widget->fontMetrics();
    const int advance = metrics.horizontalAdvance(text);
    const QRect ink = metrics.tightBoundingRect(text);
    if (ink.isEmpty())
        return advance;
    return qMax(advance, ink.right() + 1) - qMin(0, ink.left());
}

// The width a row needs for items `items` wide between its margins and its `gaps` gaps.
int rowWidth(const QHBoxLayout *row, int gaps, int items)
{
    const QMargins margins = row->contentsMargins();
    return margins.left() + items + gaps * row->spacing() + margins.right();
}

// The least width a row holds items `items` wide in: its margins and its gaps at their least.
int leastRowWidth(const QHBoxLayout *row, int gaps, int items)
{
    const QMargins margins = row->contentsMargins();
    return qMin(margins.left(), kRowMinimumMargin) + items + gaps * qMin(row->spacing(), kRowMinimumSpacing)
           + qMin(margins.right(), kRowMinimumMargin);
}

// Shrinks the row's left margin, its right margin and its gaps, in this order and no further than
// their least values, until items `items` wide fit `width`.
void squeezeRow(QHBoxLayout *row, int gaps, int items, int width)
{
    QMargins margins = row->contentsMargins();
    int excess = rowWidth(row, gaps, items) - width;
    if (excess > 0) {
        const int left = qMin(excess, qMax(0, margins.left() - kRowMinimumMargin));
        margins.setLeft(margins.left() - left);
        excess -= left;
        const int right = qMin(excess, qMax(0, margins.right() - kRowMinimumMargin));
        margins.setRight(margins.right() - right);
        excess -= right;
        row->setContentsMargins(margins);
    }
    if (excess > 0 && gaps > 0) {
        const int spacing = qMax(kRowMinimumSpacing, row->spacing() - (excess + gaps - 1) / gaps);
        row->setSpacing(spacing);
    }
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
    // Measured with the style sheet's fonts, which apply at polishing.
    ensurePolished();
    _tips = _ui->lb_tips->text();
    _tipsRowMargins = _ui->horizontalLayout->contentsMargins();
    _tipsRowSpacing = _ui->horizontalLayout->spacing();
    _buttonsRowMargins = _ui->horizontalLayout_2->contentsMargins();
    _buttonsRowSpacing = _ui->horizontalLayout_2->spacing();
    _fitTexts();
}

void WaitingRoomBubbleView::_fitTexts()
{
    QHBoxLayout *tipsRow = _ui->horizontalLayout;
    QHBoxLayout *buttonsRow = _ui->horizontalLayout_2;
    QPushButton *never = _ui->btn_never_prompt;
    QPushButton *view = _ui->btn_view;
    // Every text whole, each button as wide as its text needs.
    const int neverWidth = textWidth(never, never->text()) + kNeverButtonTextMargin;
    const int viewWidth = textWidth(view, view->text()) + kViewButtonTextMargin;
    never->setFixedWidth(neverWidth);
    view->setMaximumWidth(viewWidth);
    view->setMinimumWidth(viewWidth);
    _ui->lb_tips->setText(_tips);
    // The count's label is as wide as its size hint, which may be a pixel more than its advance.
    const int tipsItems = _ui->lb_num->sizeHint().width() + inkedWidth(_ui->lb_tips, _tips)
                          + _ui->wrb_btn_close->maximumWidth();
    const int buttonItems = neverWidth + viewWidth;
    // From the form's margins on, so that short texts after long ones are laid out as the form has them.
    tipsRow->setContentsMargins(_tipsRowMargins);
    tipsRow->setSpacing(_tipsRowSpacing);
    buttonsRow->setContentsMargins(_buttonsRowMargins);
    buttonsRow->setSpacing(_buttonsRowSpacing);
    // The rows give up some of their margins and gaps to keep the bubble's size; texts that need
    // more than their least grow the bubble by what they lack, not a pixel more.
    const int width = qMax(kWaitingBubbleWidth,
                           qMax(leastRowWidth(tipsRow, 2, tipsItems), leastRowWidth(buttonsRow, 1, buttonItems)));
    squeezeRow(tipsRow, 2, tipsItems, width);
    squeezeRow(buttonsRow, 1, buttonItems, width);
    setFixedSize(width, kWaitingBubbleHeight);
}

WaitingRoomBubbleView::~WaitingRoomBubbleView()
{
    delete _ui;
}

void WaitingRoomBubbleView::setupUI(int count, const QString &tips)
{
    _tips = tips;
    _ui->lb_num->setText(QString::number(count));
    _fitTexts();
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
