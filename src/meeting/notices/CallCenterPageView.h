#pragma once

#include "ZeWebView.h"

#include <QString>

class AvatorRotataAnimationWidget;
class QTimer;

/// The web view of a call-centre page: a ZeWebView without package module, with the standard
/// data handler, whose web channel carries one native object as "qtBridge". Because the bridge
/// steers the meeting window, its page is stricter than the base: any address that is not trusted
/// (ZeWebOrigin) is refused when it is loaded and when a page navigates to it, in any frame.
/// GUI thread only.
class CallCenterPageView : public ZeWebView
{
    Q_OBJECT
    Q_DISABLE_COPY(CallCenterPageView)
public:
    explicit CallCenterPageView(QWidget *parent = nullptr);
    ~CallCenterPageView() override;

    /// Publishes `object` to the page as "qtBridge": a `CallCenterBridge`, never a widget.
    void registerBridge(QObject *object);
    /// Loads `url` (tolerant parsing) when its origin is trusted, else logs the refusal and loads
    /// nothing. Returns whether the load was started.
    bool loadUrl(const QString &url);

    // Shared by the hosts of call-centre pages.
    /// Writes "MEthod is <name>" into the engine's log.
    static void logBridgeCall(const char *name);
    /// A new running 50 x 50 spinner centred on `parent`, in place of `previous` (may be null).
    static AvatorRotataAnimationWidget *showSpinner(AvatorRotataAnimationWidget *previous, QWidget *parent);
    /// Stops and removes the spinner, if any, and clears the pointer.
    static void removeSpinner(AvatorRotataAnimationWidget *&spinner);
    static void centreSpinner(AvatorRotataAnimationWidget *spinner, const QWidget *parent);
    /// A started one-shot timer of `owner`, named `name`, that deletes itself once it has fired.
    static QTimer *startDelay(QObject *owner, const QString &name, int delayMs);
};
