#include "ZeToolBarController.h"

#include "IMManager.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "ZEQUICKEVENT.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeToolBar.h"
#include "ZeToolBarControllerDelegate.h"

#include <QWidget>

namespace {

using Type = ZeToolBarButton::ZeToolBarButtonType;

const QString kShowMeetingRecord = QStringLiteral("showMeetingRecord");
const QString kShowLiveRecord = QStringLiteral("showLiveRecord");
const QString kShowShareConfig = QStringLiteral("showShareConfig");
const QString kShowMeetingShare = QStringLiteral("showMeetingShare");
const QString kEnableMeetingShare = QStringLiteral("enableMeetingShare");

const QColor kHoverRed(0xFF, 0x66, 0x66);
const QColor kHoverBlue(0x53, 0xBB, 0xFF);

} // namespace

ZeToolBarController::ZeToolBarController(QObject *parent, QWidget *widgetParent)
    : QObject(parent)
    , _widgetParent(widgetParent)
{
    _toolBar = new ZeToolBar(widgetParent, this); // owned by the window's widget tree
    _toolBar->setBackGroundColor(QColor(36, 41, 54));
    _toolBar->setButtonSpace(20);
    // The permission event is followed too: the badge depends on whether chat is allowed.
    for (const QString &name :
         {ZEQUICKEVENT::sigMeetingSettingsIsHidden, ZEQUICKEVENT::sigRecordingSelectionMenuIsShowed,
          ZEQUICKEVENT::sigIMUnreadCountDidChanged, ZEQUICKEVENT::sigAICaptionMenuVisible,
          ZEQUICKEVENT::sigIMPermissionDidChanged}) {
        connect(this, &QObject::destroyed, this, [](QObject *self) { QuickApplication::UnsubscribeEvent(self); });
        QuickApplication::subscibeEvent(this, name.toLatin1(), -1);
    }
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigConfMgmtChanged, this,
            &ZeToolBarController::onConfMgmtChanged);
    ZeCloudConfigPresenter::shareInstance()->subscript(
        this, {kShowMeetingRecord, kShowLiveRecord, kShowShareConfig, kShowMeetingShare, kEnableMeetingShare});
}

ZeToolBarController::~ZeToolBarController()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    QuickApplication::UnsubscribeEvent(this);
}

QWidget *ZeToolBarController::_parentWindow() const
{
    return _widgetParent ? _widgetParent->window() : nullptr;
}

void ZeToolBarController::setDelegate(ZeToolBarControllerDelegate *delegate)
{
    _delegate = delegate;
}

bool ZeToolBarController::_switchOn(const QString &key)
{
    return ZeCloudConfigPresenter::shareInstance()->getValue(key) == QLatin1String("true");
}

void ZeToolBarController::_reload(Type type)
{
    if (_toolBar)
        _toolBar->reload(type);
}

void ZeToolBarController::_reloadAll()
{
    if (_toolBar)
        _toolBar->reload();
}

// ---- Data source --------------------------------------------------------------------------------

int ZeToolBarController::numerOfBarBottom(ZeToolBarPosition position)
{
    return position == ZeToolBarPositionLeft ? 9 : 3;
}

Type ZeToolBarController::barBottomBarButtonType(int index, ZeToolBarPosition position)
{
    static const Type left[] = {
        ZeToolBarButton::TypeMore,         ZeToolBarButton::TypeFullScreen, ZeToolBarButton::TypeInvite,
        ZeToolBarButton::TypeParticipants, ZeToolBarButton::TypeShare,      ZeToolBarButton::TypeLayout,
        ZeToolBarButton::TypeRecord,       ZeToolBarButton::TypeCaptions,   ZeToolBarButton::TypeCaptionLanguage};
    static const Type right[] = {ZeToolBarButton::TypeCamera, ZeToolBarButton::TypeMicrophone,
                                 ZeToolBarButton::TypeHangUp};
    if (position == ZeToolBarPositionLeft && index >= 0 && index < 9)
        return left[index];
    if (position == ZeToolBarPositionRight && index >= 0 && index < 3)
        return right[index];
    return ZeToolBarButton::TypeNone;
}

