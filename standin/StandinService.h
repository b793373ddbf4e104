#pragma once

#include "IOrvaSDKCallbacks.h"
#include "StandinChatRecord.h"
#include "StandinFramePainter.h"
#include "StandinLocalScene.h"
#include "StandinMediaCapture.h"
#include "StandinRoster.h"
#include "StandinScenario.h"
#include "StandinVideoFrames.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class StandinWorker;
struct StandinCallFigures;

/// One entry of a layout request, copied out of the client's array.
struct StandinLayoutRequest
{
    std::string viewId;
    int32_t layoutMode = 0;
    int32_t pageIndex = -1;
    int32_t videoCount = -1;
    int32_t lockedViewId = -1;
    bool echoContent = false; ///< a content window that shows the user's own content
    bool shareJoin = false;
};

/// The simulated service behind the stand-in engine. Lives on the worker thread: every operation
/// runs there and answers through the client's callbacks, which it only calls from there.
class StandinService
{
public:
    using Answer = std::function<void(OrvaSDK::IOrvaSDKCallbacks *)>;

    // Error numbers of a meeting's password check, as the client's password page tells them apart.
    static constexpr int32_t kWrongMeetingPassword = 1005;
    static constexpr int32_t kTooManyPasswordTries = 1010;

    StandinService(const StandinScenario &scenario, StandinWorker &worker);
    ~StandinService();

    const StandinScenario &scenario() const { return _scenario; }

    // Lifecycle
    /// Takes the client's callbacks; `announce` reports the network state as a real start does.
    void init(OrvaSDK::IOrvaSDKCallbacks *callbacks, bool announce);
    void shutdown();
    void reset();
    void setFrameInterval(int ms);
    /// Runs `answer` with the callbacks, unless the engine is not initialised.
    void deliver(const Answer &answer);
    /// Counts a request of the connected call (its name as the journal writes it) and starts the
    /// timed entries whose cue it was (StandinServiceCues.cpp).
    void countRequest(const std::string &request);

    // Account
    void loginWithPassword(const std::string &account, const std::string &password);
    void loginWithCode(const std::string &phone, const std::string &code);
    void loginWithToken(const std::string &userName, const std::string &token);
    void loginAnonymous(const std::string &displayName);
    void registerUser(const std::string &phone, const std::string &displayName, const std::string &password,
                      const std::string &code);
    void logout();
    /// The change-password request: 0 and the new password for the right old password (or the
    /// account's SMS code with an empty old one), 2013 for a wrong one, 1000017 from the fifth wrong
    /// one in a row.
    int32_t changePassword(const std::string &account, const std::string &oldPassword,
                           const std::string &newPassword, const std::string &code);
    /// The enterprise's strong-password rule for the account.
    bool enterpriseStrong(const std::string &account) const;
    // Verification codes, registration, recovery and two-step sign-in (StandinServiceCodes.cpp)
    /// "Sends" a code of `purpose` (the code type) to a phone or e-mail account and remembers it.
    void sendVerifyCode(const std::string &account, int32_t purpose);
    void checkVerifyCode(const std::string &phone, const std::string &code);
    /// The recovery reset: the account's recovery code replaces its password and signs it in.
    void resetForgottenPassword(const std::string &account, const std::string &newPassword, const std::string &code);
    /// Phone numbers arrive with or without the country code ("+86-138...", "86-138..." or "138...").
    static bool samePhone(const std::string &stored, const std::string &given);
    void updateProfile(int32_t type, const std::string &value);
    // Single sign-on (StandinServiceSso.cpp)
    void answerThirdPlatforms();
    /// An enterprise by its domain or an e-mail address of its e-mail domains; its address carries
    /// a fresh one-time ticket and the open type. Anything else: an empty record, code "10404".
    void answerSsoInfo(const std::string &domainOrEmail);
    /// A ticket issued and not yet spent signs in the enterprise's account and is spent; anything
    /// else fails with 4104.
    void ssoLogin(const std::string &code, const std::string &type);
    void requestServerConfig();
    void requestClientConfig();
    void requestMeetingRoomConfig();
    // The own room's settings (StandinServiceRoom.cpp); updates answer after a short delay, in
    // the order of their requests.
    void updateMeetingRoom(const std::string &json, const std::string &roomId);
    void requestChargeMeetingConfig(const std::string &number);
    void updateChargeMeetingConfig(const std::string &json, const std::string &number);
    void requestMeetingCapacity(const std::string &number);
    void deliverLater(int delayMs, const Answer &answer);
    void requestCapabilities();
    void requestCallHistory();

