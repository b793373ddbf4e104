#pragma once

#include "BaseFramelessWidget.h"
#include "ZeLiveWindowForm.h"
#include "ZeWebViewDynUpsModule.h"

class ZeWebView;

/// The live window: a frameless top-level window with a dark title bar that shows the management
/// and chat pages of one broadcast (module type 6, page "chat" when a package is installed). It
/// reports when its page reaches a chat page, relays the page manager's live start and live
/// control while it exists, and reports the user's close (`sigSetLiveEnd`) before it closes. It
/// does not delete itself: the live page owns it. GUI thread only.
class MyLiveH5Window : public BaseFramelessWidget, public ZeWebViewDynUpsModule
{
    Q_OBJECT
    Q_DISABLE_COPY(MyLiveH5Window)
public:
    explicit MyLiveH5Window(QWidget *parent = nullptr);
    ~MyLiveH5Window() override;

    void loadUrl(const QString &url);
    void setTitle(const QString &title);

    // ZeWebViewDynUpsModule
    int moduleType() const override;
    QString entry(const QMap<QString, QVariant> &entries) const override;
    QString extraQuery() const override;

    ZeWebView *webView() const { return _webView; }
    const ZeLiveWindowForm &form() const { return _ui; }

Q_SIGNALS:
    void sigEnterMyLiveMeeting(QString url);
    void sigSetLiveManagerUrl(QString url);
    void sigSetLiveEnd();
    void sigMyLiveOpenMeetingControl(QString url);

public Q_SLOTS:
    void onEnterMyLiveMeeting(QString requestUrl);
    void onSetLiveManagerUrl(QString requestUrl);
    void onMyLiveOpenMeetingControl(const QString &requestUrl);

private Q_SLOTS:
    void onMaxOrNormal();

private:
    ZeLiveWindowForm _ui;
    ZeWebView *_webView = nullptr; // child
};
