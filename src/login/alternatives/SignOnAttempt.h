#pragma once

/// Whether a single sign-on that this program started is waiting for the identity provider's
/// answer. A sign-on callback link ("thridauth") signs in only as that answer: a link that arrives
/// while no attempt is pending was not asked for, and is refused.
///
/// The sign-on window begins an attempt when it sends the user to the identity provider and ends it
/// when it closes; a callback that is taken ends it too. GUI thread only.
class SignOnAttempt
{
public:
    static void begin();
    static void end();
    [[nodiscard]] static bool isPending();

private:
    SignOnAttempt() = delete;
};