QString ZeToolBarController::barBottomTitle(int, ZeToolBarPosition, Type type)
{
    switch (type) {
    case ZeToolBarButton::TypeMore:
        return tr("更多");
    case ZeToolBarButton::TypeFullScreen:
        return _parentWindow() && _parentWindow()->isFullScreen() ? tr("取消全屏") : tr("全屏");
    case ZeToolBarButton::TypeParticipants: {
        const QString title = _live ? tr("主持直播") : (_host ? tr("主持会议") : tr("参会者"));
        return title + QStringLiteral("(%1)").arg(_participantCount);
    }
    case ZeToolBarButton::TypeShare:
        return tr("共享");
    case ZeToolBarButton::TypeLayout:
        return tr("窗口布局");
    case ZeToolBarButton::TypeRecord:
        return _recordOffersStart ? tr("开始录制") : tr("停止录制");
    case ZeToolBarButton::TypeCamera:
        return _cameraOff ? tr("打开摄像头") : tr("关闭摄像头");
    case ZeToolBarButton::TypeMicrophone:
        switch (_micStatus) {
        case ZeMicButtonStatusOpen:
            return tr("静音");
        case ZeMicButtonStatusMuted:
            return tr("取消静音");
        case ZeMicButtonStatusHandsUp:
            return tr("举手发言");
        case ZeMicButtonStatusHandsDown:
            return tr("取消举手");
        default:
            return QString();
        }
    case ZeToolBarButton::TypeHangUp:
        return _hangupIsLeave ? tr("离开") : tr("挂断");
    case ZeToolBarButton::TypeCaptions:
        return _captionsOn && _captionsEnabled ? tr("关闭字幕") : tr("开启字幕");
    case ZeToolBarButton::TypeInvite:
        return tr("邀请");
    default:
        return QString();
    }
}

QColor ZeToolBarController::barBottomTitleColor(int, ZeToolBarPosition, Type)
{
    return QColor(Qt::white);
}

QColor ZeToolBarController::barBottomTitleHoverColor(int, ZeToolBarPosition, Type type)
{
    const bool red = (type == ZeToolBarButton::TypeMicrophone && _micStatus == ZeMicButtonStatusMuted)
                     || (type == ZeToolBarButton::TypeCamera && _cameraOff) || type == ZeToolBarButton::TypeHangUp
                     || (type == ZeToolBarButton::TypeCaptions && _captionsOn);
    return red ? kHoverRed : kHoverBlue;
}

QColor ZeToolBarController::barBottomTitleDisabledColor(int, ZeToolBarPosition, Type)
{
    return QColor(Qt::gray);
}

QString ZeToolBarController::barBottomIcon(int, ZeToolBarPosition, Type type)
{
    switch (type) {
    case ZeToolBarButton::TypeMore:
        return QStringLiteral(":/res/meeting/more_normal.png");
    case ZeToolBarButton::TypeFullScreen:
        return _parentWindow() && _parentWindow()->windowState() == Qt::WindowFullScreen
                   ? QStringLiteral(":/res/meeting/quit_full_screen_normal.png")
                   : QStringLiteral(":/res/meeting/full_screen_normal.png");
    case ZeToolBarButton::TypeParticipants:
        return QStringLiteral(":/res/meeting/meeting_normal.png");
    case ZeToolBarButton::TypeShare:
        return QStringLiteral(":/res/meeting/share_normal.png");
    case ZeToolBarButton::TypeLayout:
        return QStringLiteral(":/res/meeting/switch_layout_normal.png");
    case ZeToolBarButton::TypeRecord:
        return _recordOffersStart ? QStringLiteral(":/res/meeting/start_record_normal.png")
                                  : QStringLiteral(":/res/meeting/stop_record_normal.png");
    case ZeToolBarButton::TypeCamera:
        return _cameraOff ? QStringLiteral(":/res/meeting/open_camera_click.png")
                          : QStringLiteral(":/res/meeting/camera_normal.png");
    case ZeToolBarButton::TypeMicrophone:
        switch (_micStatus) {
        case ZeMicButtonStatusOpen:
            return QStringLiteral(":/res/meeting/mic_normal_lev%1@3x.png").arg(_micLevel);
        case ZeMicButtonStatusMuted:
            return QStringLiteral(":/res/meeting/open_mic_click.png");
        case ZeMicButtonStatusHandsUp:
            return QStringLiteral(":/res/meeting/hands_up_normal.png");
        case ZeMicButtonStatusHandsDown:
            return QStringLiteral(":/res/meeting/hands_down_normal.png");
        default:
            return QString();
        }
    case ZeToolBarButton::TypeHangUp:
        return QStringLiteral(":/res/meeting/drop_call_normal.png");
    case ZeToolBarButton::TypeCaptions:
        return _captionsOn ? QStringLiteral(":/res/subtitle/ic_subtitle_btn_opened.png")
                           : QStringLiteral(":/res/subtitle/ic_subtitle_btn_normal.png");
    case ZeToolBarButton::TypeCaptionLanguage:
        return QStringLiteral(":/res/subtitle/ic_indicator_normal.png");
    case ZeToolBarButton::TypeInvite:
        return QStringLiteral(":/res/meeting/invited.png");
    default:
        return QString();
    }
}

