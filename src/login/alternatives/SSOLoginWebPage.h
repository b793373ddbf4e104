#pragma once

#include "ZeWebEnginePage.h"

#include <QVariantMap>

/// The page of the sign-on window's in-app dialog. A navigation whose text carries the callback
/// prefix ("vemora://thridauth?", in any letter case) is stopped and its query items are announced
/// (`sigSSOLoginSuccess`); a navigation to the callback link itself is also handed to the sign-on
/// window (`sigCallbackCaught`), which alone decides whether it answers its attempt. Every other
/// navigation goes on, within the rule of every page of the program: no local file outside the web
/// packages. Only the sign-on window gives its dialog this page type. Its Qt parent is the view
/// that shows it. GUI thread only.
class SSOLoginWebPage : public ZeWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY(SSOLoginWebPage)
public:
    /// `view` is the web view that shows the page and owns it.
    explicit SSOLoginWebPage(QObject *view);
    ~SSOLoginWebPage() override;

    /// The items of the query after the first "?" of `text` (up to a second "?"), name to value,
    /// taken as written: no decoding; a later item replaces an earlier one of the same name, text
    /// after a second "=" is dropped and items without "=" are skipped.
    static QVariantMap splitQuery(const QString &text);

Q_SIGNALS:
    void sigSSOLoginSuccess(QVariantMap loginInfo);
    /// The page went to the callback link `link` (its text as the page had it), in its main frame
    /// or in a frame inside it.
    void sigCallbackCaught(const QString &link, bool mainFrame);

protected:
    bool acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame) override;
};
