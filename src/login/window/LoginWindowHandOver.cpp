// The hand-over to the home window, URL-scheme requests, the meetings placed from the login side and
// the side windows the login window opens and takes back.
#include "LoginWindow.h"

#include "AudioManager.h"
#include "LinkSignInQuestion.h"
#include "LoginWindowConfig.h"
#include "OrvaSdkAdaptor.h"
#include "RegisterWithPhone.h"
#include "SSOLoginWebPage.h"
#include "SignOnAttempt.h"
#include "ThirdLoginWindow.h"
#include "UIConfig.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeAwakeEvent.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeEventBus.h"
#include "ZeTools.h"
#include "joinmeetingwithurl.h"
#include "LoginWindowPeers.h"
#include "ui_LoginWindow.h"

#include <QPointer>
#include <QTimer>

#include <memory>

bool LoginWindow_isValidDomain(const QString &host);

namespace {

bool validPort(const QString &port)
{
    bool ok = false;
    const int value = port.toInt(&ok);
    return ok && value >= 1 && value <= 65535;
}

} // namespace

bool LoginWindow::_hasNumberedScheme() const
{
    return m_pendingScheme && !m_pendingScheme->number().isEmpty();
}

void LoginWindow::onServerConfig(OrvaSDK::ZeServerConfig serverConf)
{
    Q_UNUSED(serverConf)
    m_serverConfigReceived = true;
    // Signed in: the speaker and microphone lists are built now, before any page asks for them.
    AudioManager::shareInstance();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->callHistory();
    bridge->setSDKSchemeLoginStatus(false);
    if (!m_externalAuthPending) {
        if (_hasNumberedScheme()) {
            UILogImpl("UI", 2, "Scheme: %s 01", __FUNCTION__);
            bridge->getClientConfig("all");
            if (m_connected && m_clientConfigReceived) {
                _createMeetingAndShow();
                _makeAnnoymouseCall();
            }
            return;
        }
        if (m_joinPageCall) {
            UILogImpl("UI", 2, "Scheme: %s 02", __FUNCTION__);
            // Kept like every facade made here, so that the meeting's end closes it.
            ZeMeetingWindow *meeting = m_meetingWindow ? m_meetingWindow : _newMeetingWindow(false);
            m_meetingWindow = meeting;
            if (meeting) {
                LoginWindowPeers::showMeeting(meeting);
                ZeCache::instance()->set(false, ZeCacheKey::useMicCameraMuteDefault());
                LoginWindowPeers::makeCall(meeting, m_ui->tv_meeting_number->text(), m_ui->tv_display_name->text(),
                                           QString(), m_ui->cb_camera->isChecked(), m_ui->cb_mic->isChecked(), false,
                                           false);
            }
            m_joinPageCall = false;
            hide();
            return;
        }
        if (bridge->userInfo.mustChangePassword())
            return;
        if (ZeApp::onlyJoinMeetings()) {
            auto *join = new joinmeetingwithurl(nullptr, false, true);
            m_joinWindow = join;
            connect(join, &joinmeetingwithurl::joinWithUrlEnd, this, &LoginWindow::joinMeetingClose);
            connect(join, &joinmeetingwithurl::meetingStart, this, &LoginWindow::onMeetingStart);
            connect(join, &joinmeetingwithurl::logout, this, &LoginWindow::onLogout);
            join->show();
            hide();
            return;
        }
    } else if (bridge->userInfo.mustChangePassword()) {
        return;
    }
    _showHome();
}

void LoginWindow::_showHome()
{
    if (!LoginWindowPeers::showHome(m_homeWidget, m_scheduleNotice))
        return;
    close();
    deleteLater();
}

void LoginWindow::onWSConnectionChanged(bool connected, QString localIP)
{
    Q_UNUSED(localIP)
    if (!connected)
        return;
    m_connected = true;
    if (_hasNumberedScheme()) {
        UILogImpl("UI", 2, "Scheme: %s 001", __FUNCTION__);
        if (m_serverConfigReceived && m_clientConfigReceived) {
            _createMeetingAndShow();
            _makeAnnoymouseCall();
        }
    }
}

void LoginWindow::onClientConfigCallback(OrvaSDK::ZeClientConfigResult result)
{
    m_clientConfigReceived = true;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const OrvaSDK::ZeVirtualBgImageList backgrounds = LoginWindowPeers::backgroundImages(result);
    UILogImpl("UI", 2, "%s error = %d,  displayName = %s, initValue = %d", __FUNCTION__, result.code,
              qUtf8Printable(bridge->userInfo.displayName), int(backgrounds.initValue));
    if (result.code != 0)
        return;
    bridge->setRemoteBgUrls(backgrounds);
    if (_hasNumberedScheme()) {
        UILogImpl("UI", 2, "Scheme: %s 001", __FUNCTION__);
        if (m_serverConfigReceived && m_connected) {
            _createMeetingAndShow();
            _makeAnnoymouseCall();
        }
    }
}

