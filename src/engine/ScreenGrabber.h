#pragma once

#include <QObject>
#include <QPixmap>

class QScreen;

/// Makes the thumbnail picture of a screen or window for a share-picker tile. On X11 it reads the
/// window itself; on Wayland, where other programs' windows cannot be read, it asks the desktop's
/// screenshot service when that is known to work and gives a stock picture otherwise.
/// GUI thread only; the screenshot request blocks until the service answers.
class ScreenGrabber : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ScreenGrabber)
public:
    explicit ScreenGrabber(QObject *parent = nullptr);

    /// The picture of window `windowId` on `screen` (null: the primary screen). `ok` is false when
    /// no picture could be had; the stock picture counts as a picture.
    static QPixmap grabEntireWindow(bool &ok, QScreen *screen, quint64 windowId);
};
