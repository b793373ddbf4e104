#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// The camera effects the client asked for, as the stand-in applies them to the local picture.
struct StandinLocalEffects
{
    int virtualBgMode = 0; ///< 0 none, 1 blur, 2 picture
    std::string virtualBgImage; ///< the last picture path, UTF-8
    int beautyStyle = 0;
    int beautyLevel = 0;
    int filterStyle = 0;
    int filterLevel = 0;
    bool flip = false;
    int camera = 0; ///< the selected camera's place in the camera list; each paints its own wall
};

/// The synthetic local camera: a room behind a head-and-shoulders figure that sways a little, with
/// the client's effects applied so that a user sees them (blur or a picture outside the figure,
/// beauty softening and lightening the figure, a filter's tint, mirroring). Paints I420 frames into
/// a buffer of its own.
///
/// Worker thread only. It draws with plain pixel loops and libyuv, never with QPainter or fonts:
/// the engine's worker may still paint while the client's application object is being destroyed.
class StandinLocalScene
{
public:
    using Log = std::function<void(const char *line)>;

    /// A picture in memory: 0xAARRGGBB pixels, row after row.
    struct Picture
    {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> pixels;
        bool isNull() const { return pixels.empty(); }
        uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    };

    StandinLocalScene(int width, int height, Log log);

    void paint(uint64_t frameNumber, const StandinLocalEffects &effects);
    uint8_t *data() { return _i420.data(); }
    uint64_t size() const { return _i420.size(); }
    int width() const { return _width; }
    int height() const { return _height; }
    /// The last painted picture, for tests of the stand-in.
    const Picture &picture() const { return _frame; }

    /// The filters' tints, styles 1 to 20, as 0xRRGGBB.
    static uint32_t filterTint(int style);

private:
    const Picture &_background(const StandinLocalEffects &effects);
    void _paintFigure(Picture &image, double sway, const StandinLocalEffects &effects) const;

    int _width;
    int _height;
    Log _log;
    int _roomCamera = 0; // the camera whose room _room shows
    Picture _room;
    Picture _blurredRoom;
    Picture _noPicture;
    std::map<std::string, Picture> _pictures; // by path; an empty picture for an unreadable one
    Picture _frame;
    std::vector<uint8_t> _i420;
};
