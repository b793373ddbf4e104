#include "StandinService.h"

#include "StandinWorker.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTextCodec>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace OrvaSDK;

namespace {

// Error numbers of the service, as the client's sign-in and call pages tell them apart.
constexpr int32_t kLoginWrongPassword = 4104; // wrong password or unknown account
constexpr int32_t kLoginPasswordExpired = 2040; // the enterprise's password rules changed
constexpr int32_t kLoginExpired = 5705;         // token no longer valid

constexpr int kLocalSeed = 7;
const char kRemoteSourcePrefix[] = "standin-p";
const char kServiceLocalSourceId[] = "LocalPreviewID";
const char kContentSourcePrefix[] = "standin-c";
constexpr int kContentSeed = 100;

ZeArray<ZeString> textArray(const std::vector<std::string> &texts)
{
    ZeArray<ZeString> array;
    array.resize(int32_t(texts.size()));
    for (size_t i = 0; i < texts.size(); ++i)
        array[int32_t(i)] = texts[i].c_str();
    return array;
}

QTextCodec *gbk()
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    return codec ? codec : QTextCodec::codecForLocale();
}

// The engine stores a download under the lower-case hexadecimal MD5 of its URL, without extension:
// the client finds files (avatars, for one) by that digest. A digest also never leaves the folder.
QString digestFileName(const QString &url)
{
    return QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace

// Phone numbers arrive with or without the country code ("+86-138..." or "138...").
bool StandinService::samePhone(const std::string &stored, const std::string &given)
{
    if (stored.empty() || given.empty())
        return false;
    if (stored == given)
        return true;
    const auto strip = [](const std::string &text) {
        const size_t dash = text.rfind('-');
        return dash == std::string::npos ? text : text.substr(dash + 1);
    };
    return strip(stored) == strip(given);
}

StandinService::StandinService(const StandinScenario &scenario, StandinWorker &worker)
    : _scenario(scenario)
    , _worker(worker)
    , _frameIntervalMs(scenario.frameIntervalMs > 0 ? scenario.frameIntervalMs : 66)
    , _initialAccounts(scenario.accounts)
{
    _mediaCapture = std::make_unique<StandinMediaCapture>(_worker, _videoFrames,
                                                          [this](const Answer &answer) { deliver(answer); });
    _mediaCapture->setProgressInterval(scenario.mediaProgressMs);
}

StandinService::~StandinService() = default;

int StandinService::seedOfSource(const std::string &dataSourceId)
{
    if (dataSourceId.compare(0, sizeof kRemoteSourcePrefix - 1, kRemoteSourcePrefix) == 0)
        return std::atoi(dataSourceId.c_str() + sizeof kRemoteSourcePrefix - 1);
    if (dataSourceId.compare(0, sizeof kContentSourcePrefix - 1, kContentSourcePrefix) == 0)
        return kContentSeed + std::atoi(dataSourceId.c_str() + sizeof kContentSourcePrefix - 1);
    return kLocalSeed;
}

void StandinService::init(IOrvaSDKCallbacks *callbacks, bool announce)
{
    _callbacks = callbacks;
    if (!announce)
        return;
    deliver([](IOrvaSDKCallbacks *cb) {
        cb->onNetworkStateChanged(true, "127.0.0.1");
        cb->onWsConnectStateChanged(true, "");
    });
}

void StandinService::shutdown()
{
    _endCall(0, "", false);
    // A shared file's decoder goes with the engine's release, not with the process's static objects.
    _mediaCapture->reset();
    _endUpgradeDownload();
    _worker.cancelAllDelayed();
    _chatDownloads.clear();
    _frameTimer = 0;
    _loggedIn = false;
    _callbacks = nullptr;
}

void StandinService::reset()
{
    IOrvaSDKCallbacks *callbacks = _callbacks;
    shutdown();
    _callbacks = callbacks;
    _registered.clear();
    _scenario.accounts = _initialAccounts;
    _rooms.clear();
    _wrongPasswords.clear();
    _sentCodes.clear();
    _firstFactor.clear();
    _sessionHistory.clear();
    _layout.clear();
    _localRenders.clear();
    _remoteRenders.clear();
    _contentRender = 0;
    _mediaCapture->reset();
    _pendingInvite.clear();
    _recordingsFolder.clear();
    _localRecordId.clear();
    _localRecordCount = 0;
    _avatars.clear();
    _avatarCount = 0;
    _cameraOpen = false;
    _effects = StandinLocalEffects();
    _downloadOutcomes.clear();
    _frameIntervalMs = _scenario.frameIntervalMs > 0 ? _scenario.frameIntervalMs : 66;
}

void StandinService::setFrameInterval(int ms)
{
    _frameIntervalMs = ms > 0 ? ms : 66;
}

void StandinService::deliver(const Answer &answer)
{
    if (_callbacks && answer)
        answer(_callbacks);
}

// ---- Account ------------------------------------------------------------------------------------

ZeAccountInfo StandinService::_accountRecord() const
{
    ZeAccountInfo info;
    info.callUri = _account.callUri.c_str();
    info.displayName = _account.displayName.c_str();
    info.text7 = _account.account.c_str();
    info.text8 = _account.phone.c_str();
    info.userId = _account.userId;
    info.deviceId = _account.deviceId;
    info.securityKey = _account.securityKey.c_str();
    info.profile = _account.avatarUrl.c_str();
    info.flag9 = _account.inEnterprise;
    info.flag11 = _account.canManage;
    info.clearLoginCacheOnExit = _account.mustChangePassword;
    info.flag13 = _account.strongPassword;
    info.flag14 = _account.emailVerified;
    info.text15 = _account.enterpriseId.c_str();
    info.email() = _account.email.c_str();
    return info;
}

StandinAccount *StandinService::_findAccount(const std::string &account)
{
    for (std::vector<StandinAccount> *list : {&_scenario.accounts, &_registered})
        for (StandinAccount &a : *list)
            if (!account.empty() && (a.account == account || samePhone(a.phone, account)))
                return &a;
    return nullptr;
}

void StandinService::loginWithPassword(const std::string &account, const std::string &password)
{
    for (const std::vector<StandinAccount> *list : {&_scenario.accounts, &_registered}) {
        for (const StandinAccount &a : *list) {
            if ((a.account == account || samePhone(a.phone, account)) && !a.password.empty()
                && a.password == password) {
                if (a.passwordExpired) {
                    _loginFailed(kLoginPasswordExpired);
                    return;
                }
                _signInWithFactor(a, SignInFactor::Password);
                return;
            }
        }
    }
    _loginFailed(kLoginWrongPassword);
}

void StandinService::loginWithToken(const std::string &userName, const std::string &token)
{
    for (const StandinAccount &a : _scenario.accounts) {
        if (!a.loginToken.empty() && a.loginToken == token) {
            StandinAccount named = a;
            if (!userName.empty())
                named.displayName = userName;
            _loginSucceeded(named);
            return;
        }
    }
    _loginFailed(kLoginExpired);
}

void StandinService::loginAnonymous(const std::string &displayName)
{
    StandinAccount guest;
    guest.displayName = displayName;
    guest.callUri = "guest@vemora.test";
    _loginSucceeded(guest);
}

void StandinService::_loginSucceeded(const StandinAccount &account)
{
    _loggedIn = true;
    _account = account;
    _clientConfigCodePending = account.clientConfigCode != 0;
    const ZeAccountInfo info = _accountRecord();
    deliver([&](IOrvaSDKCallbacks *cb) { cb->onLoginStateChanged(ZeLoginState_LoggedIn, ZeError_None, info); });
    // A sign-in connects the service's signalling anew, and the engine says so: a window made after
    // the start-up's report (the login window that waits for a link's call) hears it here.
    deliver([](IOrvaSDKCallbacks *cb) { cb->onNetworkStateChanged(true, "127.0.0.1"); });
    requestServerConfig();
    deliver([this](IOrvaSDKCallbacks *cb) {
        ZeApiGatewayInfo gateway;
        gateway.accessToken = _scenario.accessToken.c_str();
        gateway.signSecret = _scenario.signSecret.c_str();
        cb->onApiGatewayInfoChanged(gateway);
    });
    requestClientConfig();
    requestMeetingRoomConfig();
    requestCapabilities();
    _startSession();
    _sendDeviceConfig();

    for (uint64_t timer : _incomingTimers)
        _worker.cancel(timer);
    _incomingTimers.clear();
    for (const StandinIncomingCall &call : _scenario.incomingCalls) {
        if (call.afterConnectMs > 0) // offered during a call instead
            continue;
        _incomingTimers.push_back(_worker.postDelayed(call.afterLoginMs, [this, call] {
            if (!_loggedIn || _inCall)
                return;
            _offerIncomingCall(call);
        }));
    }
}

void StandinService::_loginFailed(int32_t error)
{
    _loggedIn = false;
    deliver([error](IOrvaSDKCallbacks *cb) {
        cb->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(error), ZeAccountInfo());
    });
}

