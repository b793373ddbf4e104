#pragma once

#include <QObject>
#include <QString>

class QProcess;
class QUrl;

/// Opens the program's outside links (http and https addresses: agreements, the about page's links,
/// the management console, sign-on pages) in the desktop's browser. Installed as the desktop
/// services' handler of both schemes, so every QDesktopServices::openUrl of a web link comes here.
/// It runs xdg-open, as the toolkit would, but watches how it ends: where the desktop has no way to
/// open the link (xdg-open missing, or ending with a failure such as "no method available"), the
/// address is put on the clipboard (encoded, without its user information), a toast over the
/// active window says so, and the log says which host it was (never the query, which may carry a
/// ticket). An address that is not valid, or names no host, is refused with a toast of its own and
/// never reaches xdg-open. GUI thread only.
class ZeLinkOpener : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeLinkOpener)
public:
    static ZeLinkOpener *instance();
    /// Makes the opener the handler of http and https links.
    static void install();
    static void uninstall();

    /// The desktop program that opens links, started with the address as its one argument.
    static QString opener();

public Q_SLOTS:
    /// Hands `url` to the desktop (QDesktopServices calls it by this name).
    void open(const QUrl &url);

Q_SIGNALS:
    /// `url` was not opened (the desktop could not, or the address is not valid); the user has
    /// been told.
    void sigNotOpened(const QUrl &url);

private:
    ZeLinkOpener();
    void _notOpened(const QUrl &url, const QString &why);
};
