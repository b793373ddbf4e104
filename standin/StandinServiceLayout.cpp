// The service's layout answers: which streams each window's request entry gets, where on the
// 16:9 canvas, and the participants' shared content.
#include "StandinLayoutPlanner.h"
#include "StandinService.h"

#include <algorithm>

using namespace OrvaSDK;

namespace {

constexpr int kVideoWidth = 640;
constexpr int kVideoHeight = 360;
constexpr int kContentWidth = 1280;
constexpr int kContentHeight = 720;
using StandinLayoutPlanner::kLocked;
const char kLocalSourceId[] = "LocalPreviewID";
const char kLayoutRemoteSourcePrefix[] = "standin-p";
const char kLayoutContentSourcePrefix[] = "standin-c";
const char kLayoutOwnContentId[] = "LocalContentID";

} // namespace

void StandinService::setRemoteContent(const std::string &callUri, bool on)
{
    const bool changed = _switchRemoteContent(callUri, on);
    if (!changed || !_connected)
        return;
    if (on && !_multiContent)
        _endLocalContent();
    _sendMembers({});
    // The meeting's switches stay as they are: only the content changed.
    deliver([this](IOrvaSDKCallbacks *cb) { cb->onConfPropertyChanged(_confProperty()); });
    if (!_layout.empty())
        _sendLayout();
}

