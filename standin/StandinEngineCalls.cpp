#include "StandinEngine.h"
#include "StandinFramePainter.h"
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include "StandinEngineArgs.h"

using namespace OrvaSDK;
using namespace StandinArgs;

void StandinEngine::callHistory()
{
    QJsonObject args;
    _journal.record(49, "callHistory", args);
    Override answer;
    if (_override(49, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.requestCallHistory(); });
}

void StandinEngine::makeCall(const char *number, const char *password, ZeCallMode callMode, const char *displayName, const char *liveId, const char *scheduleId, bool cameraOff, bool micMuted)
{
    QJsonObject args;
    args.insert(QStringLiteral("number"), jText(number));
    args.insert(QStringLiteral("password"), jText(password));
    args.insert(QStringLiteral("callMode"), QJsonValue(int(callMode)));
    args.insert(QStringLiteral("displayName"), jText(displayName));
    args.insert(QStringLiteral("liveId"), jText(liveId));
    args.insert(QStringLiteral("scheduleId"), jText(scheduleId));
    args.insert(QStringLiteral("cameraOff"), QJsonValue(cameraOff));
    args.insert(QStringLiteral("micMuted"), QJsonValue(micMuted));
    _journal.record(50, "makeCall", args);
    Override answer;
    if (_override(50, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([n = S(number), p = S(password), d = S(displayName), cameraOff, micMuted](StandinService &s) {
        s.makeCall(n, p, d, cameraOff, micMuted);
    });
}

void StandinEngine::dropCall()
{
    QJsonObject args;
    _journal.record(51, "dropCall", args);
    Override answer;
    if (_override(51, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.dropCall(); });
}

void StandinEngine::endMeeting(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(52, "endMeeting", args);
    Override answer;
    if (_override(52, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.dropCall(); });
}

void StandinEngine::acceptCall(bool flag1, bool flag2)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag1"), QJsonValue(flag1));
    args.insert(QStringLiteral("flag2"), QJsonValue(flag2));
    _journal.record(53, "acceptCall", args);
    Override answer;
    if (_override(53, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([flag1, flag2](StandinService &s) { s.acceptCall(flag1, flag2); });
}

void StandinEngine::rejectCall()
{
    QJsonObject args;
    _journal.record(54, "rejectCall", args);
    Override answer;
    if (_override(54, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.rejectCall(); });
}

void StandinEngine::queryParticipantInfo(const char *callUri)
{
    QJsonObject args;
    args.insert(QStringLiteral("callUri"), jText(callUri));
    _journal.record(55, "queryParticipantInfo", args);
    Override answer;
    if (_override(55, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([uri = S(callUri)](StandinService &s) { s.answerParticipantInfo(uri); });
}

void StandinEngine::requestingTheLatestMeetingInterFace()
{
    QJsonObject args;
    _journal.record(56, "requestingTheLatestMeetingInterFace", args);
    Override answer;
    if (_override(56, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.answerLatestMeeting(); });
}

void StandinEngine::queryMeetingConlictInfo()
{
    QJsonObject args;
    _journal.record(57, "queryMeetingConlictInfo", args);
    Override answer;
    if (_override(57, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.queryMeetingConflict(); });
}

void StandinEngine::endConlictMeeting(const char *meetingId)
{
    QJsonObject args;
    args.insert(QStringLiteral("meetingId"), jText(meetingId));
    _journal.record(58, "endConlictMeeting", args);
    Override answer;
    if (_override(58, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([id = std::string(meetingId ? meetingId : "")](StandinService &s) { s.endMeetingConflict(id); });
}

void StandinEngine::sendSpeakingRequest(bool request)
{
    QJsonObject args;
    args.insert(QStringLiteral("request"), QJsonValue(request));
    _journal.record(120, "sendSpeakingRequest", args);
    Override answer;
    if (_override(120, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::sendSpeakingEnd()
{
    QJsonObject args;
    _journal.record(121, "sendSpeakingEnd", args);
    Override answer;
    if (_override(121, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::applySpeaking(const ZeApplySpeaking *apply)
{
    QJsonObject args;
    args.insert(QStringLiteral("apply"), jApply(apply));
    _journal.record(122, "applySpeaking", args);
    Override answer;
    if (_override(122, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::submitSignatureInfos(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(123, "submitSignatureInfos", args);
    Override answer;
    if (_override(123, &answer)) {
        _answer(answer.answer);
        return;
    }
    const std::string url = text1 ? text1 : "";
    const std::string questionnaire = text2 ? text2 : "";
    _post([url, questionnaire](StandinService &s) { s.submitSignature(url, questionnaire); });
}

void StandinEngine::getMeetingRoomInfoForInstant(const char *number, const char *meetingId, const char *scheduleId, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("number"), jText(number));
    args.insert(QStringLiteral("meetingId"), jText(meetingId));
    args.insert(QStringLiteral("scheduleId"), jText(scheduleId));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(124, "getMeetingRoomInfoForInstant", args);
    Override answer;
    if (_override(124, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([room = std::string(number ? number : "")](StandinService &s) { s.answerMeetingRoomInfoForInstant(room); });
}

void StandinEngine::getSensitiveWords()
{
    QJsonObject args;
    _journal.record(125, "getSensitiveWords", args);
    Override answer;
    if (_override(125, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) {
        ZeSensitiveWordsInfo result;
        std::vector<std::string> words = s.scenario().sensitiveWords;
        result.words.resize(int32_t(words.size()));
        for (size_t i = 0; i < words.size(); ++i)
            result.words[int32_t(i)] = words[i].c_str();
        s.deliver([&](IOrvaSDKCallbacks *cb) { cb->onGetSensitiveWordsResult(result); });
    });
}

void StandinEngine::getWatermarkInformation(const char *text)
{
    QJsonObject args;
    args.insert(QStringLiteral("text"), jText(text));
    _journal.record(126, "getWatermarkInformation", args);
    Override answer;
    if (_override(126, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.answerWatermark(); });
}

void StandinEngine::setUserNameInMeeting(const char *text1, const char *text2, const char *text3, const char *text4, const char *text5)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    args.insert(QStringLiteral("text5"), jText(text5));
    _journal.record(127, "setUserNameInMeeting", args);
    Override answer;
    if (_override(127, &answer)) {
        _answer(answer.answer);
        return;
    }
    // The new name is the fourth text; the first three name the meeting and the caller.
    _post([n = S(text4)](StandinService &s) {
        s.setNameInMeeting(n);
        s.deliver([](IOrvaSDKCallbacks *cb) { cb->onSetUserNameInMeetingResult(ZeBaseResult()); });
    });
}

void StandinEngine::dialDtmf(int32_t callIndex, const char *key, const char *text3)
{
    QJsonObject args;
    args.insert(QStringLiteral("callIndex"), QJsonValue(int(callIndex)));
    args.insert(QStringLiteral("key"), jText(key));
    args.insert(QStringLiteral("text3"), jText(text3));
    _journal.record(128, "dialDtmf", args);
    Override answer;
    if (_override(128, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::farEndHardwareControlForUri(const char *callUri, ZeFECCCommand command, int32_t value)
{
    QJsonObject args;
    args.insert(QStringLiteral("callUri"), jText(callUri));
    args.insert(QStringLiteral("command"), QJsonValue(int(command)));
    args.insert(QStringLiteral("value"), QJsonValue(int(value)));
    _journal.record(129, "farEndHardwareControlForUri", args);
    Override answer;
    if (_override(129, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::changeCallMode(int32_t callIndex, ZeCallMode callMode, bool flag1, bool flag2)
{
    QJsonObject args;
    args.insert(QStringLiteral("callIndex"), QJsonValue(int(callIndex)));
    args.insert(QStringLiteral("callMode"), QJsonValue(int(callMode)));
    args.insert(QStringLiteral("flag1"), QJsonValue(flag1));
    args.insert(QStringLiteral("flag2"), QJsonValue(flag2));
    _journal.record(130, "changeCallMode", args);
    Override answer;
    if (_override(130, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setVideoMute(bool mute)
{
    QJsonObject args;
    args.insert(QStringLiteral("mute"), QJsonValue(mute));
    _journal.record(131, "setVideoMute", args);
    Override answer;
    if (_override(131, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([mute](StandinService &s) { s.setVideoMute(mute); });
}

void StandinEngine::setMicMute(bool mute)
{
    QJsonObject args;
    args.insert(QStringLiteral("mute"), QJsonValue(mute));
    _journal.record(132, "setMicMute", args);
    Override answer;
    if (_override(132, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([mute](StandinService &s) { s.setMicMute(mute); });
}

void StandinEngine::endGroup(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(136, "endGroup", args);
    Override answer;
    if (_override(136, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.endGroup(); });
}

void StandinEngine::startCloudRecord(bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(160, "startCloudRecord", args);
    Override answer;
    if (_override(160, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.startCloudRecord(); });
}

void StandinEngine::stopCloudRecord()
{
    QJsonObject args;
    _journal.record(161, "stopCloudRecord", args);
    Override answer;
    if (_override(161, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.stopCloudRecord(); });
}

void StandinEngine::nearExpireVodNoticeRequest(bool flag1, bool flag2, bool flag3)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag1"), QJsonValue(flag1));
    args.insert(QStringLiteral("flag2"), QJsonValue(flag2));
    args.insert(QStringLiteral("flag3"), QJsonValue(flag3));
    _journal.record(166, "nearExpireVodNoticeRequest", args);
    Override answer;
    if (_override(166, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.answerNearExpired(); });
}

void StandinEngine::sendTranslationLanguageConfig(const char *text1, const char *text2, const char *text3, const char *text4)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    _journal.record(167, "sendTranslationLanguageConfig", args);
    Override answer;
    if (_override(167, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([json = S(text4)](StandinService &s) { s.answerTranslationLanguageConfig(json); });
}

void StandinEngine::getHostMeetingUrl(const char *text)
{
    QJsonObject args;
    args.insert(QStringLiteral("text"), jText(text));
    _journal.record(174, "getHostMeetingUrl", args);
    Override answer;
    if (_override(174, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([number = S(text)](StandinService &s) { s.answerHostMeetingUrl(number); });
}

void StandinEngine::meetingControlMuteRequest(const char *text1, const char *text2, const char *text3, const char *text4)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    _journal.record(175, "meetingControlMuteRequest", args);
    Override answer;
    if (_override(175, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onMeetingControlMuteResult(ZeBaseResult()); });
}

void StandinEngine::getMeetingControlConfig(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(176, "getMeetingControlConfig", args);
    Override answer;
    if (_override(176, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onGetMeetingControlConfigResult(ZeMeetingControlConfigInfo()); });
}

void StandinEngine::updateEnableUnmuteQuerySettings(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(177, "updateEnableUnmuteQuerySettings", args);
    Override answer;
    if (_override(177, &answer)) {
        _answer(answer.answer);
        return;
    }
}

int32_t StandinEngine::setAICaptionLanguage(ZeAICaptionLanguage language)
{
    QJsonObject args;
    args.insert(QStringLiteral("language"), QJsonValue(int(language)));
    _journal.record(178, "setAICaptionLanguage", args);
    Override answer;
    if (_override(178, &answer)) {
        _answer(answer.answer);
        return int32_t(answer.code);
    }
    _post([language](StandinService &s) { s.setAICaptionLanguage(int32_t(language)); });
    return 0;
}

void StandinEngine::replyMeetingControlMuteAction(bool accept, const char *text)
{
    QJsonObject args;
    args.insert(QStringLiteral("accept"), QJsonValue(accept));
    args.insert(QStringLiteral("text"), jText(text));
    _journal.record(189, "replyMeetingControlMuteAction", args);
    Override answer;
    if (_override(189, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::openLanguageChannel(int32_t languageId, const char *text, bool flag1, bool flag2)
{
    QJsonObject args;
    args.insert(QStringLiteral("languageId"), QJsonValue(int(languageId)));
    args.insert(QStringLiteral("text"), jText(text));
    args.insert(QStringLiteral("flag1"), QJsonValue(flag1));
    args.insert(QStringLiteral("flag2"), QJsonValue(flag2));
    _journal.record(195, "openLanguageChannel", args);
    _lastLanguageId = languageId;
    Override answer;
    if (_override(195, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::openLanguageTranslatorChanel(int32_t languageId, const char *text, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("languageId"), QJsonValue(int(languageId)));
    args.insert(QStringLiteral("text"), jText(text));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(196, "openLanguageTranslatorChanel", args);
    Override answer;
    if (_override(196, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::resetLanguageChannel(bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(197, "resetLanguageChannel", args);
    _lastLanguageId = -1;
    Override answer;
    if (_override(197, &answer)) {
        _answer(answer.answer);
        return;
    }
}

int32_t StandinEngine::getLastLanguageId()
{
    QJsonObject args;
    _journal.record(198, "getLastLanguageId", args);
    Override answer;
    if (_override(198, &answer)) {
        _answer(answer.answer);
        return int32_t(answer.code);
    }
    return _lastLanguageId;
}

void StandinEngine::refeshTranslateConfig(bool flag1, bool flag2)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag1"), QJsonValue(flag1));
    args.insert(QStringLiteral("flag2"), QJsonValue(flag2));
    _journal.record(199, "refeshTranslateConfig", args);
    Override answer;
    if (_override(199, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::refreshTranslatorConfig(bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(200, "refreshTranslatorConfig", args);
    Override answer;
    if (_override(200, &answer)) {
        _answer(answer.answer);
        return;
    }
}