QString ZeToolBarController::barBottomHoverIcon(int, ZeToolBarPosition, Type type)
{
    switch (type) {
    case ZeToolBarButton::TypeMore:
        return QStringLiteral(":/res/meeting/more_hover.png");
    case ZeToolBarButton::TypeFullScreen:
        return _parentWindow() && _parentWindow()->windowState() == Qt::WindowFullScreen
                   ? QStringLiteral(":/res/meeting/quit_full_screen_hover.png")
                   : QStringLiteral(":/res/meeting/full_screen_hover.png");
    case ZeToolBarButton::TypeParticipants:
        return QStringLiteral(":/res/meeting/meeting_hover.png");
    case ZeToolBarButton::TypeShare:
        return QStringLiteral(":/res/meeting/share_hover.png");
    case ZeToolBarButton::TypeLayout:
        return QStringLiteral(":/res/meeting/switch_layout_hover.png");
    case ZeToolBarButton::TypeRecord:
        return _recordOffersStart ? QStringLiteral(":/res/meeting/start_record_hover.png")
                                  : QStringLiteral(":/res/meeting/stop_record_hover.png");
    case ZeToolBarButton::TypeCamera:
        return _cameraOff ? QStringLiteral(":/res/meeting/open_camera_hover.png")
                          : QStringLiteral(":/res/meeting/camera_hover.png");
    case ZeToolBarButton::TypeMicrophone:
        switch (_micStatus) {
        case ZeMicButtonStatusOpen:
            return QStringLiteral(":/res/meeting/mic_hover.png");
        case ZeMicButtonStatusMuted:
            return QStringLiteral(":/res/meeting/open_mic_click_hover.png");
        case ZeMicButtonStatusHandsUp:
            return QStringLiteral(":/res/meeting/hands_up_hover.png");
        case ZeMicButtonStatusHandsDown:
            return QStringLiteral(":/res/meeting/hands_down_hover.png");
        default:
            return QString();
        }
    case ZeToolBarButton::TypeHangUp:
        return QStringLiteral(":/res/meeting/drop_call_hover.png");
    case ZeToolBarButton::TypeCaptions:
        return _captionsOn ? QStringLiteral(":/res/subtitle/ic_subtitle_btn_opened_hover.png")
                           : QStringLiteral(":/res/subtitle/ic_subtitle_btn_hover.png");
    case ZeToolBarButton::TypeCaptionLanguage:
        return QStringLiteral(":/res/subtitle/ic_indicator_hover.png");
    case ZeToolBarButton::TypeInvite:
        return QStringLiteral(":/res/meeting/invited_hover.png");
    default:
        return QString();
    }
}

QString ZeToolBarController::barBottomDisabledIcon(int, ZeToolBarPosition, Type type)
{
    switch (type) {
    case ZeToolBarButton::TypeParticipants:
        return QStringLiteral(":/res/meeting/meeting_disable.png");
    case ZeToolBarButton::TypeShare:
        return QStringLiteral(":/res/meeting/share_disable.png");
    case ZeToolBarButton::TypeLayout:
        return QStringLiteral(":/res/meeting/switch_layout_disable.png");
    case ZeToolBarButton::TypeRecord:
        return _recordOffersStart ? QStringLiteral(":/res/meeting/start_record_disable.png")
                                  : QStringLiteral(":/res/meeting/stop_record_disable.png");
    case ZeToolBarButton::TypeCamera:
        return _cameraEnabled ? QStringLiteral(":/res/meeting/camera_normal.png")
                              : QStringLiteral(":/res/meeting/camera_disabled.png");
    case ZeToolBarButton::TypeCaptions:
        return QStringLiteral(":/res/subtitle/ic_subitlte_disable.png");
    case ZeToolBarButton::TypeCaptionLanguage:
        return QStringLiteral(":/res/subtitle/ic_indicator_normal.png");
    default:
        return QString();
    }
}

