#include "IMWebBridge.h"

#include "IMWebView.h"

IMWebBridge::IMWebBridge(IMWebView *view)
    : ZeWebBridge(view)
    , _chatView(view)
{}

IMWebBridge::~IMWebBridge() = default;

void IMWebBridge::messageFromH5(QString msg)
{
    _chatView->messageFromH5(msg);
}

void IMWebBridge::withdrawMsg(QString msg)
{
    _chatView->withdrawMsg(msg);
}

void IMWebBridge::imFileSaveAs(QString msg)
{
    _chatView->imFileSaveAs(msg);
}

void IMWebBridge::imFileOpen(QString msg)
{
    _chatView->imFileOpen(msg);
}

void IMWebBridge::imFileCancelDownload(QString msg)
{
    _chatView->imFileCancelDownload(msg);
}

#include "moc_IMWebBridge.cpp"
