#include "StandinEngine.h"
#include "StandinFramePainter.h"
#include "StandinWebData.h"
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

void StandinEngine::updateRestServer(const char *server)
{
    QJsonObject args;
    args.insert(QStringLiteral("server"), jText(server));
    _journal.record(3, "updateRestServer", args);
    Override answer;
    if (_override(3, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setUserAgent(const char *userAgent)
{
    QJsonObject args;
    args.insert(QStringLiteral("userAgent"), jText(userAgent));
    _journal.record(4, "setUserAgent", args);
    Override answer;
    if (_override(4, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setProxy(ZeProxyType type, const ZeNetProxy *proxy)
{
    QJsonObject args;
    args.insert(QStringLiteral("type"), QJsonValue(int(type)));
    args.insert(QStringLiteral("proxy"), jProxy(proxy));
    _journal.record(5, "setProxy", args);
    Override answer;
    if (_override(5, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::validateSocksProxy(const ZeNetProxy *proxy)
{
    QJsonObject args;
    args.insert(QStringLiteral("proxy"), jProxy(proxy));
    _journal.record(6, "validateSocksProxy", args);
    Override answer;
    if (_override(6, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onSocksProxyValidateResult("0"); });
}

void StandinEngine::netTest()
{
    QJsonObject args;
    _journal.record(7, "netTest", args);
    Override answer;
    if (_override(7, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answerNetTest();
}

void StandinEngine::getRouteList()
{
    QJsonObject args;
    _journal.record(8, "getRouteList", args);
    Override answer;
    if (_override(8, &answer)) {
        _answer(answer.answer);
        return;
    }
    // A public site with an internet and an intranet path, and the enterprise's own site.
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeRouteListResult result;
        result.sites.resize(2);
        result.sites[0].name = "Beijing";
        result.sites[0].kind = "default";
        result.sites[0].paths.resize(2);
        result.sites[0].paths[0].text = "route-bj-internet";
        result.sites[0].paths[0].type = 1;
        result.sites[0].paths[1].text = "route-bj-intranet";
        result.sites[0].paths[1].type = 0;
        result.sites[1].name = "Acme HQ";
        result.sites[1].kind = "private";
        result.sites[1].paths.resize(1);
        result.sites[1].paths[0].text = "route-acme";
        result.sites[1].paths[0].type = 1;
        cb->onGetRouteListResult(result);
    });
}

void StandinEngine::saveRouteCode(const char *routeCode)
{
    QJsonObject args;
    args.insert(QStringLiteral("routeCode"), jText(routeCode));
    _journal.record(9, "saveRouteCode", args);
    Override answer;
    if (_override(9, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onSaveRouteCodeResult(ZeBaseResult()); });
}

void StandinEngine::deleteRouteCode()
{
    QJsonObject args;
    _journal.record(10, "deleteRouteCode", args);
    Override answer;
    if (_override(10, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onDeleteRouteCodeResult(ZeBaseResult()); });
}

void StandinEngine::loginZeAccount(const char *text1, const char *text2, const char *text3, const char *text4)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    _journal.record(11, "loginZeAccount", args);
    Override answer;
    if (_override(11, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::loginExtToken(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(12, "loginExtToken", args);
    Override answer;
    if (_override(12, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::loginExtUserId(const char *text1, const char *text2, const char *text3, const char *text4)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    _journal.record(13, "loginExtUserId", args);
    Override answer;
    if (_override(13, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::login(const char *account, const char *password, const char *strongPassword)
{
    QJsonObject args;
    args.insert(QStringLiteral("account"), jText(account));
    args.insert(QStringLiteral("password"), jText(password));
    args.insert(QStringLiteral("strongPassword"), jText(strongPassword));
    _journal.record(14, "login", args);
    Override answer;
    if (_override(14, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([a = S(account), p = S(password)](StandinService &s) { s.loginWithPassword(a, p); });
}

void StandinEngine::loginVemoraByVerifyCode(const char *account, const char *code, const char *text3, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("account"), jText(account));
    args.insert(QStringLiteral("code"), jText(code));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(15, "loginVemoraByVerifyCode", args);
    Override answer;
    if (_override(15, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([a = S(account), c = S(code)](StandinService &s) { s.loginWithCode(a, c); });
}

void StandinEngine::loginWithExtId(const char *text1, const char *text2, const char *text3, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(16, "loginWithExtId", args);
    Override answer;
    if (_override(16, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::anomousLogin(const char *displayName, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("displayName"), jText(displayName));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(18, "anomousLogin", args);
    Override answer;
    if (_override(18, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([n = S(displayName)](StandinService &s) { s.loginAnonymous(n); });
}

void StandinEngine::login(const char *userName, const ZeTokenLoginParam *param)
{
    QJsonObject args;
    args.insert(QStringLiteral("userName"), jText(userName));
    args.insert(QStringLiteral("param"), jToken(param));
    _journal.record(19, "login", args);
    Override answer;
    if (_override(19, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([n = S(userName), t = S(param ? param->loginToken : nullptr)](StandinService &s) { s.loginWithToken(n, t); });
}

void StandinEngine::oauthCodeLogin(const char *text1, const char *text2, const char *text3, const char *text4)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    _journal.record(20, "oauthCodeLogin", args);
    Override answer;
    if (_override(20, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::newUserRegistration(const char *text1, const char *phone, const char *displayName, const char *password, const char *code, const char *strongPassword)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("phone"), jText(phone));
    args.insert(QStringLiteral("displayName"), jText(displayName));
    args.insert(QStringLiteral("password"), jText(password));
    args.insert(QStringLiteral("code"), jText(code));
    args.insert(QStringLiteral("strongPassword"), jText(strongPassword));
    _journal.record(21, "newUserRegistration", args);
    Override answer;
    if (_override(21, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([p = S(phone), n = S(displayName), w = S(password), c = S(code)](StandinService &s) { s.registerUser(p, n, w, c); });
}

void StandinEngine::SSOLogin(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(22, "SSOLogin", args);
    Override answer;
    if (_override(22, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([c = S(text1), t = S(text2)](StandinService &s) { s.ssoLogin(c, t); });
}

void StandinEngine::thirdPartyLogin(const char *text1, const char *text2, const char *text3)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    _journal.record(23, "thirdPartyLogin", args);
    Override answer;
    if (_override(23, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::autoLogin(const char *account, const char *password, bool strongPassword)
{
    QJsonObject args;
    args.insert(QStringLiteral("account"), jText(account));
    args.insert(QStringLiteral("password"), jText(password));
    args.insert(QStringLiteral("strongPassword"), QJsonValue(strongPassword));
    _journal.record(24, "autoLogin", args);
    Override answer;
    if (_override(24, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([a = S(account), p = S(password)](StandinService &s) { s.loginWithPassword(a, p); });
}

void StandinEngine::logout()
{
    QJsonObject args;
    _journal.record(25, "logout", args);
    Override answer;
    if (_override(25, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.logout(); });
}

void StandinEngine::loginExtToken(const char *token)
{
    QJsonObject args;
    args.insert(QStringLiteral("token"), jText(token));
    _journal.record(26, "loginExtToken", args);
    Override answer;
    if (_override(26, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::sendVerifyCode(const char *phone, const char *extra, const ZeVerificationCodeType *type, const ZeVerificationCodeDevice *channel)
{
    QJsonObject args;
    args.insert(QStringLiteral("phone"), jText(phone));
    args.insert(QStringLiteral("extra"), jText(extra));
    args.insert(QStringLiteral("type"), jNumberAt(type));
    args.insert(QStringLiteral("channel"), jNumberAt(channel));
    _journal.record(27, "sendVerifyCode", args);
    Override answer;
    if (_override(27, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([p = S(phone), t = type ? int32_t(*type) : 0](StandinService &s) { s.sendVerifyCode(p, t); });
}

void StandinEngine::checkVerifyCode(const char *account, const char *code)
{
    QJsonObject args;
    args.insert(QStringLiteral("account"), jText(account));
    args.insert(QStringLiteral("code"), jText(code));
    _journal.record(28, "checkVerifyCode", args);
    Override answer;
    if (_override(28, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([a = S(account), c = S(code)](StandinService &s) { s.checkVerifyCode(a, c); });
}

void StandinEngine::forgetCodeChangeCode(const char *account, const char *newPassword, const char *code, const ZeVerificationCodeDevice *channel)
{
    QJsonObject args;
    args.insert(QStringLiteral("account"), jText(account));
    args.insert(QStringLiteral("newPassword"), jText(newPassword));
    args.insert(QStringLiteral("code"), jText(code));
    args.insert(QStringLiteral("channel"), jNumberAt(channel));
    _journal.record(29, "forgetCodeChangeCode", args);
    Override answer;
    if (_override(29, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([a = S(account), n = S(newPassword), c = S(code)](StandinService &s) { s.resetForgottenPassword(a, n, c); });
}

void StandinEngine::changePassword(const char *text1, const char *text2, const char *text3, const char *text4)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    _journal.record(30, "changePassword", args);
    Override answer;
    if (_override(30, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([a = S(text1), o = S(text2), n = S(text3), c = S(text4)](StandinService &s) {
        ZeBaseResult result;
        result.code = s.changePassword(a, o, n, c);
        s.deliver([result](IOrvaSDKCallbacks *cb) { cb->onChangePasswordResult(result); });
    });
}

void StandinEngine::updateProfile(ZeUserProfileType type, const char *value)
{
    QJsonObject args;
    args.insert(QStringLiteral("type"), QJsonValue(int(type)));
    args.insert(QStringLiteral("value"), jText(value));
    _journal.record(31, "updateProfile", args);
    Override answer;
    if (_override(31, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([t = int32_t(type), v = S(value)](StandinService &s) { s.updateProfile(t, v); });
}

void StandinEngine::getSSOInfoWithEmail(const char *domain)
{
    QJsonObject args;
    args.insert(QStringLiteral("domain"), jText(domain));
    _journal.record(32, "getSSOInfoWithEmail", args);
    Override answer;
    if (_override(32, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([d = S(domain)](StandinService &s) { s.answerSsoInfo(d); });
}

void StandinEngine::getEnterpriseConfig(const char *account)
{
    QJsonObject args;
    args.insert(QStringLiteral("account"), jText(account));
    _journal.record(33, "getEnterpriseConfig", args);
    Override answer;
    if (_override(33, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([a = S(account)](StandinService &s) {
        const bool strong = s.enterpriseStrong(a);
        s.deliver([strong](IOrvaSDKCallbacks *cb) { cb->onGetEnterpriseConfigResult(strong); });
    });
}

void StandinEngine::getUnreadNotificationMsgsCount()
{
    QJsonObject args;
    _journal.record(34, "getUnreadNotificationMsgsCount", args);
    Override answer;
    if (_override(34, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.answerUnreadCount(); });
}

void StandinEngine::getThirdLoginCompanyInfo()
{
    QJsonObject args;
    _journal.record(35, "getThirdLoginCompanyInfo", args);
    Override answer;
    if (_override(35, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.answerThirdPlatforms(); });
}

void StandinEngine::getClientConfig(const char *text)
{
    QJsonObject args;
    args.insert(QStringLiteral("text"), jText(text));
    _journal.record(36, "getClientConfig", args);
    Override answer;
    if (_override(36, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.requestClientConfig(); });
}

void StandinEngine::getServerConfig()
{
    QJsonObject args;
    _journal.record(37, "getServerConfig", args);
    Override answer;
    if (_override(37, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.requestServerConfig(); });
}

void StandinEngine::getUserServerConfig()
{
    QJsonObject args;
    _journal.record(38, "getUserServerConfig", args);
    Override answer;
    if (_override(38, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) {
        ZeExclusiveNameCharactersResult result;
        result.text = s.scenario().nameCharacters.c_str();
        s.deliver([&](IOrvaSDKCallbacks *cb) { cb->onGetExclusiveNameCharactersResult(result); });
    });
}

void StandinEngine::getDefaultServerConfig()
{
    QJsonObject args;
    _journal.record(39, "getDefaultServerConfig", args);
    Override answer;
    if (_override(39, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) {
        ZeDefaultNameCharactersResult result;
        result.text = s.scenario().defaultNameCharacters.c_str();
        s.deliver([&](IOrvaSDKCallbacks *cb) { cb->onGetDefaultNameCharactersResult(result); });
    });
}

void StandinEngine::getLiveDomainUrl()
{
    QJsonObject args;
    _journal.record(40, "getLiveDomainUrl", args);
    Override answer;
    if (_override(40, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) {
        ZeLiveDomainUrlResult result;
        result.url = s.scenario().liveDomainUrl.c_str();
        s.deliver([&](IOrvaSDKCallbacks *cb) { cb->onGetLiveDomainUrlResult(result); });
    });
}

void StandinEngine::getMeetingRoomConfig()
{
    QJsonObject args;
    _journal.record(41, "getMeetingRoomConfig", args);
    Override answer;
    if (_override(41, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.requestMeetingRoomConfig(); });
}

void StandinEngine::updateConfConfig(const char *configs, const char *id)
{
    QJsonObject args;
    args.insert(QStringLiteral("configs"), jText(configs));
    args.insert(QStringLiteral("id"), jText(id));
    _journal.record(42, "updateConfConfig", args);
    Override answer;
    if (_override(42, &answer)) {
        // After the earlier updates' answers, which wait as long.
        _post([answer](StandinService &s) { s.deliverLater(200, answer.answer); });
        return;
    }
    _post([json = S(configs), room = S(id)](StandinService &s) { s.updateMeetingRoom(json, room); });
}

void StandinEngine::getConfigForChargeMeeting(const char *number)
{
    QJsonObject args;
    args.insert(QStringLiteral("number"), jText(number));
    _journal.record(43, "getConfigForChargeMeeting", args);
    Override answer;
    if (_override(43, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([n = S(number)](StandinService &s) { s.requestChargeMeetingConfig(n); });
}

void StandinEngine::updateConfigForChargeMeeting(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(44, "updateConfigForChargeMeeting", args);
    Override answer;
    if (_override(44, &answer)) {
        _post([answer](StandinService &s) { s.deliverLater(200, answer.answer); });
        return;
    }
    _post([json = S(text1), n = S(text2)](StandinService &s) { s.updateChargeMeetingConfig(json, n); });
}

void StandinEngine::getMeetingCapacity(const char *number)
{
    QJsonObject args;
    args.insert(QStringLiteral("number"), jText(number));
    _journal.record(45, "getMeetingCapacity", args);
    Override answer;
    if (_override(45, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([n = S(number)](StandinService &s) { s.requestMeetingCapacity(n); });
}

void StandinEngine::setEnableCallRecovery(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(46, "setEnableCallRecovery", args);
    Override answer;
    if (_override(46, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onSetRecoveryConfAfterReconnectionResult(ZeBaseResult()); });
}

void StandinEngine::setNoDisturbInCall(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(47, "setNoDisturbInCall", args);
    Override answer;
    if (_override(47, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onSetNoDisturbInCallResult(ZeBaseResult()); });
}

void StandinEngine::setNoDisturbInHosting(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(48, "setNoDisturbInHosting", args);
    Override answer;
    if (_override(48, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onSetNoDisturbInHostingResult(ZeBaseResult()); });
}

void StandinEngine::reportAppInfo(int64_t value)
{
    QJsonObject args;
    args.insert(QStringLiteral("value"), QJsonValue(double(value)));
    _journal.record(182, "reportAppInfo", args);
    Override answer;
    if (_override(182, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::updateNetworkAddress(const char *address, const char *mac)
{
    QJsonObject args;
    args.insert(QStringLiteral("address"), jText(address));
    args.insert(QStringLiteral("mac"), jText(mac));
    _journal.record(183, "updateNetworkAddress", args);
    Override answer;
    if (_override(183, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::updateLocale(const char *locale)
{
    QJsonObject args;
    args.insert(QStringLiteral("locale"), jText(locale));
    _journal.record(184, "updateLocale", args);
    Override answer;
    if (_override(184, &answer)) {
        _answer(answer.answer);
        return;
    }
    // The service speaks the client's language from now on: its pages where their address names
    // none, the addresses it hands out, the files it names and the upgrade's release notes.
    const QString tag = QString::fromUtf8(locale ? locale : "");
    {
        std::lock_guard<std::mutex> lock(_localeMutex);
        _locale = tag;
    }
    _webPackages.setDataScript(_webData + StandinWebData::localeScript(tag));
    _post([tag](StandinService &s) { s.setLanguageTag(tag); });
}

QString StandinEngine::_currentLocale() const
{
    std::lock_guard<std::mutex> lock(_localeMutex);
    return _locale;
}

void StandinEngine::reportCapability(const ZeArray<ZeAbilityType> *abilities)
{
    QJsonObject args;
    args.insert(QStringLiteral("abilities"), jAbilities(abilities));
    _journal.record(188, "reportCapability", args);
    Override answer;
    if (_override(188, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.requestCapabilities(); });
}

void StandinEngine::getAuthSync(const char *server)
{
    QJsonObject args;
    args.insert(QStringLiteral("server"), jText(server));
    _journal.record(190, "getAuthSync", args);
    Override answer;
    if (_override(190, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeAuthSyncResult result;
        result.authType = 1;
        cb->onAuthSyncResult(result);
    });
}

void StandinEngine::synchronousLoginCacheInfo(const ZeSynchronousAccountInfo *info)
{
    QJsonObject args;
    args.insert(QStringLiteral("info"), jRemembered(info));
    _journal.record(208, "synchronousLoginCacheInfo", args);
    Override answer;
    if (_override(208, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::clearCacheLoginInfo()
{
    QJsonObject args;
    _journal.record(209, "clearCacheLoginInfo", args);
    Override answer;
    if (_override(209, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setResourceRootPath(const char *path)
{
    QJsonObject args;
    args.insert(QStringLiteral("path"), jText(path));
    _journal.record(210, "setResourceRootPath", args);
    Override answer;
    if (_override(210, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::getCloudConfig(const char *text, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("text"), jText(text));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(214, "getCloudConfig", args);
    Override answer;
    if (_override(214, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) {
        ZeCloudConfigResult result;
        result.text = s.scenario().cloudConfigJson.c_str();
        s.deliver([&](IOrvaSDKCallbacks *cb) { cb->onGetCloudConfig(result); });
    });
}

bool StandinEngine::getMeetingInvitedPermission()
{
    QJsonObject args;
    _journal.record(215, "getMeetingInvitedPermission", args);
    Override answer;
    if (_override(215, &answer)) {
        _answer(answer.answer);
        return answer.code != 0;
    }
    return true;
}

void StandinEngine::setLowPerfMode(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(216, "setLowPerfMode", args);
    Override answer;
    if (_override(216, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::reConnectWsRightNow(bool connected)
{
    QJsonObject args;
    args.insert(QStringLiteral("connected"), QJsonValue(connected));
    _journal.record(217, "reConnectWsRightNow", args);
    Override answer;
    if (_override(217, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onWsConnectStateChanged(true, ""); });
}
