#include "ZeMeetingBubbleView.h"

#include "AutoResizeHandler.h"
#include "MeetingBubblePointer.h"
#include "ZeTools.h"

#include "ui_ZeMeetingBubbleView.h"

#include <QTimer>


ZeMeetingBubbleView::ZeMeetingBubbleView(QWidget *parent)
    : QWidget(parent)
    , _ui(new Ui::ZeMeetingBubbleView)
    , _timer(new QTimer(this))
{
    _ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(200, 80);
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
    const QString count = QStringLiteral("<font color=#3876FF>%1</font>").arg(_count);
    QString tips = _tips;
    QString wrapped = ZeTools::textWrapContent(_ui->lb_tips, tips);
    wrapped.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    _ui->lb_tips->setText(wrapped.arg(count));
    _ui->btn_view->setText(_buttonText);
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
