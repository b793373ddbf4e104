// The whiteboard of the simulated meeting: the strokes the user sends are kept (the engine does
// not echo them), a request for all strokes delivers every kept stroke again in chunks, and a
// participant of the scenario may start a board of their own and draw on it.
#include "StandinService.h"
#include "StandinWorker.h"

#include <algorithm>

using namespace OrvaSDK;

namespace {

// A peer's engine hands strokes over in pieces of this many points at most.
constexpr size_t kWhiteboardChunkPoints = 16;
// How far apart the chunks of a participant's stroke arrive.
constexpr int kWhiteboardChunkEveryMs = 200;

} // namespace

void StandinService::startWhiteboard()
{
    ++_whiteboardBoard;
    _whiteboardLines.clear();
    const std::string name = _localName.empty() ? _account.displayName : _localName;
    const std::string uri = _account.callUri;
    deliver([&name, &uri](IOrvaSDKCallbacks *cb) {
        ZeWhiteBoardInfo info;
        info.sharerName = name.c_str();
        info.sharerId = uri.c_str();
        cb->onWhiteboardStart(info);
    });
}

void StandinService::stopWhiteboard()
{
    ++_whiteboardBoard;
    _whiteboardLines.clear();
    deliver([](IOrvaSDKCallbacks *cb) { cb->onWhiteboardStop(); });
}

void StandinService::cleanWhiteboard()
{
    _whiteboardLines.clear();
    deliver([](IOrvaSDKCallbacks *cb) { cb->onWhiteboardClean(); });
}

void StandinService::receiveWhiteboardLine(const WhiteboardLine &line, bool requestAll)
{
    if (requestAll) {
        for (size_t i = 0; i < _whiteboardLines.size(); ++i) {
            const WhiteboardLine &kept = _whiteboardLines[i];
            const size_t count = kept.points.size();
            size_t from = 0;
            do {
                const size_t n = std::min(kWhiteboardChunkPoints, count - from);
                _deliverWhiteboardChunk(kept, int32_t(i + 1), from, n, from + n >= count);
                from += n;
            } while (from < count);
        }
        return;
    }
    // A stroke sent in pieces continues the kept stroke of the same id.
    for (WhiteboardLine &kept : _whiteboardLines) {
        if (!line.key.empty() && kept.key == line.key) {
            kept.points.insert(kept.points.end(), line.points.begin(), line.points.end());
            return;
        }
    }
    _whiteboardLines.push_back(line);
}

void StandinService::_deliverWhiteboardChunk(const WhiteboardLine &line, int32_t seq, size_t from, size_t count,
                                             bool last)
{
    deliver([&line, seq, from, count, last](IOrvaSDKCallbacks *cb) {
        IZePaintLineParam param;
        param.number1 = seq;
        param.number2 = line.width;
        param.color = line.color.c_str();
        param.text2 = line.key.c_str();
        param.points.resize(int32_t(count));
        for (size_t i = 0; i < count; ++i) {
            param.points[int32_t(i)].x = line.points[from + i].first;
            param.points[int32_t(i)].y = line.points[from + i].second;
        }
        param.flag = last;
        cb->onWhiteboardReceiveLine(param);
    });
}

void StandinService::_scheduleWhiteboard(uint64_t generation)
{
    // A new call has a new, empty board; the last call's strokes still on their way stop.
    ++_whiteboardBoard;
    _whiteboardLines.clear();
    const StandinWhiteboardPlan &plan = _meeting.whiteboard;
    if (plan.startAfterMs <= 0)
        return;
    std::string sharerUri;
    for (const Member &m : _members) {
        if (m.person.name == plan.sharer)
            sharerUri = m.person.callUri;
    }
    const auto live = [this, generation] { return generation == _callGeneration && _connected; };
    _worker.postDelayed(plan.startAfterMs, [this, live, sharerUri] {
        if (!live())
            return;
        const uint64_t board = ++_whiteboardBoard;
        _whiteboardLines.clear();
        const std::string name = _meeting.whiteboard.sharer;
        deliver([&name, &sharerUri](IOrvaSDKCallbacks *cb) {
            ZeWhiteBoardInfo info;
            info.sharerName = name.c_str();
            info.sharerId = sharerUri.c_str();
            cb->onWhiteboardStart(info);
        });
        const StandinWhiteboardPlan &p = _meeting.whiteboard;
        for (size_t i = 0; i < p.strokes.size(); ++i) {
            _worker.postDelayed(int(i + 1) * p.strokeEveryMs, [this, live, i, board] {
                if (live())
                    _drawWhiteboardStroke(i, 0, board);
            });
        }
        if (p.cleanAfterMs > 0) {
            _worker.postDelayed(p.cleanAfterMs, [this, live, board] {
                if (live() && board == _whiteboardBoard)
                    cleanWhiteboard();
            });
        }
        if (p.stopAfterMs > 0) {
            _worker.postDelayed(p.stopAfterMs, [this, live, board] {
                if (live() && board == _whiteboardBoard)
                    stopWhiteboard();
            });
        }
    });
}

void StandinService::_drawWhiteboardStroke(size_t stroke, size_t from, uint64_t board)
{
    if (board != _whiteboardBoard || stroke >= _meeting.whiteboard.strokes.size())
        return;
    const StandinWhiteboardStroke &s = _meeting.whiteboard.strokes[stroke];
    WhiteboardLine line;
    line.key = "standin-wb-" + std::to_string(board) + "-" + std::to_string(stroke + 1);
    line.color = s.color;
    line.width = s.width;
    line.points = s.points;
    const size_t count = std::min(kWhiteboardChunkPoints, line.points.size() - std::min(from, line.points.size()));
    const bool last = from + count >= line.points.size();
    // Every chunk of a stroke carries the stroke's number, also while other strokes interleave.
    _deliverWhiteboardChunk(line, int32_t(stroke + 1), from, count, last);
    if (last) {
        // Kept once it is whole, so that a later request delivers it again.
        _whiteboardLines.push_back(line);
        return;
    }
    _worker.postDelayed(kWhiteboardChunkEveryMs, [this, stroke, from, count, board] {
        if (_connected)
            _drawWhiteboardStroke(stroke, from + count, board);
    });
}
