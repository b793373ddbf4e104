#pragma once

#include "ZeWebEnginePage.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class QWebEngineUrlRequestInfo;

/// The page of the sign-on window's in-app dialog. A navigation whose text carries the callback
/// prefix ("vemora://thridauth?", in any letter case) is stopped and its query items are announced
/// (`sigSSOLoginSuccess`); a navigation to the callback link itself is also handed to the sign-on
/// window (`sigCallbackCaught`) with where it came from, and the window alone decides whether it
/// answers its attempt. Every other navigation goes on, within the rule of every page of the
/// program: no local file outside the web packages. Only the sign-on window gives its dialog this
/// page type. Its Qt parent is the view that shows it. GUI thread only.
///
/// The page keeps the sign-on's origins: the origin of the address the sign-on began with
/// (`beginSignOn`), and each https origin that the servers on the way redirect the program's own
/// load of that address to, before the page has shown a document of another origin. A callback is
/// the sign-on page's own (`Catch::Own`) only in the main frame, while the main frame shows a
/// document of those origins (or, in the program's own load, nothing yet), when every server on
/// the way of a redirect to it is of them, and when the document or frame that asked for it is of
/// them. The last is known only from the request itself: such a callback is let go and stopped in
/// the page's request interceptor, which sees who asked.
class SSOLoginWebPage : public ZeWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY(SSOLoginWebPage)
public:
    /// Where the page caught a callback link.
    enum class Catch {
        Own,            ///< asked in the main frame by the sign-on's own document, or by its servers
        Frame,          ///< a frame inside the page went there
        OtherDocument,  ///< the main frame showed a document of another origin
        OtherServer,    ///< a server of another origin redirected the main frame there
        OtherRequester, ///< a document or frame of another origin asked the main frame to go there
    };
    Q_ENUM(Catch)

    /// `view` is the web view that shows the page and owns it.
    explicit SSOLoginWebPage(QObject *view);
    ~SSOLoginWebPage() override;

    /// The sign-on begins at `address`, which the view loads next: its origin becomes the
    /// sign-on's, and the origins its servers redirect that load to are added as they come.
    void beginSignOn(const QUrl &address);
    /// The sign-on's origins, as `originOf` writes them, in no particular order.
    QStringList signOnOrigins() const;

    /// The items of the query after the first "?" of `text` (up to a second "?"), name to value,
    /// taken as written: no decoding; a later item replaces an earlier one of the same name, text
    /// after a second "=" is dropped and items without "=" are skipped.
    static QVariantMap splitQuery(const QString &text);
    /// "scheme://host:port" (host in lower case, the scheme's port when none is given) of an http
    /// or https address, and of a blob: address by the origin it names; empty for every address
    /// whose document has no origin of its own to compare (data:, about:, other schemes).
    static QString originOf(const QUrl &url);
    /// The words of the log for a catch that is not the sign-on page's own.
    static const char *reason(Catch how);

Q_SIGNALS:
    void sigSSOLoginSuccess(QVariantMap loginInfo);
    /// The page went to the callback link `link` (its text as the page had it); `origin` is the
    /// other origin `how` names, empty for `Own`, `Frame` and an origin that cannot be told.
    void sigCallbackCaught(const QString &link, SSOLoginWebPage::Catch how, const QString &origin);

protected:
    bool acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame) override;
    /// A sign-on page gets no window of its own: a page it would open there is out of the
    /// window's sight. Refused, and logged.
    QWebEnginePage *createWindow(WebWindowType type) override;

private:
    /// The main frame's load under way (from its first navigation to its end): whether the view
    /// started it, and the origins of the addresses on its way.
    struct Load
    {
        bool underWay = false;
        bool program = false;
        QStringList origins;
        QUrl last;
    };
    /// A callback the page let go to see who asked for it.
    struct Pending
    {
        QUrl link;
        bool serverRedirect = false; // the program's own load, redirected by the sign-on's servers
    };

    void _intercept(QWebEngineUrlRequestInfo &info);
    /// Whether a main-frame navigation of `type` is a server's redirect of the load under way.
    bool _isServerRedirect(NavigationType type) const;
    void _noteMainFrame(const QUrl &url, NavigationType type);
    /// Whether the main frame shows a document of the sign-on's origins, or nothing (when
    /// `nothingWill`); `shown` gets the other origin otherwise.
    bool _showsSignOnDocument(bool nothingWill, QString *shown) const;
    bool _isSignOnOrigin(const QString &origin) const { return !origin.isEmpty() && _origins.contains(origin); }

    QSet<QString> _origins;
    Load _load;
    Pending _pending;
    Pending _hop; // a redirect of the program's own load, whose request is still to be seen
};