    // Calls
    void makeCall(const std::string &number, const std::string &password, const std::string &displayName,
                  bool cameraOff, bool micMuted);
    void acceptCall(bool cameraOff, bool micMuted);
    void rejectCall();
    void dropCall();
    // Meeting rules (StandinServiceMeetingRules.cpp)
    void queryMeetingConflict();
    void endMeetingConflict(const std::string &meetingId);
    void answerLatestMeeting();
    void setLocalRenders(const std::vector<uint64_t> &local, uint64_t content);
    void setRemoteRenders(const std::vector<uint64_t> &remote);
    void changeLayout(const std::vector<StandinLayoutRequest> &requests);
    void setVideoMute(bool mute);
    void setMicMute(bool mute);
    void setNameInMeeting(const std::string &name);
    // Local content sharing (StandinServiceShare.cpp): one sender at a time
    void startContentSharing();
    void stopContentSharing();
    /// Another video source's capture (kind 2 a network stream, 4 a capture device); a source that
    /// cannot be opened (`openable` false) ends the local share 300 ms later.
    void startOtherSourceCapture(int kind, bool openable);
    void pauseOtherSourceCapture(bool paused);
    void stopOtherSourceCapture();
    /// A participant starts or stops sharing content (StandinServiceLayout.cpp).
    void setRemoteContent(const std::string &callUri, bool on);
    // The whiteboard (StandinServiceWhiteboard.cpp): one board per call, its strokes kept until it
    // is cleaned or stopped
    struct WhiteboardLine
    {
        std::string key; ///< the stroke id
        std::string color;
        int32_t width = 0;
        std::vector<std::pair<int32_t, int32_t>> points;
    };
    /// The user starts a board: the engine names the user as its sharer.
    void startWhiteboard();
    void stopWhiteboard();
    void cleanWhiteboard();
    /// A stroke the user sent, kept and not echoed; with `requestAll` the request for every kept
    /// stroke, which come back in chunks.
    void receiveWhiteboardLine(const WhiteboardLine &line, bool requestAll);
    /// Whether several participants may share at once (up to the configured window count).
    void setMultiContent(bool on) { _multiContent = on; }
    // Annotation (StandinServiceAnnotation.cpp)
    /// The user switched annotation of their share on or off: the meeting's annotator draws
    /// while both this and the user's share run.
    void setAnnotationStarted(bool started);
    /// A stroke the user sent, in the engine's 1000 x 1000 space; one aimed at a participant who
    /// shares is painted into that share's pictures.
    void annotationLineSent(const std::string &targetUri, std::vector<std::pair<int, int>> points, int width,
                            bool eraser);
    void cleanAnnotation();
    /// An application window is shared (`handle`, 0: none): its area is reported once a second.
    void setSharedAppWindow(uint64_t handle);
    void setAppWindows(const std::vector<StandinAppWindow> &windows);
    // Recording (StandinServiceRecording.cpp)
    void startCloudRecord();
    void stopCloudRecord();
    void setRecordingsFolder(const std::string &folder);
    void startLocalRecord();
    void stopLocalRecord();
    // Face recognition (StandinServiceFace.cpp): detection (types 0, 1) or nameplates (type 2)
    void startAIFace(bool enable, int32_t type);
    // Captions and interpretation (StandinServiceCaptions.cpp)
    /// 1 or 2 starts the meeting's caption lines in that language, 0 stops them.
    void setAICaptionLanguage(int32_t language);
    /// Answers a listener's language configuration (the JSON text): success for a channel of the
    /// meeting or for no channel, the service's refusal for any other id.
    void answerTranslationLanguageConfig(const std::string &json);
    // Interactive tools (StandinServiceTools.cpp)
    /// Answers a sign-in: "SUCCESS" for a questionnaire's first submission in a call, then
    /// "VOTE_REPEAT", unless the tool message names its own answer.
    void submitSignature(const std::string &url, const std::string &questionnaireId);
    // Breakout groups and the meeting's timed reports (StandinServiceGroups.cpp)
    /// Ends the breakout group: answered with code 0, and 500 ms later the user is back in the
    /// main meeting (a type-0 group entry).
    void endGroup();

