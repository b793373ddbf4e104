#include "ZeTestModal.h"

#include <QTimer>

namespace ZeTestModal {

void whenVisible(QObject *context, std::function<QWidget *()> get, std::function<void(QWidget *)> act)
{
    auto *poll = new QTimer(context);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [get, act, poll] {
        QWidget *widget = get();
        if (!widget || !widget->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(widget);
    });
    poll->start();
}

} // namespace ZeTestModal
