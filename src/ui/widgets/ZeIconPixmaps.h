#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

/// Pictures at the size a widget shows them, made once per picture, size and pixel ratio and
/// shared by every widget that shows them. A label that scales its picture itself keeps two copies
/// of it (the picture as an image and its scaled pixmap) and makes both again whenever the picture
/// or the look changes; a button that hands its label the picture at the label's size keeps none.
/// Only pictures of the program's resources (":/…") are kept, which never change; a file's
/// picture is made at each call. GUI thread only.
class ZeIconPixmaps
{
public:
    /// The picture at `path` scaled smoothly to `size` (logical pixels, the aspect ratio not kept)
    /// at `devicePixelRatio`; null when the picture does not load or the size is empty.
    static QPixmap pixmap(const QString &path, const QSize &size, qreal devicePixelRatio);
    /// How many pictures are kept: for the tests, which check that a look shown again makes none.
    static int keptCount();

private:
    ZeIconPixmaps() = delete;
};
