#pragma once

#include "BaseFramelessWidget.h"
#include "ZeLiveWindowForm.h"

#include <QString>
#include <QUrl>

class ZeWebView;

/// The live player: a frameless top-level window that plays a broadcast's recording or a video
/// preview in a web view. Its page's "openbrowser" links open the desktop's browser (http and
/// https addresses with a host only). The window deletes itself when it is closed and emits
/// `closeWindow` from its destructor, whoever deletes it; owners keep at most one and forget it
/// then. GUI thread only.
class livePlayerWideget : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(livePlayerWideget)
public:
    explicit livePlayerWideget(QWidget *parent = nullptr);
    ~livePlayerWideget() override;

    void loadUrl(QString url);
    /// Width and height capped by the available area of the window's screen.
    void setCustomWidth(int width);
    void setCustomHeight(int height);

    /// Whether a link's player address may be shown: an https address that ZeWebOrigin trusts or on
    /// the live domain. Links carry it; nothing else is loaded.
    static bool isPlayableAddress(const QUrl &url);

    ZeWebView *webView() const { return _webView; }
    const ZeLiveWindowForm &form() const { return _ui; }

Q_SIGNALS:
    void closeWindow();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void onCallScheme(const QUrl &url, const QString &scheme);

private:
    ZeLiveWindowForm _ui;
    ZeWebView *_webView = nullptr; // owned; deleted by the destructor
};
