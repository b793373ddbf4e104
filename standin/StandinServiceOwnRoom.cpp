// The stand-in's instant-room record of the signed-in user's own cloud meeting room, which the
// home window's start page and invitation dialogs are filled from.

#include "StandinService.h"

#include <QByteArray>
#include <QString>

using namespace OrvaSDK;

namespace {

// On the stand-in's web server, whose port the scenario names.
const char kRoomPage[] = "https://meeting.vemora.localhost:%1/room/";
const char kJoinLink[] = "https://meeting.vemora.localhost:%1/j/";

std::string base64Of(const std::string &text)
{
    return QByteArray::fromStdString(text).toBase64().toStdString();
}

} // namespace

bool StandinService::_answerOwnRoomInstantInfo(const std::string &number)
{
    if (!_loggedIn || number.empty() || number != _account.roomNumber)
        return false;
    const std::string room = _account.roomNumber;
    ZeMeetingRoomInfoForInstant info;
    info.text2 = (QString::fromLatin1(kRoomPage).arg(_scenario.webPort).toStdString() + room).c_str();
    info.text4 = (kStandinClickToDial + room + "#").c_str();
    info.text5 = (room + "#").c_str();
    // The meeting token after "?mt=" is the service's, not part of the address people are given.
    info.text6 = (QString::fromLatin1(kJoinLink).arg(_scenario.webPort).toStdString() + room + "?mt=own-" + room).c_str();
    info.text7 = (kStandinOtherDialIn + room + "#").c_str();
    // The tenth text is the room's meeting password, as the service sends it.
    info.text10 = base64Of(_account.roomPassword).c_str();
    info.text11 = base64Of(_account.roomName).c_str();
    deliver([&](IOrvaSDKCallbacks *cb) { cb->onMeetingRoomInfoForInstant(info); });
    return true;
}