void StandinService::logout()
{
    _cancelSessionTimers();
    for (uint64_t timer : _incomingTimers)
        _worker.cancel(timer);
    _incomingTimers.clear();
    _pendingInvite.clear();
    _endCall(0, "STATE:200", true);
    _loggedIn = false;
    _account = StandinAccount();
    deliver([](IOrvaSDKCallbacks *cb) { cb->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError_None, ZeAccountInfo()); });
}

void StandinService::requestServerConfig()
{
    deliver([this](IOrvaSDKCallbacks *cb) {
        ZeServerConfig config;
        ZeString *texts[] = {&config.text1,       &config.text2,          &config.text3,  &config.text4,
                             &config.text5,       &config.text6,          &config.text7,  &config.imPageUrl,
                             &config.imWebSocketUrl, &config.text10,      &config.text11, &config.serviceHost,
                             &config.text13,      &config.text14};
        for (size_t i = 0; i < 14 && i < _scenario.serverTexts.size(); ++i)
            *texts[i] = _scenario.serverTexts[i].c_str();
        cb->onServerConfigChanged(config);
    });
}

void StandinService::requestClientConfig()
{
    deliver([this](IOrvaSDKCallbacks *cb) {
        ZeClientConfigResult result;
        ZeUICustomizationInfo &c = result.customization;
        const auto sw = [this](const char *key) {
            const auto it = _scenario.switches.find(key);
            return it == _scenario.switches.end() || it->second;
        };
        c.enableChangeName() = sw("enableChangeName");
        c.showAttendee() = sw("showAttendee");
        c.showHostMeeting() = sw("showHostMeeting");
        c.showInviteMeeting() = sw("showInviteMeeting");
        c.showRecording() = sw("showRecording");
        c.showJoinMeeting() = sw("showJoinMeeting");
        c.showScheduleMeeting() = sw("showScheduleMeeting");
        c.showLive() = sw("showLive");
        const auto lock = _scenario.switches.find("displayNameLocked");
        c.displayNameLocked() = lock != _scenario.switches.end() && lock->second;
        result.customLogoUrl() = _scenario.customLogoUrl.c_str();
        result.avatarMode = _scenario.avatarMode;
        result.flag14 = _scenario.multiContent;
        result.number15 = _scenario.multiContentCount;
        const auto show = [this](const char *key) {
            const auto it = _scenario.displaySwitches.find(key);
            return it == _scenario.displaySwitches.end() || it->second;
        };
        result.showPreSalesService = show("showPreSalesService");
        result.showProfileGuidance = show("showProfileGuidance");
        result.showFeedbackService = show("showFeedbackService");
        result.showFeedbackServiceNumber = show("showFeedbackServiceNumber");
        result.showProfileEnterprise = show("showProfileEnterprise");
        result.showStartMeetingInvite = show("showStartMeetingInvite");
        result.showInMeetingInvite = show("showInMeetingInvite");
        result.hiddenInviteChannels = textArray(_scenario.hiddenInviteChannels);
        result.flag28 = _scenario.largeMeeting; // the large-meeting flag
        result.forbidEnglishCaptions() = _scenario.forbidEnglishCaptions;
        result.flag6 = _scenario.applySpeakSwitch; // requests to speak
        result.customization.texts12 = textArray(_scenario.virtualBgUrls); // the service's backgrounds
        result.flag4 = _scenario.virtualBgDefault;                          // or the built-in ones
        result.code = _takeClientConfigCode();
        cb->onClientConfigResult(result);
    });
}

