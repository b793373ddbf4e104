#pragma once

#include "ZeArray.h"
#include "ZeEngineEnums.h"
#include "ZeString.h"

#include <cstdint>

// Records the client hands to the engine with its requests. Fields are in the engine's declaration
// order; plain text fields are pointers that the caller keeps alive until the request returns.

namespace OrvaSDK {

/// A proxy for the proxy requests and the init settings; its kind travels beside it as ZeProxyType.
struct ZeNetProxy
{
    ZeString host{""};
    int32_t port = 0;
    const char *user = "";
    const char *password = "";
};

/// One entry of a layout request. The layout controller fills it; the text is referenced, not owned.
struct ZeUnityLayoutRequest
{
    union {
        const char *text1 = "";
        const char *viewId; ///< the window or source the entry asks for
    };
    union {
        int32_t number1 = 0;
        int32_t layoutMode; ///< a ZeUnityLayoutMode
    };
    union {
        int32_t number2 = -1;
        int32_t pageIndex;
    };
    union {
        int32_t number3 = -1;
        int32_t videoCount; ///< number of videos asked for; -1 for all
    };
    union {
        int32_t number4 = -1;
        int32_t lockedViewId;
    };
    union {
        bool flag1 = false;
        bool echoContent; ///< show the user's own shared content in this window
    };
    union {
        bool flag2 = false;
        bool shareJoin; ///< the request belongs to a share-join meeting
    };
};

struct ZeVideoDenoiserOptions
{
    int32_t mode = 0;
    int32_t level = 0;
};

struct ZeVideoLowLightEnhanceOptions
{
    int32_t mode = 0;
    int32_t level = 0;
};

/// A token sign-in.
struct ZeTokenLoginParam
{
    const char *loginPath = "";
    const char *loginToken = "";
    bool withMcuDetect = false;
    const char *loginType = "";
};

/// An apply-to-speak request.
struct ZeApplySpeaking
{
    const char *callUri = "";
    bool apply = false;           ///< false cancels
    const char *displayName = ""; ///< Base64 of the UTF-8 name
    uint64_t time = 0;            ///< milliseconds since the epoch
};

/// What to capture for content sharing.
struct ZeContentInfo
{
    const char *name = ""; ///< monitor name, stream address, device or media file path (UTF-8)
    uint64_t windowHandle = 0;
    bool audio = false;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool flag1 = false;
    bool fluencyFirst = false;
};

/// One frame for the engine's external video input.
struct ZeVideoData
{
    int32_t number1 = 1;
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;
    int32_t format = 0;
    const uint8_t *data = nullptr; ///< valid during the call
    int64_t value7 = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t regionWidth = 0;
    int32_t regionHeight = 0;
};

/// One manual media setting: which setting and the chosen value.
struct ZeMediaManualItem
{
    int32_t name = 0;
    int32_t type = 0;
};

/// The business information of a local recording.
struct ZeLocalRecordBusinessInfo
{
    const char *title = "";
    const char *displayName = "";
    const char *meetingNumber = "";
};

/// The local recording folder.
struct ZeLocalRecordStorePath
{
    const char *path = "";
    const char *text2 = "";
};

/// Video profile of `setVideoProfile`; nothing in the client sets it.
struct ZeVideoProfile
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t frameRate = 0;
    int32_t bitrateKbps = 0;
};

/// An extra media session; nothing in the client opens one.
struct ZeSessionInfo
{
    int32_t sessionId = 0;
    int32_t type = 0;
    const char *text = "";
};

/// A point of a sent stroke, in the normalised 1000 x 1000 space.
struct ZeLinePoint
{
    int32_t x = 0;
    int32_t y = 0;
};

/// One stroke sent to the engine by the annotation and whiteboard senders; passed on unchanged.
struct ZeLine
{
    int32_t width = 0;
    const char *color = "";
    const char *targetUri = "";
    const char *id = "";
    const ZeLinePoint *points = nullptr;
    int32_t pointCount = 0;
    bool finished = false;
    bool requestAll = false;
};

} // namespace OrvaSDK
