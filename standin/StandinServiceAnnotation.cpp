// Annotation in the simulated meeting: the participant who draws on the user's shared screen, the
// user's strokes on a participant's share and the sharer's own painted into that share's pictures
// (so a viewer sees them after the local copy vanished), and the visible area of a shared application window.
#include "StandinService.h"
#include "StandinWorker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace OrvaSDK;

namespace {

constexpr int kAnnotSpace = 1000;         // the engine's stroke space, both ways
constexpr size_t kAnnotChunkPoints = 16;  // at most this many points travel in one line record
constexpr int kAnnotChunkGapMs = 200;     // between two chunks of one stroke
constexpr int kAnnotStrokePoints = 40;
constexpr int kAnnotAppAreaEveryMs = 1000;
constexpr uint8_t kAnnotInkLuma = 16;     // strokes show dark on every participant's tint
const char kAnnotContentPrefix[] = "standin-c";
const char kAnnotatorColour[] = "#2081bfff";
constexpr int kAnnotatorWidth = 6;

// Luma of a square pen of `radius` around (cx, cy), clipped to the picture.
void annotDab(uint8_t *luma, int width, int height, int cx, int cy, int radius)
{
    const int x0 = std::max(0, cx - radius);
    const int x1 = std::min(width - 1, cx + radius);
    for (int y = std::max(0, cy - radius); y <= std::min(height - 1, cy + radius); ++y) {
        if (x0 <= x1)
            std::memset(luma + size_t(y) * size_t(width) + size_t(x0), kAnnotInkLuma, size_t(x1 - x0 + 1));
    }
}

void annotSegment(uint8_t *luma, int width, int height, std::pair<int, int> a, std::pair<int, int> b, int radius)
{
    const int steps = std::max(std::abs(b.first - a.first), std::abs(b.second - a.second));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0.0 : double(i) / steps;
        annotDab(luma, width, height, int(std::lround(a.first + (b.first - a.first) * t)),
                 int(std::lround(a.second + (b.second - a.second) * t)), radius);
    }
}

} // namespace

void StandinService::setAnnotationStarted(bool started)
{
    _annotationStarted = started;
    _restartAnnotator();
}

void StandinService::_restartAnnotator()
{
    const uint64_t run = ++_annotatorRun;
    if (!_connected || !_contentSharing || !_annotationStarted || _meeting.annotatorUri.empty())
        return;
    _worker.postDelayed(_meeting.annotateEveryMs, [this, run] { _annotatorStroke(run); });
}

void StandinService::_annotatorStroke(uint64_t run)
{
    if (run != _annotatorRun || !_connected)
        return;
    // A wave across the screen, a little lower with every stroke.
    const int seq = ++_annotatorStrokes;
    const int base = 150 + (seq * 130) % 700;
    std::vector<std::pair<int, int>> points;
    points.reserve(kAnnotStrokePoints);
    for (int i = 0; i < kAnnotStrokePoints; ++i) {
        const int x = 100 + i * 800 / (kAnnotStrokePoints - 1);
        points.emplace_back(x, base + int(std::lround(60.0 * std::sin(i / 4.0))));
    }
    _sendAnnotatorChunks(run, seq, std::move(points), 0);
    _worker.postDelayed(_meeting.annotateEveryMs, [this, run] { _annotatorStroke(run); });
}

void StandinService::_sendAnnotatorChunks(uint64_t run, int seq, std::vector<std::pair<int, int>> points, size_t from)
{
    if (run != _annotatorRun || !_connected)
        return;
    // A continuation chunk repeats the last point of the one before: the client draws it from
    // there, so the stroke shows without gaps.
    const size_t start = from == 0 ? 0 : from - 1;
    const size_t end = std::min(points.size(), start + kAnnotChunkPoints);
    const bool finished = end == points.size();
    const std::string key = "standin-annotation-" + std::to_string(seq);
    IZePaintLineParam line;
    line.number1 = seq;
    line.number2 = kAnnotatorWidth;
    line.color = kAnnotatorColour;
    line.text2 = key.c_str();
    line.text3 = _account.callUri.c_str();
    line.points.resize(int32_t(end - start));
    for (size_t i = start; i < end; ++i)
        line.points[int32_t(i - start)] = ZePaintPoint{points[i].first, points[i].second};
    line.flag = finished;
    deliver([&line](IOrvaSDKCallbacks *cb) { cb->onAnnotationReceiveLine(line); });
    if (finished)
        return;
    _worker.postDelayed(kAnnotChunkGapMs, [this, run, seq, points = std::move(points), end]() mutable {
        _sendAnnotatorChunks(run, seq, std::move(points), end);
    });
}