void StandinService::requestCapabilities()
{
    deliver([this](IOrvaSDKCallbacks *cb) {
        ZeCapabilityResult result;
        result.abilities.resize(int32_t(_scenario.capabilities.size()));
        for (size_t i = 0; i < _scenario.capabilities.size(); ++i)
            result.abilities[int32_t(i)] = ZeAbilityType(_scenario.capabilities[i]);
        cb->onReportCapabilityResult(result);
    });
}

void StandinService::requestCallHistory()
{
    deliver([this](IOrvaSDKCallbacks *cb) {
        std::vector<StandinHistoryEntry> all = _sessionHistory;
        all.insert(all.end(), _scenario.callHistory.begin(), _scenario.callHistory.end());
        ZeCallHistoryResult result;
        result.entries.resize(int32_t(all.size()));
        for (size_t i = 0; i < all.size(); ++i) {
            ZeCallHistoryEntry &e = result.entries[int32_t(i)];
            e.name = all[i].name.c_str();
            e.number = all[i].number.c_str();
            e.callType = all[i].callType;
            e.deviceType = all[i].deviceType.c_str();
            e.time = all[i].time.c_str();
        }
        cb->onGetCallHistoryResult(result);
    });
}

// ---- Calls --------------------------------------------------------------------------------------

ZeCallStateInfo StandinService::_callState(int32_t state) const
{
    ZeCallStateInfo info;
    info.callState = state;
    info.number = _meeting.number.c_str();
    info.numberType = "CONFERENCE";
    info.displayName = _meeting.subject.c_str();
    info.meetingId = _meeting.meetingId.c_str();
    info.displayConfNo = true;
    _fillMeetingCallState(info);
    return info;
}