void LoginWindow::onScheduleMeetingNotification(OrvaSDK::ZeScheduleMeetingInfo model)
{
    m_scheduleNotice = model;
}

void LoginWindow::_createMeetingAndShow()
{
    if (!m_meetingWindow)
        m_meetingWindow = _newMeetingWindow(m_pendingScheme && m_pendingScheme->contentOnlyMode());
    if (m_meetingWindow)
        LoginWindowPeers::showMeeting(m_meetingWindow);
}

void LoginWindow::_makeAnnoymouseCall()
{
    if (m_schemeCallMade || !m_pendingScheme || !m_meetingWindow)
        return;
    m_schemeCallMade = true;
    const ZeAwakeEvent &request = *m_pendingScheme;
    const QString userName = OrvaSdkAdaptor::getInstance()->userInfo.displayName;
    const QString name = userName.isEmpty() ? m_schemeDisplayName : userName;
    // A link may mute but never unmute: what the user chose to keep muted stays muted.
    ZeCache *cache = ZeCache::instance();
    const bool cameraDefault = cache->getBool(ZeCacheKey::cameraMuteDefault(), false);
    const bool micDefault = cache->getBool(ZeCacheKey::micMuteDefault(), false);
    const bool muteCamera = request.autoVideoValid() ? (request.autoVideoMute() || cameraDefault) : cameraDefault;
    const bool muteMic = request.autoAudioValid() ? (request.autoAudioMute() || micDefault) : micDefault;
    LoginWindowPeers::makeCall(m_meetingWindow, request.number(), name, request.pwd(), muteCamera, muteMic,
                               request.contentOnlyMode(), true);
    LoginWindowPeers::setSchemeOptions(m_meetingWindow, request.topic(), request.quitWhenCallFinish());
    hide();
}

ZeMeetingWindow *LoginWindow::_newMeetingWindow(bool contentOnly)
{
    ZeMeetingWindow *meeting = LoginWindowPeers::createMeeting(contentOnly);
    if (meeting)
        LoginWindowPeers::onMeetingFinished(meeting, this, [this](const QString &reason) { onMeetingEnd(reason); });
    return meeting;
}

void LoginWindow::reHandleSchema()
{
    if (m_pendingScheme)
        handleScheme(m_pendingScheme);
}

LoginWindow::LinkAnswer LoginWindow::_askAboutLink(const std::function<bool()> &question)
{
    const QPointer<LoginWindow> self(this);
    const QPointer<ZeAwakeEvent> request(m_pendingScheme);
    const bool confirmed = question();
    // The question's event loop may have ended this window, cleared its request or brought a newer
    // link: then this handling stops without touching either.
    if (!self)
        return LinkAnswer::Withdrawn;
    if (m_linkAfterQuestion) {
        QTimer::singleShot(0, this, &LoginWindow::_takeLinkAfterQuestion);
        return LinkAnswer::Withdrawn;
    }
    if (!request || request != m_pendingScheme) {
        UILogImpl("UI", 2, "%s the link went while its question was open", __FUNCTION__);
        return LinkAnswer::Withdrawn;
    }
    return confirmed ? LinkAnswer::Confirmed : LinkAnswer::Declined;
}

void LoginWindow::_takeLinkAfterQuestion()
{
    std::unique_ptr<ZeAwakeEvent> next = std::move(m_linkAfterQuestion);
    if (!next)
        return;
    delete m_pendingScheme;
    m_pendingScheme = next.release();
    handleScheme(m_pendingScheme);
}

bool LoginWindow::_confirmServerChange(const QString &host)
{
    return LinkSignInQuestion::confirmServerChange(this, host);
}

bool LoginWindow::_confirmTokenLogin(const QString &userName)
{
    return LinkSignInQuestion::confirmTokenLogin(this, userName);
}

