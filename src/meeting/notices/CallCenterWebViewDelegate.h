#pragma once

/// How a call-centre page steers the meeting window; the main meeting window implements it and is
/// never deleted through it. Called on the GUI thread.
class CallCenterWebViewDelegate
{
public:
    virtual void destoryCallCenterView() = 0;
    virtual void hideWebView() = 0;
    virtual void showWebView() = 0;

protected:
    ~CallCenterWebViewDelegate() = default;
};
