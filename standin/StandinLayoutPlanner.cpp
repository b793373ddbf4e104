#include "StandinLayoutPlanner.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kFirstView = 0;
constexpr int32_t kGallery = 1;
constexpr int32_t kContent3 = 3;
constexpr int32_t kContent4 = 4;
constexpr int32_t kContent5 = 5;
constexpr int32_t kContent6 = 6;
constexpr int32_t kGalleryPaged = 12;
constexpr int32_t kFullScreenCell = 14;
constexpr int32_t kNoVideo = 16;
constexpr size_t kFirstViewCount = 8; // one large picture and a strip of seven at most
constexpr float kStrip = 1.0F / 7.0F; // strip cells keep the canvas's 16:9

void add(StandinLayoutAnswer &answer, size_t source, float x, float y, float w, float h)
{
    StandinPlacedStream s;
    s.source = source;
    s.x = x;
    s.y = y;
    s.width = w;
    s.height = h;
    s.position = int32_t(answer.streams.size());
    answer.streams.push_back(s);
}

// The cameras in showing order: the speaker first, then the local camera, then the others.
std::vector<size_t> cameras(const std::vector<StandinLayoutSource> &sources)
{
    std::vector<size_t> list;
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!sources[i].content)
            list.push_back(i);
    }
    std::stable_sort(list.begin(), list.end(), [&](size_t a, size_t b) {
        const auto rank = [&](size_t i) { return sources[i].speaker ? 0 : (sources[i].local ? 1 : 2); };
        return rank(a) < rank(b);
    });
    return list;
}

int contentSource(const std::vector<StandinLayoutSource> &sources)
{
    for (size_t i = 0; i < sources.size(); ++i) {
        if (sources[i].content && !sources[i].local)
            return int(i);
    }
    return -1;
}

// One large picture below a strip of small ones along the top edge.
void firstView(StandinLayoutAnswer &answer, const std::vector<size_t> &order, size_t count)
{
    const size_t n = std::min(order.size(), count);
    if (n == 0)
        return;
    if (n == 1) {
        add(answer, order[0], 0, 0, 1, 1);
        return;
    }
    const float large = 1.0F - kStrip;
    add(answer, order[0], (1.0F - large) / 2.0F, kStrip, large, large);
    const size_t strip = n - 1;
    const float left = (1.0F - float(strip) * kStrip) / 2.0F;
    for (size_t k = 0; k < strip; ++k)
        add(answer, order[k + 1], left + float(k) * kStrip, 0, kStrip, kStrip);
}

void grid(StandinLayoutAnswer &answer, const std::vector<size_t> &shown)
{
    const int n = int(shown.size());
    if (n == 0)
        return;
    const int columns = int(std::ceil(std::sqrt(double(n))));
    const int rows = (n + columns - 1) / columns;
    for (int k = 0; k < n; ++k)
        add(answer, shown[size_t(k)], float(k % columns) / float(columns), float(k / columns) / float(rows),
            1.0F / float(columns), 1.0F / float(rows));
}

void contentView(StandinLayoutAnswer &answer, int32_t mode, size_t content, const std::vector<size_t> &others)
{
    const size_t n = std::min<size_t>(others.size(), 5);
    const float small = 0.2F;
    switch (mode) {
    case kContent3: // content on the left, a column of cameras on the right
        add(answer, content, 0, (1.0F - 0.8F) / 2.0F, 0.8F, 0.8F);
        for (size_t k = 0; k < n; ++k)
            add(answer, others[k], 0.8F, float(k) * small, small, small);
        break;
    case kContent4: // content over the whole canvas, cameras floating along its top edge
        add(answer, content, 0, 0, 1, 1);
        for (size_t k = 0; k < n; ++k)
            add(answer, others[k], 1.0F - float(k + 1) * small, 0, small, small);
        break;
    case kContent5: // content large below a strip of cameras
        add(answer, content, kStrip / 2.0F, kStrip, 1.0F - kStrip, 1.0F - kStrip);
        for (size_t k = 0; k < std::min<size_t>(others.size(), 7); ++k)
            add(answer, others[k], float(k) * kStrip, 0, kStrip, kStrip);
        break;
    default: // 6: content alone, cameras floating down its right edge
        add(answer, content, 0, 0, 1, 1);
        for (size_t k = 0; k < n; ++k)
            add(answer, others[k], 1.0F - small, float(k) * small, small, small);
        break;
    }
}

} // namespace

