#pragma once

#include <QHash>
#include <QImage>
#include <QVector>

/// The pictures of the application windows the share picker's tiles show, each read from the X
/// server once until `forget`: a change of page draws the tiles from what is held instead of
/// asking the server for every window again. A page's windows are read together over one
/// connection. Where only Wayland works, other programs' pixels cannot be read and every
/// picture is null. GUI thread only.
class ZeShareWindowPictures
{
public:
    /// Whether windows' pixels can be read from the X server on this system.
    static bool canReadWindows();

    /// Reads the windows of `handles` not held yet (0 names no window), over one connection.
    void read(const QVector<quint64> &handles);
    /// The held picture of a window, read now when it is not held; null when the window cannot
    /// be read (no such window on this display, a window not shown, no handle).
    QImage picture(quint64 handle);
    /// Drops every picture: the next ask reads the windows as they are then.
    void forget() { _pictures.clear(); }

private:
    QHash<quint64, QImage> _pictures;
};
