#pragma once

#include <QString>

class QWidget;

// What a link may ask of the client only with the user's consent: to sign in as someone, or to move
// the client to another server. Every window that takes links asks through here, so that no window
// lets a link do either behind the user's back.
class LinkSignInQuestion
{
public:
    /// Asks whether the link may sign in as `userName`; true when the user confirmed.
    static bool confirmTokenLogin(QWidget *parent, const QString &userName);
    /// Asks whether the link may switch the server to `host`; true when the user confirmed.
    static bool confirmServerChange(QWidget *parent, const QString &host);

private:
    static bool _ask(QWidget *parent, const QString &message);
};