void StandinService::annotationLineSent(const std::string &targetUri, std::vector<std::pair<int, int>> points,
                                        int width, bool eraser)
{
    // An eraser is not painted: the pictures carry no layer it could take strokes out of.
    if (eraser || points.empty())
        return;
    for (const Member &m : _members) {
        if (m.person.callUri != targetUri || !m.content)
            continue;
        std::vector<SentStroke> &strokes = _sentStrokes[targetUri];
        // Strokes of an earlier share of this participant end with it.
        strokes.erase(std::remove_if(strokes.begin(), strokes.end(),
                                     [&m](const SentStroke &s) { return s.contentSince != m.contentSince; }),
                      strokes.end());
        strokes.push_back(SentStroke{std::move(points), width, m.contentSince});
        return;
    }
}

void StandinService::cleanAnnotation()
{
    _sentStrokes.clear();
}

void StandinService::_paintContentAnnotation(const std::string &sourceId, StandinFramePainter &painter) const
{
    if (sourceId.compare(0, sizeof kAnnotContentPrefix - 1, kAnnotContentPrefix) != 0)
        return;
    const size_t index = size_t(std::atoi(sourceId.c_str() + sizeof kAnnotContentPrefix - 1));
    if (index >= _members.size() || !_members[index].content)
        return;
    const Member &member = _members[index];
    const int w = painter.width();
    const int h = painter.height();
    const auto paint = [&painter, w, h](const std::vector<std::pair<int, int>> &points, int width) {
        const int radius = std::max(1, width / 2);
        std::pair<int, int> last{points.front().first * w / kAnnotSpace, points.front().second * h / kAnnotSpace};
        for (const auto &point : points) {
            const std::pair<int, int> next{point.first * w / kAnnotSpace, point.second * h / kAnnotSpace};
            annotSegment(painter.data(), w, h, last, next, radius);
            last = next;
        }
    };
    // The sharer's own strokes come with every picture of the share.
    for (const StandinContentStroke &stroke : member.person.contentStrokes)
        paint(stroke.points, stroke.width);
    const auto found = _sentStrokes.find(member.person.callUri);
    if (found == _sentStrokes.end())
        return;
    for (const SentStroke &stroke : found->second) {
        if (stroke.contentSince == member.contentSince)
            paint(stroke.points, stroke.width);
    }
}

void StandinService::setAppWindows(const std::vector<StandinAppWindow> &windows)
{
    _appAreas = windows;
}

void StandinService::setSharedAppWindow(uint64_t handle)
{
    _sharedAppWindow = handle;
    const uint64_t run = ++_appAreaRun;
    if (handle != 0)
        _worker.postDelayed(kAnnotAppAreaEveryMs, [this, run] { _reportAppArea(run); });
}

void StandinService::_reportAppArea(uint64_t run)
{
    if (run != _appAreaRun || _sharedAppWindow == 0)
        return;
    const std::vector<StandinAppWindow> &windows = _appAreas.empty() ? _scenario.appWindows : _appAreas;
    for (const StandinAppWindow &window : windows) {
        if (window.handle != _sharedAppWindow)
            continue;
        if (_connected) {
            const int32_t x = window.x, y = window.y, w = window.width, h = window.height;
            deliver([x, y, w, h](IOrvaSDKCallbacks *cb) { cb->onAppWindowVisibleArea(x, y, w, h); });
        }
        break;
    }
    _worker.postDelayed(kAnnotAppAreaEveryMs, [this, run] { _reportAppArea(run); });
}
