// The home window's hand-over of every start request, invitation and incoming call to the
// meeting facade, the meeting end, the call-state bookkeeping, the resume offer and the
// keep-alive logout that waits for a running meeting.

#include "HomeWidget.h"

#include "AudioSettingsPage.h"
#include "CompereWindow.h"
#include "DialogContext.h"
#include "HomeAccount.h"
#include "HostMeetingPage.h"
#include "JoinMeetingPage.h"
#include "MyLivePage.h"
#include "OrvaSdkAdaptor.h"
#include "ScheduleMeetingDialog.h"
#include "StartMeetingPage.h"
#include "UILogImpl.h"
#include "Ui_HomeWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeDialog.h"
#include "ZeRejoinConfDialog.h"
#include "ZeStatisticsManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

// A share-screen start waits this long for the share page to report a refused start (call error
// 1008 or 1009) before the home window gives way to the meeting window.
constexpr int kShareScreenDecisionMs = 1500;
// The removal notice waits for the meeting window's own end text to go first.
constexpr int kRemovalNoticeDelayMs = 1000;
// The resume offer only follows a meeting active within this many seconds, at most once per
// kRejoinIntervalS of process time.
constexpr qint64 kResumeWindowS = 120;
constexpr qint64 kRejoinIntervalS = 30;

qint64 nowSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

ZeMeetingWindow *HomeWidget::_makeFacade(bool shareJoin, bool tellDialogContext)
{
    _meetingWindow = ZeMeetingWindow::create(shareJoin, nullptr);
    if (tellDialogContext)
        DialogContext::getInstance()->setMeetingWindowShowState(true);
    return _meetingWindow;
}

void HomeWidget::_connectFacade(bool live)
{
    ZeMeetingWindow *facade = _meetingWindow;
    // Every start connects again, also to a facade that already existed: drop the old ones first
    // so that one end is handled once.
    disconnect(facade, nullptr, this, nullptr);
    connect(facade, &ZeMeetingWindow::sigMeetingFinished, this, &HomeWidget::onMeetingEnd);
    connect(facade, &ZeMeetingWindow::sigSchemeMeetingAccept, this, &HomeWidget::onUserAcceptSchemeMeeting);
    connect(facade, &ZeMeetingWindow::sigEndMeetingUploadLog, this, &HomeWidget::autoUplodAudioLog);
    if (live) {
        connect(facade, &ZeMeetingWindow::sigQuitLive, this, &HomeWidget::onLiveEnd);
        connect(facade, &ZeMeetingWindow::sigCloseLive, this, &HomeWidget::onCloseLive);
    }
}

QString HomeWidget::_passwordFor(const QString &number, const QString &fallback) const
{
    return number == HomeAccount::ownRoomNumber() ? HomeAccount::ownRoomPassword() : fallback;
}

bool HomeWidget::_isOwnRoomLink(const QString &number) const
{
    if (!number.contains(QLatin1String("uid=")))
        return false;
    bool ok = false;
    const qint64 id = number.mid(number.indexOf(QLatin1Char('=')) + 1).toLongLong(&ok, 10);
    return ok && id == HomeAccount::userId();
}

void HomeWidget::_startCommon(const QString &callNumber, const QString &password, const QString &scheduleId,
                              const QString &liveId, const QString &startTime, bool live, bool compereBefore)
{
    hide();
    deleteCompereWindow();
    if (!live)
        _hostPage->hideCompereWindow();
    const bool made = !_meetingWindow;
    if (made) {
        _makeFacade(false, true);
        if (compereBefore && !startTime.isEmpty()) {
            bool ok = false;
            const qint64 ms = startTime.toLongLong(&ok);
            if (ok)
                _meetingWindow->setScheduledStartTime(QDateTime::fromSecsSinceEpoch(ms / 1000).toString(
                    QStringLiteral("yyyy-MM-dd hh:mm")));
            else
                UILogImpl("UI", 1, "%s: start time is not a number", __FUNCTION__);
        }
    }
    if (compereBefore)
        _meetingWindow->setCompereWindow(_hostPage->getCompereWindow());
    _meetingWindow->makeCall(callNumber, HomeAccount::displayName(), password, _joinPage->isMuteCamera(),
                             _joinPage->isMuteAudio(), liveId, scheduleId, OrvaSDK::ZeCallMode_Normal, false);
    if (!compereBefore && !live)
        _meetingWindow->setCompereWindow(_hostPage->getCompereWindow());
    _connectFacade(live);
}

