#pragma once

#include "ZeEngineEnums.h"

#include <QWidget>

#include <functional>
#include <utility>

/// What the home window asks of a new login window when it hands the session back.
struct ZeLoginWindowRequest
{
    /// The login window's creation kind: 1 after a logout, 2 after a kick-out or a keep-alive
    /// time-out (the kind that shows the kick-out dialog).
    int kind = 1;
    /// Stored in the window before it is shown, so that its kick-out dialog can name the reason.
    bool hasKickoutReason = false;
    OrvaSDK::ZeKickOutReason kickoutReason = OrvaSDK::ZeKickOutReason_Network;
    /// After showing, the window runs its keep-alive time-out notice.
    bool showKeepAliveTimeOutTips = false;
};

/// The home window sits below the login window in the library layers, yet logout, kick-out and
/// keep-alive time-out replace it with a new login window. The program registers the maker once
/// at start-up; it makes the window with no parent, stores the reason, shows it and runs the
/// notice, in that order. GUI thread only.
class ZeLoginWindowFactory
{
public:
    using Maker = std::function<QWidget *(const ZeLoginWindowRequest &)>;

    static void setMaker(Maker maker) { _maker() = std::move(maker); }
    static bool hasMaker() { return static_cast<bool>(_maker()); }
    /// Makes and shows a login window; null when no maker is registered (the caller logs it).
    static QWidget *open(const ZeLoginWindowRequest &request) { return _maker() ? _maker()(request) : nullptr; }

private:
    static Maker &_maker()
    {
        static Maker maker;
        return maker;
    }
};
