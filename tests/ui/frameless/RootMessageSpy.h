#pragma once

#include <QList>

// Listens on the root window, over an X connection of its own, for the client messages that windows
// send to the window manager. With no window manager running, this is the only receiver.
class RootMessageSpy
{
public:
    struct Message
    {
        unsigned long window = 0;
        unsigned long messageType = 0;
        int format = 0;
        long data[5] = {0, 0, 0, 0, 0};
    };

    RootMessageSpy();
    ~RootMessageSpy();
    RootMessageSpy(const RootMessageSpy &) = delete;
    RootMessageSpy &operator=(const RootMessageSpy &) = delete;

    bool isValid() const { return _display != nullptr; }
    // Every message received so far (reads what the server has delivered).
    QList<Message> messages();
    // Only the messages of one type (an atom).
    QList<Message> messages(unsigned long messageType);
    void clear();

private:
    void _drain();
    void *_display = nullptr;
    QList<Message> _received;
};
