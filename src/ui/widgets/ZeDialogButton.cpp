#include "ZeDialogButton.h"

#include <QTimerEvent>

namespace {

constexpr int kCountdownTickMs = 1000;

QString styleSheetOf(ZeDialogButton::Style style)
{
    switch (style) {
    case ZeDialogButton::Secondary:
        return QStringLiteral(
            "QPushButton {background-color: white;border: 1px solid #D8D8D8;border-radius: 3px;font-size: "
            "12px;font-family: \"Microsoft YaHei\";color: rgba(57, 57, 70, 204);padding-left: 9px;padding-right: "
            "9px;}QPushButton:hover {background-color: #FBFBFB;}QPushButton:pressed {background-color: #EFEFEF;}");
    case ZeDialogButton::Primary:
        return QStringLiteral(
            "QPushButton {border-radius: 3px;background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
            "stop:0 #69AEFF, stop:1 #3876FF);color: white;font-family: \"Microsoft YaHei\";font-size: "
            "12px;font-weight: 400;padding-left: 9px;padding-right: 9px;}QPushButton:hover {background-color: "
            "qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 #87BEFF, stop:1 "
            "#6393FD);}QPushButton:pressed {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
            "stop:0 #69AEFF, stop:1 #3876FF);}");
    case ZeDialogButton::Danger:
        return QStringLiteral(
            "QPushButton {border-radius:3px;background-color: #F94B4B;color: white;font-family: \"Microsoft "
            "YaHei\";font-size: 12px;font-weight: 400;padding-left: 9px;padding-right: 9px;}");
    }
    return QString();
}

} // namespace

ZeDialogButton::ZeDialogButton(Style style, QWidget *parent)
    : QPushButton(parent)
    , _style(style)
{
    const QString sheet = styleSheetOf(style);
    if (!sheet.isEmpty())
        setStyleSheet(sheet);
    resize(80, 32);
    setMinimumSize(80, 32);
    connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT sigClicked(_sign); });
}

ZeDialogButton::~ZeDialogButton() = default;

void ZeDialogButton::setTitle(const QString &title)
{
    _title = title;
    updateCountdownTitle();
}

void ZeDialogButton::setSign(int sign)
{
    _sign = sign;
}

void ZeDialogButton::startCountdown(unsigned char seconds)
{
    if (_timerId != -1)
        killTimer(_timerId);
    _remaining = seconds;
    _timerId = startTimer(kCountdownTickMs, Qt::CoarseTimer);
    updateCountdownTitle();
}

void ZeDialogButton::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != _timerId || _timerId == -1) {
        QPushButton::timerEvent(event);
        return;
    }
    if (_remaining != 0)
        --_remaining;
    if (_remaining > 0) {
        updateCountdownTitle();
        return;
    }
    killTimer(_timerId);
    _timerId = -1;
    Q_EMIT sigClicked(_sign);
}

void ZeDialogButton::updateCountdownTitle()
{
    if (_timerId != -1) {
        QString text = _title;
        text.replace(QStringLiteral("%1"), QString::number(_remaining));
        setText(text);
        return;
    }
    setText(_title);
}

#include "moc_ZeDialogButton.cpp"