bool ZeToolBarController::barBottomButtonHidden(int, ZeToolBarPosition, Type type)
{
    switch (type) {
    case ZeToolBarButton::TypeMore:
    case ZeToolBarButton::TypeLayout:
        return _contentShare || _cccMode;
    case ZeToolBarButton::TypeFullScreen:
    case ZeToolBarButton::TypeParticipants:
        return _cccMode;
    case ZeToolBarButton::TypeShare:
        return !_switchOn(kShowMeetingShare) || !_switchOn(kShowShareConfig) || _cccMode;
    case ZeToolBarButton::TypeRecord:
        return _recordHidden || _contentShare || _cccMode
               || (_live ? !_switchOn(kShowLiveRecord) : !_switchOn(kShowMeetingRecord));
    case ZeToolBarButton::TypeCamera:
    case ZeToolBarButton::TypeMicrophone:
        return _contentShare || (_cccMode && !_cccConnected);
    case ZeToolBarButton::TypeHangUp:
        return _live;
    case ZeToolBarButton::TypeCaptions:
        return !_captionsVisible;
    case ZeToolBarButton::TypeCaptionLanguage:
        return !_captionsVisible || !_captionIndicatorVisible;
    case ZeToolBarButton::TypeInvite: {
        const bool inviteOff = ZeCloudConfigPresenter::shareInstance()->isPriorityCloudControlConfig()
                                   ? !_switchOn(kEnableMeetingShare)
                                   : !ZeCache::instance()->getBool(ZeCacheKey::uiconfigMeetingInvite(), true);
        return inviteOff || _cccMode || _contentShare || _p2p || _inviteHidden;
    }
    default:
        return false;
    }
}

bool ZeToolBarController::barBottomButtonEnabled(int, ZeToolBarPosition, Type type)
{
    switch (type) {
    case ZeToolBarButton::TypeParticipants:
        return _hostEnabled;
    case ZeToolBarButton::TypeShare:
        return !(_contentDisabled && _whiteboardDisabled);
    case ZeToolBarButton::TypeLayout:
        return _layoutEnabled;
    case ZeToolBarButton::TypeRecord:
        return _recordEnabled;
    case ZeToolBarButton::TypeCamera:
        return _cameraEnabled;
    case ZeToolBarButton::TypeCaptions:
    case ZeToolBarButton::TypeCaptionLanguage:
        return _captionsEnabled;
    default:
        return true;
    }
}

QString ZeToolBarController::barBottomToolTip(int, ZeToolBarPosition, Type type)
{
    switch (type) {
    case ZeToolBarButton::TypeCaptions:
    case ZeToolBarButton::TypeCaptionLanguage:
        return _captionsEnabled ? QString() : _captionsDisabledReason;
    default:
        return QString();
    }
}

void ZeToolBarController::barBottomButtonClicked(int, ZeToolBarPosition, Type type)
{
    if (_delegate)
        _delegate->toolBarClickEvent(type);
    QuickApplication::publishEvent(ZEQUICKEVENT::sigToolBarClickEvent.toLatin1(), Qt::AutoConnection, int(type));
}

int ZeToolBarController::barBottomButtonCornerNumber(int, ZeToolBarPosition, Type type)
{
    if (type == ZeToolBarButton::TypeParticipants)
        return _waitingCount;
    if (type == ZeToolBarButton::TypeMore)
        return _chatBadgeShown ? IMManager::instance()->getUnreadCount() : 0;
    return 0;
}

ZeToolBarButton::ZeToolBarButtonCornType ZeToolBarController::barBottomButtonCornerType(int, ZeToolBarPosition,
                                                                                        Type type)
{
    if (type == ZeToolBarButton::TypeMore)
        return ZeToolBarButton::CornBadge;
    if (type == ZeToolBarButton::TypeParticipants)
        return ZeToolBarButton::CornSmallBadge;
    return ZeToolBarButton::CornSmallNumber;
}

void ZeToolBarController::barBottomVisable(bool visible)
{
    if (_delegate)
        _delegate->toolBarVisible(visible);
}