void StandinService::makeCall(const std::string &number, const std::string &password, const std::string &displayName,
                              bool cameraOff, bool micMuted)
{
    if (_inCall)
        _endCall(0, "", false); // the new call replaces the running one
    _inCall = true;
    _connected = false;
    const uint64_t generation = ++_callGeneration;
    const StandinMeeting *meeting = _scenario.findMeeting(number);
    _meeting = meeting ? *meeting : StandinMeeting();
    _meeting.number = number;
    _chatRecord.begin(number);
    _localName = displayName.empty() ? _account.displayName : displayName;
    _cameraOff = cameraOff;
    _micMuted = micMuted;
    _onHold = false;
    _admitted = false;

    StandinHistoryEntry entry;
    entry.name = meeting ? meeting->subject : number;
    entry.number = number;
    entry.callType = _pendingInvite == number ? 1 : 0;
    entry.deviceType = "CONFERENCE";
    entry.time = std::to_string(QDateTime::currentMSecsSinceEpoch());
    _sessionHistory.insert(_sessionHistory.begin(), entry);
    _pendingInvite.clear();

    const ZeCallStateInfo connecting = _callState(ZeCallState_Connecting);
    deliver([&](IOrvaSDKCallbacks *cb) { cb->onCallStateChanged(connecting); });
    _answerNumberLookup(number);

    if (_refuseWithCallError(number, generation))
        return;
    const int32_t passwordError = meeting ? _checkPassword(*meeting, password) : 0;
    const char *refusal = meeting ? _refusalOf(*meeting, cameraOff) : nullptr;
    if (meeting && meeting->conflict.active)
        _lastConflict = meeting->conflict;
    _worker.postDelayed(_scenario.connectMs, [this, generation, known = meeting != nullptr, passwordError, refusal] {
        if (generation != _callGeneration)
            return;
        if (!known)
            _endCall(0, "", true); // no reason key: the number is wrong
        else if (passwordError)
            _endCall(passwordError, "InvalidConfPasswd", true);
        else if (refusal)
            _endCall(0, refusal, true);
        else
            _connect(generation);
    });
}

