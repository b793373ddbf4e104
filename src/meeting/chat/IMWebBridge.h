#pragma once

#include "ZeWebBridge.h"

class IMWebView;

/// What the chat page's view publishes as "qtBridge": the page vocabulary of every view and the
/// chat's five calls (messages, withdrawn messages, chat files), each handed to the view, which
/// answers only the chat page. Its Qt parent is the view; GUI thread only.
class IMWebBridge : public ZeWebBridge
{
    Q_OBJECT
    Q_DISABLE_COPY(IMWebBridge)
public:
    explicit IMWebBridge(IMWebView *view);
    ~IMWebBridge() override;

public Q_SLOTS:
    void messageFromH5(QString msg);
    void withdrawMsg(QString msg);
    void imFileSaveAs(QString msg);
    void imFileOpen(QString msg);
    void imFileCancelDownload(QString msg);

private:
    IMWebView *const _chatView;
};
