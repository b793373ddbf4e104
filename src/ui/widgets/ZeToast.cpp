#include "ZeToast.h"

#include "ZeToastDialog.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QTimer>
#include <QWidget>

namespace {

// How long a toast stays up; a new toast restarts it.
constexpr int kToastDurationMs = 2000;
// Window-type bits cleared so that the toast is an ordinary child of its parent window.
constexpr unsigned int kWindowTypeBits = 0x0B;

void stopAtExit()
{
    ZeToast *toast = ZeToast::instance();
    toast->onATimerOut();
}

} // namespace

ZeToast *ZeToast::instance()
{
    static ZeToast toast;
    return &toast;
}

ZeToast::ZeToast()
    : _timer(new QTimer(this))
{
    _timer->setObjectName(QStringLiteral("toastTimer"));
    _timer->setSingleShot(true);
    connect(_timer, &QTimer::timeout, this, &ZeToast::onATimerOut);
    // The manager outlives the application object; its timer and toast must go while it exists.
    qAddPostRoutine(stopAtExit);
}

ZeToast::~ZeToast() = default;

ZeToastDialog *ZeToast::currentToast() const
{
    return _toast;
}

void ZeToast::show(QWidget *parent, const QString &text, ZeToast::ZeLevel level, const QString &labelStyleSheet)
{
    _dropCurrent();
    parent = _parentOrActive(parent);
    auto *toast = new ZeToastDialog(parent, labelStyleSheet, false);
    if (parent)
        toast->setWindowFlags(toast->windowFlags() & ~Qt::WindowFlags(int(kWindowTypeBits)));
    _toast = toast;
    toast->show(level, text);
    toast->raise();
    connect(toast, &ZeToastDialog::dialogDestory, this, &ZeToast::onDialogDestory);
    _timer->start(kToastDurationMs);
}

void ZeToast::showCustomToast(const QString &text, QWidget *parent, ZeToast::ZeToastPosition position,
                              const QString &textColor, const QString &backgroundColor, bool singleLine,
                              QString iconPath, bool unused, QPoint point)
{
    Q_UNUSED(unused)
    _dropCurrent();
    parent = _parentOrActive(parent);
    auto *toast = new ZeToastDialog(parent, QString(), !iconPath.isEmpty());
    _toast = toast;
    toast->showCustomToast(text, position, textColor, backgroundColor, singleLine, iconPath, point);
    toast->raise();
    connect(toast, &ZeToastDialog::dialogDestory, this, &ZeToast::onDialogDestory);
    toast->setStyleSheet(QStringLiteral("background-color: %1;border: 1px;border-radius: 3px;border-color:%2")
                             .arg(backgroundColor, backgroundColor));
    if (iconPath.isEmpty()) {
        auto *shadow = new QGraphicsDropShadowEffect(toast);
        shadow->setOffset(0, 3);
        shadow->setColor(QColor(QStringLiteral("#3D000000")));
        shadow->setBlurRadius(8);
        toast->setGraphicsEffect(shadow);
    }
    _timer->start(kToastDurationMs);
}

void ZeToast::onATimerOut()
{
    _timer->stop();
    if (!_toast)
        return;
    _toast->hide();
    _toast->deleteLater();
    _toast = nullptr;
}

void ZeToast::onDialogDestory()
{
    // The toast is being destroyed with its parent window: only forget it.
    if (sender() != _toast.data() && _toast)
        return;
    _timer->stop();
    _toast = nullptr;
}

void ZeToast::_dropCurrent()
{
    _timer->stop();
    if (!_toast)
        return;
    disconnect(_toast, &ZeToastDialog::dialogDestory, this, &ZeToast::onDialogDestory);
    _toast->hide();
    _toast->deleteLater();
    _toast = nullptr;
}

QWidget *ZeToast::_parentOrActive(QWidget *parent)
{
    return parent ? parent : QApplication::activeWindow();
}

#include "moc_ZeToast.cpp"
