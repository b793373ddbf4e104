// The call statistics and detail blocks of the stand-in engine, built from the running call.

#include "StandinStatistics.h"

#include <QByteArray>

#include <string>

using namespace OrvaSDK;

namespace {

// What the simulated media carry: codecs, rates in kbps and the content picture.
const char kAudioCodec[] = "OPUS";
const char kVideoCodec[] = "H264";
const char kContentResolution[] = "1280x720";
constexpr int kContentFrameRate = 15;
constexpr int kAudioKbpsLow = 24;
constexpr int kAudioKbpsHigh = 64;
constexpr int kVideoKbpsLow = 300;
constexpr int kVideoKbpsHigh = 900;
// The network probe: a fixed bandwidth, and delay, loss and jitter that wander.
constexpr int kProbeRxKbps = 4096;
constexpr int kProbeTxKbps = 2048;
constexpr int kRttLowMs = 20;
constexpr int kRttHighMs = 60;
constexpr int kLossHighPercent = 3;
constexpr int kJitterLowMs = 2;
constexpr int kJitterHighMs = 10;

std::string resolutionOf(const StandinCallFigures::Person &person)
{
    return std::to_string(person.width) + "x" + std::to_string(person.height);
}

// Received video records name their sender in Base64 of the UTF-8 name, as the engine does.
std::string base64Name(const std::string &name)
{
    return QByteArray::fromStdString(name).toBase64().toStdString();
}

// One "key: value" line of a detail block.
void statLine(std::string &block, const char *key, const std::string &value)
{
    block += key;
    block += ": ";
    block += value;
    block += '\n';
}

void statLine(std::string &block, const char *key, int value)
{
    statLine(block, key, std::to_string(value));
}

} // namespace

int StandinStatistics::_vary(int low, int high)
{
    // splitmix64 over a counter: varied but reproducible from the start of the process.
    uint64_t z = (++_draws) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return low + int(z % uint64_t(high - low + 1));
}

const char *StandinStatistics::_keep(std::string text)
{
    _texts.push_back(std::move(text));
    return _texts.back().c_str();
}

ZeStatistics *StandinStatistics::statistics(const StandinCallFigures &figures)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _record = ZeStatistics();
    _texts.clear();
    _record.encryptionName = "";
    if (!figures.inCall)
        return &_record;

    std::vector<ZeAudioStreamStatistics> audioRx;
    std::vector<ZeVideoStreamStatistics> videoRx;
    std::vector<ZeVideoStreamStatistics> contentRx;
    for (const StandinCallFigures::Person &person : figures.present) {
        if (person.microphone) {
            ZeAudioStreamStatistics audio;
            audio.codecName = kAudioCodec;
            audio.participantName = _keep(person.name);
            audio.bitrateKbps = _vary(kAudioKbpsLow, kAudioKbpsHigh);
            audioRx.push_back(audio);
        }
        if (person.camera) {
            ZeVideoStreamStatistics video;
            video.codecName = kVideoCodec;
            video.participantName = _keep(base64Name(person.name));
            video.bitrateKbps = _vary(kVideoKbpsLow, kVideoKbpsHigh);
            video.frameRateFps = figures.frameRate;
            video.resolutionText = _keep(resolutionOf(person));
            videoRx.push_back(video);
        }
        if (person.content) {
            ZeVideoStreamStatistics content;
            content.codecName = kVideoCodec;
            content.participantName = _keep(base64Name(person.name));
            content.bitrateKbps = _vary(kVideoKbpsLow, kVideoKbpsHigh);
            content.frameRateFps = kContentFrameRate;
            content.resolutionText = kContentResolution;
            contentRx.push_back(content);
        }
    }
    const auto fill = [](auto &array, const auto &streams) {
        array.resize(int32_t(streams.size()));
        for (size_t i = 0; i < streams.size(); ++i)
            array[int32_t(i)] = streams[i];
    };
    fill(_record.peopleStats.audioRxStreams, audioRx);
    fill(_record.peopleStats.videoRxStreams, videoRx);
    fill(_record.contentStats.videoRxStreams, contentRx);

    const char *localName = _keep(figures.localName);
    if (figures.localMicrophone) {
        _record.peopleStats.audioTxStreams.resize(1);
        ZeAudioStreamStatistics &audio = _record.peopleStats.audioTxStreams[0];
        audio.codecName = kAudioCodec;
        audio.participantName = localName;
        audio.bitrateKbps = _vary(kAudioKbpsLow, kAudioKbpsHigh);
    }
    if (figures.localCamera) {
        _record.peopleStats.videoTxStreams.resize(1);
        ZeVideoStreamStatistics &video = _record.peopleStats.videoTxStreams[0];
        video.codecName = kVideoCodec;
        video.participantName = localName;
        video.bitrateKbps = _vary(kVideoKbpsLow, kVideoKbpsHigh);
        video.frameRateFps = figures.frameRate;
        video.resolutionText = "640x360";
    }

    _record.rttMs = _vary(kRttLowMs, kRttHighMs);
    _record.rxBandwidthKbps = kProbeRxKbps;
    _record.txBandwidthKbps = kProbeTxKbps;
    _record.rxLossPercent = _vary(0, kLossHighPercent);
    _record.txLossPercent = _vary(0, kLossHighPercent);
    _record.rxJitterMs = _vary(kJitterLowMs, kJitterHighMs);
    _record.txJitterMs = _vary(kJitterLowMs, kJitterHighMs);
    _record.encryptionName = _keep(figures.encryptionName);
    return &_record;
}

