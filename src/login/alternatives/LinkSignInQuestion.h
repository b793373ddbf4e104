#pragma once

#include <QString>

class QWidget;
class ZeDialog;

// What a link may ask of the client only with the user's consent: to sign in as someone, or to move
// the client to another server. Every window that takes links asks through here, so that no window
// lets a link do either behind the user's back.
//
/// Each question runs modally in its own event loop, in which newer links arrive. A window asks one
/// question at a time; a newer link withdraws the open one (`withdraw`), which then counts as
/// declined, and the window takes the newer link once the question has closed. Escape declines, as
/// "cancel" does. A question stands over the window that asks, or in the middle of the screen while
/// that window is hidden. GUI thread only.
class LinkSignInQuestion
{
public:
    /// Asks whether the link may sign in as `userName`; true when the user confirmed.
    static bool confirmTokenLogin(QWidget *parent, const QString &userName);
    /// Asks whether the link may switch the server to `host`; true when the user confirmed.
    static bool confirmServerChange(QWidget *parent, const QString &host);
    /// Whether a question asked for `parent` is open.
    static bool isOpen(const QWidget *parent);
    /// Closes the question open for `parent` as declined (logged); false when none was open.
    static bool withdraw(const QWidget *parent);
    /// Makes Escape on `dialog` act as a click on its button of `sign` (a question's "cancel", a
    /// notice's one button) for the questions and notices a link brings up.
    static void answerEscapeWith(ZeDialog *dialog, int sign);

private:
    static bool _ask(QWidget *parent, const QString &message);
};
