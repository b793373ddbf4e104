#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// One picture the service can show: the local camera, a participant's camera or a participant's
/// shared content.
struct StandinLayoutSource
{
    std::string id; ///< data source id
    bool local = false;
    bool content = false;
    bool speaker = false; ///< the active speaker
    bool microphone = false;
};

/// One stream of an answer: which source, where on the 16:9 canvas (fractions) and at which
/// position of the window's layout.
struct StandinPlacedStream
{
    size_t source = 0;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int32_t position = 0;
};

/// What one layout request entry is answered with.
struct StandinLayoutAnswer
{
    int32_t mode = 0; ///< the mode the streams carry (12 is answered as 1)
    std::vector<StandinPlacedStream> streams;
};

/// The service's layout rules, as pure functions of the sources present and one request entry.
/// Sources come local camera first, then the participants in joining order, then content.
namespace StandinLayoutPlanner {

/// The layout mode of a locked (host-chosen) picture.
constexpr int32_t kLocked = 8;
/// The kinds a second-display window asks for: one shared content each, or the one picture of a
/// window on another display.
constexpr int32_t kContentWindow = 7;
constexpr int32_t kSecondDisplay = 11;
/// The layout mode of the floating window that stands in for a minimised main window: one stream,
/// the first participant speaking (microphone on), else the local camera.
constexpr int32_t kFloating = 10;

/// `lockedSource` is the source shown at the locked view id (mode 8), or -1 for none;
/// `pageSize` the gallery page size used when the entry asks for no count.
StandinLayoutAnswer plan(const std::vector<StandinLayoutSource> &sources, int32_t mode, int32_t pageIndex,
                         int32_t videoCount, int lockedSource, int pageSize);

/// A content window's entry: the user's own content (`ownContent`, or -1) for the entry with the
/// echo flag, else the `entry`-th content source in the order they stand in `sources`; nothing
/// when there is none.
StandinLayoutAnswer planContentWindow(const std::vector<StandinLayoutSource> &sources, size_t entry, bool echo,
                                      int ownContent);

} // namespace StandinLayoutPlanner
