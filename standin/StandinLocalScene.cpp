#include "StandinLocalScene.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <libyuv/convert.h>

#include <cmath>

namespace {

// The same tints as the client's filter icons (scripts/draw_virtual_backgrounds.py).
const uint32_t kSceneFilterTints[20] = {
    0xecf0f5, 0xbad6a0, 0xe8c4aa, 0xa0c8dc, 0xf0d6dc, 0xd6be8c, 0xffaa96, 0x82a0be, 0xaadcc8, 0xffbe6e,
    0x96e6dc, 0x786ec8, 0xf5f5eb, 0xffd2a0, 0xd2aaf0, 0xffffc8, 0xbeaabe, 0xc8a06e, 0x46465a, 0xb48c64,
};
// A picture the client names is outside input: it is read only when it is small enough.
constexpr qint64 kSceneMaxPictureBytes = 10485760;
constexpr int kSceneMaxPictureSide = 8192;

QImage sceneRoom(int w, int h)
{
    QImage room(w, h, QImage::Format_ARGB32);
    QPainter p(&room);
    QLinearGradient wall(0, 0, 0, h * 0.72);
    wall.setColorAt(0, QColor(214, 200, 180));
    wall.setColorAt(1, QColor(196, 178, 152));
    p.fillRect(QRectF(0, 0, w, h * 0.72), wall);
    p.fillRect(QRectF(0, h * 0.72, w, h * 0.28), QColor(132, 96, 70));
    // a window on the left, a shelf with books on the right, a lamp: things a blur visibly hides
    p.fillRect(QRectF(w * 0.06, h * 0.12, w * 0.22, h * 0.42), QColor(250, 250, 246));
    p.fillRect(QRectF(w * 0.075, h * 0.145, w * 0.19, h * 0.37), QColor(150, 200, 236));
    p.fillRect(QRectF(w * 0.166, h * 0.12, w * 0.008, h * 0.42), QColor(250, 250, 246));
    p.fillRect(QRectF(w * 0.72, h * 0.16, w * 0.24, h * 0.5), QColor(120, 84, 56));
    const QColor books[5] = {QColor(200, 70, 60), QColor(60, 110, 170), QColor(230, 180, 70), QColor(80, 150, 100),
                             QColor(230, 230, 220)};
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 9; ++i)
            p.fillRect(QRectF(w * (0.735 + i * 0.024), h * (0.2 + row * 0.15), w * 0.018, h * 0.11),
                       books[(i + row) % 5]);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 236, 190));
    p.drawEllipse(QPointF(w * 0.5, h * 0.1), w * 0.05, h * 0.05);
    return room;
}

