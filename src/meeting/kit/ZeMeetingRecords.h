#pragma once

#include "ZeMeetingDefines.h"

#include "ZeEngineMetaTypes.h"

#include <QMetaType>
#include <QString>
#include <QVector>

#include <string>

// The value records one meeting's objects pass around by value. Engine records inside them copy
// deeply (their texts and arrays are duplicated), so a copy never shares a buffer with the engine.

/// The invitation texts of a meeting, filled from the instant meeting-room information.
struct InviteInfo
{
    QString inviteTitle;
    QString inviteLink;
    QString inviteDetail; ///< received Base64-encoded, stored decoded
    QString inviteExtra1;
    QString inviteExtra2;
    QString inviteExtra3;
    QString inviteNumber;
    bool showLink = true; ///< the link row may be shown
};

namespace ZEMK {

/// An engine text as a QString; engine texts are UTF-8.
inline QString toQString(const OrvaSDK::ZeString &text)
{
    return QString::fromUtf8(text.c_str(), int(text.length));
}

/// The parameters of an outgoing call.
struct ZeMakeCallInfo
{
    QString number;
    QString name;
    QString pwd;
    bool videoMute = false;
    bool audioMute = false;
    QString liveId;
    QString scheduleId;
    OrvaSDK::ZeCallMode callMode = OrvaSDK::ZeCallMode_Normal;
    bool ignoreAV = false; ///< do not apply the stored camera and microphone defaults

    /// For the log: never carries the password.
    QString description() const;
};

/// The meeting configuration set through the facade.
struct ZeMeetingConfigData
{
    QString schemeTopic;
    bool quitWhenCallFinish = false;
    QString whiteboardSavePath;
    QString strInviteLink;
    QString meetingTitle;
    bool cameraFlip = false;
    QString startScheduledStartTime;
    QString liveUrl;

    std::string description() const;
};

/// The view configuration set through the facade.
struct ZeUiViewConfigData
{
    bool inviteVisible = true;
    bool showInviteLink = true;
    bool recordBtnVisible = true;
    bool remoteControlCameraBtnVisible = true;
    bool keyBoardBtnVisible = true;
    bool aiVirtualBGSelfUploadVisible = true;

    std::string description() const;
};

/// The local participant's video information: its stream record and the local state around it.
struct ZeVideoInfo : OrvaSDK::ZeVideoStreamInfo
{
    int micVolume = 0;         ///< last microphone energy the engine reported
    bool enableAvatar = true;  ///< the local cell may show the avatar
    bool flipping = false;     ///< the local picture is mirrored
    bool videoMute = true;     ///< the camera is off
    bool audioOnly = false;

    QString description() const;
};

/// An incoming invitation.
struct ZeMeetingInviteInfo
{
    QString displayName;
    QString decodedText; ///< the call record's second text, Base64-decoded (set by the data provider)
    QString plainText;   ///< the call record's first text (set by the data provider)
    bool videoMute = false;
    bool audioMute = false;
    bool withdrawn = false;
    OrvaSDK::ZeCallInfo callInfo; ///< its third text is the number to join
};

/// The conference member information: the engine's record and what the client derives from it.
struct ZeConfMemberInfo
{
    OrvaSDK::ZeConfInfo confInfo;
    bool chairmanIsOther = false; ///< a chairman is set and it is not the local user
    bool hasContent = false;
    bool hasConfTexts = false;
    bool onHold = false;          ///< the local user waits in the waiting room
    int displayCount = 0;         ///< participants counted for paging
    QString contentSenderUri;
    QString lastContentSenderUri;
    int contentValue = 0;
    int lastContentValue = 0;
    QString cccCallUri;           ///< the call-centre stream's URI
    int perPage = 16;             ///< videos per gallery page
    int maxPage = 1;              ///< gallery pages plus one
};

/// The conference-management information: the engine's record and what the client derives.
struct ZeConfMgmtData
{
    OrvaSDK::ZeConfMgmtInfo mgmtInfo;
    bool muteChangedByHost = false;
    bool hostMuted = false;
    ZeConfMicMuteFlag micMuteFlag = CMF_None;
    int lastMicMuteFlag = 0;
    QString hostGivenName; ///< the name the host gave the local user
    bool micClosedByHost = false; ///< the host's mute closed the microphone, and nobody opened it since
    bool muteLifted = false;      ///< this record's "unmute" lifted the host's mute of the record before
};

/// The snapshot of one meeting; the data provider owns one and hands out copies.
struct ZeMeetingInfo
{
    QString meetingId; ///< non-empty while a call is connected
    bool displayConfNo = false;
    bool unlimitedPaging = false; ///< when false, paging counts at most 112 participants
    bool cameraEnabled = true;
    bool isCustomerService = false;
    int watermarkSetting = 0; ///< 1 and 3 ask for the watermark information
    QString number;
    QString name;
    QString pwd;
    QString liveId;
    QString scheduleId;
    OrvaSDK::ZeCallMode callMode = OrvaSDK::ZeCallMode_Normal;
    QString participantsText;
    QString displayTitle;
    QString callType; ///< "CONFERENCE" for a meeting
    QString mpvc;
    QString remoteName;
    QString dialledNumber;
    InviteInfo inviteInfo;
    ZeConfMemberInfo memberInfo;
    ZeConfMgmtData confMgmt;
};

/// The streams assigned to one layout window by one engine stream change.
struct ZeLayoutResponse
{
    int renderOrigin = -1; ///< a ZeRenderGetOrigin
    int layoutMode = 0;    ///< the layout mode of the first stream that created the response
    QVector<OrvaSDK::ZeVideoStreamInfo> streamList;
};

} // namespace ZEMK

Q_DECLARE_METATYPE(ZEMK::ZeMakeCallInfo)
Q_DECLARE_METATYPE(ZEMK::ZeMeetingInfo)
Q_DECLARE_METATYPE(ZEMK::ZeVideoInfo)
Q_DECLARE_METATYPE(ZEMK::ZeLayoutResponse)
Q_DECLARE_METATYPE(ZEMK::ZeMeetingInviteInfo)
