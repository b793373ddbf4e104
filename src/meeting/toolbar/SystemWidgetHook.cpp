#include "SystemWidgetHook.h"

SystemWidgetHook::SystemWidgetHook(SystemWidgetHookDelegate *delegate)
    : QWidget(nullptr)
{
    Q_UNUSED(delegate)
}

SystemWidgetHook::~SystemWidgetHook() = default;

void SystemWidgetHook::registerHook(quint64 windowId)
{
    Q_UNUSED(windowId)
}

void SystemWidgetHook::unregisterHook() {}

#include "moc_SystemWidgetHook.cpp"
