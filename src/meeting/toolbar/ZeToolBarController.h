#pragma once

#include "ZeCloudConfigInterface.h"
#include "ZeEngineMetaTypes.h"
#include "ZeToolBarDelegate.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class QWidget;
class ZeToolBar;
class ZeToolBarControllerDelegate;

/// What the microphone button offers.
enum ZeMicButtonStatus {
    ZeMicButtonStatusUnset = 0,
    ZeMicButtonStatusOpen = 1,      ///< the microphone is open; the button mutes
    ZeMicButtonStatusMuted = 2,     ///< muted; the button unmutes
    ZeMicButtonStatusHandsUp = 3,   ///< the button raises a hand
    ZeMicButtonStatusHandsDown = 4, ///< the hand is raised; the button lowers it
};

/// The meeting toolbar's only data source: it keeps the meeting-state flags that the meeting window
/// sets, follows five cloud switches (read afresh on every question, on only for exactly "true") and
/// the menus' named events, answers the toolbar's questions from them, and turns every click into a
/// call on the meeting window followed by the named event "sigToolBarClickEvent".
///
/// Made by the meeting window with itself as parent and watched widget; lives as long as it. The
/// toolbar widget belongs to the window's widget tree. GUI thread only.
class ZeToolBarController : public QObject, private ZeToolBarDelegate, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeToolBarController)
public:
    ZeToolBarController(QObject *parent, QWidget *widgetParent);
    ~ZeToolBarController() override;

    void setDelegate(ZeToolBarControllerDelegate *delegate);
    ZeToolBar *toolBar() const { return _toolBar; }

    void setIsContentShare(bool on);
    /// `connected`: the call-centre call is connected.
    void setCCCMode(bool on, bool connected);
    void setIsLive(bool on);
    void setIsHost(bool on);
    void setIsP2P(bool on);
    void setHostEnabled(bool on);
    void setInvitateHidden(bool on);
    void setLayoutEnabled(bool on);
    /// true: not recording, the button offers to start.
    void setRecordstart(bool on);
    void setRecordEnabled(bool on);
    void setRecordHidden(bool on);
    void setMicButtonStatus(ZeMicButtonStatus status);
    /// 0..100; the button shows volume / 10.
    void updateVolume(int volume);
    /// true: the camera is off and the button offers to start it.
    void setOpenCamera(bool off);
    void setCameraEnabled(bool on);
    void setHangupIsLeave(bool on);
    void setHostNumber(int count);
    void setIMCornViewVisible(bool on);
    void setHostWaitingNumber(int count);
    void setAICaptionVisible(bool on);
    void updateAICaptionOpened();
    /// Captions usable (`on`) or not; `whyNot` is the tooltip of the captions button and its
    /// language arrow while they cannot be used.
    void setEnableAICaption(bool on, const QString &whyNot = QString());
    void setAICaptionIndicatorVisible(bool on);
    void enableShareJoinMeeting(bool on);

    int getHostWaitingNumber() const { return _waitingCount; }
    bool isConnectedCCCMode() const { return _cccConnected; }
    bool isAICaptionOpened() const { return _captionsOn; }
    bool isAICaptionVisible() const { return _captionsVisible; }

    // ZeCloudConfigInterface
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

public Q_SLOTS:
    void onConfMgmtChanged(OrvaSDK::ZeConfMgmtInfo confMgmtInfo);
    void on_sigMeetingSettingsIsHidden(bool isHidden);
    void on_sigRecordingSelectionMenuIsShowed(bool isShowed);
    void on_sigIMUnreadCountDidChanged(int unreadCount);
    void on_sigIMPermissionDidChanged(QVariantMap map);
    void on_sigAICaptionMenuVisible(bool isVisible);

private:
    // ZeToolBarDelegate
    int numerOfBarBottom(ZeToolBarPosition position) override;
    ZeToolBarButton::ZeToolBarButtonType barBottomBarButtonType(int index, ZeToolBarPosition position) override;
    QString barBottomTitle(int index, ZeToolBarPosition position, ZeToolBarButton::ZeToolBarButtonType type) override;
    QColor barBottomTitleColor(int index, ZeToolBarPosition position,
                               ZeToolBarButton::ZeToolBarButtonType type) override;
    QColor barBottomTitleHoverColor(int index, ZeToolBarPosition position,
                                    ZeToolBarButton::ZeToolBarButtonType type) override;
    QColor barBottomTitleDisabledColor(int index, ZeToolBarPosition position,
                                       ZeToolBarButton::ZeToolBarButtonType type) override;
    QString barBottomIcon(int index, ZeToolBarPosition position, ZeToolBarButton::ZeToolBarButtonType type) override;
    QString barBottomHoverIcon(int index, ZeToolBarPosition position,
                               ZeToolBarButton::ZeToolBarButtonType type) override;
    QString barBottomDisabledIcon(int index, ZeToolBarPosition position,
                                  ZeToolBarButton::ZeToolBarButtonType type) override;
    bool barBottomButtonHidden(int index, ZeToolBarPosition position,
                               ZeToolBarButton::ZeToolBarButtonType type) override;
    bool barBottomButtonEnabled(int index, ZeToolBarPosition position,
                                ZeToolBarButton::ZeToolBarButtonType type) override;
    QString barBottomToolTip(int index, ZeToolBarPosition position, ZeToolBarButton::ZeToolBarButtonType type) override;
    void barBottomButtonClicked(int index, ZeToolBarPosition position,
                                ZeToolBarButton::ZeToolBarButtonType type) override;
    int barBottomButtonCornerNumber(int index, ZeToolBarPosition position,
                                    ZeToolBarButton::ZeToolBarButtonType type) override;
    ZeToolBarButton::ZeToolBarButtonCornType
    barBottomButtonCornerType(int index, ZeToolBarPosition position,
                              ZeToolBarButton::ZeToolBarButtonType type) override;
    void barBottomVisable(bool visible) override;

    void _reload(ZeToolBarButton::ZeToolBarButtonType type);
    void _reloadAll();
    void _refreshChatBadge();
    void _applyHidingPolicy();
    static bool _switchOn(const QString &key);
    /// The window the toolbar sits in (the widget parent is a part of it): its full-screen state
    /// drives the full-screen button.
    QWidget *_parentWindow() const;

    ZeToolBar *_toolBar = nullptr;
    ZeToolBarControllerDelegate *_delegate = nullptr;
    QPointer<QWidget> _widgetParent;
    bool _contentShare = false;
    bool _cccMode = false;
    bool _cccConnected = false;
    bool _contentDisabled = false;
    bool _whiteboardDisabled = false;
    bool _live = false;
    bool _host = false;
    bool _p2p = false;
    bool _hostEnabled = true;
    bool _layoutEnabled = true;
    bool _recordOffersStart = true;
    bool _recordEnabled = true;
    bool _recordHidden = false;
    int _micStatus = ZeMicButtonStatusUnset;
    int _micLevel = 0;
    bool _cameraOff = true;
    bool _cameraEnabled = true;
    bool _hangupIsLeave = false;
    int _participantCount = 0;
    bool _chatBadgeShown = true;
    int _waitingCount = 0;
    bool _captionsOn = false;
    bool _captionsVisible = false;
    bool _captionsEnabled = true;
    QString _captionsDisabledReason; // the tooltip while captions cannot be used
    bool _captionIndicatorVisible = true;
    bool _recordingMenuShown = false;
    bool _settingsMenuHidden = true;
    bool _captionMenuShown = false;
    bool _shareJoin = false;
    bool _inviteHidden = false;
};