    // Faults the service causes, for the control API (StandinServiceFaults.cpp)
    /// The service ends the running call with this code and reason key, as a host or a timer does.
    void endCallByService(int32_t sdkError, const std::string &reason);
    /// The account is signed out from outside (kick-out with its reason): the session and a running
    /// call end without further reports, as the service stops serving the account.
    void kickOut(int32_t reason);
    /// The connection to the service drops or comes back; during a call the local network state and
    /// the network level follow it.
    void setNetwork(bool connected);

    /// The language the client gave the engine ("en_US", "zh_CN", ...): the service's own words
    /// follow it where a request names no language of its own.
    void setLanguageTag(const QString &tag) { _languageTag = tag; }
    const QString &languageTag() const { return _languageTag; }

    // Files
    void downloadFile(const std::string &url, const std::string &folderLocal);
    /// Downloads of `url` end with `state` and, with `hasName`, the server's name `fileName` (a
    /// failed state writes no file) until the next reset.
    void setDownloadOutcome(const std::string &url, int state, bool hasName, const std::string &fileName);

    // The client upgrade (StandinServiceUpgrade.cpp)
    /// The init settings' application data folder (local 8-bit), where packages go into "app".
    void setAppDataPath(const std::string &path) { _appDataPath = path; }
    void answerUpgradeCheck();
    void startUpgradeDownload();
    /// Ends a running download at once, removes its partial file and answers it as stopped.
    void stopUpgradeDownload();
    // The local camera and its effects (StandinServiceEffects.cpp)
    /// The camera device opens or closes: while open the local picture is sent also outside a call.
    void setCamera(bool open);
    void setVirtualBgMode(int mode);
    void setVirtualBgImage(const std::string &path);
    void setBeautyEffect(int style, int level);
    void setFilterEffect(int style, int level);
    void setPreviewFlip(bool flip);
    /// The camera the client chose, by its place in the camera list.
    void setLocalCamera(int place);
    /// Where the service writes its lines (the engine's rtcsdk.log).
    void setLog(StandinLocalScene::Log log) { _log = std::move(log); }
    /// Stops a running chat-file download with status 3 (StandinServiceChat.cpp); other
    /// downloads finish at once and are not cancelled.
    void cancelDownload(const std::string &url);