void HomeWidget::onStartMeeting(const QString &callNumber)
{
    _startCommon(callNumber, _passwordFor(callNumber, QString()), QString(), QString(), QString(), false, false);
}

void HomeWidget::onStartScheduleMeeting(const QString &callNumber, const QString &sceduleEventId)
{
    if (_liveStartedThisTurn) {
        _liveStartedThisTurn = false;
        UILogImpl("UI", 2, "%s dropped the join of a broadcast's start link", "onStartScheduleMeeting");
        return;
    }
    if (_scheduleDialog) {
        _scheduleDialog->closeDialog();
        _scheduleDialog = nullptr;
    }
    _startCommon(callNumber, _passwordFor(callNumber, QString()), sceduleEventId, QString(), QString(), false,
                 false);
    ZeCache *cache = ZeCache::instance();
    ZeStatisticsManager::instance()->reportSchedule(callNumber, cache->getBool(ZeCacheKey::micMuteDefault(), false),
                                                    cache->getBool(ZeCacheKey::cameraMuteDefault(), false));
}

void HomeWidget::onAddressMeeting(const QString &callNumber, const QString &sceduleEventId, const QString &pwd,
                                  const QString &startTime)
{
    const bool own = callNumber == HomeAccount::ownRoomNumber() || _isOwnRoomLink(callNumber);
    _startCommon(callNumber, own ? HomeAccount::ownRoomPassword() : pwd, sceduleEventId, QString(), startTime, false,
                 true);
}

void HomeWidget::onStartMyMeeting(const QString &callNumber, const QString &sceduleEventId, const QString &startTime)
{
    onAddressMeeting(callNumber, sceduleEventId, QString(), startTime);
}

void HomeWidget::onStartMeetingFromMyLive(const QString &callNumber, const QString &liveId,
                                          const QString &liveManagerUrl)
{
    _liveStartedThisTurn = true;
    QTimer::singleShot(0, this, [this]() { _liveStartedThisTurn = false; });
    hide();
    deleteCompereWindow();
    if (!_meetingWindow) {
        _makeFacade(false, true);
        _meetingWindow->setLiveUrl(liveManagerUrl);
    }
    _meetingWindow->makeCall(callNumber, HomeAccount::displayName(), _passwordFor(callNumber, QString()),
                             _joinPage->isMuteCamera(), _joinPage->isMuteAudio(), liveId, QString(),
                             OrvaSDK::ZeCallMode_Normal, false);
    _connectFacade(true);
}

void HomeWidget::onStartShareScreenMeeting(const QString &callNUmber, MeetingStartType type)
{
    if (type == MeetingStartType_StartFailed) {
        _shareScreenStartFailed = true;
        return;
    }
    if (type != MeetingStartType_Start)
        return;
    _shareScreenStartFailed = false;
    deleteCompereWindow();
    _hostPage->hideAndResetCompereWindow();
    if (!_meetingWindow)
        _makeFacade(true, true);
    else
        _meetingWindow->enableShareJoinMeeting(true);
    _meetingWindow->makeCall(callNUmber, HomeAccount::displayName(), _passwordFor(callNUmber, QString()), false,
                             true, QString(), QString(), OrvaSDK::ZeCallMode_ContentOnly, false);
    _meetingWindow->hide();
    _connectFacade(false);
    _shareStartFacade = _meetingWindow;
    if (!_shareDecisionTimer) {
        _shareDecisionTimer = new QTimer(this);
        _shareDecisionTimer->setObjectName(QStringLiteral("shareScreenDecisionTimer"));
        _shareDecisionTimer->setSingleShot(true);
        connect(_shareDecisionTimer, &QTimer::timeout, this, &HomeWidget::_onShareScreenDecision);
    }
    _shareDecisionTimer->start(kShareScreenDecisionMs);
}

