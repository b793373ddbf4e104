#include "ZeMeetingWindow.h"

#include "ZeMeetingWindowImpl.h"

#include <QWidget>

ZeMeetingWindow::ZeMeetingWindow(QObject *parent)
    : QObject(parent)
{
}

ZeMeetingWindow *ZeMeetingWindow::create(bool shareJoin, QWidget *parent)
{
    auto *facade = new ZeMeetingWindowImpl(parent);
    facade->enableShareJoinMeeting(shareJoin);
    return facade;
}

#include "moc_ZeMeetingWindow.cpp"
