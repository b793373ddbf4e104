#include "RootMessageSpy.h"

#include <X11/Xlib.h>

RootMessageSpy::RootMessageSpy()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    _display = display;
}

RootMessageSpy::~RootMessageSpy()
{
    if (_display)
        XCloseDisplay(static_cast<Display *>(_display));
}

void RootMessageSpy::_drain()
{
    auto *display = static_cast<Display *>(_display);
    if (!display)
        return;
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ClientMessage)
            continue;
        Message message;
        message.window = event.xclient.window;
        message.messageType = event.xclient.message_type;
        message.format = event.xclient.format;
        for (int i = 0; i < 5; ++i)
            message.data[i] = event.xclient.data.l[i];
        _received.append(message);
    }
}

QList<RootMessageSpy::Message> RootMessageSpy::messages()
{
    _drain();
    return _received;
}

QList<RootMessageSpy::Message> RootMessageSpy::messages(unsigned long messageType)
{
    _drain();
    QList<Message> matching;
    for (const Message &message : qAsConst(_received)) {
        if (message.messageType == messageType)
            matching.append(message);
    }
    return matching;
}

void RootMessageSpy::clear()
{
    _drain();
    _received.clear();
}
