// Password changes and the enterprise's password rule of the simulated service.
#include "StandinService.h"

namespace {

constexpr int32_t kChangeWrongPassword = 2013;
constexpr int32_t kChangeTooManyWrong = 1000017;
constexpr int kWrongPasswordLimit = 5;

} // namespace

int32_t StandinService::changePassword(const std::string &account, const std::string &oldPassword,
                                       const std::string &newPassword, const std::string &code)
{
    StandinAccount *a = _findAccount(account.empty() ? _account.account : account);
    const bool byPassword = a && !oldPassword.empty() && oldPassword == a->password;
    const bool byCode = a && oldPassword.empty() && !a->smsCode.empty() && code == a->smsCode;
    if ((!byPassword && !byCode) || newPassword.empty()) {
        const int wrong = ++_wrongPasswords[account];
        return wrong >= kWrongPasswordLimit ? kChangeTooManyWrong : kChangeWrongPassword;
    }
    _wrongPasswords.erase(account);
    a->password = newPassword;
    a->mustChangePassword = false;
    a->passwordExpired = false;
    if (_loggedIn && _account.account == a->account)
        _account = *a;
    return 0;
}

bool StandinService::enterpriseStrong(const std::string &account) const
{
    for (const std::vector<StandinAccount> *list : {&_scenario.accounts, &_registered})
        for (const StandinAccount &a : *list)
            if (a.account == account)
                return a.strongPassword;
    return false;
}
