#pragma once

#include "StandinLocalizedText.h"
#include "StandinWebPackages.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct StandinAccount
{
    std::string account;
    std::string password;
    std::string phone;
    std::string smsCode;
    std::string loginToken;
    std::string displayName;
    int64_t userId = 0;
    uint64_t deviceId = 0;
    std::string callUri;
    std::string securityKey;
    std::string roomNumber;
    std::string roomName;
    std::string roomPassword;
    std::string roomControlPassword;
    /// The own room's settings, approval, scheduled-call switch and capacity as the scenario's
    /// "roomConfig" gives them; what it leaves out has the service's defaults (StandinServiceRoom.cpp).
    QJsonObject roomConfig;
    // The user's full information, reported after a sign-in.
    std::string resumeAccount;    ///< the account a meeting stores for resumption; default: the account
    std::string recordingAccount; ///< the account text for recording; empty hides the recording entries
    bool fullInfoError = false;   ///< report the full-information error instead
    // Account record flags and texts the login window reads
    std::string avatarUrl;
    bool inEnterprise = false;
    bool canManage = false;
    bool mustChangePassword = false; ///< the initial password must be changed before use
    bool strongPassword = false;     ///< the enterprise requires strong passwords
    bool emailVerified = false;
    std::string email; ///< the account's e-mail address; default: the account when it is one
    std::string enterpriseId;
    bool passwordExpired = false; ///< password sign-ins are refused with 2040 until a change
    bool twoStep = false;         ///< a sign-in needs both the password and an SMS code
    // Face recognition permission reported after a sign-in (StandinScenarioFace.cpp)
    bool faceRecognition = false;
    std::string faceEnterprise;
    /// The code of the first client configuration after a sign-in (201, 202, 203 tell the
    /// password state; StandinScenarioHomeNotices.cpp)
    int32_t clientConfigCode = 0;
};

/// A notice pushed to the signed-in user `afterLoginMs` after a sign-in, as the engine's JSON text.
struct StandinPushedNotice
{
    int afterLoginMs = 0;
    std::string json;
};

/// Cloud recordings about to expire: the answer to the first near-expiry request after a sign-in.
struct StandinNearExpired
{
    bool present = false;
    std::string name;
    int32_t count = 0;
    int32_t cleanDays = 0;
};

/// A window the engine offers for sharing (`getTopLevelAppList`).
struct StandinAppWindow
{
    uint64_t id = 0;
    std::string title;
    bool nullTitle = false; ///< the record carries a null title pointer
    uint64_t handle = 0;
    // Where the window shows while it is shared ("area": [x, y, width, height]), reported once a
    // second as its visible area (StandinServiceAnnotation.cpp).
    int32_t x = 100;
    int32_t y = 80;
    int32_t width = 1280;
    int32_t height = 720;
};