// ---- Setters ------------------------------------------------------------------------------------

void ZeToolBarController::setIsContentShare(bool on)
{
    if (_contentShare == on)
        return;
    _contentShare = on;
    _reloadAll();
}

void ZeToolBarController::setCCCMode(bool on, bool connected)
{
    if (_cccMode == on && _cccConnected == connected)
        return;
    _cccMode = on;
    _cccConnected = connected;
    _reloadAll();
}

void ZeToolBarController::setIsLive(bool on)
{
    if (_live == on)
        return;
    _live = on;
    _reloadAll();
}

void ZeToolBarController::setIsHost(bool on)
{
    if (_host == on)
        return;
    _host = on;
    _reload(ZeToolBarButton::TypeParticipants);
    _reload(ZeToolBarButton::TypeHangUp);
}

void ZeToolBarController::setIsP2P(bool on)
{
    if (_p2p == on)
        return;
    _p2p = on;
    _reload(ZeToolBarButton::TypeInvite);
}

void ZeToolBarController::setHostEnabled(bool on)
{
    if (_hostEnabled == on)
        return;
    _hostEnabled = on;
    _reload(ZeToolBarButton::TypeParticipants);
}

void ZeToolBarController::setInvitateHidden(bool on)
{
    if (_inviteHidden == on)
        return;
    _inviteHidden = on;
    _reload(ZeToolBarButton::TypeInvite);
}

void ZeToolBarController::setLayoutEnabled(bool on)
{
    if (_layoutEnabled == on)
        return;
    _layoutEnabled = on;
    _reload(ZeToolBarButton::TypeLayout);
}

void ZeToolBarController::setRecordstart(bool on)
{
    if (_recordOffersStart == on)
        return;
    _recordOffersStart = on;
    _reload(ZeToolBarButton::TypeRecord);
}

void ZeToolBarController::setRecordEnabled(bool on)
{
    if (_recordEnabled == on)
        return;
    _recordEnabled = on;
    _reload(ZeToolBarButton::TypeRecord);
}

void ZeToolBarController::setRecordHidden(bool on)
{
    if (_recordHidden == on)
        return;
    _recordHidden = on;
    _reload(ZeToolBarButton::TypeRecord);
}

void ZeToolBarController::setMicButtonStatus(ZeMicButtonStatus status)
{
    // Status 0 never counts as unchanged, so the first call always draws the button.
    if (status == _micStatus && status != ZeMicButtonStatusUnset)
        return;
    _micStatus = status;
    _reload(ZeToolBarButton::TypeMicrophone);
}

void ZeToolBarController::updateVolume(int volume)
{
    const int level = volume / 10;
    if (level == _micLevel)
        return;
    _micLevel = level;
    _reload(ZeToolBarButton::TypeMicrophone);
}

void ZeToolBarController::setOpenCamera(bool off)
{
    if (_cameraOff == off)
        return;
    _cameraOff = off;
    if (off)
        _cameraEnabled = true;
    _reload(ZeToolBarButton::TypeCamera);
}

void ZeToolBarController::setCameraEnabled(bool on)
{
    if (_cameraEnabled == on)
        return;
    _cameraEnabled = on;
    _reload(ZeToolBarButton::TypeCamera);
}

void ZeToolBarController::setHangupIsLeave(bool on)
{
    if (_hangupIsLeave == on)
        return;
    _hangupIsLeave = on;
    _reload(ZeToolBarButton::TypeHangUp);
}

void ZeToolBarController::setHostNumber(int count)
{
    _participantCount = count;
    _reload(ZeToolBarButton::TypeParticipants);
}

void ZeToolBarController::setIMCornViewVisible(bool on)
{
    if (_chatBadgeShown == on)
        return;
    _chatBadgeShown = on;
    _reload(ZeToolBarButton::TypeMore);
}

void ZeToolBarController::setHostWaitingNumber(int count)
{
    if (_waitingCount == count)
        return;
    _waitingCount = count;
    _reload(ZeToolBarButton::TypeParticipants);
}

void ZeToolBarController::setAICaptionVisible(bool on)
{
    _captionsVisible = on;
    if (!on)
        _captionsOn = false;
    _reload(ZeToolBarButton::TypeCaptions);
    _reload(ZeToolBarButton::TypeCaptionLanguage);
}

