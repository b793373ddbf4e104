#pragma once

#include "ZeArray.h"
#include "ZeEngineEnums.h"
#include "ZeString.h"

#include <cstdint>
#include <cstdio>
#include <string>

// Media records: devices, frames, local-recording layout, statistics, lines, faces, media files.

namespace OrvaSDK {

/// One media device. Device lists belong to the engine; the texts are UTF-8.
struct ZeMediaDevInfo
{
    const char *id = "";   ///< passed back in `chooseDev`
    const char *name = ""; ///< display name
    union {
        bool flag1 = false;
        bool selected; ///< the device in use
    };
    union {
        bool flag2 = false;
        bool isDefault; ///< the system's default device
    };
};

/// One entry of the monitor list.
struct ZeMonitorInfo
{
    ZeString id{""};
    uint64_t value2 = 0;
    uint64_t value3 = 0;
};

/// One shareable application window; the title belongs to the engine.
struct ZeAppWindowInfo
{
    uint64_t windowId = 0;
    const char *title = ""; ///< UTF-8
    uint64_t value3 = 0;
};

/// The engine's audio meter record (`getAudioPeakMeters`); nothing in the client reads it.
struct ZeAudioMeterInfo
{
    int32_t micPeak = 0;
    int32_t speakerPeak = 0;
};

/// An audio PCM format; the client reads only the channel count.
struct ZeAudioPCMFormat
{
    int32_t sampleRate = 0;
    int32_t channels = 0;
    int32_t bitsPerSample = 0;
};

/// A media device error; its fields are passed on unread.
struct ZeMediaDevErrorParam
{
    ZeMediaDevType deviceType = ZeMediaDevType_Camera;
    int32_t errorCode = 0;
    ZeString deviceId{""};
};

/// A video frame. Pushed frames (`onVideoFrameReady`) hold I420 bytes valid during the callback;
/// a pulled frame (`getVideoFrame`) holds a malloc'd buffer that the caller releases with free().
struct ZeVideoFrame
{
    uint8_t *data = nullptr;
    uint64_t size = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t aspectNumerator = 0;
    int32_t aspectDenominator = 0;
    int32_t rotation = 0; ///< quarter turns, 0 to 3
    bool flag = false;
};

/// A media file as the engine sees it; type 0 means it cannot be played.
struct ZeMediaFileType
{
    int32_t type = 0;
    int32_t width = 0;
    int32_t height = 0;
};

/// The argument of a media-file event: a 32-byte record.
struct ZeMediaFileEventArg
{
    int32_t errorCode = 0;
    int32_t positionMs = 0;
    int32_t durationMs = 0;
    int32_t value4 = 0;
    int64_t value5 = 0;
    uint8_t bytes6[5] = {0, 0, 0, 0, 0};
    bool applyVolume = false; ///< on the playing event: apply the player's volume
    uint8_t bytes8[2] = {0, 0};
};
static_assert(sizeof(ZeMediaFileEventArg) == 32, "the media-file event argument is a 32-byte record");

/// A web package.
struct ZeDynUpsInfo
{
    ZeDynUpsModuleType type = ZeDynUpsModuleType_None;
    ZeString platform{""};
    ZeString version{""};
    ZeString filePath{""};
    ZeString entry{""}; ///< a JSON object mapping page names to files relative to filePath
    union {
        bool flag1 = false;
        bool forceUpdate;
    };
    union {
        bool flag2 = false;
        bool fromDownLoadFinish;
    };
};

/// The video source of a local-recording layout element.
struct ZeLocalRecordSourceInfo
{
    ZeString sourceId{""};
    int32_t channelId = 0;
    bool bLocalVideoSource = false;
    bool bContent = false;
};

struct ZeLocalRecordLayoutElement
{
    ZeLocalRecordSourceInfo sourceInfo;
    ZeString displayName{""};
    bool isVideoReceived = false;
    bool isAudioMute = false;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

/// The layout of a local recording: the canvas aspect ratio and the placed videos.
struct ZeLocalRecordLayout
{
    int32_t canvasAspectWidth = 0;
    int32_t canvasAspectHeight = 0;
    ZeArray<ZeLocalRecordLayoutElement> elements;

