#pragma once

#include <cstdint>
#include <vector>

/// Synthetic video of one participant: an I420 frame in a buffer allocated once, repainted in place
/// for each frame. The colour comes from the participant's seed; a bright bar moves across and a
/// band moves down, so every participant looks different and frames visibly change.
class StandinFramePainter
{
public:
    StandinFramePainter(int width, int height, int seed);

    void paint(uint64_t frameNumber);
    uint8_t *data() { return _buffer.data(); }
    uint64_t size() const { return _buffer.size(); }
    int width() const { return _width; }
    int height() const { return _height; }

    /// The same picture as 32-bit ARGB pixels, for frames the client pulls.
    static void paintArgb(uint32_t *pixels, int width, int height, int seed, uint64_t frameNumber);

private:
    int _width;
    int _height;
    int _seed;
    std::vector<uint8_t> _buffer;
};