void ZeToolBarController::updateAICaptionOpened()
{
    _captionsOn = !_captionsOn;
    _reload(ZeToolBarButton::TypeCaptions);
    _reload(ZeToolBarButton::TypeCaptionLanguage);
}

void ZeToolBarController::setEnableAICaption(bool on, const QString &whyNot)
{
    const QString reason = on ? QString() : whyNot;
    if (_captionsEnabled == on && _captionsDisabledReason == reason)
        return;
    _captionsEnabled = on;
    _captionsDisabledReason = reason;
    _reload(ZeToolBarButton::TypeCaptions);
    _reload(ZeToolBarButton::TypeCaptionLanguage);
}

void ZeToolBarController::setAICaptionIndicatorVisible(bool on)
{
    _captionIndicatorVisible = on;
    _reload(ZeToolBarButton::TypeCaptionLanguage);
}

void ZeToolBarController::enableShareJoinMeeting(bool on)
{
    _shareJoin = on;
    _refreshChatBadge();
}

void ZeToolBarController::onConfMgmtChanged(OrvaSDK::ZeConfMgmtInfo confMgmtInfo)
{
    if (_contentDisabled == confMgmtInfo.disableContent && _whiteboardDisabled == confMgmtInfo.disableWhiteboard)
        return;
    _contentDisabled = confMgmtInfo.disableContent;
    _whiteboardDisabled = confMgmtInfo.disableWhiteboard;
    _reload(ZeToolBarButton::TypeShare);
}

// ---- Named events and the cloud configuration ---------------------------------------------------

void ZeToolBarController::_refreshChatBadge()
{
    IMManager *chat = IMManager::instance();
    if (chat->enableIM() && chat->getUnreadCount() > 0 && !_shareJoin) {
        // The badge hides while the settings menu covers it. Only the more button carries it: a
        // long meeting's chat changes the count with every message, and making every button anew
        // for each (with the style sheets of their labels) is what the count costs otherwise.
        _chatBadgeShown = _settingsMenuHidden;
        _reload(ZeToolBarButton::TypeMore);
    } else if (_chatBadgeShown) {
        // Redrawn, or a badge drawn while chat was on would stay after it is switched off.
        _chatBadgeShown = false;
        _reload(ZeToolBarButton::TypeMore);
    }
}

void ZeToolBarController::_applyHidingPolicy()
{
    const bool keepShown = ZeCache::instance()->getBool(ZeCacheKey::alwaysShowToolbar(), true) || _recordingMenuShown
                           || !_settingsMenuHidden || _captionMenuShown;
    if (_toolBar)
        _toolBar->setHiddenPolicy(keepShown ? ZeToolBarHidenPolicyAlwaysShow : ZeToolBarHidenPolicyAutoHide);
}

void ZeToolBarController::on_sigMeetingSettingsIsHidden(bool isHidden)
{
    _settingsMenuHidden = isHidden;
    _applyHidingPolicy();
    _refreshChatBadge();
}

void ZeToolBarController::on_sigRecordingSelectionMenuIsShowed(bool isShowed)
{
    _recordingMenuShown = isShowed;
    _applyHidingPolicy();
}

void ZeToolBarController::on_sigIMUnreadCountDidChanged(int unreadCount)
{
    Q_UNUSED(unreadCount) // the chat manager's own count is read
    _refreshChatBadge();
}

void ZeToolBarController::on_sigIMPermissionDidChanged(QVariantMap map)
{
    Q_UNUSED(map)
    _refreshChatBadge();
}

void ZeToolBarController::on_sigAICaptionMenuVisible(bool isVisible)
{
    _captionMenuShown = isVisible;
    _applyHidingPolicy();
}

void ZeToolBarController::onCloudConfigChanged(QMap<QString, QString> changed)
{
    for (auto it = changed.constBegin(); it != changed.constEnd(); ++it) {
        const QString &key = it.key();
        if (key == kShowMeetingRecord || key == kShowLiveRecord)
            _reload(ZeToolBarButton::TypeRecord);
        else if (key == kShowShareConfig || key == kShowMeetingShare)
            _reload(ZeToolBarButton::TypeShare);
        else if (key == kEnableMeetingShare)
            _reload(ZeToolBarButton::TypeInvite);
    }
}

#include "moc_ZeToolBarController.cpp"
