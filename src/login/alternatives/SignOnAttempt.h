#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

/// The single sign-on that this program started and that waits for the identity provider's answer.
/// A sign-on callback link ("thridauth") signs in only as that answer: the attempt sends a random
/// `state` (128 bits from the system's random source) with the sign-on page's address, and a
/// callback is taken only with that state, once, while the attempt is open. The callback's other
/// items cannot bind it: its code is the service's one-time ticket, which only the service can
/// check, and its type names the provider. A callback that arrives while no attempt is open, or
/// without the attempt's state, was not asked for and is refused; it leaves an open attempt open,
/// so that a forged link cannot spoil the user's sign-on.
///
/// The sign-on window begins an attempt when it sends the user to the identity provider and ends
/// it when its page is closed, with Back and when the window goes; a callback that is taken ends it
/// too. One attempt at a time: a new one replaces the last. GUI thread only.
class SignOnAttempt
{
public:
    /// Begins an attempt for the sign-on page at `address` and returns the address to open: the
    /// same with the attempt's state in place of any state it had.
    [[nodiscard]] static QUrl begin(const QUrl &address);
    static void end();
    [[nodiscard]] static bool isPending();
    /// The open attempt's state; empty when none is open.
    static QString state();
    /// Takes the callback link's query items (`SSOLoginWebPage::splitQuery`) as the answer to the
    /// open attempt: true, and the attempt ends, when they carry its state; false, with a logged
    /// refusal and the attempt left as it was, otherwise.
    [[nodiscard]] static bool take(const QVariantMap &items);

private:
    SignOnAttempt() = delete;
};