ZeDetailStatistics *StandinStatistics::detail(const StandinCallFigures &figures)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _detail = ZeDetailStatistics();
    if (!figures.inCall)
        return &_detail;

    // The streams are named by their sender's call address in the Latin-1 blocks; names, which may
    // be any UTF-8 text, appear only in the roster.
    std::string dba, etc, arx, atx, vtx, vrx, roster, carx, catx, cvtx, cvrx;
    statLine(dba, "rxBandwidthKbps", kProbeRxKbps);
    statLine(dba, "txBandwidthKbps", kProbeTxKbps);
    statLine(etc, "rttMs", _vary(kRttLowMs, kRttHighMs));
    statLine(etc, "encryption", figures.encryptionName);
    statLine(roster, "name", figures.localName);
    statLine(roster, "uri", figures.localUri);
    for (const StandinCallFigures::Person &person : figures.present) {
        statLine(roster, "name", person.name);
        statLine(roster, "uri", person.callUri);
        if (person.microphone) {
            statLine(arx, "stream", person.callUri);
            statLine(arx, "codec", kAudioCodec);
            statLine(arx, "bitrateKbps", _vary(kAudioKbpsLow, kAudioKbpsHigh));
        }
        if (person.camera) {
            statLine(vrx, "stream", person.callUri);
            statLine(vrx, "codec", kVideoCodec);
            statLine(vrx, "resolution", resolutionOf(person));
            statLine(vrx, "frameRateFps", figures.frameRate);
            statLine(vrx, "bitrateKbps", _vary(kVideoKbpsLow, kVideoKbpsHigh));
        }
        if (person.content) {
            statLine(cvrx, "stream", person.callUri);
            statLine(cvrx, "codec", kVideoCodec);
            statLine(cvrx, "resolution", kContentResolution);
            statLine(cvrx, "frameRateFps", kContentFrameRate);
        }
    }
    if (figures.localMicrophone) {
        statLine(atx, "stream", figures.localUri);
        statLine(atx, "codec", kAudioCodec);
        statLine(atx, "bitrateKbps", _vary(kAudioKbpsLow, kAudioKbpsHigh));
    }
    if (figures.localCamera) {
        statLine(vtx, "stream", figures.localUri);
        statLine(vtx, "codec", kVideoCodec);
        statLine(vtx, "resolution", "640x360");
        statLine(vtx, "bitrateKbps", _vary(kVideoKbpsLow, kVideoKbpsHigh));
    }
    _detail.DBA = dba.c_str();
    _detail.ETC = etc.c_str();
    _detail.ARX = arx.c_str();
    _detail.ATX = atx.c_str();
    _detail.VTX = vtx.c_str();
    _detail.VRX = vrx.c_str();
    _detail.ROSTER = roster.c_str();
    _detail.CARX = carx.c_str();
    _detail.CATX = catx.c_str();
    _detail.CVTX = cvtx.c_str();
    _detail.CVRX = cvrx.c_str();
    return &_detail;
}
