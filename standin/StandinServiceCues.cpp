// The timed entries of a connected call: each goes out a fixed time after the connect, or waits
// for its cue, a request of the client in the call (the engine counts every request it journals),
// so that a scenario's later steps follow the user's steps however slowly the client runs.
#include "StandinService.h"
#include "StandinWorker.h"

#include <utility>

void StandinService::_scheduleCued(uint64_t generation, int afterConnectMs, const StandinCue &cue,
                                   std::function<void()> send)
{
    auto inThisCall = [this, generation, send = std::move(send)] {
        if (generation == _callGeneration && _connected)
            send();
    };
    if (cue.request.empty())
        _worker.postDelayed(afterConnectMs, std::move(inThisCall));
    else
        _cues.waiting.push_back(CueWait{cue, std::move(inThisCall)});
}

void StandinService::countRequest(const std::string &request)
{
    // The count starts at the connect (after the waiting room): requests before it, between calls
    // or in an earlier call count nothing.
    if (_cues.generation != _callGeneration || !_connected)
        return;
    const int count = ++_cues.counts[request];
    for (auto wait = _cues.waiting.begin(); wait != _cues.waiting.end();) {
        if (wait->cue.request == request && wait->cue.count == count) {
            _worker.postDelayed(wait->cue.afterMs, std::move(wait->send));
            wait = _cues.waiting.erase(wait);
        } else {
            ++wait;
        }
    }
}