    /// The layout as a JSON-like text for the log. Names are written as they are, unescaped.
    std::string description() const
    {
        std::string text = "{";
        text += "\"canvasAspectWidth\": " + std::to_string(canvasAspectWidth) + ", ";
        text += "\"canvasAspectHeight\": " + std::to_string(canvasAspectHeight) + ", ";
        text += "\"elementsLength\": " + std::to_string(elements.size()) + ", ";
        text += "\"elements\": [";
        for (int32_t i = 0; i < elements.size(); ++i) {
            const ZeLocalRecordLayoutElement &e = elements[i];
            if (i > 0)
                text += ",";
            text += "{\"displayName\": \"";
            text += e.displayName.c_str();
            text += "\", \"isVideoReceived\": ";
            text += e.isVideoReceived ? "true" : "false";
            text += ", \"isAudioMute\": ";
            text += e.isAudioMute ? "true" : "false";
            text += ", \"left\": " + _number(e.left);
            text += ", \"top\": " + _number(e.top);
            text += ", \"width\": " + _number(e.width);
            text += ", \"height\": " + _number(e.height);
            text += ", \"sourceInfo\": {\"sourceId\": \"";
            text += e.sourceInfo.sourceId.c_str();
            text += "\", \"channelId\": " + std::to_string(e.sourceInfo.channelId);
            text += ", \"bLocalVideoSource\": ";
            text += e.sourceInfo.bLocalVideoSource ? "1" : "0";
            text += ", \"bContent\": ";
            text += e.sourceInfo.bContent ? "1" : "0";
            text += "}}";
        }
        text += "]}";
        return text;
    }

private:
    static std::string _number(float value)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
        return buffer;
    }
};

/// One audio stream of the call statistics; the texts belong to the engine.
struct ZeAudioStreamStatistics
{
    const char *codecName = "";
    const char *participantName = "";
    int32_t bitrateKbps = 0;
};

/// One video stream of the call statistics; in received streams the name is Base64 of UTF-8.
struct ZeVideoStreamStatistics
{
    const char *codecName = "";
    const char *participantName = "";
    int32_t bitrateKbps = 0;
    int32_t frameRateFps = 0;
    const char *resolutionText = "";
};

/// The streams of one media session of the call.
struct ZeAVSessionStatistics
{
    ZeArray<ZeAudioStreamStatistics> audioRxStreams;
    ZeArray<ZeAudioStreamStatistics> audioTxStreams;
    ZeArray<ZeVideoStreamStatistics> videoRxStreams;
    ZeArray<ZeVideoStreamStatistics> videoTxStreams;
};

/// The call statistics (`getStatistics`); the engine owns the record it returns.
struct ZeStatistics
{
    ZeAVSessionStatistics peopleStats;
    ZeAVSessionStatistics contentStats;
    int32_t rttMs = 0;
    int32_t rxBandwidthKbps = 0;
    int32_t rxJitterMs = 0;
    int32_t rxLossPercent = 0;
    int32_t txBandwidthKbps = 0;
    int32_t txJitterMs = 0;
    int32_t txLossPercent = 0;
    const char *encryptionName = "";
};

/// The detailed statistics blocks (`getDetailStatistics`); ROSTER is UTF-8, the others Latin-1.
struct ZeDetailStatistics
{
    ZeString DBA{""};
    ZeString ETC{""};
    ZeString ARX{""};
    ZeString ATX{""};
    ZeString VTX{""};
    ZeString VRX{""};
    ZeString ROSTER{""};
    ZeString CARX{""};
    ZeString CATX{""};
    ZeString CVTX{""};
    ZeString CVRX{""};
};

/// A point of a received line.
struct ZePaintPoint
{
    int32_t x = 0;
    int32_t y = 0;
};

/// A received whiteboard or annotation line.
struct IZePaintLineParam
{
    int32_t number1 = 0;
    int32_t number2 = 0; ///< the line width
    ZeString color{""};
    ZeString text2{""};
    ZeString text3{""};
    uint64_t value6[2] = {0, 0};
    ZeArray<ZePaintPoint> points;
    bool flag = false;
};

/// A face's rectangle in ten-thousandths of the frame's width or height.
struct ZeFacePosition
{
    int32_t faceId = 0;
    uint16_t left = 0;
    uint16_t top = 0;
    uint16_t right = 0;
    uint16_t bottom = 0;
};

/// One face of a face result.
struct ZeFaceDetailInfo
{
    int32_t faceId = 0;
    ZeFacePosition position;
    ZeString text1{""};
    ZeString text2{""};
    ZeString text3{""};
    ZeString text4{""};
    ZeString text5{""};
    ZeString text6{""};
    int32_t trailingValue = 0;
};

/// One face result of the engine's face recognition.
struct ZeFace
{
    bool isLocal = false; ///< the result belongs to the local camera
    ZeString sourceId{""};
    int32_t number3 = 0;
    int32_t faceType = 0; ///< a ZeFaceType
    bool flag = false;
    ZeArray<ZeFaceDetailInfo> details;
};

} // namespace OrvaSDK
