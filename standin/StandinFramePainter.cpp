#include "StandinFramePainter.h"

#include <algorithm>
#include <cstring>

namespace {

struct Tint
{
    uint8_t y;
    uint8_t u;
    uint8_t v;
    uint32_t argb;
};

// Distinct colours, picked by the participant's seed.
const Tint kTints[] = {
    {82, 90, 240, 0xffd03030},  {145, 54, 34, 0xff30c040},  {41, 240, 110, 0xff3040e0},
    {210, 16, 146, 0xffe0e020}, {107, 202, 222, 0xffd030d0}, {170, 166, 16, 0xff20d0d0},
    {126, 128, 128, 0xff808080}, {60, 160, 180, 0xffa05030},
};

const Tint &tintOf(int seed)
{
    const int count = int(sizeof kTints / sizeof kTints[0]);
    return kTints[((seed % count) + count) % count];
}

} // namespace

StandinFramePainter::StandinFramePainter(int width, int height, int seed)
    : _width(std::max(2, width & ~1))
    , _height(std::max(2, height & ~1))
    , _seed(seed)
    , _buffer(size_t(_width) * size_t(_height) * 3 / 2)
{
    const Tint &tint = tintOf(_seed);
    const size_t luma = size_t(_width) * size_t(_height);
    std::memset(_buffer.data() + luma, tint.u, luma / 4);
    std::memset(_buffer.data() + luma + luma / 4, tint.v, luma / 4);
}

void StandinFramePainter::paint(uint64_t frameNumber)
{
    const Tint &tint = tintOf(_seed);
    const int barWidth = std::max(2, _width / 16);
    const int barX = int((frameNumber * 6 + uint64_t(_seed) * 37) % uint64_t(_width - barWidth));
    const int bandHeight = std::max(2, _height / 10);
    const int bandY = int((frameNumber * 3 + uint64_t(_seed) * 11) % uint64_t(_height - bandHeight));
    uint8_t *row = _buffer.data();
    for (int y = 0; y < _height; ++y, row += _width) {
        const bool inBand = y >= bandY && y < bandY + bandHeight;
        std::memset(row, inBand ? std::min(255, tint.y + 60) : tint.y, size_t(_width));
        std::memset(row + barX, 235, size_t(barWidth));
    }
}

void StandinFramePainter::paintArgb(uint32_t *pixels, int width, int height, int seed, uint64_t frameNumber)
{
    if (!pixels || width < 2 || height < 2)
        return;
    const Tint &tint = tintOf(seed);
    const int barWidth = std::max(2, width / 16);
    const int barX = int((frameNumber * 6 + uint64_t(seed) * 37) % uint64_t(width - barWidth));
    for (int y = 0; y < height; ++y) {
        uint32_t *row = pixels + size_t(y) * size_t(width);
        std::fill(row, row + width, tint.argb);
        std::fill(row + barX, row + barX + barWidth, 0xffffffffu);
    }
}
