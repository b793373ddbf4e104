// Verification codes of the simulated service and what they unlock: code sign-in, registration,
// password recovery and the second factor of two-step accounts.
#include "StandinService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

using namespace OrvaSDK;

namespace {

// Error numbers of the service, as the client's pages tell them apart.
constexpr int32_t kLoginNoAccount = 2004;    // a code sign-in of a number without an account
constexpr int32_t kLoginWrongCode = 4103;    // wrong or unknown SMS code
constexpr int32_t kLoginSecondFactor = 2043; // a two-step account gave only one factor
constexpr int32_t kPhoneTaken = 2032;        // registration code for a number that has an account
constexpr int32_t kWrongCode = 2034;         // code check, registration or reset with a wrong code
constexpr int32_t kUnknownPhone = 2036;      // recovery code for a phone without an account
constexpr int32_t kUnknownEmail = 600003;    // recovery code for an e-mail without an account

bool isEmail(const std::string &account)
{
    return account.find('@') != std::string::npos;
}

// E-mail accounts match exactly; phone accounts with or without their country code.
bool sameAccount(const std::string &stored, const std::string &given)
{
    if (isEmail(stored) || isEmail(given))
        return stored == given;
    return StandinService::samePhone(stored, given);
}

} // namespace

std::string StandinService::_sentCode(const std::string &account, int32_t purpose) const
{
    for (auto it = _sentCodes.rbegin(); it != _sentCodes.rend(); ++it) {
        if ((purpose < 0 || it->purpose == purpose) && sameAccount(it->account, account))
            return it->code;
    }
    return std::string();
}

void StandinService::sendVerifyCode(const std::string &account, int32_t purpose)
{
    const StandinAccount *known = _findAccount(account);
    int32_t code = 0;
    if (purpose == ZeVerificationCodeType_FindPassword && !known)
        code = isEmail(account) ? kUnknownEmail : kUnknownPhone;
    else if (purpose == ZeVerificationCodeType_Register && known)
        code = kPhoneTaken;
    if (code == 0) {
        const std::string sent = known && !known->smsCode.empty() ? known->smsCode : _scenario.newNumberSmsCode;
        _sentCodes.push_back({account, purpose, sent});
    }
    deliver([code](IOrvaSDKCallbacks *cb) {
        ZeBaseResult result;
        result.code = code;
        result.text = "{}";
        cb->onSendVerifyCodeShortMessageResult(result);
    });
}

void StandinService::loginWithCode(const std::string &phone, const std::string &code)
{
    const std::string sent = _sentCode(phone, ZeVerificationCodeType_Login);
    const bool sentMatches = !sent.empty() && sent == code;
    if (const StandinAccount *a = _findAccount(phone)) {
        if ((!a->smsCode.empty() && a->smsCode == code) || sentMatches) {
            _signInWithFactor(*a, SignInFactor::Code);
            return;
        }
        _loginFailed(kLoginWrongCode);
        return;
    }
    // The code was right but the number has no account yet: the client offers to set one up.
    _loginFailed(sentMatches ? kLoginNoAccount : kLoginWrongCode);
}

void StandinService::_signInWithFactor(const StandinAccount &account, SignInFactor factor)
{
    if (!account.twoStep) {
        _loginSucceeded(account);
        return;
    }
    const auto first = _firstFactor.find(account.account);
    if (first != _firstFactor.end() && first->second != factor) {
        _firstFactor.erase(first);
        _loginSucceeded(account);
        return;
    }
    _firstFactor[account.account] = factor;
    _loggedIn = false;
    QJsonObject message;
    message.insert(QStringLiteral("account"), QString::fromStdString(account.phone));
    const std::string text = QJsonDocument(message).toJson(QJsonDocument::Compact).toStdString();
    deliver([&text](IOrvaSDKCallbacks *cb) {
        ZeAccountInfo info;
        info.text16 = text.c_str();
        cb->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(kLoginSecondFactor), info);
    });
}

void StandinService::checkVerifyCode(const std::string &phone, const std::string &code)
{
    const std::string sent = _sentCode(phone, -1);
    const bool ok = !sent.empty() && sent == code;
    deliver([ok](IOrvaSDKCallbacks *cb) {
        ZeBaseResult result;
        result.code = ok ? 0 : kWrongCode;
        cb->onCheckVerifyCodeResult(result);
    });
}

void StandinService::registerUser(const std::string &phone, const std::string &displayName, const std::string &password,
                                  const std::string &code)
{
    const std::string sent = _sentCode(phone, -1);
    const int32_t refusal = _findAccount(phone) ? kPhoneTaken : (sent.empty() || sent != code) ? kWrongCode : 0;
    if (refusal != 0) {
        deliver([refusal](IOrvaSDKCallbacks *cb) {
            ZeNewRegisterResult result;
            result.code = refusal;
            cb->onRegisterNewUserError(result);
        });
        return;
    }
    StandinAccount a;
    a.account = phone;
    a.phone = phone;
    a.password = password;
    a.displayName = displayName.empty() ? phone : displayName;
    a.userId = 20000 + int64_t(_registered.size());
    a.callUri = std::to_string(a.userId) + "@vemora.test";
    a.securityKey = "sk-registered-" + std::to_string(a.userId);
    _registered.push_back(a);
    _loginSucceeded(a);
}

void StandinService::resetForgottenPassword(const std::string &account, const std::string &newPassword,
                                            const std::string &code)
{
    StandinAccount *a = _findAccount(account);
    const std::string sent = _sentCode(account, ZeVerificationCodeType_FindPassword);
    if (!a || sent.empty() || sent != code || newPassword.empty()) {
        deliver([](IOrvaSDKCallbacks *cb) {
            ZeBaseResult result;
            result.code = kWrongCode;
            cb->onAuthCompositeResult(result);
        });
        return;
    }
    a->password = newPassword;
    a->passwordExpired = false;
    _firstFactor.erase(a->account);
    _loginSucceeded(*a);
}