void StandinService::acceptCall(bool cameraOff, bool micMuted)
{
    if (_pendingInvite.empty())
        return;
    const std::string number = _pendingInvite;
    const StandinMeeting *meeting = _scenario.findMeeting(number);
    makeCall(number, meeting ? meeting->password : std::string(), _account.displayName, cameraOff, micMuted);
}

void StandinService::rejectCall()
{
    _pendingInvite.clear();
}

void StandinService::dropCall()
{
    _endCall(0, "STATE:200", true);
}

void StandinService::_connect(uint64_t generation)
{
    if (_meeting.waitingRoomMs > 0 && !_admitted) {
        _holdInWaitingRoom(generation);
        return;
    }
    _connected = true;
    _members.clear();
    for (const StandinParticipant &p : _meeting.participants)
        _members.push_back(Member{p, p.joinAfterMs <= 0});
    _cues = CueRun{generation, {}, {}};
    _startGroupEvents(generation);

    const ZeCallStateInfo connected = _callState(ZeCallState_Connected);
    deliver([&](IOrvaSDKCallbacks *cb) { cb->onCallStateChanged(connected); });
    _sendMembers({});
    deliver([this](IOrvaSDKCallbacks *cb) {
        ZeConfMgmtInfo mgmt;
        mgmt.chirmanUri = _members.empty() ? _account.callUri.c_str() : _members.front().person.callUri.c_str();
        mgmt.muteMic = "unmute";
        mgmt.muteSpk = "unmute";
        mgmt.commonJson = "{}";
        // The meeting's console page on the stand-in's web server.
        const std::string console = "https://meeting.vemora.localhost:" + std::to_string(_scenario.webPort)
            + "/members?conferenceNo=" + _meeting.number + "&securityKey=" + _account.securityKey;
        mgmt.confMgmtUrl = console.c_str();
        _fillRecordLocks(mgmt);
        _fillMeetingSwitches(mgmt);
        cb->onConfMgmtChanged(mgmt);
        cb->onConfPropertyChanged(_confProperty());
    });
    _startChat(generation);

    for (size_t i = 0; i < _members.size(); ++i) {
        const StandinParticipant &p = _members[i].person;
        if (p.joinAfterMs > 0)
            _scheduleMemberChange(i, p.joinAfterMs, true, generation);
        if (p.leaveAfterMs > 0)
            _scheduleMemberChange(i, p.leaveAfterMs, false, generation);
    }
    _scheduleMeetingNotices(generation);
    _scheduleHostNotices(generation);
    _scheduleShareEvents(generation);
    _scheduleWhiteboard(generation);
    _startRecordingEvents(generation);
    if (!_layout.empty())
        _sendLayout();
    _startMeetingReports(generation);
}

void StandinService::_endCall(int32_t sdkError, const char *reason, bool report)
{
    if (!_inCall)
        return;
    ZeCallStateInfo info = _callState(ZeCallState_Disconnected);
    info.sdkError = sdkError;
    info.disconnectReason = reason;
    info.invalidpwd = sdkError == kWrongMeetingPassword || sdkError == kTooManyPasswordTries;
    _inCall = false;
    _connected = false;
    _onHold = false;
    // The local share ends with the call, and the engine says so before the call's end.
    const bool contentEnds = _contentSharing && report;
    _contentSharing = false;
    ++_callGeneration; // timers of this call find a newer generation and do nothing
    _members.clear();
    _roster.clear();
    // The service keeps a conversation for the meeting's export while the meeting runs.
    _chatRecord.forget(_meeting.number);
    _frameSources.clear();
    _otherSourceKind = 0;
    _otherSourcePaused = false;
    _videoFrames.retain(_sendingSources());
    if (_frameTimer) {
        _worker.cancel(_frameTimer);
        _frameTimer = 0;
    }
    if (contentEnds)
        deliver([](IOrvaSDKCallbacks *cb) { cb->onContentStateChanged(ZeContentState_Stopped); });
    if (report)
        deliver([&](IOrvaSDKCallbacks *cb) { cb->onCallStateChanged(info); });
}

