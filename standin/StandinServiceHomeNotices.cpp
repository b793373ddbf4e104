// What the home window's notices need from the service: the password state carried by the first
// client configuration after a sign-in, notices pushed to the user with their unread count, the
// recordings about to expire, and a network drop.

#include "StandinService.h"
#include "StandinWorker.h"

using namespace OrvaSDK;

namespace {

// The local address the stand-in reports with every network state.
const char kLocalAddress[] = "127.0.0.1";

} // namespace

int32_t StandinService::_takeClientConfigCode()
{
    if (!_clientConfigCodePending || !_loggedIn)
        return 0;
    _clientConfigCodePending = false;
    return _account.clientConfigCode;
}

void StandinService::_startHomeNotices()
{
    _noticesPushed = 0;
    _lastNotice.clear();
    _nearExpiredAnswered = false;
    for (const StandinPushedNotice &notice : _scenario.notices) {
        _sessionTimers.push_back(_worker.postDelayed(notice.afterLoginMs, [this, notice] {
            if (!_loggedIn)
                return;
            ++_noticesPushed;
            _lastNotice = notice.json;
            deliver([&](IOrvaSDKCallbacks *cb) { cb->onReceiveNotificationMsg(notice.json.c_str()); });
        }));
    }
    if (_scenario.networkDropAfterLoginMs < 0)
        return;
    _sessionTimers.push_back(_worker.postDelayed(_scenario.networkDropAfterLoginMs, [this] {
        if (!_loggedIn)
            return;
        deliver([](IOrvaSDKCallbacks *cb) { cb->onNetworkStateChanged(false, kLocalAddress); });
        if (_scenario.networkRestoreAfterMs <= 0)
            return;
        _sessionTimers.push_back(_worker.postDelayed(_scenario.networkRestoreAfterMs, [this] {
            deliver([](IOrvaSDKCallbacks *cb) { cb->onNetworkStateChanged(true, kLocalAddress); });
        }));
    }));
}

void StandinService::answerUnreadCount()
{
    const int count = _loggedIn ? _noticesPushed : 0;
    const std::string last = _loggedIn ? _lastNotice : std::string();
    deliver([count, last](IOrvaSDKCallbacks *cb) { cb->onGetUnreadNotificationMsgsCountResult(count, last.c_str()); });
}

void StandinService::answerNearExpired()
{
    const StandinNearExpired &expiring = _scenario.nearExpiredRecordings;
    if (!_loggedIn || !expiring.present || _nearExpiredAnswered)
        return;
    _nearExpiredAnswered = true;
    deliver([expiring](IOrvaSDKCallbacks *cb) {
        ZeNearExpiredVodNoticeInfo info;
        info.popupNotice = true;
        info.name = expiring.name.c_str();
        info.count = expiring.count;
        info.cleanDays = expiring.cleanDays;
        cb->onNearExpiredVodNoticeInfo(info);
    });
}