/// A face the simulated face recognition finds in a participant's picture
/// (StandinScenarioFace.cpp): its texts and rectangle in ten-thousandths of the frame.
struct StandinFace
{
    bool present = false;
    int faceId = 0;
    std::string name;
    std::string enterprise;
    std::string text4;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// A stroke a sharing participant draws on their own share, in the engine's 1000 x 1000 space: it
/// travels inside the share's pictures, as a sender's engine burns its own annotation into them.
struct StandinContentStroke
{
    std::vector<std::pair<int, int>> points;
    int width = 6;
};

struct StandinParticipant
{
    std::string name;
    std::string callUri;
    bool camera = true;
    bool microphone = true;
    int joinAfterMs = 0;  ///< 0: present when the call connects
    int leaveAfterMs = 0; ///< 0: stays
    int repeatEveryMs = 0; ///< > 0: the join and the leave come again every that long (a long meeting's churn)
    // The participant's camera picture ("video": {"width", "height", "rotation"}).
    int videoWidth = 640;
    int videoHeight = 360;
    int videoRotation = 0; ///< quarter turns the picture needs to stand upright
    // Requests to speak (StandinScenarioNotices.cpp), both after the call connects; 0: never
    int applySpeakAfterMs = 0;
    int applySpeakEndAfterMs = 0;
    // Shared content (StandinScenarioShare.cpp), after the call connects; 0: never
    int contentAfterMs = 0;
    int contentStopAfterMs = 0;
    std::vector<StandinContentStroke> contentStrokes; ///< drawn on each of the participant's shares
    // Face recognition (StandinScenarioFace.cpp): the detected face and the electronic nameplate
    StandinFace face;
    StandinFace nameplate;
    // Far-end camera control the participant's stream offers (StandinScenarioGroups.cpp)
    int feccCapability = 0;
};

/// One stroke a participant draws on the whiteboard, in the engine's 1000 x 1000 space
/// (StandinScenarioWhiteboard.cpp).
struct StandinWhiteboardStroke
{
    std::string color = "#ff6666ff"; ///< "#rrggbbaa" as the engine carries it
    int32_t width = 4;
    std::vector<std::pair<int32_t, int32_t>> points;
};

/// A whiteboard a participant starts after the call connects (StandinScenarioWhiteboard.cpp); the
/// times count from the connect, the strokes follow the start `strokeEveryMs` apart.
struct StandinWhiteboardPlan
{
    int startAfterMs = 0; ///< 0: no whiteboard
    std::string sharer;   ///< the participant's name
    std::vector<StandinWhiteboardStroke> strokes;
    int strokeEveryMs = 3000;
    int cleanAfterMs = 0; ///< 0: never
    int stopAfterMs = 0;  ///< 0: never
};

/// What a timed entry of a meeting waits for instead of the connect: the `count`-th request
/// `request` (a request name as in the journal) of the call, then `afterMs`. Empty: the connect.
struct StandinCue
{
    std::string request;
    int count = 1;
    int afterMs = 0;
};

/// A value the service reports `afterConnectMs` after a call connects, or after its cue
/// (StandinScenarioGroups.cpp).
struct StandinTimedValue
{
    int afterConnectMs = 0;
    StandinCue cue;
    int32_t value = 0;
};

/// The breakout-group entry of the management record from `afterConnectMs` on, or from its cue.
struct StandinGroupEntry
{
    int afterConnectMs = 0;
    StandinCue cue;
    int32_t type = 0; ///< 0: back in the main meeting
    bool admin = false;
    std::string name; ///< plain UTF-8; the record carries its Base64
};

/// The host forbids ("on") or allows ("off") listening from `afterConnectMs` on, or from its cue.
struct StandinMuteSpeaker
{
    int afterConnectMs = 0;
    StandinCue cue;
    std::string state;
};

/// The service's cloud configuration changes `afterConnectMs` after a call connects, or after its
/// cue: the JSON text of the configuration result.
struct StandinCloudConfigChange
{
    int afterConnectMs = 0;
    StandinCue cue;
    std::string json;
};

/// A live broadcast starts or ends `afterConnectMs` after a call connects, or after its cue.
struct StandinLiveNotice
{
    int afterConnectMs = 0;
    StandinCue cue;
    bool isStart = true;
    std::string callUri; ///< who runs it
};

/// Captions and interpretation of a meeting (StandinScenarioCaptions.cpp).
/// One line of a meeting's AI captions, in both languages the captions speak: the engine sends
/// it in the language the client names as spoken and translated into the other.
struct StandinCaptionLine
{
    std::string speaker;
    std::string speakerId;
    std::string chinese;
    std::string english;
};

/// A conference caption the host sends `afterConnectMs` after the call connects, or after its cue.
struct StandinConfCaption
{
    int afterConnectMs = 0;
    StandinCue cue;
    std::string action;
    std::string content;
    std::string location;
    int scroll = 0;
    std::string fontSize;
    std::string transparency;
    std::string bgColor;
    std::string fontColor;
};

struct StandinInterpretationLanguage
{
    int32_t id = 0;
    std::string chineseName;
    std::string englishName;
};

/// An interpretation message of the service, `afterConnectMs` after the call connects or after its
/// cue; it carries the meeting's languages.
struct StandinInterpretationMessage
{
    int afterConnectMs = 0;
    StandinCue cue;
    int32_t type = 0;
    int32_t languageId = -1;
    bool originalEnable = false;
    std::string chineseName;
    std::string englishName;
    int32_t pairFirst = -1;
    int32_t pairSecond = -1;
    std::string translatorUri; ///< empty with isTranslator: the signed-in user's call URI
    bool isTranslator = false;
    bool closeListenerChannel = false;
    int32_t languageCount = -1; ///< >= 0: the count the message claims, whatever the entries present
};

/// One interactive-tool message the host pushes during a meeting (StandinScenarioTools.cpp), sent
/// as the engine's tool record `afterConnectMs` after the call connects.
struct StandinToolMessage
{
    int afterConnectMs = 0;
    uint32_t messageType = 0;
    uint32_t toolKind = 0;
    uint32_t businessType = 0;
    bool hasCountdown = false;
    int32_t remainingSeconds = 0;
    int64_t endInMs = 0; ///< > 0: the end is this long after the message is sent; else 0
    std::string url;
    std::string resultUrl;
    std::string questionnaireId;
    std::string showType;
    bool hasMeetingId = false; ///< false: the meeting's own id
    std::string meetingId;
    std::vector<std::pair<uint32_t, StandinLocalizedText>> texts; ///< the tool's wording, by text id
    uint32_t errorCode = 0;
    int32_t isSupported = 1;
    bool hasSignInResult = false; ///< the answer to a sign-in of this questionnaire
    int32_t signInCode = 0;
    std::string signInResult;
};

/// The host's other meeting that keeps a meeting from starting.
struct StandinConflict
{
    bool active = false;
    std::string meetingId;
    std::string number;
    std::string title;
};

/// The simulated service's dial-in lines; a caller keys in the room number and "#" after the prompt.
inline constexpr char kStandinClickToDial[] = "+86-10-5555-0100,,";
inline constexpr char kStandinOtherDialIn[] = "+86-10-5555-0101,,";

struct StandinMeeting
{
    std::string number;
    std::string password;
    std::string subject;
    std::string meetingId;
    std::string host;
    std::vector<StandinParticipant> participants;
    // A participant who annotates the user's share ("annotator": a name, a call URI or
    // {"callUri", "annotateEveryMs"}), one stroke every `annotateEveryMs` (StandinScenarioAnnotation.cpp).
    std::string annotatorUri;
    int annotateEveryMs = 4000;
    // Rules of the meeting (see README, "Meeting rules")
    bool requireCamera = false;
    bool notStarted = false;
    StandinConflict conflict;
    int howlingAfterMs = 0;
    int hostCameraRequestAfterMs = 0;
    int64_t scheduledStartMs = 0;
    // What the call states and the meeting's answers carry.
    std::string mpvc;
    std::string watermarkSetting = "0"; ///< 1 and 3 make the client ask for the watermark
    bool displayConfNo = true;          ///< in the call state's auxiliary properties
    std::string watermarkText;
    int32_t watermarkKind = 0;
    std::string inviteTitle; ///< the instant-room answer's texts, plain here, Base64 where the engine encodes
    StandinLocalizedText inviteDetail;
    std::string inviteLink;
    std::string inviteExtra1;
    std::string inviteExtra2;
    std::string inviteExtra3;
    int waitingRoomMs = 0; ///< > 0: the user waits on hold this long before being admitted
    StandinLocalizedText holdText; ///< the waiting room's notice
    bool forceVideoOn = false; ///< the waiting room keeps the camera on (flag 14 of the held call state)
    bool callCentre = false; ///< a call-centre call (call type 1)
    int endAfterMs = 0;      ///< > 0: the service ends the meeting after this long
    std::string endReason;   ///< the reason key it ends with, such as "SIG:422"
    // The host's notices (StandinScenarioNotices.cpp), each after the call connects; 0: never
    std::string hostAccount;          ///< the signed-in account that hosts the meeting
    int hostUnmuteRequestAfterMs = 0; ///< the host asks the muted user to unmute
    int audioOnlyAfterMs = 0;         ///< the room's call time is used up: voice only
    int audioOnlyLiftAfterMs = 0;     ///< the voice-only limit is lifted
    // Recording (StandinServiceRecording.cpp)
    std::string recordMode;           ///< "recordMode" of the cloud record information; empty: none
    bool cloudRecordPermitted = true; ///< false: the permission is withdrawn on connect
    int othersRecordAfterMs = 0;      ///< > 0: another participant starts a cloud recording (state 4)
    int othersStopAfterMs = 0;        ///< > 0: another participant's recording ends (state 0)
    bool failRecordStart = false;     ///< a cloud start is answered by the recording error
    bool disableRecord = false;       ///< the management record's locks on connect
    bool disableContent = false;
    bool disableWhiteboard = false;
    // The number lookup of an outgoing call (StandinScenarioCallerCard.cpp)
    std::string avatarUrl; ///< the card's avatar; empty: the client's default picture
    // Captions and interpretation (StandinScenarioCaptions.cpp)
    bool aiCaptions = false; ///< AI captions are supported, reported a second after connecting
    std::vector<StandinCaptionLine> captionLines;
    int captionIntervalMs = 1500;
    std::vector<StandinConfCaption> confCaptions;
    std::vector<StandinInterpretationLanguage> interpretationLanguages;
    std::vector<StandinInterpretationMessage> interpretationMessages;
    // Breakout groups, waiting and held content, network, listening and live (StandinScenarioGroups.cpp)
    std::vector<StandinGroupEntry> groups;
    std::vector<StandinTimedValue> holdCounts;      ///< the conference information's waiting count
    bool contentOnHold = false;                     ///< the conference property's content-on-hold flag
    bool contentLive = false; ///< the conference property's content-live switch: shared content may be kept
    std::vector<StandinTimedValue> contentStarters; ///< the current content count
    std::vector<StandinTimedValue> networkLevels;
    std::string encryptionName = "AES-256";          ///< the statistics' encryption text during the call
    std::vector<StandinMuteSpeaker> muteSpeaker;
    bool feccDisabled = false; ///< the management record forbids far-end camera control
    std::vector<StandinLiveNotice> liveNotifications;
    std::vector<StandinCloudConfigChange> cloudConfigs;
    // Interactive tools and co-chair rights (StandinScenarioTools.cpp), after the call connects
    std::vector<StandinToolMessage> interactiveTools;
    int coChairAfterMs = 0;       ///< > 0: the host makes the user co-chair
    int coChairRevokeAfterMs = 0; ///< > 0: the host takes the right back
    // The host's actions on the user (StandinScenarioHostActions.cpp), after the call connects
    int renameAllowedAfterMs = 0; ///< > 0: the host lets participants rename themselves
    int handRaiseMuteAfterMs = 0; ///< > 0: the host mutes everyone, who must raise a hand to speak
    // Local content sharing (StandinScenarioShare.cpp): the state a share start is answered with;
    // 5 is the meeting's share limit, which shares nothing.
    int32_t contentStartState = 1;
    // The chat permission sent on connect (StandinScenarioChat.cpp)
    std::string chatSwitch = "on";
    std::string secondChatSwitch = "on";
    std::string waiterChatToHost = "on";
    int chatOffAfterMs = 0; ///< > 0: the host then switches both chat switches off
    // A participant's whiteboard (StandinScenarioWhiteboard.cpp)
    StandinWhiteboardPlan whiteboard;
};

/// How the network test answers (StandinScenarioDiagnostics.cpp): `durationMs` after the request,
/// with this code, these levels and the eight measured values, unless `answer` is false.
struct StandinNetTest
{
    int durationMs = 4000;
    int32_t code = 0;
    int32_t rxLevel = 1;
    int32_t txLevel = 0;
    double values[8] = {3.4, 5.8, 0.6, 1.2, 2, 0, 38, 41};
    bool answer = true;
};

/// A file of a chat message that the engine downloads (StandinScenarioChat.cpp).
struct StandinChatFile
{
    std::string url;
    std::string name;  ///< the result's fileName; the file itself keeps the address's MD5 name
    int64_t size = 0;  ///< bytes written
    int steps = 4;     ///< progress reports before the result
    int stepMs = 150;  ///< between two reports
    bool fail = false; ///< the download ends with status 3 instead of 2
};

struct StandinIncomingCall
{
    int afterLoginMs = 0;
    int cancelAfterMs = 0; ///< 0: the call waits until it is answered
    std::string number;
    std::string displayName;
    // During a call (StandinScenarioNotices.cpp)
    int afterConnectMs = 0;    ///< > 0: offered this long after a call connects instead of after sign-in
    std::string duringMeeting; ///< with `afterConnectMs`: only in the meeting of this number; empty: any
    std::string callUri;       ///< the caller, as participant queries name it
    std::string avatarUrl;     ///< what a participant query answers for the caller
};

/// Events of the signed-in session, each `afterLoginMs` after a sign-in.
struct StandinInvitation
{
    int afterLoginMs = 0;
    std::string number;
    std::string displayName;
};

struct StandinScheduleEvent
{
    int afterLoginMs = 0;
    int32_t event = 0;
    bool live = false;
};

struct StandinDevice
{
    std::string id;
    std::string name;
    bool selected = false;
    bool isDefault = false;
};

/// A scheduled meeting of the signed-in user (StandinScenarioEntry.cpp). Its start is fixed when
/// the scenario is read, `startsInMs` later on a whole minute, and holds for the whole run; only a
/// reminder counts `startsInMs` from the moment it is pushed.
struct StandinScheduledMeeting
{
    int afterLoginMs = 0; ///< for reminders: when after a sign-in the reminder comes
    std::string title;
    std::string number;
    std::string scheduleId;
    std::string host;
    int64_t startsInMs = 0;
    int64_t startsAtMs = 0; ///< milliseconds since the epoch
    int64_t durationMs = 60 * 60 * 1000;
};

struct StandinHistoryEntry
{
    std::string name;
    std::string number;
    int32_t callType = 0;
    std::string deviceType;
    std::string time;
};

/// The simulated service: accounts, meetings, devices and configuration values. Loaded once from
/// the built-in default or from the file that RTCSDK_STANDIN_SCENARIO names.
/// The client version the service offers (StandinScenarioUpgrade.cpp); without the scenario's
/// `upgrade` entry nothing newer is offered.
struct StandinUpgrade
{
    bool offered = false;
    std::string version;
    int32_t minVersionNumber = 0;
    std::string packageName;
    std::string packageFile; ///< resolved against the scenario file's folder
    std::string sha256;      ///< empty: the SHA-256 of the package file when the check is answered
    StandinLocalizedText releaseNote;
    int32_t checkCode = 0;
    int downloadMs = 3000; ///< progress from 0 to 100 over this time
    bool downloadFails = false;
    int32_t downloadErrorCode = 0;
    std::string downloadErrorBody;
    int downloadErrorAtPercent = 100; ///< the error ends the download once this much is written
    bool corrupt = false; ///< one byte of the written copy is flipped
};

/// An identity provider of the sign-on window's list.
struct StandinSsoProvider
{
    std::string name;
    std::string url;
};

/// An enterprise with single sign-on: found by its domain or an e-mail address of its domains.
struct StandinSsoEnterprise
{
    std::string domain;
    std::vector<std::string> emailDomains;
    std::string url;
    int32_t openType = 1; ///< 1: the client's in-app dialog; other values: the system browser
    std::string account;  ///< the scenario account the sign-on signs in
    /// How the sign-on page's address treats a state: "echo" (the client adds its own, the
    /// provider's page hands it back), "none" (a provider that echoes no state: the address is a
    /// redirect on the provider's host that drops whatever the client adds) or "service" (the
    /// service puts a state of its own in the address, which the page hands back).
    std::string state = "echo";
};

struct StandinSso
{
    std::vector<StandinSsoProvider> providers;
    std::vector<StandinSsoEnterprise> enterprises;
};

struct StandinScenario
{
    std::vector<StandinAccount> accounts;
    std::vector<StandinMeeting> meetings;
    std::vector<StandinIncomingCall> incomingCalls;
    std::vector<StandinDevice> cameras;
    std::vector<StandinDevice> microphones;
    std::vector<StandinDevice> speakers;
    std::vector<std::string> monitors;
    std::vector<std::string> serverTexts; ///< fourteen texts
    std::string liveDomainUrl;
    std::string accessToken;
    std::string signSecret;
    std::string nameCharacters;
    std::string newNumberSmsCode = "246810"; ///< the code "sent" to a number without an account
    std::string defaultNameCharacters;
    int32_t avatarMode = 1;
    std::map<std::string, bool> switches;
    std::map<std::string, bool> displaySwitches;
    std::vector<std::string> hiddenInviteChannels;
    std::vector<int32_t> capabilities;
    std::string cloudConfigJson = "{}";
    std::vector<StandinHistoryEntry> callHistory;
    std::vector<std::string> sensitiveWords;
    // Sharing (StandinScenarioShare.cpp): the windows offered for sharing
    std::vector<StandinAppWindow> appWindows;
    // The home window's entry pages (StandinScenarioEntry.cpp)
    std::map<std::string, int32_t> callErrors;                  ///< number -> call error reported after "connecting"
    std::vector<StandinScheduledMeeting> scheduledMeetings;     ///< the next one answers the latest-meeting request
    std::vector<StandinScheduledMeeting> scheduleNotifications; ///< reminders pushed after a sign-in
    std::vector<StandinInvitation> invitations;
    std::vector<StandinScheduleEvent> scheduleEvents;
    int kickOutAfterLoginMs = -1; ///< below 0: never
    int32_t kickOutReason = 4001;
    int keepAliveTimeOutAfterLoginMs = -1; ///< below 0: never
    bool virtualBackground = true;        ///< the virtual-background capability reported after a sign-in
    /// A file (relative paths to the working folder) in which the service keeps the own rooms'
    /// accepted settings over the stand-in's lifetime, as the real service keeps them over the
    /// client's restarts; empty: kept in memory only.
    std::string roomStore;
    int connectMs = 200;
    int frameIntervalMs = 66;
    int mediaProgressMs = 200; ///< progress reports of a shared media file
    // Reports while connected and the sign-in's device configuration
    int speakerReportMs = 1000;   ///< active speakers and the local microphone energy
    int resUsageReportMs = 10000; ///< processor and memory usage
    int32_t remoteVideoCount = 9; ///< the device configuration's remote video count
    bool callRecovery = false;    ///< the device configuration allows rejoining after an abnormal end
    bool largeMeeting = false;    ///< the client configuration's large-meeting flag
    bool multiContent = false;    ///< the client configuration allows content windows of their own
    int32_t multiContentCount = 0; ///< the client configuration's number of content windows
    bool forbidEnglishCaptions = false; ///< the client configuration forbids English captions
    bool applySpeakSwitch = false;      ///< the client configuration turns requests to speak on
    std::vector<std::string> virtualBgUrls; ///< the client configuration's background picture URLs
    bool virtualBgDefault = true;          ///< the configuration asks for the client's built-in pictures
    // The home window's notices (StandinScenarioHomeNotices.cpp)
    std::vector<StandinPushedNotice> notices;
    StandinNearExpired nearExpiredRecordings;
    int networkDropAfterLoginMs = -1; ///< below 0: the connection holds
    int networkRestoreAfterMs = 0;    ///< after the drop; 0: it stays down
    // Chat files the engine downloads (StandinScenarioChat.cpp)
    std::vector<StandinChatFile> chatFiles;
    // How pages reach the client (StandinScenarioWeb.cpp)
    int webPort = 0;                             ///< the web server's port, "{webPort}" in every text
    std::vector<StandinWebPackage> webPackages = StandinWebPackages::defaults();
    // The home window's web pages (StandinScenarioHomePages.cpp): JSON arrays as the pages read them
    std::string livesJson = "[]";      ///< {title, livingNumber, liveId, conferenceNumber, version, recording}
    std::string recordingsJson = "[]"; ///< {name, size, daysLeft}
    StandinNetTest netTest;
    StandinUpgrade upgrade;
    // The settings pages (StandinServiceSettings.cpp)
    std::vector<std::string> refusedNames{"Administrator"}; ///< display names answered with 3069
    std::string customLogoUrl; ///< the client configuration's enterprise logo address
    StandinSso sso; ///< single sign-on (StandinScenarioSso.cpp)