bool LoginWindow::_applySchemeServer(const ZeAwakeEvent &request)
{
    const QString host = request.accessServer();
    const QString httpsPort = request.httpsPort();
    const QString httpPort = request.httpPort();
    if (host.isEmpty() && httpsPort.isEmpty() && httpPort.isEmpty())
        return true;
    // A link must not move the client to another server behind the user's back.
    if ((!host.isEmpty() && !LoginWindow_isValidDomain(host)) || (!httpsPort.isEmpty() && !validPort(httpsPort))
        || (!httpPort.isEmpty() && !validPort(httpPort))) {
        UILogImpl("UI", 1, "%s refused an invalid server address from a link", __FUNCTION__);
        return true;
    }
    UIConfig *server = UIConfig::getInstance();
    const QString shownHost = host.isEmpty() ? server->serverPort.serverName : host;
    switch (_askAboutLink([this, shownHost] { return _confirmServerChange(shownHost); })) {
    case LinkAnswer::Withdrawn:
        return false;
    case LinkAnswer::Declined:
        UILogImpl("UI", 2, "%s the user kept the server", __FUNCTION__);
        return true;
    case LinkAnswer::Confirmed:
        break;
    }
    if (!host.isEmpty())
        server->serverPort.serverName = host;
    if (!httpsPort.isEmpty())
        server->serverPort.httpsPort = httpsPort;
    if (!httpPort.isEmpty())
        server->serverPort.httpPort = httpPort;
    server->updateRestServer();
    return true;
}

void LoginWindow::_handleSignOnLink()
{
    m_ui->stackedWidget->setCurrentIndex(2);
    if (m_thirdLoginWindow) {
        m_thirdLoginWindow->hide();
        m_thirdLoginWindow->deleteLater();
        m_thirdLoginWindow = nullptr;
    }
    show();
    UIConfig::getInstance()->forceToCloudServer();
    QTimer::singleShot(1000, this, [this] {
        if (!m_pendingScheme)
            return;
        const QByteArray code = m_pendingScheme->code().toUtf8();
        const QByteArray type = m_pendingScheme->type().toUtf8();
        const QString personId = m_pendingScheme->personId();
        OrvaSdkAdaptor *sdk = OrvaSdkAdaptor::getInstance();
        if (!personId.isEmpty() && personId != QLatin1String("null"))
            sdk->thirdPartyLogin(code.constData(), type.constData(), personId.toUtf8().constData());
        else
            sdk->SSOLogin(code.constData(), type.constData());
    });
}

