#include "InoutReminderView.h"

#include "ZeTools.h"
#include "ui_InoutReminderView.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTimer>

namespace {
constexpr int kMaxLines = 4;
// Long enough to read a burst of joins, short enough that the panel does not linger over the video.
constexpr int kHideAfterMs = 10000;
} // namespace

InoutReminderView::InoutReminderView(QWidget *parent)
    : BaseWidget(parent, false, false)
    , _ui(new Ui::InoutReminderView)
    , _hideIcon(QStringLiteral(":/res/meeting/inoutHideIcon.png"))
    , _showIcon(QStringLiteral(":/res/meeting/inoutShowIcon.png"))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    _ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(BaseWidget::readStyleSheet(QStringLiteral(":/stylesheet/style_inoutReminderView.qss")));

    connect(_ui->bt_showHide, &QPushButton::clicked, this, &InoutReminderView::showHideAction);
    _ui->bt_showHide->setCursor(Qt::PointingHandCursor);
    for (int i = 1; i <= kMaxLines; ++i)
        _label(i)->setTextFormat(Qt::RichText);

    initSizePolicy();
    // Starts folded although the list counts as open: the first reminder's refresh opens it.
    hideReminder();

    _hideTimer = new QTimer(this);
    connect(_hideTimer, &QTimer::timeout, this, &InoutReminderView::onInoutTimerEvent);
}

InoutReminderView::~InoutReminderView()
{
    delete _ui;
}

QWidget *InoutReminderView::_row(int index) const
{
    switch (index) {
    case 1:
        return _ui->widget_1;
    case 2:
        return _ui->widget_2;
    case 3:
        return _ui->widget_3;
    default:
        return _ui->widget_4;
    }
}

QLabel *InoutReminderView::_label(int index) const
{
    switch (index) {
    case 1:
        return _ui->lb_1;
    case 2:
        return _ui->lb_2;
    case 3:
        return _ui->lb_3;
    default:
        return _ui->lb_4;
    }
}

void InoutReminderView::loadInoutData(const QString &name, const QString &kind)
{
    const QString action = kind == QLatin1String("out") ? tr(" 离开了会议") : tr(" 加入了会议");
    if (_entries.size() >= kMaxLines) {
        _entries.removeFirst();
        for (int i = 0; i < _entries.size(); ++i) {
            _label(i + 1)->setFixedWidth(_entries.at(i).width);
            _label(i + 1)->setText(_entries.at(i).text);
        }
    }
    const int next = _entries.size() + 1;
    updateInoutReminderText(_row(next), _label(next), name, action);
    refreshReminder();
}

void InoutReminderView::refreshReminder()
{
    if (_expanded)
        showReminder();
    else
        hideReminder();
    resetTimer();
}

void InoutReminderView::showHideAction()
{
    _expanded = !_expanded;
    refreshReminder();
    Q_EMIT sigShowHideAction(_expanded);
}

void InoutReminderView::showReminder()
{
    _ui->bt_showHide->setFixedSize(66, 32);
    _ui->bt_showHide->setText(tr("隐藏"));
    _ui->bt_showHide->setIcon(_hideIcon);
    _ui->bt_showHide->setStyleSheet(QStringLiteral(
        "#bt_showHide{qproperty-iconSize: 18px 12px;border-top-left-radius: 3px;border-bottom-left-radius: 3px;"
        "border-top-right-radius: 16px;;border-bottom-right-radius: 16px;}"));
    hideAllView();
    for (int i = 1; i <= _entries.size() && i <= kMaxLines; ++i)
        _row(i)->show();
    _ui->widget_inout->show();
    _ui->verticalLayout->setContentsMargins(6, 0, 0, 0);
}

void InoutReminderView::hideReminder()
{
    _ui->bt_showHide->setFixedSize(26, 32);
    _ui->bt_showHide->setText(QString());
    _ui->bt_showHide->setIcon(_showIcon);
    _ui->bt_showHide->setStyleSheet(QStringLiteral(
        "#bt_showHide{qproperty-iconSize: 12px 12px;border-top-left-radius: 0px;border-bottom-left-radius: 0px;"
        "border-top-right-radius: 16px;;border-bottom-right-radius: 16px;}"));
    hideAllView();
    _ui->widget_inout->hide();
    _ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
}

void InoutReminderView::reset()
{
    hideReminder();
    _entries.clear();
    _hideTimer->stop();
}

void InoutReminderView::resetTimer() const
{
    if (_hideTimer->isActive())
        _hideTimer->stop();
    _hideTimer->start(kHideAfterMs);
}

void InoutReminderView::hideAllView()
{
    for (int i = 1; i <= kMaxLines; ++i)
        _row(i)->hide();
}

void InoutReminderView::initSizePolicy() const
{
    // Rows keep their place while hidden, so that the lines stay at the bottom of the panel.
    auto retain = [](QWidget *widget) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    };
    retain(_ui->widget_inout);
    for (int i = 1; i <= kMaxLines; ++i)
        retain(_row(i));
}

InoutReminder InoutReminderView::inoutReminder(int width, const QFontMetrics &fm, const QString &name,
                                               const QString &action) const
{
    const int actionWidth = ZeTools::horizontalAdvance(fm, action);
    const int padding = fm.lineSpacing() + 10;
    // Widths come from the plain name; only then is it escaped, so that markup in a name is shown
    // as typed instead of being rendered.
    const QString elided = fm.elidedText(name, Qt::ElideRight, width - actionWidth - padding);
    InoutReminder line;
    line.width = padding + ZeTools::horizontalAdvance(fm, elided + action);
    line.text =
        QStringLiteral("<font style = 'color:#92BFFF;'>%1</font>").arg(elided.toHtmlEscaped()) + action.toHtmlEscaped();
    return line;
}

void InoutReminderView::updateInoutReminderText(const QWidget *row, QLabel *label, const QString &name,
                                                const QString &action)
{
    const InoutReminder line = inoutReminder(row->width(), label->fontMetrics(), name, action);
    label->setFixedWidth(line.width);
    label->setText(line.text);
    _entries.append(line);
}

void InoutReminderView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget *parent = parentWidget();
    if (!parent) {
        BaseWidget::mouseDoubleClickEvent(event);
        return;
    }
    // A double click on the reminders acts on the meeting video behind them.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QCoreApplication::postEvent(parent, new QMouseEvent(event->type(), mapToParent(event->pos()), event->button(),
                                                        event->buttons(), event->modifiers()));
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void InoutReminderView::showEvent(QShowEvent *event)
{
    BaseWidget::showEvent(event);
    resetTimer();
}

void InoutReminderView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _ui->retranslateUi(this);
    BaseWidget::changeEvent(event);
}

void InoutReminderView::onInoutTimerEvent()
{
    hide();
    reset();
}

#include "moc_InoutReminderView.cpp"