void StandinService::_sendLayout()
{
    struct Source
    {
        std::string id;
        std::string name;
        std::string callUri;
        bool video;
        bool microphone;
        bool local;
        bool content;
        int width;
        int height;
        int rotation;
    };
    std::vector<Source> sources;
    sources.push_back({kLocalSourceId, _localName, _account.callUri, !_cameraOff, !_micMuted, true, false, kVideoWidth,
                       kVideoHeight, 0});
    if (_connected) {
        for (size_t i = 0; i < _members.size(); ++i) {
            if (!_members[i].present)
                continue;
            const StandinParticipant &p = _members[i].person;
            sources.push_back({kLayoutRemoteSourcePrefix + std::to_string(i), p.name, p.callUri, p.camera, p.microphone,
                               false, false, p.videoWidth, p.videoHeight, p.videoRotation});
        }
        // Contents in the order their senders started.
        std::vector<size_t> senders;
        for (size_t i = 0; i < _members.size(); ++i) {
            if (_members[i].present && _members[i].content)
                senders.push_back(i);
        }
        std::stable_sort(senders.begin(), senders.end(),
                         [this](size_t a, size_t b) { return _members[a].contentSince < _members[b].contentSince; });
        for (size_t i : senders) {
            const StandinParticipant &p = _members[i].person;
            sources.push_back({kLayoutContentSourcePrefix + std::to_string(i), p.name, p.callUri, true, p.microphone, false,
                               true, kContentWidth, kContentHeight, 0});
        }
    }

    // The speaker: the first participant whose microphone is on, else the first participant.
    int speaker = -1;
    for (size_t i = 1; i < sources.size() && speaker < 0; ++i) {
        if (!sources[i].content && sources[i].microphone)
            speaker = int(i);
    }
    if (speaker < 0 && sources.size() > 1 && !sources[1].content)
        speaker = 1;
    std::vector<StandinLayoutSource> planned;
    for (size_t i = 0; i < sources.size(); ++i)
        planned.push_back({sources[i].id, sources[i].local, sources[i].content, int(i) == speaker, sources[i].microphone});
    // The user's own content, for a content window that echoes it; no frames are sent for it.
    int ownContent = -1;
    if (_contentSharing && _connected) {
        ownContent = int(sources.size());
        sources.push_back({kLayoutOwnContentId, _localName, _account.callUri, false, !_micMuted, true, true,
                           kContentWidth, kContentHeight, 0});
        planned.push_back({kLayoutOwnContentId, true, true, false});
    }

    struct Answered
    {
        const StandinLayoutRequest *request;
        StandinLayoutAnswer answer;
    };
    std::vector<Answered> answers;
    size_t total = 0;
    size_t contentEntry = 0; // content windows without the echo flag take the senders in turn
    for (const StandinLayoutRequest &request : _layout) {
        if (request.layoutMode == StandinLayoutPlanner::kContentWindow) {
            Answered a{&request, StandinLayoutPlanner::planContentWindow(planned, request.echoContent ? 0 : contentEntry,
                                                                         request.echoContent, ownContent)};
            if (!request.echoContent)
                ++contentEntry;
            total += a.answer.streams.size();
            answers.push_back(std::move(a));
            continue;
        }
        int locked = -1;
        if (request.layoutMode == kLocked) {
            // The locked view id is a position of the window's last answer; keep what it showed.
            auto kept = _lockedSources.find(request.viewId);
            std::string id;
            if (kept != _lockedSources.end() && kept->second.first == request.lockedViewId) {
                id = kept->second.second;
            } else {
                auto shown = _shownSources.find(request.viewId);
                if (shown != _shownSources.end() && request.lockedViewId >= 0
                    && size_t(request.lockedViewId) < shown->second.size())
                    id = shown->second[size_t(request.lockedViewId)];
            }
            for (size_t i = 0; i < sources.size(); ++i) {
                if (sources[i].id == id)
                    locked = int(i);
            }
        }
        Answered a{&request, StandinLayoutPlanner::plan(planned, request.layoutMode, request.pageIndex,
                                                        request.videoCount, locked, _scenario.remoteVideoCount)};
        if (request.layoutMode == kLocked) {
            if (!a.answer.streams.empty())
                _lockedSources[request.viewId] = {request.lockedViewId, sources[a.answer.streams[0].source].id};
        } else {
            _lockedSources.erase(request.viewId);
            std::vector<std::string> &shown = _shownSources[request.viewId];
            shown.clear();
            for (const StandinPlacedStream &p : a.answer.streams)
                shown.push_back(sources[p.source].id);
        }
        total += a.answer.streams.size();
        answers.push_back(std::move(a));
    }

    ZeArray<ZeVideoStreamInfo> streams;
    streams.resize(int32_t(total));
    size_t remoteRender = 0;
    int32_t next = 0;
    std::vector<std::string> frameSources;
    for (const Answered &a : answers) {
        for (const StandinPlacedStream &p : a.answer.streams) {
            const Source &source = sources[p.source];
            ZeVideoStreamInfo &s = streams[next++];
            s.videoState = source.video ? 5 : 1;
            s.dataSourceId = source.id.c_str();
            s.displayName = source.name.c_str();
            s.callUri = source.callUri.c_str();
            s.isAudioMute = !source.microphone;
            s.isContent = source.content;
            s.isActiveSpeaker = int(p.source) == speaker;
            if (!source.local && !source.content)
                s.number13 = _feccCapabilityOf(source.callUri);
            if (source.local && source.content)
                s.renderId = _contentRender;
            // The floating window draws the local camera into its own local cell, the second one
            // the client registered.
            const bool floating = a.request->layoutMode == StandinLayoutPlanner::kFloating;
            if (source.local && !source.content && floating && _localRenders.size() > 1)
                s.renderId = _localRenders[1];
            else if (source.local)
                s.renderId = _localRenders.empty() ? 0 : _localRenders.front();
            else
                s.renderId = remoteRender < _remoteRenders.size() ? _remoteRenders[remoteRender++] : 0;
            s.videoWidth = source.width;
            s.videoHeight = source.height;
            if (source.content) {
                s.contentWidth = source.width;
                s.contentHeight = source.height;
            }
            s.xRatio = p.x;
            s.yRatio = p.y;
            s.widthRatio = p.width;
            s.heightRatio = p.height;
            s.streamFlags = (source.local ? uint64_t(ZeStreamFlag_LocalPreview) : 0u)
                            | (s.isActiveSpeaker ? uint64_t(ZeStreamFlag_ActiveSpeaker) : 0u)
                            | (source.content ? uint64_t(ZeStreamFlag_LocalContent) : 0u);
            s.layoutPosition = p.position;
            s.layoutMode = a.answer.mode;
            s.windowId = a.request->viewId.c_str();
            if (source.video && std::find(frameSources.begin(), frameSources.end(), source.id) == frameSources.end()) {
                frameSources.push_back(source.id);
                _videoSizes[source.id] = {source.width, source.height, source.rotation};
            }
        }
    }
    deliver([&](IOrvaSDKCallbacks *cb) { cb->onVideoStreamChanged(streams); });

    _frameSources = frameSources;
    _videoFrames.retain(_sendingSources());
    for (const std::string &id : _frameSources) {
        const VideoSize &size = _videoSizes[id];
        auto painter = _painters.find(id);
        if (painter == _painters.end() || painter->second->width() != size.width
            || painter->second->height() != size.height)
            _painters[id] = std::make_unique<StandinFramePainter>(size.width, size.height, seedOfSource(id));
    }
    _scheduleFrames();
}