void LoginWindow::handleScheme(QEvent *event)
{
    UILogImpl("UI", 3, "%s Enter", __FUNCTION__);
    auto *arrived = dynamic_cast<ZeAwakeEvent *>(event);
    if (!arrived)
        return;
    if (LinkSignInQuestion::isOpen(this) || m_linkAfterQuestion) {
        // One link at a time: the open question about the pending link closes first, and the
        // newest link is taken once it has.
        m_linkAfterQuestion.reset(arrived->copy());
        UILogImpl("UI", 2, "%s a newer link arrived while a question was open", __FUNCTION__);
        LinkSignInQuestion::withdraw(this);
        return;
    }
    // A sign-on callback is the answer to a sign-on of this program, never a request of its own.
    if (arrived->awakeType() == ZeAwakeThirdLogin && !SignOnAttempt::isPending()) {
        UILogImpl("UI", 1, "%s refused a sign-on link: no sign-on of this program is waiting for one", __FUNCTION__);
        return;
    }
    // A callback the system browser handed over answers the open sign-on window's page: the window
    // decides, as for the in-app page's callback.
    if (arrived->awakeType() == ZeAwakeThirdLogin && m_thirdLoginWindow) {
        m_thirdLoginWindow->onThirdLogin(arrived->url());
        return;
    }
    // A meeting placed here runs: its window asks whether to leave it for the link's meeting, and
    // no other sign-in may start under it.
    if (m_meetingWindow
        && (arrived->awakeType() == ZeAwakeJoinMeeting || arrived->awakeType() == ZeAwakeWXLocal)) {
        UILogImpl("UI", 2, "%s a meeting runs: the link is left to its window", __FUNCTION__);
        return;
    }
    if (arrived != m_pendingScheme) {
        delete m_pendingScheme;
        m_pendingScheme = arrived->copy();
    }
    ZeAwakeEvent *request = m_pendingScheme;
    if (ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("showLicenseInfo")) == QLatin1String("true")
        && !ZeCache::instance()->getBool(ZeCacheKey::privacyDisplayed(), false)) {
        UILogImpl("UI", 2, "%s, need visible privacy displayed", __FUNCTION__);
        return;
    }
    if (_isOvik()) {
        show();
        UILogImpl("UI", 2, "ovik login just show loginwindow");
        return;
    }
    m_schemeDisplayName = request->displayName();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (bridge->getSDKSchemeLoginStatus() && bridge->getSDKSchemeLoginParamsError()) {
        bridge->setSDKSchemeLoginParamsError(false);
        show();
        return;
    }
    if (m_autoLoginTimer->isActive() || m_autoLoginInProgress) {
        // The request stays: the hand-over places its call once the automatic login is through.
        m_autoLoginInProgress = false;
        return;
    }
    const int kind = request->awakeType();
    if (m_schemeDisplayName.isEmpty())
        m_schemeDisplayName = ZeTools::getHostName();
    UILogImpl("UI", 2, "%s type:%d number:%s name:%s", __FUNCTION__, kind, qUtf8Printable(request->number()),
              qUtf8Printable(m_schemeDisplayName));
    if (!_applySchemeServer(*request))
        return;

    if (kind == ZeAwakeThirdLogin) {
        // The callback answers the attempt only with the attempt's state, and only once: a link
        // the system hands over never comes from the attempt's own page.
        if (!SignOnAttempt::take(SSOLoginWebPage::splitQuery(request->url()), SignOnAttempt::Source::Elsewhere,
                                 QStringLiteral("the desktop handed the link over")))
            return;
        m_externalAuthPending = true;
        _handleSignOnLink();
        return;
    }
    if (kind != ZeAwakeJoinMeeting && kind != ZeAwakeWXLocal)
        return;
    if (!request->number().isEmpty()) {
        hide();
        joinmeetingwithurl *join = m_joinWindow;
        if (join) {
            join->setDisplayName(request->displayName());
            if (join->hasResiterWithPhone())
                join->destroyRegitsterWindow();
            join->setVisible(!bridge->getSDKSchemeLoginStatus());
            join->autoJoinMeeting();
        } else {
            // Made with its automatic join on: it joins once, a second after it was made.
            join = new joinmeetingwithurl(nullptr, true, false);
            m_joinWindow = join;
            join->setDisplayName(request->displayName());
            join->setVisible(!bridge->getSDKSchemeLoginStatus());
            connect(join, &joinmeetingwithurl::joinWithUrlEnd, this, &LoginWindow::joinMeetingClose);
        }
        return;
    }
    if (request->loginType() == QLatin1String("login") && !request->loginPath().isEmpty()
        && !request->loginToken().isEmpty()) {
        // A link signs in as someone only after the user agreed to it.
        const QString userName = request->userName();
        switch (_askAboutLink([this, userName] { return _confirmTokenLogin(userName); })) {
        case LinkAnswer::Withdrawn:
            return;
        case LinkAnswer::Declined:
            UILogImpl("UI", 2, "%s the user declined the link's sign-in", __FUNCTION__);
            return;
        case LinkAnswer::Confirmed:
            break;
        }
        const QByteArray path = request->loginPath().toUtf8();
        const QByteArray token = request->loginToken().toUtf8();
        const QByteArray type = request->loginType().toUtf8();
        OrvaSDK::ZeTokenLoginParam param;
        param.loginPath = path.constData();
        param.loginToken = token.constData();
        param.withMcuDetect = request->withMcuDetect();
        param.loginType = type.constData();
        m_ui->stackedWidget->setCurrentIndex(2);
        bridge->login(request->userName().toStdString(), param);
        m_twoStepInProgress = false;
    }
}

void LoginWindow::onMeetingStart(QString number, QString password, bool audioMute, bool cameraMute,
                                 bool isVerifyPassword)
{
    Q_UNUSED(isVerifyPassword)
    ZeMeetingWindow *meeting = _newMeetingWindow(false);
    if (!meeting)
        return;
    m_meetingWindow = meeting;
    LoginWindowPeers::showMeeting(meeting);
    ZeCache::instance()->set(false, ZeCacheKey::useMicCameraMuteDefault());
    const QString userName = OrvaSdkAdaptor::getInstance()->userInfo.displayName;
    LoginWindowPeers::makeCall(meeting, number, userName.isEmpty() ? m_ui->tv_display_name->text() : userName,
                               password, cameraMute, audioMute, false, false);
    hide();
}

void LoginWindow::_clearPendingScheme()
{
    UILogImpl("UI", 2, "scheme: %s clearPending", __FUNCTION__);
    ZeEventBus::instance()->clearPendingEvent(ZeAwakeEvent::EventType);
    delete m_pendingScheme;
    m_pendingScheme = nullptr;
}

