#include "StandinLocalScene.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include <libyuv/convert.h>
#include <libyuv/planar_functions.h>
#include <libyuv/scale_argb.h>

#include <algorithm>
#include <cmath>

namespace {

using Picture = StandinLocalScene::Picture;

// The same tints as the client's filter icons (scripts/draw_virtual_backgrounds.py).
const uint32_t kSceneFilterTints[20] = {
    0xecf0f5, 0xbad6a0, 0xe8c4aa, 0xa0c8dc, 0xf0d6dc, 0xd6be8c, 0xffaa96, 0x82a0be, 0xaadcc8, 0xffbe6e,
    0x96e6dc, 0x786ec8, 0xf5f5eb, 0xffd2a0, 0xd2aaf0, 0xffffc8, 0xbeaabe, 0xc8a06e, 0x46465a, 0xb48c64,
};
// A picture the client names is outside input: it is read only when it is small enough.
constexpr qint64 kSceneMaxPictureBytes = 10485760;
constexpr int kSceneMaxPictureSide = 8192;

struct SceneColour
{
    int r, g, b;
};

uint32_t sceneArgb(SceneColour c)
{
    return 0xff000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}

Picture scenePicture(int width, int height, SceneColour fill)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(size_t(width) * size_t(height), sceneArgb(fill));
    return picture;
}

// `colour` over the pixel with coverage `alpha` (0 to 1).
void sceneBlend(uint32_t &pixel, SceneColour c, double alpha)
{
    if (alpha <= 0)
        return;
    if (alpha >= 1) {
        pixel = sceneArgb(c);
        return;
    }
    const auto mix = [alpha](int under, int over) { return int(under + (over - under) * alpha + 0.5); };
    pixel = sceneArgb({mix(int(pixel >> 16 & 0xff), c.r), mix(int(pixel >> 8 & 0xff), c.g), mix(int(pixel & 0xff), c.b)});
}

void sceneFillRect(Picture &p, double x, double y, double w, double h, SceneColour c)
{
    const int left = std::max(0, int(std::lround(x)));
    const int top = std::max(0, int(std::lround(y)));
    const int right = std::min(p.width, int(std::lround(x + w)));
    const int bottom = std::min(p.height, int(std::lround(y + h)));
    const uint32_t argb = sceneArgb(c);
    for (int row = top; row < bottom; ++row)
        std::fill(p.pixels.begin() + row * p.width + left, p.pixels.begin() + row * p.width + std::max(left, right), argb);
}

// A filled ellipse with a one-pixel soft edge.
void sceneFillEllipse(Picture &p, double cx, double cy, double rx, double ry, SceneColour c, double alpha = 1.0)
{
    const int left = std::max(0, int(std::floor(cx - rx - 1)));
    const int right = std::min(p.width - 1, int(std::ceil(cx + rx + 1)));
    const int top = std::max(0, int(std::floor(cy - ry - 1)));
    const int bottom = std::min(p.height - 1, int(std::ceil(cy + ry + 1)));
    const double edge = std::max(1.0, std::min(rx, ry));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            const double coverage = std::min(1.0, std::max(0.0, (1.0 - std::sqrt(dx * dx + dy * dy)) * edge + 0.5));
            sceneBlend(p.pixels[size_t(y) * size_t(p.width) + size_t(x)], c, coverage * alpha);
        }
    }
}

// The lower arc of an ellipse, `thickness` pixels wide: a smile.
void sceneLowerArc(Picture &p, double cx, double cy, double rx, double ry, double thickness, SceneColour c)
{
    for (int y = std::max(0, int(cy)); y <= std::min(p.height - 1, int(cy + ry + thickness)); ++y) {
        for (int x = std::max(0, int(cx - rx - thickness)); x <= std::min(p.width - 1, int(cx + rx + thickness)); ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            const double off = std::abs(std::sqrt(dx * dx + dy * dy) - 1.0) * std::min(rx, ry);
            if (off < thickness / 2 && std::abs(dx) < 0.85)
                sceneBlend(p.pixels[size_t(y) * size_t(p.width) + size_t(x)], c, 1.0);
        }
    }
}

