#include "ZeIconPixmaps.h"

#include <QHash>
#include <QImage>
#include <QSizeF>

namespace {

QPixmap scaledPicture(const QString &path, const QSize &deviceSize, qreal devicePixelRatio)
{
    const QImage picture(path);
    if (picture.isNull())
        return QPixmap();
    QPixmap scaled = QPixmap::fromImage(picture.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

// Every picture the program's widgets have shown, by path, device size and pixel ratio: a few
// hundred small pictures at most, as many as the resources hold at the sizes the program uses.
QHash<QString, QPixmap> &keptPictures()
{
    static QHash<QString, QPixmap> kept;
    return kept;
}

} // namespace

QPixmap ZeIconPixmaps::pixmap(const QString &path, const QSize &size, qreal devicePixelRatio)
{
    if (path.isEmpty() || size.isEmpty() || !(devicePixelRatio > 0))
        return QPixmap();
    const QSize deviceSize = (QSizeF(size) * devicePixelRatio).toSize();
    if (!path.startsWith(QLatin1Char(':')))
        return scaledPicture(path, deviceSize, devicePixelRatio);
    const QString key = path + QStringLiteral("@%1x%2*%3").arg(deviceSize.width()).arg(deviceSize.height()).arg(devicePixelRatio);
    QHash<QString, QPixmap> &kept = keptPictures();
    const auto found = kept.constFind(key);
    if (found != kept.constEnd())
        return found.value();
    const QPixmap made = scaledPicture(path, deviceSize, devicePixelRatio);
    kept.insert(key, made);
    return made;
}

int ZeIconPixmaps::keptCount()
{
    return keptPictures().size();
}