void StandinService::_scheduleMemberChange(size_t index, int afterMs, bool join, uint64_t generation)
{
    _worker.postDelayed(afterMs, [this, index, join, generation] {
        if (generation != _callGeneration || index >= _members.size())
            return;
        if (join)
            _memberJoined(index, generation);
        else
            _memberLeft(index, generation);
        if (const int again = _members[index].person.repeatEveryMs; again > 0)
            _scheduleMemberChange(index, again, join, generation);
    });
}

void StandinService::_memberJoined(size_t index, uint64_t generation)
{
    if (generation != _callGeneration || index >= _members.size() || _members[index].present)
        return;
    _members[index].present = true;
    // The second text is the engine's kind word: "in" for a join, "out" for a leave.
    _sendMembers({_members[index].person.name, "in", _members[index].person.callUri});
    if (!_layout.empty())
        _sendLayout();
}

void StandinService::_memberLeft(size_t index, uint64_t generation)
{
    if (generation != _callGeneration || index >= _members.size() || !_members[index].present)
        return;
    _members[index].present = false;
    _sendMembers({_members[index].person.name, "out", _members[index].person.callUri});
    if (!_layout.empty())
        _sendLayout();
}

int StandinService::_presentCount() const
{
    return int(std::count_if(_members.begin(), _members.end(), [](const Member &m) { return m.present; }));
}

void StandinService::_sendMembers(const std::vector<std::string> &inOut)
{
    if (!_connected)
        return;
    deliver([&](IOrvaSDKCallbacks *cb) {
        if (inOut.size() == 3) {
            ZeArray<ZeInOutInfo> notices;
            notices.resize(1);
            notices[0].text1 = inOut[0].c_str();
            notices[0].text2 = inOut[1].c_str();
            notices[0].text3 = inOut[2].c_str();
            cb->onConfInOutNotification(notices);
        }
        const int people = _presentCount() + 1;
        ZeConfInfo conf;
        conf.chairman = _members.empty() ? _account.callUri.c_str() : _members.front().person.callUri.c_str();
        conf.totalPeopleNum = people;
        conf.totalEpCount = people;
        conf.totalDisplayPeopleNum = people;
        conf.holdcount = _holdCount;
        conf.contentValue = _contentStarters;
        for (const Member &m : _members) {
            if (m.present && m.content) {
                conf.hasContent = 1;
                conf.contentSenderUri = m.person.callUri.c_str();
            }
        }
        // The engine lists who changed in the trailing pairs: one entry for one participant's join,
        // none for a leave or a plain report (the client's enter sound keys on this).
        if (inOut.size() == 3 && inOut[1] == "in")
            conf.pairs.resize(1);
        cb->onConfInfoChanged(conf);

        ZeRosterInfo roster;
        roster.list1.resize(people);
        roster.list1[0].text1 = _account.callUri.c_str();
        roster.list1[0].text2 = _localName.c_str();
        roster.list1[0].text3 = "SOFT";
        roster.list1[0].flag5 = _micMuted;
        roster.list1[0].flag6 = _cameraOff;
        int32_t row = 1;
        for (const Member &m : _members) {
            if (!m.present)
                continue;
            ZeRosterElement &e = roster.list1[row++];
            e.text1 = m.person.callUri.c_str();
            e.text2 = m.person.name.c_str();
            e.text3 = "SOFT";
            e.flag5 = !m.person.microphone;
            e.flag6 = !m.person.camera;
        }
        roster.totalNum = uint32_t(people);
        cb->onRosterChanged(roster);
    });
    std::vector<StandinRoster::Entry> entries{{_localName, !_cameraOff, !_micMuted}};
    for (const Member &m : _members) {
        if (m.present)
            entries.push_back({m.person.name, m.person.camera, m.person.microphone});
    }
    _roster.publish(_meeting.number, std::move(entries));
}

void StandinService::setLocalRenders(const std::vector<uint64_t> &local, uint64_t content)
{
    _localRenders = local;
    _contentRender = content;
}

void StandinService::setRemoteRenders(const std::vector<uint64_t> &remote)
{
    _remoteRenders = remote;
}

void StandinService::changeLayout(const std::vector<StandinLayoutRequest> &requests)
{
    _layout = requests;
    _sendLayout();
}