void sceneFillRoundedRect(Picture &p, double x, double y, double w, double h, double radius, SceneColour c)
{
    const int left = std::max(0, int(x));
    const int right = std::min(p.width - 1, int(x + w));
    const int top = std::max(0, int(y));
    const int bottom = std::min(p.height - 1, int(y + h));
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            const double px = col + 0.5;
            const double py = row + 0.5;
            // The distance into the nearest corner's circle decides the edge; elsewhere it is inside.
            const double qx = std::max(std::max(x + radius - px, px - (x + w - radius)), 0.0);
            const double qy = std::max(std::max(y + radius - py, py - (y + h - radius)), 0.0);
            const double coverage = std::min(1.0, std::max(0.0, radius - std::sqrt(qx * qx + qy * qy) + 0.5));
            if (px >= x && px <= x + w && py >= y && py <= y + h)
                sceneBlend(p.pixels[size_t(row) * size_t(p.width) + size_t(col)], c, coverage);
        }
    }
}

// "no picture" in a 5 x 7 pixel font, each font pixel `scale` pixels wide, centred at (cx, cy).
void sceneNoPictureText(Picture &p, int cx, int cy, int scale)
{
    struct Glyph
    {
        char letter;
        const char *rows[7];
    };
    static const Glyph glyphs[] = {
        {'n', {".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#"}},
        {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
        {'p', {".....", ".....", "####.", "#...#", "####.", "#....", "#...."}},
        {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
        {'c', {".....", ".....", ".###.", "#....", "#....", "#....", ".###."}},
        {'t', {".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."}},
        {'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
        {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
        {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
        {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    };
    const char text[] = "no picture";
    const int advance = 6 * scale;
    const int count = int(sizeof(text)) - 1;
    const int left = cx - count * advance / 2;
    const int top = cy - 7 * scale / 2;
    for (int i = 0; i < count; ++i) {
        for (const Glyph &glyph : glyphs) {
            if (glyph.letter != text[i])
                continue;
            for (int row = 0; row < 7; ++row) {
                for (int col = 0; col < 5; ++col) {
                    if (glyph.rows[row][col] == '#')
                        sceneFillRect(p, left + i * advance + col * scale, top + row * scale, scale, scale,
                                      {255, 255, 255});
                }
            }
        }
    }
}

Picture sceneRoom(int w, int h, int camera)
{
    Picture room = scenePicture(w, h, {0, 0, 0});
    // A painted wall, strongly coloured so that the camera's cell is told from an empty one; each
    // camera of the list films a wall of its own colour, so that a switch of cameras shows.
    const SceneColour walls[4] = {{44, 118, 178}, {52, 150, 84}, {136, 72, 168}, {196, 112, 40}};
    const SceneColour wall = walls[(camera % 4 + 4) % 4];
    const int wallBottom = int(h * 0.72);
    for (int y = 0; y < wallBottom; ++y) {
        const double t = double(y) / std::max(1, wallBottom - 1);
        sceneFillRect(room, 0, y, w, 1, {int(wall.r - 14 * t), int(wall.g - 22 * t), int(wall.b - 28 * t)});
    }
    sceneFillRect(room, 0, wallBottom, w, h - wallBottom, {132, 96, 70});
    // a window on the left, a shelf with books on the right, a lamp: things a blur visibly hides
    sceneFillRect(room, w * 0.06, h * 0.12, w * 0.22, h * 0.42, {250, 250, 246});
    sceneFillRect(room, w * 0.075, h * 0.145, w * 0.19, h * 0.37, {150, 200, 236});
    sceneFillRect(room, w * 0.166, h * 0.12, w * 0.008, h * 0.42, {250, 250, 246});
    sceneFillRect(room, w * 0.72, h * 0.16, w * 0.24, h * 0.5, {120, 84, 56});
    const SceneColour books[5] = {{200, 70, 60}, {60, 110, 170}, {230, 180, 70}, {80, 150, 100}, {230, 230, 220}};
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 9; ++i)
            sceneFillRect(room, w * (0.735 + i * 0.024), h * (0.2 + row * 0.15), w * 0.018, h * 0.11,
                          books[(i + row) % 5]);
    }
    sceneFillEllipse(room, w * 0.5, h * 0.1, w * 0.05, h * 0.05, {250, 236, 190});
    return room;
}

Picture sceneScaled(const uint32_t *pixels, int stride, int width, int height, int toWidth, int toHeight,
                    libyuv::FilterMode filter)
{
    Picture scaled = scenePicture(toWidth, toHeight, {0, 0, 0});
    libyuv::ARGBScale(reinterpret_cast<const uint8_t *>(pixels), stride, width, height,
                      reinterpret_cast<uint8_t *>(scaled.pixels.data()), toWidth * 4, toWidth, toHeight, filter);
    return scaled;
}

Picture sceneBlurred(const Picture &image)
{
    // Two wide box blurs (libyuv's, over a table of sums): a strong, smooth blur.
    constexpr int kBlurRadius = 18;
    Picture blurred = image;
    Picture pass = image;
    std::vector<int32_t> sums(size_t(image.width) * size_t(image.height + 1) * 4);
    for (int i = 0; i < 2; ++i) {
        libyuv::ARGBBlur(reinterpret_cast<const uint8_t *>(blurred.pixels.data()), image.width * 4,
                         reinterpret_cast<uint8_t *>(pass.pixels.data()), image.width * 4, sums.data(), image.width * 4,
                         image.width, image.height, kBlurRadius);
        std::swap(blurred, pass);
    }
    return blurred;
}

// The picture scaled to cover the frame, its middle kept (what a background fills).
Picture sceneCovering(const QImage &source, int width, int height)
{
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    const double scale = std::max(double(width) / argb.width(), double(height) / argb.height());
    const int cropWidth = std::max(1, std::min(argb.width(), int(std::lround(width / scale))));
    const int cropHeight = std::max(1, std::min(argb.height(), int(std::lround(height / scale))));
    const int left = (argb.width() - cropWidth) / 2;
    const int top = (argb.height() - cropHeight) / 2;
    const auto *start = reinterpret_cast<const uint32_t *>(argb.constScanLine(top)) + left;
    return sceneScaled(start, argb.bytesPerLine(), cropWidth, cropHeight, width, height, libyuv::kFilterBox);
}

} // namespace

StandinLocalScene::StandinLocalScene(int width, int height, Log log)
    : _width(std::max(2, width & ~1))
    , _height(std::max(2, height & ~1))
    , _log(std::move(log))
    , _room(sceneRoom(_width, _height, 0))
    , _blurredRoom(sceneBlurred(_room))
    , _noPicture(scenePicture(_width, _height, {128, 128, 128}))
    , _i420(size_t(_width) * size_t(_height) * 3 / 2)
{
    sceneNoPictureText(_noPicture, _width / 2, _height / 8, std::max(1, _height / 90));
}

uint32_t StandinLocalScene::filterTint(int style)
{
    return style >= 1 && style <= 20 ? kSceneFilterTints[style - 1] : 0;
}

const StandinLocalScene::Picture &StandinLocalScene::_background(const StandinLocalEffects &effects)
{
    if (effects.camera != _roomCamera) {
        _roomCamera = effects.camera;
        _room = sceneRoom(_width, _height, _roomCamera);
        _blurredRoom = sceneBlurred(_room);
    }
    if (effects.virtualBgMode == 1)
        return _blurredRoom;
    if (effects.virtualBgMode != 2)
        return _room;
    auto found = _pictures.find(effects.virtualBgImage);
    if (found == _pictures.end()) {
        Picture picture;
        QFile file(QString::fromStdString(effects.virtualBgImage));
        if (file.open(QIODevice::ReadOnly) && file.size() <= kSceneMaxPictureBytes) {
            QImageReader reader(&file);
            const QSize announced = reader.size();
            if (announced.isValid() && announced.width() <= kSceneMaxPictureSide
                && announced.height() <= kSceneMaxPictureSide) {
                const QImage decoded = reader.read();
                if (!decoded.isNull())
                    picture = sceneCovering(decoded, _width, _height);
            }
        }
        if (picture.isNull() && _log) {
            const std::string line = "[standin] virtual background: cannot read the picture " + effects.virtualBgImage;
            _log(line.c_str());
        }
        found = _pictures.emplace(effects.virtualBgImage, std::move(picture)).first;
    }
    return found->second.isNull() ? _noPicture : found->second;
}

void StandinLocalScene::_paintFigure(Picture &image, double sway, const StandinLocalEffects &effects) const
{
    const double beauty = effects.beautyStyle > 0 ? std::min(100, std::max(0, effects.beautyLevel)) / 100.0 : 0.0;
    const auto lighter = [beauty](SceneColour c) {
        return SceneColour{int(c.r + (255 - c.r) * beauty * 0.45), int(c.g + (255 - c.g) * beauty * 0.45),
                           int(c.b + (255 - c.b) * beauty * 0.45)};
    };
    const double w = _width;
    const double h = _height;
    const double x = w * 0.5 + sway;
    sceneFillRoundedRect(image, x - w * 0.2, h * 0.62, w * 0.4, h * 0.5, w * 0.08, lighter({56, 86, 138}));
    const SceneColour skin = lighter({222, 178, 146});
    sceneFillRect(image, x - w * 0.03, h * 0.52, w * 0.06, h * 0.12, skin);
    sceneFillEllipse(image, x, h * 0.4, w * 0.085, h * 0.17, skin);
    // Blemishes on the face, which beauty smooths away.
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2.39996;
        const double r = 0.25 + 0.6 * ((i * 37) % 10) / 10.0;
        sceneFillEllipse(image, x + std::cos(a) * r * w * 0.06, h * 0.42 + std::sin(a) * r * h * 0.11, 1.6, 1.6,
                         {150, 100, 80}, 1.0 - beauty);
    }
    sceneFillEllipse(image, x - w * 0.03, h * 0.37, w * 0.008, h * 0.012, {40, 40, 48});
    sceneFillEllipse(image, x + w * 0.03, h * 0.37, w * 0.008, h * 0.012, {40, 40, 48});
    sceneLowerArc(image, x, h * 0.445, w * 0.03, h * 0.025, 2.0, {150, 70, 70});
}

void StandinLocalScene::paint(uint64_t frameNumber, const StandinLocalEffects &effects)
{
    const double sway = std::sin(double(frameNumber) / 12.0) * _width * 0.01;
    _frame = _background(effects);
    _paintFigure(_frame, sway, effects);
    const uint32_t tint = filterTint(effects.filterStyle);
    if (tint && effects.filterLevel > 0) {
        const SceneColour colour{int(tint >> 16), int((tint >> 8) & 0xff), int(tint & 0xff)};
        const double alpha = std::min(100, effects.filterLevel) / 100.0 * 0.5;
        for (uint32_t &pixel : _frame.pixels)
            sceneBlend(pixel, colour, alpha);
    }
    const auto *bits = reinterpret_cast<const uint8_t *>(_frame.pixels.data());
    if (effects.flip) {
        Picture mirrored = scenePicture(_width, _height, {0, 0, 0});
        libyuv::ARGBMirror(bits, _width * 4, reinterpret_cast<uint8_t *>(mirrored.pixels.data()), _width * 4, _width,
                           _height);
        _frame = std::move(mirrored);
        bits = reinterpret_cast<const uint8_t *>(_frame.pixels.data());
    }
    const int w = _width;
    const int h = _height;
    uint8_t *y = _i420.data();
    uint8_t *u = y + size_t(w) * size_t(h);
    uint8_t *v = u + size_t(w) * size_t(h) / 4;
    // 0xAARRGGBB words are B, G, R, A in memory: libyuv's "ARGB".
    libyuv::ARGBToI420(bits, w * 4, y, w, u, w / 2, v, w / 2, w, h);
}
