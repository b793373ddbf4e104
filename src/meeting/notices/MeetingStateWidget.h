#pragma once

#include "ZeEngineMetaTypes.h"

#include <QMap>
#include <QVariant>
#include <QWidget>

class AvatorRotataAnimationWidget;
class CallCenterPageView;
class CallCenterWebViewDelegate;
class QLabel;

namespace Ui {
class MeetingStateWidget;
}

/// The panel the meeting window lays over its video area while the user is not (yet) in the call:
/// the outgoing call, the incoming invitation, the meeting password prompt, a call-centre web page
/// and the waiting room, one page at a time. The meeting window selects the page with
/// `setMeetingState`; the panel reports the user's decisions through its signals and never acts on
/// the call, except that the waiting-room buttons apply microphone and camera changes through the
/// engine bridge. The page object is published to the call-centre page as "qtBridge". GUI thread
/// only; the bridge's answers are queued to it.
class MeetingStateWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(MeetingStateWidget)
public:
    enum MeetingState {
        Outgoing = 0,
        Incoming = 1,
        Password = 2,
        CallCenter = 3,
        WaitingRoom = 4,
        None = 5, // the panel is hidden
        PasswordTooManyTries = 6,
    };

    explicit MeetingStateWidget(QWidget *parent = nullptr);
    ~MeetingStateWidget() override;

    void setMeetingState(MeetingStateWidget::MeetingState state);
    void setOnCallingAvatar(QString &url, const QString &name);
    void setOnCallingFailureAvatar(QString &path);
    void setIncomingAvatar(QString &url, const QString &name);
    void setIncomingFailureAvatar(QString &path);
    void setInviteName(const QString &name) const;

    // The waiting room.
    void setMicMute(bool mute);
    void setVideoMute(bool mute);
    void setForceVideoOn(bool force);
    void configWithCallInfo();
    void setWaitInfoMap(const QMap<QString, QVariant> &info, bool hideAVButtons);

    // The call-centre page.
    void setCCCConfig(CallCenterWebViewDelegate *delegate);
    void loadCCCUrl(const QString &url);

    /// The web view of the call-centre page.
    CallCenterPageView *callCenterView() const { return _cccView; }
    bool isCallCenterLoaded() const { return _cccLoaded; }
    /// The rings around the outgoing and incoming avatars and the page's spinner (null unless shown).
    AvatorRotataAnimationWidget *outgoingRing() const { return _outgoingRing; }
    AvatorRotataAnimationWidget *incomingRing() const { return _incomingRing; }
    AvatorRotataAnimationWidget *loadingSpinner() const { return _loading; }
    QLabel *unreadBadge() const { return _unreadBadge; }

public Q_SLOTS:
    // Called by the call-centre page through "qtBridge".
    void showLoading();
    void hideLoading();
    void showWebview();
    void hideWebview();
    void destroy();
    void webLog(const QString &text);

    void on_sigIMPermissionDidChanged(QVariantMap record);
    void on_sigIMUnreadCountDidChanged(int count);

Q_SIGNALS:
    void sigOutgoingHangup();
    void sigInviateAccept();
    void sigInviateRefuse();
    void sigPasswordConfirm(const QString &password);
    void sigLeaveMeeting();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void onEtPasswordChanged(const QString &text);
    void onPasswordConfim();
    void singleShotSlot();
    void onAudioMuteButtonClicked();
    void onVideoMuteButtonClicked();
    void onIMButtonClicked();
    void on_bt_leave_meeting_clicked();
    void onLatestMeeting(const OrvaSDK::ZeTheLatestMeetingResult &result);
    void onMeetingRoomInfoForInstant(const OrvaSDK::ZeMeetingRoomInfoForInstant &info);
    void onIMPermissionChanged();
    void onRefreshUnreadBadge();

private:
    void _onOutgoingHangup();
    void _placeRing(AvatorRotataAnimationWidget *ring, const QWidget *avatar);
    void _onAvatarLoaded(AvatorRotataAnimationWidget *ring, const QWidget *avatar, bool *loaded);
    void _showPasswordPrompt(bool tooManyTries);

    // The waiting room.
    void _setUpWaitingRoom();
    void _applyWaitingRoomStyleSheet();
    void _setAudioMuteButtonState(bool mute);
    void _setVideoMuteButtonState(bool mute);
    void _refreshUnreadNumber();
    void _placeUnreadBadge();
    bool _showChat() const;

    // The call-centre page.
    void _setUpCallCenter();

    Ui::MeetingStateWidget *_ui;
    bool _firstPrompt = true;
    AvatorRotataAnimationWidget *_outgoingRing = nullptr;
    AvatorRotataAnimationWidget *_incomingRing = nullptr;
    bool _outgoingAvatarLoaded = false;
    bool _incomingAvatarLoaded = false;
    bool _cccLoaded = false;
    CallCenterPageView *_cccView = nullptr;
    CallCenterWebViewDelegate *_cccDelegate = nullptr;
    AvatorRotataAnimationWidget *_loading = nullptr;
    QLabel *_unreadBadge = nullptr;
};
