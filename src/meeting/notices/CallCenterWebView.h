#pragma once

#include <QWidget>

class AvatorRotataAnimationWidget;
class CallCenterPageView;
class CallCenterWebViewDelegate;

/// A call-centre page in a widget of its own, with the same bridge calls as the call state panel's
/// page, which reach it through a `CallCenterBridge`. GUI thread only.
class CallCenterWebView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(CallCenterWebView)
public:
    /// `delegate` is not owned; it is told when the page asks to close the view.
    CallCenterWebView(QWidget *parent, CallCenterWebViewDelegate *delegate);
    ~CallCenterWebView() override;

    void loadUrl(const QString &url);

    CallCenterPageView *view() const { return _view; }
    AvatorRotataAnimationWidget *loadingSpinner() const { return _loading; }

public Q_SLOTS:
    void showLoading();
    void hideLoading();
    void showWebview();
    void hideWebview();
    void destroy();
    void webLog(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CallCenterWebViewDelegate *_delegate;
    CallCenterPageView *_view;
    AvatorRotataAnimationWidget *_loading = nullptr;
};
