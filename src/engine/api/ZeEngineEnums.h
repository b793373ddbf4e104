#pragma once

#include <cstdint>

// The engine's enumerations. They are plain 32-bit enumerations, so that numbers the engine sends
// beyond the named values travel unchanged and compare with the numbers used by the client.

namespace OrvaSDK {

/// Error number of `onError`, reported by the bridge as its init result.
enum ZeError : int32_t
{
    ZeError_None = 0,
};

/// Kind of a proxy request.
enum ZeProxyType : int32_t
{
    ZeProxyType_None = 0,
    ZeProxyType_Http = 1,
    ZeProxyType_MediaRemoteAddress = 2, ///< forced media remote address
    ZeProxyType_Socks5 = 3,
};

enum ZeLoginState : int32_t
{
    ZeLoginState_LoggedIn = 0,
    ZeLoginState_LoggedOut = 3, ///< also a failed login
};

/// Reason of a remote sign-out.
enum ZeKickOutReason : int32_t
{
    ZeKickOutReason_Network = 4000,
    ZeKickOutReason_SignedInElsewhere = 4001,
    ZeKickOutReason_SignedInElsewhere2 = 4006,
    ZeKickOutReason_KeepAliveTimeOut = 4022, ///< used by the client for its own keep-alive time-out
};

/// Purpose of a requested verification code.
enum ZeVerificationCodeType : int32_t
{
    ZeVerificationCodeType_Login = 0,
    ZeVerificationCodeType_FindPassword = 1,
    ZeVerificationCodeType_Register = 2,
};

/// Channel of a requested verification code.
enum ZeVerificationCodeDevice : int32_t
{
    ZeVerificationCodeDevice_Sms = 0,
    ZeVerificationCodeDevice_Email = 1,
};

/// Profile field of `updateProfile`.
enum ZeUserProfileType : int32_t
{
    ZeUserProfileType_DisplayName = 0,
    ZeUserProfileType_Email = 1,
    ZeUserProfileType_Avatar = 2, ///< the value is the path of a picture file
};

enum ZeCallMode : int32_t
{
    ZeCallMode_Normal = 0,
    ZeCallMode_AudioOnly = 1,
    ZeCallMode_ContentOnly = 6, ///< share-join meeting
    ZeCallMode_OnHold = 7,
};

/// Call states of `ZeCallStateInfo::callState`.
enum ZeCallState : int32_t
{
    ZeCallState_Connected = 0,
    ZeCallState_Disconnected = 1,
    ZeCallState_Connecting = 2,
};

enum ZeMediaDevType : int32_t
{
    ZeMediaDevType_Camera = 0,
    ZeMediaDevType_Microphone = 1,
    ZeMediaDevType_Speaker = 2,
};

/// Kind of volume that changed: 0 speaker, any other value microphone.
enum ZeAudioDataType : int32_t
{
    ZeAudioDataType_Speaker = 0,
    ZeAudioDataType_Microphone = 1,
};

/// Pixel format of a pulled frame.
enum ZeVideoFormat : int32_t
{
    ZeVideoFormat_I420 = 0,
    ZeVideoFormat_ARGB = 2, ///< width x height 32-bit pixels, packed rows
};

/// Stream mode of `startContentSharing`.
enum ZeDualStreamMode : int32_t
{
    ZeDualStreamMode_Screen = 2,
    ZeDualStreamMode_Stream = 3,
};

enum ZeContentCaptureType : int32_t
{
    ZeContentCaptureType_Screen = 0, ///< a screen or a region of it
    ZeContentCaptureType_AppWindow = 1,
    ZeContentCaptureType_NetworkStream = 2,
    ZeContentCaptureType_MediaFile = 3,
    ZeContentCaptureType_CaptureDevice = 4,
};

enum ZeContentState : int32_t
{
    ZeContentState_Stopped = 0,
    ZeContentState_Started = 1,
    ZeContentState_PoorNetwork = 3,
    ZeContentState_ShareLimit = 5,
};

/// Local video state reported by `onVideoStatusChanged`.
enum ZeVideoStatus : int32_t
{
    ZeVideoStatus_Normal = 0,
};

/// Far-end camera commands.
enum ZeFECCCommand : int32_t
{
    ZeFECCCommand_TurnLeft = 0,
    ZeFECCCommand_StepLeft = 1,
    ZeFECCCommand_TurnRight = 2,
    ZeFECCCommand_StepRight = 3,
    ZeFECCCommand_StopPan = 4,
    ZeFECCCommand_TurnUp = 5,
    ZeFECCCommand_StepUp = 6,
    ZeFECCCommand_TurnDown = 7,
    ZeFECCCommand_StepDown = 8,
    ZeFECCCommand_StopTilt = 9,
    ZeFECCCommand_ZoomIn = 10,
    ZeFECCCommand_ZoomOut = 11,
    ZeFECCCommand_ZoomInStep = 12,
    ZeFECCCommand_ZoomOutStep = 13,
    ZeFECCCommand_StopZoom = 14,
};

enum ZeLocalRecordType : int32_t
{
    ZeLocalRecordType_Default = 1,
};

enum ZeLocalRecordMode : int32_t
{
    ZeLocalRecordMode_Default = 2,
};

enum ZeVideoResolution : int32_t
{
    ZeVideoResolution_Default = 3,
};

/// Outcome code of a local recording.
enum ZeLocalRecordErrorType : int32_t
{
    ZeLocalRecordErrorType_None = 0,
};

/// Media dump kinds; the bit each occupies in the dump mask is the engine's (`getDumpFlagValue`).
enum ZeDumpType : int32_t
{
    ZeDumpType_None = 0,
    ZeDumpType_EncOutputCVTX = 2,
    ZeDumpType_DecInputCVRX = 3,
    ZeDumpType_RTPInputCVRX = 5,
    ZeDumpType_RTPOutputCVTX = 6,
    ZeDumpType_EncOutputPVTX = 9,
    ZeDumpType_DecInputPVRX = 10,
    ZeDumpType_RTPInputPVRX = 12,
    ZeDumpType_RTPOutputPVTX = 13,
};

enum ZeFaceType : int32_t
{
    ZeFaceType_FarEndDetection = 0,
    ZeFaceType_Detection2 = 1,
    ZeFaceType_ElectronicNameplate = 2,
};

enum ZeVirtualBgMode : int32_t
{
    ZeVirtualBgMode_None = 0,
    ZeVirtualBgMode_Blur = 1,
    ZeVirtualBgMode_Picture = 2,
};

/// Filter presets, 0 to 20.
enum ZeFilterStyle : int32_t
{
    ZeFilterStyle_None = 0,
};

enum ZeBeautyStyle : int32_t
{
    ZeBeautyStyle_Clear = 0,
    ZeBeautyStyle_Smooth = 1,
    ZeBeautyStyle_Whiten = 2,
    ZeBeautyStyle_Blush = 3,
};

enum ZeAICaptionLanguage : int32_t
{
    ZeAICaptionLanguage_None = 0, ///< captions off
    ZeAICaptionLanguage_Chinese = 1,
    ZeAICaptionLanguage_English = 2,
};

/// Web package kinds.
enum ZeDynUpsModuleType : int32_t
{
    ZeDynUpsModuleType_None = 0,
};

/// Capability numbers the client reports and the service answers.
enum ZeAbilityType : int32_t
{
    ZeAbilitySingleEmailFindPwd = 1,
    ZeAbilityAPIGateway = 2,
    ZeAbilityIMSendDocument = 6,
    ZeAbilityChangeSitePath = 7,
    ZeAbilityIMSendImage = 13,
    ZeAbilityPublicServer = 15,
    ZeAbilityPrivateServerV6 = 16,
    ZeAbilityDynamicErrorCode = 18,
    ZeAbilityMeetingControlVideo = 21,
};

/// Events of a shared media file.
enum ZeMediaFileEventType : int32_t
{
    ZeMediaFileEventType_Duration = 0,
    ZeMediaFileEventType_Opened = 1,
    ZeMediaFileEventType_Playing = 2,
    ZeMediaFileEventType_Paused = 3,
    ZeMediaFileEventType_Stop = 4,
    ZeMediaFileEventType_Progress = 5,
};

/// Changes of the user's scheduled meetings.
enum ZeScheduleEvent : int32_t
{
    ZeScheduleEvent_None = 0,
    ZeScheduleEvent_CloseReminder = 3,
};

/// Cloud recording states (0 to 5 occur).
enum ZeCloudRecordState : int32_t
{
    ZeCloudRecordState_Idle = 0,
};

/// Why a participant's video is muted.
enum ZeMuteReason : int32_t
{
    ZeMuteReason_None = 0,
    ZeMuteReason_MobileCall = 5, ///< answering a mobile phone call
};

/// Layout mode of a video area, in layout requests and responses.
enum ZeUnityLayoutMode : int32_t
{
    ZeUnityLayoutMode_FirstView = 0,
    ZeUnityLayoutMode_Gallery = 1,
    ZeUnityLayoutMode_Chairman = 2,
    ZeUnityLayoutMode_Content3 = 3,
    ZeUnityLayoutMode_Content4 = 4,
    ZeUnityLayoutMode_Content5 = 5,
    ZeUnityLayoutMode_Content6 = 6,
    ZeUnityLayoutMode_Locked = 8,
    ZeUnityLayoutMode_NoPageButtons = 9,
    ZeUnityLayoutMode_GalleryPaged = 12,
    ZeUnityLayoutMode_FullScreenCell = 14,
    ZeUnityLayoutMode_NoVideo = 16,
};

/// Share option bits.
enum ZeShareOption : int32_t
{
    ZeShareOption_ComputerSound = 1,
    ZeShareOption_FluencyFirst = 2,
    ZeShareOption_ForbidAnnotation = 4,
    ZeShareOption_HideVideoWindow = 8,
};

/// Bits of `ZeVideoStreamInfo::streamFlags`.
enum ZeStreamFlag : uint64_t
{
    ZeStreamFlag_ActiveSpeaker = 1,
    ZeStreamFlag_LocalPreview = 8,
    ZeStreamFlag_LocalContent = 16,
};

/// Upload kinds of `logUpload`.
enum ZeLogUploadType : int32_t
{
    ZeLogUploadType_Log = 0,
    ZeLogUploadType_CrashDump = 1,
    ZeLogUploadType_AudioDump = 2,
};

} // namespace OrvaSDK
