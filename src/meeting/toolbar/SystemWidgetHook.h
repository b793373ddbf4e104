#pragma once

#include <QWidget>

class SystemWidgetHookDelegate;

/// A hook on other programs' windows that the meeting window registers while it shares. The
/// window system here gives a program no such hook, so registering does nothing and the delegate
/// is never called.
class SystemWidgetHook : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(SystemWidgetHook)
public:
    explicit SystemWidgetHook(SystemWidgetHookDelegate *delegate);
    ~SystemWidgetHook() override;

    void registerHook(quint64 windowId);
    void unregisterHook();
};