    /// The participant whose video a data source shows (-1 for the local camera), for pulled frames.
    static int seedOfSource(const std::string &dataSourceId);
    /// The source id of the other video source's local preview frames.
    static const char *const kOtherSourcePreviewId;
    /// The current pictures of the sources with video; safe from any thread.
    StandinVideoFrames &videoFrames() { return _videoFrames; }
    /// Who is in the call, for the meeting-control pages; read from the web server's thread.
    const StandinRoster &roster() const { return _roster; }
    /// The chat as the chat page showed it; the web server writes it, the record export reads it.
    StandinChatRecord &chatRecord() { return _chatRecord; }
    /// The shared media file's playback (worker thread).
    StandinMediaCapture &mediaCapture() { return *_mediaCapture; }

private:
    struct Member
    {
        StandinParticipant person;
        bool present = false;
        bool content = false; ///< shares content
        uint64_t contentSince = 0; ///< when the share started, in the order of starts
    };
    void _loginSucceeded(const StandinAccount &account);
    std::map<std::string, std::string> _ssoTickets; ///< unspent ticket -> the account it signs in
    uint64_t _ssoTicketSerial = 0;
    enum class SignInFactor {
        Password = 1,
        Code = 2,
    };
    /// Signs in, unless the account needs a second factor it has not given yet (error 2043).
    void _signInWithFactor(const StandinAccount &account, SignInFactor factor);
    /// The code last sent to the account with any code type, or of one type (>= 0); empty if none.
    std::string _sentCode(const std::string &account, int32_t purpose) const;
    /// After a sign-in: the full information, the virtual-background capability and the timed
    /// session events of the scenario.
    void _startSession();
    void _cancelSessionTimers();
    void _loginFailed(int32_t error);
    OrvaSDK::ZeAccountInfo _accountRecord() const;
    StandinAccount *_findAccount(const std::string &account);
    OrvaSDK::ZeCallStateInfo _callState(int32_t state) const;
    void _connect(uint64_t generation);
    void _endCall(int32_t sdkError, const char *reason, bool report);
    // Meeting rules (StandinServiceMeetingRules.cpp)
    int32_t _checkPassword(const StandinMeeting &meeting, const std::string &password);
    const char *_refusalOf(const StandinMeeting &meeting, bool cameraOff) const;
    void _scheduleMeetingNotices(uint64_t generation);
    void _memberJoined(size_t index, uint64_t generation);
    /// A join (`join`) or a leave of member `index` after `afterMs`, again every `repeatEveryMs`.
    void _scheduleMemberChange(size_t index, int afterMs, bool join, uint64_t generation);
    void _memberLeft(size_t index, uint64_t generation);
    void _sendMembers(const std::vector<std::string> &inOut);
    void _sendLayout();
    void _scheduleFrames();
    void _sendFrames();
    // The sources whose frames go out: the layout's, and the local camera while it is open.
    std::vector<std::string> _sendingSources() const;
    /// Paints the local camera's picture with the effects; the frame points at its buffer.
    void _paintLocalFrame(OrvaSDK::ZeVideoFrame &frame);
    /// The service's background pictures: true for an address the stand-in serves, with its
    /// bytes; `fails` is set for the address that is never reachable.
    bool _backgroundPicture(const std::string &url, QByteArray *bytes, bool *fails) const;
    int _presentCount() const;
    // The meeting's own behaviour: waiting room, timed end, reports while connected and the
    // answers built from its scenario entry (StandinServiceMeeting.cpp)
    void _holdInWaitingRoom(uint64_t generation);
    void _startMeetingReports(uint64_t generation);
    void _sendSpeakerReport(uint64_t generation);
    void _sendResUsageReport(uint64_t generation);
    void _sendDeviceConfig();
    void _fillMeetingCallState(OrvaSDK::ZeCallStateInfo &info) const;
    // The host's notices, requests to speak and calls during a call (StandinServiceNotices.cpp)
    void _scheduleHostNotices(uint64_t generation);
    void _sendApplySpeak(size_t index, uint64_t generation, bool request);
    void _offerIncomingCall(const StandinIncomingCall &call);
    // The home window's notices (StandinServiceHomeNotices.cpp)
    void _startHomeNotices();
    int32_t _takeClientConfigCode();
    // Recording (StandinServiceRecording.cpp)
    void _fillRecordLocks(OrvaSDK::ZeConfMgmtInfo &mgmt) const;
    void _startRecordingEvents(uint64_t generation);
    // Sharing (StandinServiceShare.cpp): the participants' content times of a connected call
    void _scheduleShareEvents(uint64_t generation);
    void _scheduleWhiteboard(uint64_t generation);
    void _deliverWhiteboardChunk(const WhiteboardLine &line, int32_t seq, size_t from, size_t count, bool last);
    void _drawWhiteboardStroke(size_t stroke, size_t from, uint64_t board);
    std::vector<WhiteboardLine> _whiteboardLines;
    uint64_t _whiteboardBoard = 0; ///< numbers the boards; a stroke's chunks stop with their board
    /// The local share ends (stopped, or a participant took the content channel); reported only
    /// while it runs.
    void _endLocalContent();
    /// Starts or ends one participant's content; false when nothing changed. With several
    /// contents allowed the oldest share ends only when the window count is reached.
    bool _switchRemoteContent(const std::string &callUri, bool on);
    std::string _recordInformation() const;
    // Timed entries of the call (StandinServiceCues.cpp)
    /// Runs `send` while call `generation` is connected: `afterConnectMs` from now, or once the
    /// cue's request came in this call and then its delay.
    void _scheduleCued(uint64_t generation, int afterConnectMs, const StandinCue &cue, std::function<void()> send);
    // Captions and interpretation (StandinServiceCaptions.cpp)
    void _startCaptionEvents(uint64_t generation);
    // Interactive tools (StandinServiceTools.cpp)
    void _startToolEvents(uint64_t generation);
    // The host's actions on the user (StandinServiceHostActions.cpp)
    void _startHostActions(uint64_t generation);
    void _sendToolMessage(const StandinToolMessage &message);
    void _sendCaptionLine(uint64_t generation, uint64_t run);
    void _sendConfCaption(const StandinConfCaption &caption);
    void _sendInterpretationMessage(const StandinInterpretationMessage &message);
    // Breakout groups and the meeting's timed reports (StandinServiceGroups.cpp)
    void _startGroupEvents(uint64_t generation);
    void _sendGroupMgmt(uint64_t generation);
    /// The meeting's switches of every management record: far-end camera, listening, groups.
    void _fillMeetingSwitches(OrvaSDK::ZeConfMgmtInfo &mgmt) const;
    OrvaSDK::ZeConfProperty _confProperty() const;
    /// The far-end camera control the participant's stream offers (field 13 of its stream).
    int32_t _feccCapabilityOf(const std::string &callUri) const;
    // Face recognition (StandinServiceFace.cpp)
    void _reportFacePermission();
    void _startFaceReports(uint64_t generation);
    void _sendFaceResults(uint64_t generation);
    // The entry pages' answers (StandinServiceEntry.cpp)
    /// True when the scenario refuses the number with a call error, which is then reported and ends
    /// the call.
    bool _refuseWithCallError(const std::string &number, uint64_t generation);
    /// Answers the latest-meeting request from the scenario's scheduled meetings; false when it
    /// has none, for the meetings' own schedule to answer.
    bool _answerScheduledMeeting();
    /// Pushes the scenario's meeting reminders after a sign-in.
    void _scheduleMeetingReminders();
    /// Answers the lookup of a dialled number (StandinServiceCallerCard.cpp): a meeting's subject
    /// and avatar, a participant's name as a soft client, or not found.
    void _answerNumberLookup(const std::string &number);
    // Uploaded avatars (StandinServiceAvatar.cpp)
    /// Keeps a copy of an uploaded picture under a new address of the signed-in user; a file that
    /// is not a picture, or no signed-in user, gets a non-zero code.
    OrvaSDK::ZeUpdateProfileResult _uploadAvatar(const std::string &path);
    /// The bytes kept for an uploaded avatar's address; false for any other address.
    bool _avatarBytes(const std::string &url, std::string *bytes) const;
    /// The content and quoted file name the stand-in's web server gives `url`; false for an
    /// address of another host. A page the server does not have fails the download (`state`).
    bool _webServerFile(const std::string &url, QByteArray *content, std::string *fileName, int *state) const;
    void _scriptedDownload(const std::string &url, int *state, std::string *fileName) const;
    // The settings pages (StandinServiceSettings.cpp)
    bool _isCustomLogo(const std::string &url) const;
    static QByteArray _customLogoPicture();
    /// Answers the instant-room request for the signed-in user's own room; false for other numbers.
    bool _answerOwnRoomInstantInfo(const std::string &number);
    // The meeting chat (StandinServiceChat.cpp)
    /// The meeting's chat permission on connect, and the host's switching it off later.
    void _startChat(uint64_t generation);
    /// Downloads a chat file of the scenario or the chat record in steps; false for other addresses.
    bool _downloadChatFile(const std::string &url, const QString &folder);

public:
    /// The meeting's watermark and instant-room answers, from its scenario entry.
    void answerWatermark();
    /// The own room gets its instant-room record (StandinServiceOwnRoom.cpp); any other number
    /// the running meeting's.
    void answerMeetingRoomInfoForInstant(const std::string &number);
    /// A participant query: the caller's avatar when the scenario's incoming call names one.
    void answerParticipantInfo(const std::string &callUri);
    /// How many notices were pushed since the sign-in, with the last one's text.
    void answerUnreadCount();
    /// The first request after a sign-in gets the recordings about to expire; later ones, which
    /// carry the user's answers, get nothing.
    void answerNearExpired();
    /// The host-console address of an own room or a scenario meeting, an empty one otherwise.
    void answerHostMeetingUrl(const std::string &number);
    /// What the call statistics describe of the running call (StandinServiceDiagnostics.cpp); empty
    /// outside a connected call.
    StandinCallFigures callFigures() const;

private:

    StandinScenario _scenario;
    StandinWorker &_worker;
    OrvaSDK::IOrvaSDKCallbacks *_callbacks = nullptr;
    int _frameIntervalMs = 66;

    // Account state
    bool _loggedIn = false;
    StandinAccount _account;
    std::vector<StandinAccount> _registered;
    std::vector<StandinAccount> _initialAccounts; // the scenario's accounts before any change
    // The own rooms as the service stores them, by account (StandinServiceRoom.cpp)
    struct RoomState
    {
        OrvaSDK::ZeCloudMeetingRoomResult record;
        std::string approval;
        OrvaSDK::ZeMeetingCapacityInfo capacity;
    };
    std::map<std::string, RoomState> _rooms;
    RoomState &_room();
    std::map<std::string, int> _wrongPasswords;   // wrong old passwords in a row, per account
    struct SentCode
    {
        std::string account; ///< as the client sent it
        int32_t purpose = 0;
        std::string code;
    };
    std::vector<SentCode> _sentCodes;                 // newest last
    std::map<std::string, SignInFactor> _firstFactor; // two-step accounts: the factor already given
    std::vector<uint64_t> _incomingTimers;
    std::vector<uint64_t> _sessionTimers;
    int _noticesPushed = 0;
    std::string _lastNotice;
    bool _clientConfigCodePending = false; ///< the next client configuration carries the account's code
    bool _nearExpiredAnswered = false;