void StandinService::_scheduleFrames()
{
    if (_frameTimer || _sendingSources().empty() || !_callbacks)
        return;
    _frameTimer = _worker.postDelayedRealTime(_frameIntervalMs, [this] {
        _frameTimer = 0;
        _sendFrames();
        _scheduleFrames();
    });
}

void StandinService::_sendFrames()
{
    ++_frameNumber;
    for (const std::string &id : _sendingSources()) {
        if (id == kServiceLocalSourceId) {
            ZeVideoFrame frame;
            _paintLocalFrame(frame);
            deliver([&](IOrvaSDKCallbacks *cb) { cb->onVideoFrameReady(id.c_str(), frame); });
            continue;
        }
        StandinFramePainter &painter = *_painters[id];
        painter.paint(_frameNumber);
        _paintContentAnnotation(id, painter);
        ZeVideoFrame frame;
        frame.data = painter.data();
        frame.size = painter.size();
        frame.width = painter.width();
        frame.height = painter.height();
        frame.aspectNumerator = 1;
        frame.aspectDenominator = 1;
        frame.rotation = _videoSizes[id].rotation;
        // Pulls and GL draws show the very picture that was pushed.
        _videoFrames.publish(id, painter.data(), painter.width(), painter.height(), frame.rotation);
        deliver([&](IOrvaSDKCallbacks *cb) { cb->onVideoFrameReady(id.c_str(), frame); });
    }
}

void StandinService::setVideoMute(bool mute)
{
    _cameraOff = mute;
    if (_connected)
        _sendMembers({});
    if (!_layout.empty())
        _sendLayout();
}

void StandinService::setMicMute(bool mute)
{
    _micMuted = mute;
    if (_connected)
        _sendMembers({});
}

void StandinService::setNameInMeeting(const std::string &name)
{
    if (!name.empty())
        _localName = name;
    if (_connected)
        _sendMembers({});
}

// ---- Files --------------------------------------------------------------------------------------

void StandinService::downloadFile(const std::string &url, const std::string &folderGbk)
{
    const QString urlText = QString::fromStdString(url);
    const QString folder = gbk()->toUnicode(QByteArray::fromStdString(folderGbk));
    ZeDownloadStatusInfo status;
    status.url = url.c_str();
    if (!QFileInfo(folder).isDir()) {
        status.state = 3;
        deliver([&](IOrvaSDKCallbacks *cb) { cb->onDownloadStatusChanged(status); });
        return;
    }
    if (_downloadChatFile(url, folder))
        return;
    // A repeated download of the same URL replaces the earlier file.
    const QString name = digestFileName(urlText);
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    std::string avatar;
    QByteArray picture;
    bool unreachable = false;
    const bool served = _backgroundPicture(url, &picture, &unreachable);
    if (unreachable) {
        status.state = 3;
        deliver([&](IOrvaSDKCallbacks *cb) { cb->onDownloadStatusChanged(status); });
        return;
    }
    QByteArray content;
    std::string serverName = name.toStdString();
    int state = 2;
    if (served) {
        content = picture;
    } else if (_isCustomLogo(url)) {
        content = _customLogoPicture();
    } else if (_webServerFile(url, &content, &serverName, &state)) {
        // As the service's web server answers the address.
    } else if (_avatarBytes(url, &avatar)) {
        content = QByteArray::fromStdString(avatar);
    } else {
        content = QByteArrayLiteral("Downloaded by the stand-in engine from ") + urlText.toUtf8() + '\n';
    }
    _scriptedDownload(url, &state, &serverName);
    const bool written = state == 2 && file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    file.close();

    deliver([&](IOrvaSDKCallbacks *cb) {
        ZeDownloadProgress progress;
        progress.url = url.c_str();
        progress.progress = 1.0;
        cb->onDownloadProgressChanged(progress);
    });
    status.state = written ? 2 : (state == 2 ? 3 : state);
    if (written) {
        status.filePath = gbk()->fromUnicode(QDir::toNativeSeparators(path)).constData();
        status.fileName = serverName.c_str();
    }
    deliver([&](IOrvaSDKCallbacks *cb) { cb->onDownloadStatusChanged(status); });
}
