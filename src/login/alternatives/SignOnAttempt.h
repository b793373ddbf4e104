#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

/// The single sign-on that this program started and that waits for the identity provider's answer.
/// A sign-on callback link ("thridauth") signs in only as that answer, once, while the attempt is
/// open. The attempt is bound by a `state`: the one the service's sign-on address already carries,
/// or else a random one (128 bits from the system's random source) that the attempt sends with the
/// address. A callback that carries a state is taken only with the attempt's. Many identity
/// providers echo no state, as the callback of the service's own form
/// ("vemora://thridauth?code=...&type=..."); such a callback is taken only when the attempt's own
/// in-app sign-on page caught it in its main frame from the sign-on's own document or servers
/// (`SSOLoginWebPage::Catch::Own`), and never when the service's address carried a state of its
/// own: a provider given the service's state hands it back. From anywhere else (another origin's
/// document, frame or redirect in the sign-on page, the scheme handler of other pages, a link the
/// system hands over, a second start of the program) a callback without the state is refused. The
/// callback's other items cannot bind it: its code is the service's one-time ticket, which only
/// the service can check, and its type names the provider. A refused callback leaves an open
/// attempt open, so that a forged link cannot spoil the user's sign-on; nor the state nor the code
/// reaches the log, which says why it was refused.
///
/// The sign-on window begins an attempt when it sends the user to the identity provider and ends
/// it when its page is closed, with Back and when the window goes; a callback that is taken ends it
/// too. One attempt at a time: a new one replaces the last. GUI thread only.
class SignOnAttempt
{
public:
    /// Where a callback link came from.
    enum class Source {
        OwnPage,   ///< the open attempt's in-app sign-on page caught it from the sign-on's own document
        Elsewhere, ///< any other way
    };

    /// Begins an attempt for the sign-on page at `address` and returns the address to open: the
    /// address itself when it carries a state of its own, which binds the attempt; else the same
    /// address with the attempt's new random state in place of an empty one.
    [[nodiscard]] static QUrl begin(const QUrl &address);
    static void end();
    [[nodiscard]] static bool isPending();
    /// The open attempt's state, percent-decoded; empty when none is open.
    static QString state();
    /// Whether the open attempt's state is the one the service's address carried.
    static bool isServiceState();
    /// Takes the callback link's query items (`SSOLoginWebPage::splitQuery`) as the answer to the
    /// open attempt: true, and the attempt ends, when they carry its state, or no state (none or an
    /// empty one), come from its own page and the service's address carried none; false, with a
    /// logged refusal and the attempt left as it was, otherwise. `elsewhere` says, for the log,
    /// where a callback from `Source::Elsewhere` came from.
    [[nodiscard]] static bool take(const QVariantMap &items, Source source, const QString &elsewhere = QString());

private:
    SignOnAttempt() = delete;
};