    // Call state
    bool _inCall = false;
    bool _connected = false;
    uint64_t _callGeneration = 0;
    std::set<std::string> _signedQuestionnaires; ///< of the call _signedGeneration
    uint64_t _signedGeneration = 0;
    StandinMeeting _meeting;
    bool _contentSharing = false; ///< the local user shares content
    bool _multiContent = false;   ///< the client asked for several content streams
    uint64_t _contentStarts = 0;  ///< numbers the participants' share starts
    std::vector<Member> _members;
    StandinRoster _roster; // what _sendMembers last reported, for the console pages
    StandinChatRecord _chatRecord;
    std::string _localName;
    // Annotation (StandinServiceAnnotation.cpp)
    struct SentStroke
    {
        std::vector<std::pair<int, int>> points; ///< 1000 x 1000 units
        int width = 0;
        uint64_t contentSince = 0; ///< the share it belongs to; a later share starts clean
    };
    void _restartAnnotator();
    void _annotatorStroke(uint64_t run);
    void _sendAnnotatorChunks(uint64_t run, int seq, std::vector<std::pair<int, int>> points, size_t from);
    void _reportAppArea(uint64_t run);
    void _paintContentAnnotation(const std::string &sourceId, StandinFramePainter &painter) const;
    bool _annotationStarted = false;
    uint64_t _annotatorRun = 0; ///< a new run cancels the chunks of the old one
    int _annotatorStrokes = 0;
    std::map<std::string, std::vector<SentStroke>> _sentStrokes; ///< by the target's call URI
    std::vector<StandinAppWindow> _appAreas;
    uint64_t _sharedAppWindow = 0;
    uint64_t _appAreaRun = 0;
    bool _cameraOff = false;
    bool _micMuted = false;
    bool _onHold = false;   ///< waiting in the waiting room
    bool _admitted = false; ///< admitted from the waiting room in this call
    uint64_t _reportCount = 0; ///< varies the reported levels from one report to the next
    std::string _pendingInvite;
    std::vector<StandinHistoryEntry> _sessionHistory;
    struct PasswordTries
    {
        int wrongInARow = 0;
        int64_t lockedUntilMs = 0;
    };
    std::map<std::string, PasswordTries> _passwordTries; ///< by meeting number
    StandinConflict _lastConflict;                         ///< of the last call refused by one

