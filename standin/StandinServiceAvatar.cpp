// The stand-in's avatar service: an uploaded picture is kept under an address of its own, which a
// later download of that address returns, as the real picture host does.

#include "StandinService.h"

#include <QFile>
#include <QImageReader>
#include <QString>

using namespace OrvaSDK;

namespace {

const char kAvatarHost[] = "https://avatar.vemora.test/";
// The service's "update failed" answer, given to a file it cannot take as a picture.
constexpr int32_t kNotAPicture = 3907;

} // namespace

ZeUpdateProfileResult StandinService::_uploadAvatar(const std::string &path)
{
    ZeUpdateProfileResult result;
    result.profileType = ZeUserProfileType_Avatar;
    const QString file = QString::fromUtf8(path.c_str());
    QFile picture(file);
    // The client may delete the file as soon as the answer arrives, so the bytes are copied now.
    if (!_loggedIn || !QImageReader(file).canRead() || !picture.open(QIODevice::ReadOnly)) {
        result.code = kNotAPicture;
        return result;
    }
    const QByteArray bytes = picture.readAll();
    const std::string address =
        kAvatarHost + std::to_string(_account.userId) + "/" + std::to_string(++_avatarCount) + ".png";
    _avatars[address] = bytes.toStdString();
    // The next sign-in of the account reports the new picture too.
    _account.avatarUrl = address;
    if (StandinAccount *stored = _findAccount(_account.account))
        stored->avatarUrl = address;
    result.avatarUrl = address.c_str();
    return result;
}

bool StandinService::_avatarBytes(const std::string &url, std::string *bytes) const
{
    const auto kept = _avatars.find(url);
    if (kept == _avatars.end())
        return false;
    *bytes = kept->second;
    return true;
}