StandinLayoutAnswer StandinLayoutPlanner::plan(const std::vector<StandinLayoutSource> &sources, int32_t mode,
                                               int32_t pageIndex, int32_t videoCount, int lockedSource, int pageSize)
{
    StandinLayoutAnswer answer;
    answer.mode = mode == kGalleryPaged ? kGallery : mode;
    if (mode == kNoVideo)
        return answer;
    const std::vector<size_t> order = cameras(sources);
    const int content = contentSource(sources);

    if (mode == kLocked) {
        if (lockedSource >= 0 && size_t(lockedSource) < sources.size())
            add(answer, size_t(lockedSource), 0, 0, 1, 1);
        else if (!order.empty())
            add(answer, order[0], 0, 0, 1, 1);
        return answer;
    }
    if (mode == kGallery || mode == kGalleryPaged) {
        // Gallery pages hold the cameras in joining order, the local camera first.
        std::vector<size_t> joined;
        for (size_t i = 0; i < sources.size(); ++i) {
            if (!sources[i].content)
                joined.push_back(i);
        }
        const size_t size = size_t(videoCount > 0 ? videoCount : std::max(1, pageSize));
        // Page index 1 is the first gallery page: the first view is page 0.
        const size_t page = pageIndex > 1 ? size_t(pageIndex - 1) : 0;
        const size_t begin = std::min(joined.size(), page * size);
        const size_t end = std::min(joined.size(), begin + size);
        grid(answer, std::vector<size_t>(joined.begin() + long(begin), joined.begin() + long(end)));
        return answer;
    }
    if (mode == kSecondDisplay) {
        // The speaker, else the first participant present, else the local camera.
        int shown = -1;
        for (size_t i = 0; i < sources.size() && shown < 0; ++i) {
            if (sources[i].speaker && !sources[i].content)
                shown = int(i);
        }
        for (size_t i = 0; i < sources.size() && shown < 0; ++i) {
            if (!sources[i].local && !sources[i].content)
                shown = int(i);
        }
        for (size_t i = 0; i < sources.size() && shown < 0; ++i) {
            if (sources[i].local && !sources[i].content)
                shown = int(i);
        }
        if (shown >= 0)
            add(answer, size_t(shown), 0, 0, 1, 1);
        return answer;
    }
    if (mode == kFloating) {
        for (size_t i = 0; i < sources.size(); ++i) {
            if (!sources[i].local && !sources[i].content && sources[i].microphone) {
                add(answer, i, 0, 0, 1, 1);
                return answer;
            }
        }
        for (size_t i = 0; i < sources.size(); ++i) {
            if (sources[i].local) {
                add(answer, i, 0, 0, 1, 1);
                break;
            }
        }
        return answer;
    }
    if (mode == kFullScreenCell) {
        if (!order.empty())
            add(answer, order[0], 0, 0, 1, 1);
        return answer;
    }
    if (mode >= kContent3 && mode <= kContent6 && content >= 0) {
        contentView(answer, mode, size_t(content), order);
        return answer;
    }
    if (mode >= kContent3 && mode <= kContent6)
        answer.mode = kFirstView; // no content: the first view
    const size_t count = videoCount > 0 ? size_t(videoCount) : kFirstViewCount;
    if (content >= 0) {
        // A participant's share is the large picture of the first view, the cameras in the strip:
        // the client steps from there to the content layouts.
        std::vector<size_t> withContent{size_t(content)};
        withContent.insert(withContent.end(), order.begin(), order.end());
        firstView(answer, withContent, count);
        return answer;
    }
    firstView(answer, order, count);
    return answer;
}

StandinLayoutAnswer StandinLayoutPlanner::planContentWindow(const std::vector<StandinLayoutSource> &sources,
                                                            size_t entry, bool echo, int ownContent)
{
    StandinLayoutAnswer answer;
    answer.mode = kContentWindow;
    if (echo) {
        if (ownContent >= 0 && size_t(ownContent) < sources.size())
            add(answer, size_t(ownContent), 0, 0, 1, 1);
        return answer;
    }
    size_t seen = 0;
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!sources[i].content || sources[i].local)
            continue;
        if (seen++ == entry) {
            add(answer, i, 0, 0, 1, 1);
            break;
        }
    }
    return answer;
}
