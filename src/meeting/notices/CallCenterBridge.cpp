#include "CallCenterBridge.h"

#include <utility>

CallCenterBridge::CallCenterBridge(Calls calls, QObject *parent) : QObject(parent), _calls(std::move(calls)) {}

void CallCenterBridge::showLoading()
{
    _calls.showLoading();
}

void CallCenterBridge::hideLoading()
{
    _calls.hideLoading();
}

void CallCenterBridge::showWebview()
{
    _calls.showWebview();
}

void CallCenterBridge::hideWebview()
{
    _calls.hideWebview();
}

void CallCenterBridge::destroy()
{
    _calls.destroy();
}

void CallCenterBridge::webLog(const QString &text)
{
    _calls.webLog(text);
}

#include "moc_CallCenterBridge.cpp"
