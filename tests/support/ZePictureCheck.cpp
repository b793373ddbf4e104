#include "ZePictureCheck.h"

#include <QHash>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace {

// A grey pixel's channels differ by less than this; a dark one's brightest channel is below the
// other limit.
constexpr int kGreyChannelSpread = 40;
constexpr int kDarkChannelLimit = 60;

QRect clipped(const QImage &picture, const QRect &area)
{
    return area.isEmpty() ? picture.rect() : (area & picture.rect());
}

template <typename Count> double share(const QImage &source, const QRect &area, Count count)
{
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    const QRect box = clipped(picture, area);
    if (box.isEmpty())
        return 0;
    qint64 counted = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x)
            counted += count(line[x]) ? 1 : 0;
    }
    return double(counted) / double(qint64(box.width()) * box.height());
}

} // namespace

double ZePictureCheck::mostCommonShare(const QImage &source, const QRect &area)
{
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    const QRect box = clipped(picture, area);
    if (box.isEmpty())
        return 0;
    QHash<QRgb, qint64> counts;
    qint64 most = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x)
            most = qMax(most, ++counts[line[x] | 0xff000000u]);
    }
    return double(most) / double(qint64(box.width()) * box.height());
}

double ZePictureCheck::videoShare(const QImage &picture, const QRect &area)
{
    return share(picture, area, [](QRgb pixel) {
        const int high = qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel)));
        const int low = qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel)));
        return high >= kDarkChannelLimit && high - low >= kGreyChannelSpread;
    });
}

double ZePictureCheck::colourShare(const QImage &picture, const QRect &area, QRgb colour, int tolerance)
{
    return share(picture, area, [colour, tolerance](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(colour)) <= tolerance && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance
               && std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
    });
}

QImage ZePictureCheck::screenPicture(QWidget *widget)
{
    if (!widget)
        return QImage();
    QWidget *window = widget->window();
    QScreen *screen = window->screen();
    if (!screen || !window->isVisible())
        return QImage();
    // No events run here (QGuiApplication::sync() would run them): a caller that checks a window
    // while it draws would otherwise see it deleted under its hands. What the program has drawn
    // still comes first, as the read-back is a request on the same connection to the X server,
    // which answers a client's requests in order.
    // The window itself, without its frame (areaIn() counts from its client area), where the X
    // server has it: a window just shown or moved may not be there yet, and what lies at the
    // place the program asked for would be read instead.
    return screen->grabWindow(window->winId(), 0, 0, window->width(), window->height()).toImage();
}

QImage ZePictureCheck::grabbedPicture(QWidget *widget)
{
    return widget ? widget->window()->grab().toImage() : QImage();
}

QRect ZePictureCheck::areaIn(const QWidget *widget, double inner)
{
    if (!widget)
        return QRect();
    const qreal ratio = widget->window()->devicePixelRatioF();
    const QRectF box(QPointF(widget->mapTo(widget->window(), QPoint(0, 0))) * ratio, QSizeF(widget->size()) * ratio);
    return box.adjusted(box.width() * inner, box.height() * inner, -box.width() * inner, -box.height() * inner)
        .toAlignedRect();
}
