// Single sign-on: the provider list, the enterprise lookup and the sign-on login with a ticket.
#include "StandinService.h"

#include <QUrl>
#include <QUrlQuery>

#include <random>

using namespace OrvaSDK;

namespace {

constexpr int32_t kSsoUnknownTicket = 4104;

const StandinSsoEnterprise *ssoEnterpriseFor(const StandinSso &sso, const std::string &text)
{
    const size_t at = text.find('@');
    for (const StandinSsoEnterprise &e : sso.enterprises) {
        if (at == std::string::npos) {
            if (text == e.domain)
                return &e;
            continue;
        }
        const std::string mailDomain = text.substr(at + 1);
        for (const std::string &d : e.emailDomains) {
            if (mailDomain == d)
                return &e;
        }
    }
    return nullptr;
}

// The sign-on page speaks the client's language: the service names it in the address it hands out,
// unless the address names one already.
std::string ssoInLanguage(const std::string &address, const QString &languageTag)
{
    QUrl url(QString::fromStdString(address));
    QUrlQuery query(url);
    if (languageTag.isEmpty() || query.hasQueryItem(QStringLiteral("lang")) || !url.isValid())
        return address;
    query.addQueryItem(QStringLiteral("lang"), QString::fromLatin1(QUrl::toPercentEncoding(languageTag)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded).toStdString();
}

} // namespace

void StandinService::answerThirdPlatforms()
{
    std::vector<StandinSsoProvider> providers = _scenario.sso.providers;
    for (StandinSsoProvider &provider : providers)
        provider.url = ssoInLanguage(provider.url, _languageTag);
    deliver([&providers](IOrvaSDKCallbacks *cb) {
        ZeThirdPlatformsResult result;
        result.status = "10200";
        result.platforms.resize(int32_t(providers.size()));
        for (size_t i = 0; i < providers.size(); ++i) {
            result.platforms[int32_t(i)].name = providers[i].name.c_str();
            result.platforms[int32_t(i)].url = providers[i].url.c_str();
        }
        cb->onGetThirdPlatformsResult(result);
    });
}

void StandinService::answerSsoInfo(const std::string &domainOrEmail)
{
    const StandinSsoEnterprise *enterprise = ssoEnterpriseFor(_scenario.sso, domainOrEmail);
    if (!enterprise) {
        deliver([](IOrvaSDKCallbacks *cb) {
            ZeEnterpriseDomainNameResult result;
            result.status = "10404";
            result.text = "no single sign-on for this domain";
            cb->onGetEnterpriseDomainNameResult(result);
        });
        return;
    }
    static std::mt19937_64 generator{std::random_device{}()};
    const std::string ticket = "t" + std::to_string(++_ssoTicketSerial) + "-" + std::to_string(generator() % 1000000007);
    _ssoTickets[ticket] = enterprise->account;
    QUrl url(QString::fromStdString(ssoInLanguage(enterprise->url, _languageTag)));
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("ticket"), QString::fromStdString(ticket));
    query.addQueryItem(QStringLiteral("type"), QString::number(enterprise->openType));
    if (enterprise->state == "service")
        query.addQueryItem(QStringLiteral("state"), QStringLiteral("svc-%1-%2").arg(_ssoTicketSerial).arg(generator() % 1000000007));
    url.setQuery(query);
    if (enterprise->state == "none") {
        // The page is reached through the redirect of the enterprise's own sign-on server, a host
        // of its own, which drops the query the client adds to it (its state among it): the page
        // has no state to hand back.
        QUrl redirect(url);
        redirect.setHost(QStringLiteral("sso.elsewhere.localhost"));
        redirect.setPath(QStringLiteral("/redirect"));
        QUrlQuery to;
        to.addQueryItem(QStringLiteral("to"), QString::fromLatin1(QUrl::toPercentEncoding(url.toString(QUrl::FullyEncoded))));
        redirect.setQuery(to);
        url = redirect;
    }
    const std::string address = url.toString(QUrl::FullyEncoded).toStdString();
    const std::string domain = enterprise->domain;
    const int32_t openType = enterprise->openType;
    deliver([&](IOrvaSDKCallbacks *cb) {
        ZeEnterpriseDomainNameResult result;
        result.status = "10200";
        result.ssoInfo.domain = domain.c_str();
        result.ssoInfo.url = address.c_str();
        result.ssoInfo.openType = openType;
        cb->onGetEnterpriseDomainNameResult(result);
    });
}

void StandinService::ssoLogin(const std::string &code, const std::string &type)
{
    (void)type;
    const auto ticket = _ssoTickets.find(code);
    if (code.empty() || ticket == _ssoTickets.end()) {
        _loginFailed(kSsoUnknownTicket);
        return;
    }
    const std::string account = ticket->second;
    _ssoTickets.erase(ticket);
    for (const StandinAccount &a : _scenario.accounts) {
        if (a.account == account) {
            _loginSucceeded(a);
            return;
        }
    }
    _loginFailed(kSsoUnknownTicket);
}