    /// Where the scenario came from and any error met while reading it (the default is then used).
    std::string source;
    std::string error;

    /// The scenario named by RTCSDK_STANDIN_SCENARIO, else the built-in default. `choosePort`
    /// gets the scenario's `web.port` (0: any free port) and answers the web server's port, which
    /// replaces "{webPort}" in every text of the scenario.
    static StandinScenario load(const std::function<int(int requestedPort)> &choosePort = {});
    /// `json` with "{webPort}" replaced by the port `choosePort` answers for its `web.port`.
    static QByteArray withWebPort(const QByteArray &json, const std::function<int(int)> &choosePort, int *port);
    /// Reads the web server's port and the web packages.
    static void readWebEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads the single-sign-on providers and enterprises.
    static void readSsoEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Parses a scenario text; false (with `error` set) when it is not a JSON object.
    static bool fromJson(const QByteArray &json, StandinScenario *scenario);
    /// Reads the signed-in session's entries: the accounts' full information, timed invitations,
    /// schedule events, kick-out and keep-alive time-out, the virtual-background capability.
    static void readSessionEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads what the meeting notices need: hosts, requests to speak, the host's unmute request,
    /// voice-only changes and calls offered during a call.
    static void readNoticeEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads the face recognition entries: the accounts' permission and the participants' faces
    /// and nameplates.
    static void readFaceEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads what the home window's notices need: the accounts' client-configuration codes,
    /// pushed notices, recordings about to expire and a network drop.
    static void readHomeNoticeEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads what the home window's entry pages need: call errors of refused numbers, scheduled
    /// meetings and their reminders.
    static void readEntryPageEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads what the number lookup of an outgoing call answers: the meetings' avatars.
    static void readCallerCardEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads a timed entry's cue: `afterRequest`, `requestCount` (default 1) and `afterRequestMs`.
    static StandinCue readCue(const QJsonObject &entry);
    /// Reads the captions and interpretation of the meetings and the English-captions switch.
    static void readCaptionEntries(const QJsonObject &root, StandinScenario *scenario);
    static void readToolEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads how the network test answers.
    static void readDiagnosticsEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads the meetings' breakout groups, waiting and content counts, network levels, encryption
    /// text, listening switches, far-end camera entries and live notices.
    static void readGroupEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads the host's timed actions on the user and the requests-to-speak switch.
    static void readHostActionEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads the offered client version and how its download goes; the package file is named
    /// relative to the scenario file.
    static void readUpgradeEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads the live broadcasts and the cloud recordings the home window's pages list.
    static void readHomePageEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads what sharing needs: the windows offered for sharing (three by default), the
    /// participants' content times and the meetings' answer to a share start.
    static void readShareEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads the meetings' whiteboard entries.
    static void readWhiteboardEntries(const QJsonObject &root, StandinScenario *scenario);
    static void readAnnotationEntries(const QJsonObject &root, StandinScenario *scenario);
    /// Reads a JSON array of {"id", "title", "handle"} (a null title kept as such); false for
    /// anything else.
    static bool parseAppWindows(const QJsonValue &value, std::vector<StandinAppWindow> *windows);
    /// Reads the chat entries: the meetings' chat permission and its withdrawal, the chat files.
    static void readChatEntries(const QJsonObject &root, StandinScenario *scenario);
    const StandinChatFile *findChatFile(const std::string &url) const;

    const StandinAccount *findAccount(const std::string &accountOrPhone) const;
    const StandinMeeting *findMeeting(const std::string &number) const;
};
