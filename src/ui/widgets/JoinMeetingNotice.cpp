#include "JoinMeetingNotice.h"

#include "ui_JoinMeetingNotice.h"

#include <QGraphicsDropShadowEffect>
#include <QPixmap>
#include <QTimer>

namespace {

// How long a notice stays up after it appears.
constexpr int kNoticeDurationMs = 3000;

const char kWarningIcon[] = ":/res/home/info_warning.png";
const char kSuccessIcon[] = ":/res/dialog/dialog-succes.png";
const char kDisabledIcon[] = ":/res/meeting/diableFunction.png";
const char kGreyText[] = "color:#4a4a4a;";
const char kRedText[] = "color:red;";

} // namespace

JoinMeetingNotice::JoinMeetingNotice(QWidget *parent)
    : QWidget(parent)
    , _ui(std::make_unique<Ui::JoinMeetingNotice>())
{
    _ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    _ui->label->setScaledContents(true);
    _ui->frameMain->setStyleSheet(
        QStringLiteral("#frameMain{background-color:#FFFFFF;border: none;border-radius: 3px;}"));
    auto *shadow = new QGraphicsDropShadowEffect(_ui->frameMain);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 24));
    shadow->setBlurRadius(15);
    _ui->frameMain->setGraphicsEffect(shadow);
    _hideTimer = new QTimer(this);
    _hideTimer->setSingleShot(true);
    _hideTimer->setInterval(kNoticeDurationMs);
    connect(_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

JoinMeetingNotice::~JoinMeetingNotice() = default;

void JoinMeetingNotice::setNoticeTitle(const QString &text, bool warning)
{
    if (warning)
        _apply(text, QLatin1String(kWarningIcon), QLatin1String(kRedText));
    else
        _apply(text, QLatin1String(kSuccessIcon), QLatin1String(kGreyText));
}

void JoinMeetingNotice::setNoticeTitle(const QString &text)
{
    _apply(text, QLatin1String(kDisabledIcon), QLatin1String(kGreyText));
}

void JoinMeetingNotice::setNotice(const QString &text, NoticeIconStyle icon, NoticeTextColor color)
{
    QString iconPath;
    switch (icon) {
    case IconWarning:
        iconPath = QLatin1String(kWarningIcon);
        break;
    case IconSuccess:
        iconPath = QLatin1String(kSuccessIcon);
        break;
    case IconDisabledFunction:
        iconPath = QLatin1String(kDisabledIcon);
        break;
    }
    QString textStyle;
    if (color == TextGrey)
        textStyle = QLatin1String(kGreyText);
    else if (color == TextRed)
        textStyle = QLatin1String(kRedText);
    _apply(text, iconPath, textStyle);
}

void JoinMeetingNotice::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _hideTimer->start();
}

void JoinMeetingNotice::_apply(const QString &text, const QString &icon, const QString &textStyle)
{
    _ui->lb_title->setText(text);
    _ui->lb_title->setStyleSheet(textStyle);
    _ui->label->setScaledContents(true);
    if (icon.isEmpty())
        _ui->label->clear();
    else
        _ui->label->setPixmap(QPixmap(icon));
}

#include "moc_JoinMeetingNotice.cpp"
