#include "WaitingRoomBubbleView.h"

#include "MeetingBubblePointer.h"

#include "ui_WaitingRoomBubbleView.h"

#include <QFile>
#include <QBoxLayout>
#include <QFontMetrics>

namespace {
// The form's size; the bubble only grows where its view button's text would not fit.
constexpr int kWaitingBubbleWidth = 160;
constexpr int kWaitingBubbleHeight = 76;
constexpr int kViewButtonMaxWidth = 60;
constexpr int kViewButtonTextMargin = 8;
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
    // With wide fonts "查看等候室" is wider than the button's 60 px: the button and the bubble grow
    // instead of clipping it. Measured with the style sheet's fonts, which apply at polishing.
    ensurePolished();
    const int text = _ui->btn_view->fontMetrics().horizontalAdvance(_ui->btn_view->text());
    if (text + kViewButtonTextMargin <= kViewButtonMaxWidth)
        return;
    const int view = text + kViewButtonTextMargin;
    _ui->btn_view->setFixedWidth(view);
    // The buttons' row decides the width: its margins, the never-prompt button and the view button.
    const QMargins margins = _ui->horizontalLayout_2->contentsMargins();
    const int row = margins.left() + _ui->btn_never_prompt->sizeHint().width() + _ui->horizontalLayout_2->spacing()
                    + view + margins.right();
    resize(qMax(kWaitingBubbleWidth, row), kWaitingBubbleHeight);
}

WaitingRoomBubbleView::~WaitingRoomBubbleView()
{
    delete _ui;
}

void WaitingRoomBubbleView::setupUI(int count, const QString &tips)
{
    _ui->lb_num->setText(QString::number(count));
    _ui->lb_tips->setText(tips);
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
    return _ui->lb_tips->text();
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