QImage sceneBlurred(const QImage &image)
{
    // Two passes through a much smaller picture: a cheap, strong blur.
    const QSize small(qMax(2, image.width() / 16), qMax(2, image.height() / 16));
    QImage blurred = image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return blurred.scaled(image.width() / 4, image.height() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

StandinLocalScene::StandinLocalScene(int width, int height, Log log)
    : _width(qMax(2, width & ~1))
    , _height(qMax(2, height & ~1))
    , _log(std::move(log))
    , _room(sceneRoom(_width, _height))
    , _blurredRoom(sceneBlurred(_room))
    , _i420(size_t(_width) * size_t(_height) * 3 / 2)
{
    _noPicture = QImage(_width, _height, QImage::Format_ARGB32);
    _noPicture.fill(QColor(128, 128, 128));
    QPainter p(&_noPicture);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(qMax(10, _height / 12));
    p.setFont(font);
    p.drawText(QRect(0, 0, _width, _height / 4), Qt::AlignCenter, QStringLiteral("no picture"));
}

uint32_t StandinLocalScene::filterTint(int style)
{
    return style >= 1 && style <= 20 ? kSceneFilterTints[style - 1] : 0;
}

const QImage &StandinLocalScene::_background(const StandinLocalEffects &effects)
{
    if (effects.virtualBgMode == 1)
        return _blurredRoom;
    if (effects.virtualBgMode != 2)
        return _room;
    auto found = _pictures.find(effects.virtualBgImage);
    if (found == _pictures.end()) {
        QImage picture;
        QFile file(QString::fromStdString(effects.virtualBgImage));
        if (file.open(QIODevice::ReadOnly) && file.size() <= kSceneMaxPictureBytes) {
            QImageReader reader(&file);
            const QSize announced = reader.size();
            if (announced.isValid() && announced.width() <= kSceneMaxPictureSide
                && announced.height() <= kSceneMaxPictureSide)
                picture = reader.read();
        }
        if (picture.isNull()) {
            if (_log) {
                const std::string line = "[standin] virtual background: cannot read the picture " + effects.virtualBgImage;
                _log(line.c_str());
            }
        } else {
            const QImage scaled =
                picture.scaled(_width, _height, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            picture = scaled.copy((scaled.width() - _width) / 2, (scaled.height() - _height) / 2, _width, _height)
                          .convertToFormat(QImage::Format_ARGB32);
        }
        found = _pictures.emplace(effects.virtualBgImage, picture).first;
    }
    return found->second.isNull() ? _noPicture : found->second;
}

void StandinLocalScene::_paintFigure(QImage &image, double sway, const StandinLocalEffects &effects) const
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double beauty = effects.beautyStyle > 0 ? qBound(0, effects.beautyLevel, 100) / 100.0 : 0.0;
    const auto lighter = [beauty](QColor c) {
        return QColor(int(c.red() + (255 - c.red()) * beauty * 0.45), int(c.green() + (255 - c.green()) * beauty * 0.45),
                      int(c.blue() + (255 - c.blue()) * beauty * 0.45));
    };
    p.setPen(Qt::NoPen);
    p.setBrush(lighter(QColor(56, 86, 138)));
    p.drawRoundedRect(QRectF(_width * 0.5 + sway - _width * 0.2, _height * 0.62, _width * 0.4, _height * 0.5),
                      _width * 0.08, _width * 0.08);
    p.setBrush(lighter(QColor(222, 178, 146)));
    p.drawRect(QRectF(_width * 0.5 + sway - _width * 0.03, _height * 0.52, _width * 0.06, _height * 0.12));
    p.drawEllipse(QPointF(_width * 0.5 + sway, _height * 0.4), _width * 0.085, _height * 0.17);
    // Blemishes on the face, which beauty smooths away.
    QColor spot(150, 100, 80);
    spot.setAlphaF(1.0 - beauty);
    p.setBrush(spot);
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2.39996;
        const double r = 0.25 + 0.6 * ((i * 37) % 10) / 10.0;
        p.drawEllipse(QPointF(_width * 0.5 + sway + std::cos(a) * r * _width * 0.06,
                              _height * 0.42 + std::sin(a) * r * _height * 0.11),
                      1.6, 1.6);
    }
    p.setBrush(QColor(40, 40, 48));
    p.drawEllipse(QPointF(_width * 0.5 + sway - _width * 0.03, _height * 0.37), _width * 0.008, _height * 0.012);
    p.drawEllipse(QPointF(_width * 0.5 + sway + _width * 0.03, _height * 0.37), _width * 0.008, _height * 0.012);
    p.setPen(QPen(QColor(150, 70, 70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(_width * 0.5 + sway - _width * 0.03, _height * 0.44, _width * 0.06, _height * 0.05), 200 * 16,
              140 * 16);
}

void StandinLocalScene::paint(uint64_t frameNumber, const StandinLocalEffects &effects)
{
    const double sway = std::sin(double(frameNumber) / 12.0) * _width * 0.01;
    _frame = _background(effects).copy();
    _paintFigure(_frame, sway, effects);
    const uint32_t tint = filterTint(effects.filterStyle);
    if (tint && effects.filterLevel > 0) {
        QPainter p(&_frame);
        QColor colour(int(tint >> 16), int((tint >> 8) & 0xff), int(tint & 0xff));
        colour.setAlphaF(qBound(0, effects.filterLevel, 100) / 100.0 * 0.5);
        p.fillRect(_frame.rect(), colour);
    }
    if (effects.flip)
        _frame = _frame.mirrored(true, false);
    const int w = _width;
    const int h = _height;
    uint8_t *y = _i420.data();
    uint8_t *u = y + size_t(w) * size_t(h);
    uint8_t *v = u + size_t(w) * size_t(h) / 4;
    // Format_ARGB32 is B, G, R, A in memory: libyuv's "ARGB".
    libyuv::ARGBToI420(_frame.constBits(), _frame.bytesPerLine(), y, w, u, w / 2, v, w / 2, w, h);
}