void HomeWidget::_onShareScreenDecision()
{
    // The decision belongs to the last start's facade only: a facade that ended and was replaced
    // by then must not be shown or ended by it.
    QPointer<ZeMeetingWindow> facade = _shareStartFacade;
    if (!facade || facade != _meetingWindow)
        return;
    if (_shareScreenStartFailed) {
        onMeetingEnd(QString());
        return;
    }
    hide();
    facade->show();
}

void HomeWidget::onInvitedToMeeting(const QString &callNumber, const QString &displayName)
{
    if (_meetingWindow) {
        UILogImpl("UI", 2, "%s: ignored, a meeting is running", __FUNCTION__);
        return;
    }
    hide();
    deleteCompereWindow();
    _makeFacade(false, true);
    _meetingWindow->makeCall(callNumber, displayName, QString(), false, false, QString(), QString(),
                             OrvaSDK::ZeCallMode_Normal, false);
    _connectFacade(false);
}

void HomeWidget::onCallInvited(const OrvaSDK::ZeCallInfo &info)
{
    _hideNoticeWindows();
    if (_scheduleDialog)
        _scheduleDialog->h5Close();
    if (_rejoinNotice) {
        _rejoinNotice->close();
        _rejoinNotice->deleteLater();
        _rejoinNotice = nullptr;
    }
    const OrvaSDK::ZeDeviceConfigResult config = OrvaSdkAdaptor::getInstance()->getDeviceConfig();
    const bool hosting = (_compereWindow && _compereWindow->isVisible()) || _hostPage->isCompereWindowVisible()
                         || (_meetingWindow && _meetingWindow->isCompereWindowVisible());
    if ((hosting && config.noDisturbInHosting) || (_meetingWindow && config.noDisturbInCall)) {
        UILogImpl("UI", 2, "%s: rejected, no disturbance", __FUNCTION__);
        OrvaSdkAdaptor::getInstance()->rejectCall();
        return;
    }
    _audioPage->stopAll();
    if (_meetingWindow && _meetingWindow->isMeetingFinish())
        onMeetingEnd(QString());
    if (!_meetingWindow) {
        _makeFacade(false, true);
        _meetingWindow->show();
        _connectFacade(false);
    }
    hide();
    if (_firstVideoDialog)
        _firstVideoDialog->hide();
    _startPage->closeDialog();
    deleteCompereWindow();
    ZeCache *cache = ZeCache::instance();
    _meetingWindow->onMeetingInvited(HomeAccount::displayName(), info,
                                     cache->getBool(ZeCacheKey::cameraMuteDefault(), false),
                                     cache->getBool(ZeCacheKey::micMuteDefault(), false));
    disconnect(_meetingWindow, &ZeMeetingWindow::sigAcceptedCall, this, nullptr);
    connect(_meetingWindow, &ZeMeetingWindow::sigAcceptedCall, this,
            [this] { _hostPage->hideAndResetCompereWindow(); });
}

void HomeWidget::delayDoAction()
{
    _delayTimer->stop();
    onStartMeeting(ZeConfig::preSaleCustomerService());
}

