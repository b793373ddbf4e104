#include "ZeWebBridge.h"

#include "ZeWebView.h"

ZeWebBridge::ZeWebBridge(ZeWebView *view)
    : QObject(view)
    , _view(view)
{}

ZeWebBridge::~ZeWebBridge() = default;

QString ZeWebBridge::getApiGatewayParams()
{
    return _view->getApiGatewayParams();
}

void ZeWebBridge::setCacheData(QString key, QString value)
{
    _view->setCacheData(key, value);
}

QString ZeWebBridge::getCacheData(QString key)
{
    return _view->getCacheData(key);
}

void ZeWebBridge::setMeetingWebviewMinSize(float minWidth, float minHeight)
{
    _view->setMeetingWebviewMinSize(minWidth, minHeight);
}

void ZeWebBridge::closeWindow()
{
    _view->closeWindow();
}

void ZeWebBridge::noticeCenter(QString msg)
{
    _view->noticeCenter(msg);
}

void ZeWebBridge::PrintLog(QString msg)
{
    _view->PrintLog(msg);
}

void ZeWebBridge::redirectMmsPage(QString pageName, QString addParams)
{
    _view->redirectMmsPage(pageName, addParams);
}

void ZeWebBridge::onScheduleMeetingFinished()
{
    _view->onScheduleMeetingFinished();
}

#include "moc_ZeWebBridge.cpp"
