// The stand-in's answers for the settings pages: profile updates (display name and e-mail
// address) and the enterprise logo of the client configuration.

#include "StandinService.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QUrl>

#include <algorithm>

using namespace OrvaSDK;

namespace {

constexpr int32_t kStandinNameRefused = 3069;
constexpr int32_t kStandinEmailTaken = 600001;

} // namespace

void StandinService::updateProfile(int32_t type, const std::string &value)
{
    if (type == ZeUserProfileType_Avatar) {
        deliver([&](IOrvaSDKCallbacks *cb) { cb->onUpdateProfileResult(_uploadAvatar(value)); });
        return;
    }
    ZeUpdateProfileResult result;
    result.profileType = type;
    if (type == ZeUserProfileType_DisplayName) {
        const std::vector<std::string> &refused = _scenario.refusedNames;
        if (std::find(refused.begin(), refused.end(), value) != refused.end()) {
            result.code = kStandinNameRefused;
            deliver([&](IOrvaSDKCallbacks *cb) { cb->onUpdateProfileResult(result); });
            return;
        }
        if (_loggedIn)
            _account.displayName = value;
        const int32_t userId = int32_t(_account.userId);
        deliver([&](IOrvaSDKCallbacks *cb) {
            cb->onUpdateProfileResult(result);
            cb->onUserNameChanged(userId, value.c_str());
        });
        return;
    }
    if (type == ZeUserProfileType_Email) {
        bool taken = false;
        for (const std::vector<StandinAccount> *list : {&_scenario.accounts, &_registered})
            for (const StandinAccount &a : *list)
                taken = taken || (a.account != _account.account && a.email == value);
        if (taken) {
            result.code = kStandinEmailTaken;
        } else if (_loggedIn) {
            // A new address waits for the user to open the validation mail.
            _account.email = value;
            _account.emailVerified = false;
        }
    }
    deliver([&](IOrvaSDKCallbacks *cb) { cb->onUpdateProfileResult(result); });
}

bool StandinService::_isCustomLogo(const std::string &url) const
{
    if (_scenario.customLogoUrl.empty())
        return false;
    const QUrl logo(QString::fromStdString(_scenario.customLogoUrl));
    return QString::fromStdString(url) == logo.url(QUrl::RemoveQuery);
}

QByteArray StandinService::_customLogoPicture()
{
    // A small wide picture in the enterprise's colours, so that a test can tell it from the
    // built-in logo.
    QImage picture(180, 56, QImage::Format_ARGB32);
    picture.fill(QColor(0xE8, 0x4B, 0x3C));
    QPainter painter(&picture);
    painter.fillRect(QRect(12, 12, 32, 32), Qt::white);
    painter.fillRect(QRect(56, 22, 110, 12), QColor(255, 255, 255, 200));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}