void LoginWindow::onMeetingEnd(QString reason)
{
    m_schemeCallMade = false;
    if (m_meetingWindow) {
        LoginWindowPeers::closeMeeting(m_meetingWindow);
        m_meetingWindow = nullptr;
    }
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const bool anonymous = bridge->isAnomousLogin();
    if (!(anonymous && reason != QLatin1String("STATE:200")))
        _clearPendingScheme();
    QTimer::singleShot(1000, this, [] {
        const QString dump = ZeConfig::AEDumperDirectory();
        if (!ZeTools::deleteFileOrFolder(dump))
            UILogImpl("UI", 3, "%s no audio dump to remove", "onMeetingEnd");
    });
    if (!anonymous) {
        if (ZeApp::onlyJoinMeetings()) {
            if (m_joinWindow) {
                m_joinWindow->setErrorInfo(reason);
                m_joinWindow->show();
            }
            return;
        }
        if (bridge->getSchemeKickoutStatus()) {
            bridge->setSchemeKickout(false);
            show();
            return;
        }
        _showHome();
        return;
    }
    UILogImpl("UI", 2, "end meeting anomoislogin");
    bridge->logout();
    if (!m_joinWindow) {
        auto *join = new joinmeetingwithurl(nullptr, false, false);
        m_joinWindow = join;
        connect(join, &joinmeetingwithurl::joinWithUrlEnd, this, &LoginWindow::joinMeetingClose);
    }
    if (m_joinWindow->hasResiterWithPhone()) {
        m_joinWindow->setResiterWithPhoneHidden(false);
    } else if (!ZeApp::isPrivate()
               && (reason == QLatin1String("CHARGE:628") || reason == QLatin1String("CHARGE:627"))) {
        m_joinWindow->showResiterPhoneWindow();
    } else {
        m_joinWindow->hide();
        m_joinWindow->deleteLater();
        m_joinWindow = nullptr;
        show();
    }
    m_schemeDisplayName.clear();
}

void LoginWindow::onJoinMeetingChange()
{
    m_ui->stackedWidget->setCurrentIndex(1);
    m_ui->lb_verify_error->clear();
    if (m_ui->tv_display_name->text().isEmpty() || m_ui->tv_meeting_number->text().isEmpty())
        m_ui->bt_join_meeting_2->setEnabled(false);
}

void LoginWindow::onMeetingTextChange(const QString &text)
{
    Q_UNUSED(text)
    const bool numberEmpty = m_ui->tv_meeting_number->text().isEmpty();
    if (numberEmpty)
        m_ui->bt_join_meeting_2->setEnabled(false);
    else if (!m_ui->tv_display_name->text().isEmpty())
        m_ui->bt_join_meeting_2->setEnabled(true);
}

void LoginWindow::onJoinPageBackClicked()
{
    m_ui->stackedWidget->setCurrentIndex(0);
}

void LoginWindow::onJoinMeetingClicked()
{
    // A join from this page needs an account first; the hand-over places it after the sign-in.
    m_joinPageCall = true;
    auto *registration = new RegisterWithPhone(nullptr, frameGeometry().topLeft(), m_ui->tv_display_name->text());
    m_registerWindow = registration;
    hide();
    registration->show();
    connect(registration, &RegisterWithPhone::gotoLogin, this, &LoginWindow::registerWindowClose);
}

void LoginWindow::registerWindowClose(bool gotoLogin, QPoint pos, bool autoSchemeJoinMeeting)
{
    if (m_registerWindow) {
        m_registerWindow->hide();
        m_registerWindow->deleteLater();
        m_registerWindow = nullptr;
    }
    move(pos);
    show();
    if (!autoSchemeJoinMeeting)
        _clearPendingScheme();
    if (gotoLogin)
        m_ui->stackedWidget->setCurrentIndex(0);
    else
        m_joinPageCall = false;
}

void LoginWindow::joinMeetingClose(QPoint pos, bool autoSchemeJoinMeeting)
{
    // The join window centres itself on its screen rather than taking this window's place: this
    // window comes back where the user left it, not where the join window was.
    Q_UNUSED(pos)
    if (!autoSchemeJoinMeeting)
        _clearPendingScheme();
    if (m_joinWindow) {
        m_joinWindow->close();
        m_joinWindow->deleteLater();
        m_joinWindow = nullptr;
    }
    show();
}

void LoginWindow::onLogout()
{
    if (m_joinWindow) {
        m_joinWindow->hide();
        m_joinWindow->deleteLater();
        m_joinWindow = nullptr;
    }
    show();
}

void LoginWindow::on_bt_other_login_clicked()
{
    auto *third = new ThirdLoginWindow(nullptr, frameGeometry().topLeft());
    m_thirdLoginWindow = third;
    third->show();
    hide();
    m_ui->lb_verify_error->clear();
    connect(third, &ThirdLoginWindow::sigThirdLoginWindowClose, this, [this, third](bool isLogin, QPoint pos) {
        third->hide();
        third->deleteLater();
        m_thirdLoginWindow = nullptr;
        move(pos);
        show();
        if (isLogin)
            m_ui->stackedWidget->setCurrentIndex(2);
    });
}
