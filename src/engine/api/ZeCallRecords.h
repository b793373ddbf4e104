#pragma once

#include "ZeArray.h"
#include "ZeEngineEnums.h"
#include "ZeString.h"

#include <cstdint>

// Records the engine delivers about calls and meetings. Texts are ZeString (deep copies, also on a
// move) and start as the empty text; numbers start at zero and flags false unless a default is given.

namespace OrvaSDK {

/// One call-state change.
struct ZeCallStateInfo
{
    int32_t callState = 0; ///< a ZeCallState: 0 connected, 1 disconnected, 2 connecting
    int32_t sdkError = 0;  ///< the reason code
    ZeString disconnectReason{""}; ///< reason key such as "SIG:491"
    ZeString errorDesc{""};        ///< reason text, UTF-8, may be empty
    ZeString number{""};           ///< number of the call or conference
    ZeString numberType{""};       ///< "CONFERENCE" for a conference
    ZeString displayName{""};      ///< the far end's display name
    ZeString dialledName{""};
    ZeString meetingId{""};
    ZeString watermarkSetting{""}; ///< a number as text
    ZeString holdText{""};         ///< handed on with the on-hold state
    ZeString mpvc{""};
    bool isOnHold = false;
    bool flag14 = false;
    bool hasHoldState = false; ///< holdText and isOnHold carry an on-hold state to apply
    ZeString confNoUri{""};
    int32_t number17 = 0;
    bool displayConfNo = false;
    ZeString commonStr{""}; ///< JSON, may carry "confAuxProperties"
    bool invalidpwd = false; ///< the meeting password was wrong
    int32_t callnewtype = 0; ///< 1 marks a call-centre call
};

/// An incoming call.
struct ZeCallInfo
{
    int32_t number1 = 0;
    ZeString text1{""};
    ZeString inviterName{""}; ///< Base64 of the UTF-8 name
    ZeString callNumber{""};  ///< the number to join
    ZeString text4{""};
    ZeString text5{""};
};

/// A 16-byte entry of the conference information, copied bit for bit.
struct ZeConfInfoPair
{
    int64_t first = 0;
    int64_t second = 0;
};

/// The conference members.
struct ZeConfInfo
{
    ZeString chairman{""}; ///< the chairman's call URI
    ZeString contentSenderUri{""};
    ZeString text3{""};
    int32_t totalPeopleNum = 0;
    int32_t hasContent = 0; ///< non-zero while content is shared
    int32_t totalEpCount = 0;
    int32_t totalDisplayPeopleNum = 0;
    int32_t holdcount = 0;
    bool flag9 = false;
    int32_t contentValue = 0;
    bool flag11 = false;
    ZeString text12{""};
    ZeArray<ZeString> texts;
    ZeArray<ZeConfInfoPair> pairs;
};

/// One breakout group. Copying shares the name pointer with the source.
struct ZeGroupInfo
{
    int32_t type = -1; ///< 0: in no group
    bool isLeader = false;
    const char *name = ""; ///< UTF-8 (Base64 of the group's name)
};

/// The meeting management state.
struct ZeConfMgmtInfo
{
    int32_t number1 = 0;
    ZeString text2{""};
    ZeString chirmanUri{""};
    ZeString confMgmtUrl{""};
    ZeString text5{""};
    ZeString muteSpk{""};
    ZeString muteMic{""}; ///< "mute", "forcemute" or "unmute"
    ZeString commonJson{""};
    bool disableMute = false;
    bool disableRecord = false;
    bool disableContent = false;
    bool disableWhiteboard = false;
    bool feccIsDisabled = false;
    bool disableAnnotation = false;
    ZeArray<ZeGroupInfo> groups;
};

/// One video stream of a layout response.
struct ZeVideoStreamInfo
{
    int32_t muteReason = 0; ///< a ZeMuteReason
    int32_t videoState = 0; ///< 1 muted, 2 requested, 5 shown, 7 audio only
    ZeString dataSourceId{""}; ///< "LocalPreviewID" for the local camera
    ZeString displayName{""};
    ZeString text5{""};
    ZeString text6{""};
    ZeString callUri{""};
    ZeString text8{""};
    ZeString text9{""};
    bool isAudioMute = false;
    bool isContent = false;
    bool isActiveSpeaker = false;
    int32_t number13 = 0;
    uint64_t renderId = 0; ///< the render resource the engine draws the stream into
    // The stream's placement: sizes, then the rectangle as fractions of the layout canvas.
    int32_t videoWidth = 0;
    int32_t videoHeight = 0;
    int32_t contentWidth = 0;
    int32_t contentHeight = 0;
    float xRatio = 0;
    float yRatio = 0;
    float widthRatio = 0;
    float heightRatio = 0;
    int32_t rectValue9 = 0;
    int32_t rectValue10 = 0;
    uint64_t streamFlags = 0; ///< ZeStreamFlag bits
    int32_t layoutPosition = 0;
    int32_t layoutMode = 0;
    ZeString windowId{""}; ///< the layout window that asked for the stream
};

struct ZeRosterElement
{
    ZeString text1{""};
    ZeString text2{""};
    ZeString text3{""};
    ZeString text4{""};
    bool flag5 = false;
    bool flag6 = false;
};

/// The participant roster.
struct ZeRosterInfo
{
    ZeArray<ZeRosterElement> list1;
    ZeArray<ZeRosterElement> list2;
    ZeArray<ZeString> texts;
    int32_t rosterType = 0;
    uint32_t totalNum = 0;
};

/// Participant information: the device type first, the avatar address last.
struct ZeCallableInfo
{
    ZeString deviceType{""};
    ZeString text2{""};
    ZeString callUri{""};
    ZeString text4{""};
    ZeString text5{""};
    ZeString text6{""};
    ZeString text7{""};
    ZeString avatarUrl{""};
};

/// The answer to `getMeetingRoomInfoForInstant`: a result code and eleven texts.
struct ZeMeetingRoomInfoForInstant
{
    int32_t code = 0;
    ZeString text1{""};
    ZeString text2{""};
    ZeString text3{""};
    ZeString text4{""};
    ZeString text5{""};
    ZeString text6{""};
    ZeString text7{""};
    ZeString text8{""};
    ZeString text9{""};
    ZeString text10{""}; ///< Base64
    ZeString text11{""}; ///< Base64 of the UTF-8 meeting topic
};

/// The next scheduled meeting.
struct ZeTheLatestMeetingResult
{
    int32_t code = 0; ///< 0 when a meeting was found
    ZeString text1{""};
    ZeString title{""};
    ZeString text3{""};
    ZeString number{""};
    ZeString scheduleEventId{""};
    int64_t startTime = 0; ///< milliseconds since the epoch
    int64_t endTime = 0;
};

/// The meeting's watermark.
struct ZeWatermarkInfo
{
    int32_t number1 = 0;
    ZeString text2{""};
    ZeString text{""};
    int32_t kind = 0; ///< 1: show the text as the watermark
};

/// A caption update of one speaker.
struct ZeAICaptionInfo
{
    ZeString text{""};
    ZeString translatedText{""};
    bool flag3 = false;
    bool flag4 = false;
    int32_t textLanguage = 0;       ///< a ZeAICaptionLanguage
    int32_t translatedLanguage = 0; ///< a ZeAICaptionLanguage
    ZeString speakerName{""};
    ZeString speakerId{""};
    ZeString text9{""};
    int32_t number10 = 0;
};

/// The chat permissions of a meeting.
struct ZeIMPermission
{
    ZeString chatSwitch{""}; ///< "on" allows chat
    ZeString meetingId{""};
    ZeString secondChatSwitch{""};
    ZeString waiterChatToHost{""};
};

/// One interactive-tool message (sign-in, vote, quiz, evaluation).
struct ZeInteractiveToolEvent
{
    uint32_t messageType = 0;
    uint32_t toolKind = 0;
    bool hasCountdown = false;
    uint32_t businessType = 0;
    int32_t remainingSeconds = 0;
    int64_t endUtcTime = 0; ///< milliseconds since the epoch
    ZeString url{""};
    ZeString resultUrl{""};
    ZeString questionnaireId{""};
    ZeString meetingId{""};
    ZeString showType{""};
};

/// One pushed text of an interactive tool.
struct ZeInteractiveToolText
{
    uint32_t textId = 0;
    ZeString text{""};
};

/// An interactive-tool result.
struct ZeInteractiveToolInfo
{
    uint32_t errorCode = 0;
    ZeString text2{""};
    int32_t isSupported = 0;
    ZeArray<ZeInteractiveToolText> texts;
    ZeInteractiveToolEvent event;
};

/// The result of a sign-in (signature) submission.
struct ZeSubmitSignResult
{
    int32_t code = 0;
    ZeString text2{""};
    ZeString result{""}; ///< such as "SUCCESS"
};

/// The conference properties.
struct ZeConfProperty
{
    bool disableCamera = false;
    bool enableContentLive = false;
    bool flag3 = false;
    bool MeetingDisableVB = false;
    bool onlyOwnerInvite = false;
};

/// A host-pushed caption.
struct ZeConfCaption
{
    ZeString actionstr{""}; ///< "cancel" removes the caption
    ZeString content{""};
    ZeString location{""}; ///< "top", "middle" or another value for the bottom
    uint8_t scroll = 0;
    ZeString fontSize{""};     ///< "small", "middle" or another value for large
    ZeString transparency{""}; ///< opacity in percent
    ZeString backgroundColor{""};
    ZeString fontColor{""};
    ZeString text9{""};
    ZeString text10{""};
};

/// One join or leave reminder.
struct ZeInOutInfo
{
    ZeString text1{""};
    ZeString text2{""};
    ZeString text3{""};
};

/// The state of a download.
struct ZeDownloadStatusInfo
{
    int32_t state = 0;     ///< 2: finished with a file
    ZeString filePath{""}; ///< GBK from the engine, UTF-8 from the bridge
    ZeString fileName{""};
    ZeString url{""};
};

/// The progress of a download.
struct ZeDownloadProgress
{
    ZeString url{""};
    double progress = 0;
};

/// One entry of the call history.
struct ZeCallHistoryEntry
{
    ZeString name{""};
    ZeString number{""};
    ZeString avatarUrl{""};
    int64_t value = 0;
    int32_t callType = 0; ///< 0 outgoing, 1 incoming, 2 missed
    ZeString deviceType{""};
    ZeString time{""}; ///< decimal epoch time whose first ten digits are seconds
};

/// The call history.
struct ZeCallHistoryResult
{
    int32_t code = 0;
    ZeArray<ZeCallHistoryEntry> entries;
};

/// One active speaker.
struct ZeSpeakersInfoPut
{
    int64_t level = 0;
    ZeString callUri{""};
    int64_t value3 = 0;
    ZeString text4{""};
    ZeString text5{""};
};

/// The user looked up by number.
struct ZeCallUserInfo
{
    int32_t code = 0;
    ZeString callNumber{""};
    ZeString displayName{""};
    ZeString avatarUrl{""};
    ZeString numberType{""};
    bool showCardOnFailure = false;
};

/// A meeting that conflicts with the one being joined.
struct ZeMeetingConlictInfo
{
    int32_t code = 0;
    ZeString meetingId{""};
    ZeString number{""};
    ZeString title{""};
};

/// The answer to an apply-to-speak request or a host's reply to one.
struct ZeApplySpeakInfo
{
    ZeString type{""}; ///< "requestSpeak" adds a request to the list, other kinds remove it
    ZeString callUri{""};
    ZeString displayName{""};
    int64_t time = 0;
};

/// A mute state pushed by the service for one participant.
struct ZeSyncMuteStatus
{
    ZeString callUri{""};
    bool audioMute = false;
    bool videoMute = false;
};

/// A meeting-control video mute: the notice texts, then the forced and auto-accept flags.
struct ZeMeetingControlMuteChangeParam
{
    ZeArray<ZeString> notices; ///< simplified Chinese, another language, English
    bool forcedOff = false;
    bool autoAccept = false;
};

/// A sharing session's announcement of the whiteboard.
struct ZeWhiteBoardInfo
{
    ZeString sharerName{""};
    ZeString sharerId{""};
};

/// A scheduled meeting about to begin.
struct ZeScheduleMeetingInfo
{
    int64_t startTime = 0; ///< milliseconds since the epoch
    int64_t endTime = 0;
    ZeString title{""};
    ZeString number{""};
    ZeString scheduleId{""};
    ZeString hostName{""};
};

/// One local recording of the engine's recording database.
struct ZeLocalRecording
{
    ZeString bizId{""};
    ZeString filePath{""};
    ZeString title{""};
    int64_t startTime = 0;
    int64_t duration = 0;
};

/// Notice about recordings that will soon expire.
struct ZeNearExpiredVodNoticeInfo
{
    bool popupNotice = false;
    int32_t count = 0;
    ZeString name{""};
    int32_t cleanDays = 0;
};

/// One interpretation language.
struct ZeTranslationLanguage
{
    int32_t languageId = 0;
    const char *chineseName = "";
    const char *englishName = "";
};

/// The engine's interpretation message.
struct ZeTranlationSource
{
    int32_t type = 0;
    ZeString text1{""};
    ZeString interpreterUri{""};
    ZeArray<ZeTranslationLanguage> languages;
    bool flag5 = false;
    const char *text6 = "";
    const char *text7 = "";
    int32_t listenerLanguageId = -1;
    bool listenerOriginalSound = false;
    const char *listenerChineseName = "";
    const char *listenerEnglishName = "";
    int32_t interpreterFirstLanguageId = -1;
    int32_t interpreterSecondLanguageId = -1;
    bool closeListenerChannel = false;
    bool isInterpreter = false;
};

} // namespace OrvaSDK