void HomeWidget::onMeetingEnd(const QString &reason)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->stopPlayWavfile();
    _hostPage->destroyCompereWindow();
    // A meeting closed on the way out of the session must not fetch the history back in.
    if (!_leaving)
        bridge->callHistory();
    UILogImpl("UI", 2, "Meeting: %s reason:%s==%p", "onMeetingEnd", reason.toUtf8().constData(),
              static_cast<void *>(_meetingWindow.data()));
    bridge->stopCamera(true);
    bridge->stopAudioCapture();
    ZeCache::instance()->remove(QStringList{ZeCacheKey::currentConfNumber(), ZeCacheKey::currentConfTimestamp()});
    DialogContext::getInstance()->closeCoChairDialog();
    UILogImpl("UI", 2, "[#isExiting=false] %s", __FUNCTION__);
    if (_meetingWindow) {
        UILogImpl("UI", 2, "[#_meetingWindow] %s", __FUNCTION__);
        ZeMeetingWindow *facade = _meetingWindow;
        facade->closeWindow(ZeMeetingWindow::FromHome);
        UILogImpl("UI", 2, "[*_meetingWindow] %s", __FUNCTION__);
        disconnect(facade, nullptr, this, nullptr);
        DialogContext::getInstance()->setMeetingWindowShowState(false);
        _meetingWindow = nullptr;
    }
    UILogImpl("UI", 2, "[#_meetingWindow==null] %s, dormancy:%d", __FUNCTION__, isSystemDormancy() ? 1 : 0);
    if (_leaving)
        return;
    if (!isSystemDormancy())
        show();
    else
        showMinimized();
    if (_firstVideoDialog)
        _firstVideoDialog->show();
    Q_EMIT sigMeetingEnd();
    presentAVDefaultGuideDialog();

    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(reason.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError && json.isObject() && !json.object().isEmpty()) {
        const int code = json.object().value(QStringLiteral("errorCode")).toVariant().toInt();
        if (code == 4115 || code == 8002)
            ZeToast::instance()->show(this, tr("连接号码无效，请核对后重新输入"), ZeToast::Info);
    } else if (!reason.isEmpty() && reason.startsWith(QLatin1Char('{'))) {
        UILogImpl("UI", 1, "%s: end reason is not a JSON object", __FUNCTION__);
    }

    if (reason == QLatin1String("SIG:422")) {
        if (_rejoinNotice) {
            _rejoinNotice->close();
            _rejoinNotice->deleteLater();
            _rejoinNotice = nullptr;
        }
        if (!_removalNoticeTimer) {
            _removalNoticeTimer = new QTimer(this);
            _removalNoticeTimer->setObjectName(QStringLiteral("removalNoticeTimer"));
            _removalNoticeTimer->setSingleShot(true);
            connect(_removalNoticeTimer, &QTimer::timeout, this, &HomeWidget::_onRemovalNoticeDue);
        }
        _removalNoticeTimer->start(kRemovalNoticeDelayMs);
    }
    _joinPage->clearMeetingNumber();
    if (_uploadAudioLog) {
        bridge->AElogUpload();
        ZeToast::instance()->show(this, tr("正在打包上传日志..."), ZeToast::Info);
    } else {
        QDir dumps(ZeConfig::AEDumperDirectory());
        if (dumps.exists())
            dumps.removeRecursively();
    }
    _doLogoutWhenKeepAliveTimeOut();
    _noticeBookkeepingAtMeetingEnd();
}

void HomeWidget::_onRemovalNoticeDue()
{
    if (_meetingWindow)
        UILogImpl("UI", 2, "%s: removal notice skipped: a meeting runs", "onMeetingEnd");
    else
        _showRejoinNotice();
}

void HomeWidget::_showRejoinNotice()
{
    _rejoinNotice = new ZeDialog(ZeDialog::ContentPlain, ZeDialog::BottomButtons, this);
    _rejoinNotice->setObjectName(QStringLiteral("rejoinNotice"));
    _rejoinNotice->setMessage(tr("您已被主持人移出会议"));
    _rejoinNotice->setWindowName(tr("已被移出会议"));
    _rejoinNotice->addButton(tr("确定"), ZeDialogButton::Primary);
    _rejoinNotice->setFixedHeight(148);
    _rejoinNotice->showCenter(this, true);
}