    // Layout and video
    std::vector<uint64_t> _localRenders;
    uint64_t _contentRender = 0;
    std::vector<uint64_t> _remoteRenders;
    std::vector<StandinLayoutRequest> _layout;
    std::map<std::string, std::vector<std::string>> _shownSources; ///< per view id, by position
    std::map<std::string, std::pair<int32_t, std::string>> _lockedSources; ///< per view id
    struct DownloadOutcome
    {
        int state = 2;
        bool hasName = false;
        std::string fileName;
    };
    std::map<std::string, DownloadOutcome> _downloadOutcomes; ///< scripted, by URL
    std::vector<std::string> _frameSources;
    std::map<std::string, std::unique_ptr<StandinFramePainter>> _painters;
    struct VideoSize
    {
        int width = 640;
        int height = 360;
        int rotation = 0;
    };
    std::map<std::string, VideoSize> _videoSizes; // worker thread
    StandinVideoFrames _videoFrames;              // shared with the client's threads, locks itself
    std::unique_ptr<StandinMediaCapture> _mediaCapture; // worker thread
    uint64_t _frameTimer = 0;
    uint64_t _frameNumber = 0;
    bool _cameraOpen = false;                       ///< the camera device, opened for a preview or a call
    bool _cameraStopped = false;                    ///< stopCamera closed the camera; startCamera opens it again
    int _otherSourceKind = 0;                       ///< the other video source's capture kind while it runs
    bool _otherSourcePaused = false;
    uint64_t _otherSourceRefusal = 0;               ///< the pending content-stopped answer of a refused source
    StandinLocalEffects _effects;                   ///< what the client asked to apply to the local camera
    std::unique_ptr<StandinLocalScene> _localScene; ///< made for the first local frame
    StandinLocalScene::Log _log;

    // Recording
    std::string _recordingsFolder; ///< as the client handed it over, in file-name bytes
    int _localRecordCount = 0;     ///< numbers the local recordings "lr-<n>"
    std::string _localRecordId;    ///< the running local recording, empty when none

    // Face recognition, switched on per call: a newer call generation finds both switches off
    struct FaceSwitches
    {
        uint64_t generation = 0;
        bool detection = false;
        int32_t detectionType = 0;
        bool nameplate = false;
        uint64_t ticks = 0; ///< makes the rectangles drift from one result to the next
    };
    FaceSwitches _faces;

    // AI captions of the current call: the language last asked for and the next line to send; a
    // new run (or call) makes the timers of the previous one stop
    struct CaptionRun
    {
        uint64_t generation = 0;
        int32_t language = 0;
        uint64_t run = 0;
        size_t next = 0;
    };
    CaptionRun _captions;

    // The timed entries of the current call that wait for a request, and the count of each request
    // in the call so far
    struct CueWait
    {
        StandinCue cue;
        std::function<void()> send;
    };
    struct CueRun
    {
        uint64_t generation = 0;
        std::map<std::string, int> counts;
        std::vector<CueWait> waiting;
    };
    CueRun _cues;

    // Breakout groups and the meeting's timed reports, reset at each connect
    struct GroupState
    {
        bool present = false; ///< the management records carry a group entry
        int32_t type = -1;
        bool admin = false;
        std::string name; ///< Base64 of the UTF-8 name
    };
    GroupState _group;
    int32_t _holdCount = 0;
    int32_t _contentStarters = 0;
    std::string _muteSpeaker; ///< empty until the scenario switches listening
    // Running chat-file downloads: address -> the download's number (a newer one replaces it)
    std::map<std::string, uint64_t> _chatDownloads;
    uint64_t _chatDownloadCount = 0;

    // Uploaded avatars: address -> the picture's bytes, kept until the engine is unloaded
    std::map<std::string, std::string> _avatars;
    int _avatarCount = 0;

    // The client upgrade's download (StandinServiceUpgrade.cpp)
    void _upgradeDownloadStep(uint64_t generation, int step);
    void _endUpgradeDownload();
    std::string _appDataPath;
    QString _languageTag;
    struct UpgradeDownload
    {
        bool running = false;
        uint64_t generation = 0;
        uint64_t timer = 0;
        std::string path;  ///< where the package is written, local 8-bit
        std::string bytes; ///< the package's bytes
    };
    UpgradeDownload _upgradeDownload;
};
