// Content sharing in the simulated meeting: the local share's start and stop, the meeting's share
// limit, and the participants who start and stop sharing on their own timers. The meeting has one
// content channel: a new sender takes it from the running one.
#include "StandinService.h"
#include "StandinWorker.h"

using namespace OrvaSDK;

void StandinService::startContentSharing()
{
    if (_meeting.contentStartState == ZeContentState_ShareLimit && _connected) {
        deliver([](IOrvaSDKCallbacks *cb) { cb->onContentStateChanged(ZeContentState_ShareLimit); });
        return;
    }
    // A participant's content ends first.
    bool remoteEnded = false;
    for (Member &m : _members) {
        if (m.content) {
            m.content = false;
            remoteEnded = true;
        }
    }
    if (remoteEnded && _connected) {
        _sendMembers({});
        // The meeting's switches stay as they are: only the content changed.
        deliver([this](IOrvaSDKCallbacks *cb) { cb->onConfPropertyChanged(_confProperty()); });
        if (!_layout.empty())
            _sendLayout();
    }
    _contentSharing = true;
    deliver([](IOrvaSDKCallbacks *cb) { cb->onContentStateChanged(ZeContentState_Started); });
    _restartAnnotator();
}

void StandinService::stopContentSharing()
{
    _endLocalContent();
}

void StandinService::_endLocalContent()
{
    // Only a running share reports its end; a stop of nothing is answered by nothing.
    if (!_contentSharing)
        return;
    _contentSharing = false;
    deliver([](IOrvaSDKCallbacks *cb) { cb->onContentStateChanged(ZeContentState_Stopped); });
    _restartAnnotator();
    setSharedAppWindow(0);
}

void StandinService::_scheduleShareEvents(uint64_t generation)
{
    for (size_t i = 0; i < _members.size(); ++i) {
        const StandinParticipant &p = _members[i].person;
        const auto share = [this, i, generation](bool on) {
            if (generation != _callGeneration || !_connected || i >= _members.size())
                return;
            setRemoteContent(_members[i].person.callUri, on);
        };
        if (p.contentAfterMs > 0)
            _worker.postDelayed(p.contentAfterMs, [share] { share(true); });
        if (p.contentStopAfterMs > 0)
            _worker.postDelayed(p.contentStopAfterMs, [share] { share(false); });
    }
}
