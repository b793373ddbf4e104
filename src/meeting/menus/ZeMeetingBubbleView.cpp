#include "ZeMeetingBubbleView.h"

#include "AutoResizeHandler.h"
#include "MeetingBubblePointer.h"
#include "ZeTools.h"

#include "ui_ZeMeetingBubbleView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// The form's size, which holds the texts in Chinese; longer texts grow the bubble.
constexpr int kBubbleWidth = 200;
constexpr int kBubbleHeight = 80;
// Kept free below the tip's last line: a line's descenders ("sharing") reach its box's bottom,
// where the buttons' row starts, and a scaled screen rounds them a pixel further.
constexpr int kTipsBottomGap = 3;

} // namespace

ZeMeetingBubbleView::ZeMeetingBubbleView(QWidget *parent)
    : QWidget(parent)
    , _ui(new Ui::ZeMeetingBubbleView)
    , _timer(new QTimer(this))
{
    _ui->setupUi(this);
    _ui->lb_tips->setContentsMargins(0, 0, 0, kTipsBottomGap);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(kBubbleWidth, kBubbleHeight);
    setStyleSheet(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_zemeetingbubbleview.qss")));
    setAttribute(Qt::WA_TranslucentBackground);
    _timer->setSingleShot(true);
    connect(_timer, &QTimer::timeout, this, &ZeMeetingBubbleView::onTimeout);
}

ZeMeetingBubbleView::~ZeMeetingBubbleView()
{
    delete _ui;
}

void ZeMeetingBubbleView::setupUi(int count, const QString &tips, const QString &buttonText)
{
    _count = count;
    _tips = tips;
    _buttonText = buttonText;
    refreshTextView();
}

void ZeMeetingBubbleView::setAutoHiddenTimeout(int ms)
{
    _timeout = ms;
}

void ZeMeetingBubbleView::show()
{
    QWidget::show();
    if (_timeout > 0)
        _timer->start(_timeout);
}

void ZeMeetingBubbleView::hide()
{
    QWidget::hide();
    reset();
}

void ZeMeetingBubbleView::reset() const
{
    if (_timer->isActive())
        _timer->stop();
}

double ZeMeetingBubbleView::translateX(double x) const
{
    return x - 15 - 7.5;
}

double ZeMeetingBubbleView::getXDependingOnArrow(const QWidget *widget) const
{
    if (!widget)
        return 0;
    return translateX(double(widget->x()) + double(widget->width()) / 2);
}

QString ZeMeetingBubbleView::tipsText() const
{
    return _ui->lb_tips->text();
}

QString ZeMeetingBubbleView::buttonText() const
{
    return _ui->btn_view->text();
}

void ZeMeetingBubbleView::refreshTextView()
{
    // Measured with the style sheet's fonts and boxes, which apply at polishing.
    ensurePolished();
    _ui->btn_view->setText(_buttonText);
    // At least the form's 200 x 80 (which hold the texts in Chinese), and as wide as the buttons'
    // row and as high as the wrapped tip and the buttons need: no text of a longer language is
    // cut. Measured from the parts, so that the size holds from before the first show on, where
    // the owner places the bubble by its height.
    const QSize never = _ui->btn_never_prompt->sizeHint().expandedTo(_ui->btn_never_prompt->minimumSize());
    const QSize view = _ui->btn_view->sizeHint().expandedTo(_ui->btn_view->minimumSize());
    const QHBoxLayout *buttons = _ui->horizontalLayout_2;
    const QMargins buttonMargins = buttons->contentsMargins();
    // The stretch before the buttons, then the two buttons, each after a gap.
    const int buttonsWidth =
        buttonMargins.left() + 2 * buttons->spacing() + never.width() + view.width() + buttonMargins.right();
    const int width = std::max(kBubbleWidth, buttonsWidth);
    const QHBoxLayout *tipsRow = _ui->horizontalLayout;
    const QMargins tipsMargins = tipsRow->contentsMargins();
    const int tipsWidth =
        width - tipsMargins.left() - tipsRow->spacing() - _ui->wrb_btn_close->maximumWidth() - tipsMargins.right();
    const QString count = QStringLiteral("<font color=#3876FF>%1</font>").arg(_count);
    QString wrapped = _tips;
    ZeTools::textWrapContent(wrapped, _ui->lb_tips->fontMetrics(), tipsWidth);
    wrapped.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    _ui->lb_tips->setText(wrapped.arg(count));
    const QMargins outer = layout()->contentsMargins();
    const QMargins inner = _ui->widget_container->layout()->contentsMargins();
    const int height =
        std::max(kBubbleHeight, outer.top() + inner.top() + _ui->lb_tips->sizeHint().height()
                                    + std::max(never.height(), view.height()) + inner.bottom() + outer.bottom());
    if (size() != QSize(width, height))
        resize(width, height);
}

void ZeMeetingBubbleView::on_btn_never_prompt_clicked()
{
    _neverPrompt = true;
    close();
    Q_EMIT sigNeverPromptBtnClicked();
}

void ZeMeetingBubbleView::on_btn_view_clicked()
{
    close();
    Q_EMIT sigCheckBtnClicked();
}

void ZeMeetingBubbleView::on_wrb_btn_close_clicked()
{
    close();
    Q_EMIT sigCloseBtnClicked();
}

void ZeMeetingBubbleView::onTimeout()
{
    close();
}

void ZeMeetingBubbleView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    paintMeetingBubblePointer(this, _ui->widget_container->height());
}

void ZeMeetingBubbleView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The tip wraps to the label's width, which holds only once the bubble is shown.
    if (!_tips.isEmpty())
        refreshTextView();
}

#include "moc_ZeMeetingBubbleView.cpp"