void HomeWidget::onConfStateChanged(const OrvaSDK::ZeCallStateInfo &info)
{
    if (info.callState == 2) {
        _livePage->closeH5Window();
        if (_rejoinNotice) {
            _rejoinNotice->close();
            _rejoinNotice->deleteLater();
            _rejoinNotice = nullptr;
        }
        return;
    }
    if (info.callState != 0)
        return;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (_meetingWindow) {
        const QString number = QString::fromUtf8(info.number.c_str());
        if (!bridge->getDeviceConfig().callRecovery || number.isEmpty()
            || number == ZeConfig::preSaleCustomerService() || number == ZeConfig::afterSaleCustomerService())
            return;
        ZeCache::instance()->set(number, ZeCacheKey::currentConfNumber());
        ZeCache::instance()->set(qint64(nowSeconds()), ZeCacheKey::currentConfTimestamp());
    }
    ZeCache *cache = ZeCache::instance();
    ZeStatisticsManager::instance()->reportConfStatus(cache->getBool(ZeCacheKey::micMuteDefault(), false),
                                                      cache->getBool(ZeCacheKey::cameraMuteDefault(), false),
                                                      bridge->isMicMuted(), bridge->isCameraClosed());
}

void HomeWidget::_meetingResume()
{
    UILogImpl("UI", 2, "%s", "_meetingResume");
    if (!OrvaSdkAdaptor::getInstance()->getDeviceConfig().callRecovery)
        return;
    ZeCache *cache = ZeCache::instance();
    const QString account = cache->getString(ZeCacheKey::meetingResumeAccount());
    if (account.isEmpty() || account != HomeAccount::resumeAccount() || _meetingWindow)
        return;
    const qint64 lastTime = cache->getInt64(ZeCacheKey::meetingResumeLastTime(), 0);
    const qint64 now = nowSeconds();
    UILogImpl("UI", 2, "resume: %s lastTime:%d now:%d", __FUNCTION__, int(lastTime), int(now));
    if (now - lastTime >= kResumeWindowS)
        return;
    const QString number = cache->getString(ZeCacheKey::meetingResumeNum());
    const QString reason = cache->getString(ZeCacheKey::meetingResumeEndReason());
    UILogImpl("UI", 2, "resume: %s num:%s reason:%s lastRecallTime:%d", __FUNCTION__, number.toUtf8().constData(),
              reason.toUtf8().constData(), _lastRecallTime);
    if (number.isEmpty() || now - _lastRecallTime <= kRejoinIntervalS)
        return;
    if (reason == QLatin1String("SIG:496") || reason == QLatin1String("SIG:499")) {
        _lastRecallTime = int(now);
        onStartScheduleMeeting(number, QString());
    } else if (reason.isEmpty()) {
        _lastRecallTime = int(now);
        QWidget container(this);
        ZeRejoinConfDialog offer(this);
        offer.setObjectName(QStringLiteral("resumeOffer"));
        if (offer.modalFromContainer(container))
            onStartScheduleMeeting(number, QString());
    }
}

void HomeWidget::onKeepAliveTimeOut()
{
    _keepAliveLogoutPending = true;
    if (!_meetingWindow)
        _doLogoutWhenKeepAliveTimeOut();
}

void HomeWidget::OnGetUserFullInfoError()
{
    _keepAliveLogoutPending = true;
    _doLogoutWhenKeepAliveTimeOut();
}

void HomeWidget::_doLogoutWhenKeepAliveTimeOut()
{
    if (!_keepAliveLogoutPending)
        return;
    _keepAliveLogoutPending = false;
    // A facade still here (user-info error during a meeting) is closed as the meeting end would,
    // so no meeting window outlives the session.
    _closeMeetingForLeave();
    close();
    deleteLater();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->logout();
    bridge->clearCallHestoryList();
    bridge->reUserInfo();
    _openLoginWindow(2, true, OrvaSDK::ZeKickOutReason_KeepAliveTimeOut, true);
}
