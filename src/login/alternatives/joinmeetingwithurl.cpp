#include "joinmeetingwithurl.h"

#include "ErrorCodeHelper.h"
#include "DialogContext.h"
#include "LinkSignInQuestion.h"
#include "LoginMenu.h"
#include "OrvaSdkAdaptor.h"
#include "ProxyDialog.h"
#include "RegisterWithPhone.h"
#include "ServerConfigDialog.h"
#include "UIConfig.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeApplication.h"
#include "ZeAwakeEvent.h"
#include "ZeCapability.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeEventBus.h"
#include "ZeTools.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The join waits a second after the window is made, so that the link, posted to the window right
// after it was built, has arrived when the join reads it.
constexpr int kAutoJoinDelayMs = 1000;

} // namespace

joinmeetingwithurl::joinmeetingwithurl(QWidget *parent, bool autoJoin, bool handOver)
    : LoginSideWindow(tr("加入会议"), parent, QPoint())
    , _number(new QLineEdit(this))
    , _name(new QLineEdit(this))
    , _error(new QLabel(tr("无效的号码，请重新输入"), this))
    , _camera(new QCheckBox(tr("入会时关闭摄像头"), this))
    , _mute(new QCheckBox(tr("入会时静音"), this))
    , _join(new QPushButton(tr("加入会议"), this))
    , _more(new QPushButton(this))
    , _minimum(new QPushButton(this))
    , _close(new QPushButton(this))
    , _register(new QPushButton(tr("注册账号"), this))
    , _signedIn(handOver)
{
    _number->setObjectName(QStringLiteral("meetingNumberlineEdit"));
    _name->setObjectName(QStringLiteral("nameEdit"));
    _error->setObjectName(QStringLiteral("error_label"));
    _camera->setObjectName(QStringLiteral("camera_checkBox"));
    _mute->setObjectName(QStringLiteral("mute_checkBox"));
    _join->setObjectName(QStringLiteral("joinMeetingButton"));
    _back->setObjectName(QStringLiteral("backButton"));
    setObjectName(QStringLiteral("joinmeetingwithurl"));

    // The side window's frame holds the title, a stretch and the back button: the fields go
    // between the title and the stretch.
    auto *column = qobject_cast<QVBoxLayout *>(layout());
    Q_ASSERT(column);
    int at = 1;
    for (QWidget *field : {static_cast<QWidget *>(_number), static_cast<QWidget *>(_name)}) {
        field->setMinimumHeight(36);
        column->insertSpacing(at++, 12);
        column->insertWidget(at++, field);
    }
    column->insertWidget(at++, _error);
    auto *options = new QHBoxLayout();
    options->addWidget(_camera);
    options->addStretch();
    options->addWidget(_mute);
    column->insertSpacing(at++, 12);
    column->insertLayout(at++, options);
    column->insertSpacing(at++, 24);
    _join->setMinimumHeight(36);
    column->insertWidget(at++, _join);
    // The title row above the title, and the register button beside the back button.
    auto *titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addStretch();
    const QList<QPair<QPushButton *, QString>> titleButtons = {
        {_more, QStringLiteral("more_button")},
        {_minimum, QStringLiteral("minimum_button")},
        {_close, QStringLiteral("close_button")}};
    for (const auto &button : titleButtons) {
        button.first->setObjectName(button.second);
        button.first->setFixedSize(24, 24);
        button.first->setFocusPolicy(Qt::NoFocus);
        titleRow->addWidget(button.first);
    }
    _more->setIcon(QIcon(QStringLiteral(":/res/login/login_more.png")));
    _minimum->setIcon(QIcon(QStringLiteral(":/res/login/login_min.png")));
    _close->setIcon(QIcon(QStringLiteral(":/res/login/login_close.png")));
    column->insertLayout(0, titleRow);
    column->removeWidget(_back);
    auto *bottomRow = new QHBoxLayout();
    _register->setObjectName(QStringLiteral("registerPushButton"));
    bottomRow->addWidget(_back);
    bottomRow->addWidget(_register);
    bottomRow->addStretch();
    column->addLayout(bottomRow);
    setStyleSheet(styleSheet()
                  + QStringLiteral("QLineEdit{border:1px solid #d9d9d9;border-radius:4px;}"
                                   "QLabel#error_label{font-size:12px;color:#f5222d;}"
                                   "QPushButton#more_button,QPushButton#minimum_button,QPushButton#close_button"
                                   "{border:none;background:transparent;}"
                                   "QPushButton#more_button::menu-indicator{image:none;}"
                                   "QPushButton#registerPushButton{border:none;background:transparent;"
                                   "color:rgb(56,118,255);}"
                                   "QPushButton#registerPushButton:disabled{color:rgb(148,148,148);}"));
    ZeCloudConfigPresenter::shareInstance()->subscript(this, {QStringLiteral("allowRegisterAccount")});

    installEventFilter(this);
    ZeEventBus::instance()->requestPending(this, {ZeAwakeEvent::EventType});
    ZeEventBus::instance()->registerWithEvents(this, {ZeAwakeEvent::EventType});

    _number->setPlaceholderText(tr("输入终端号/会议号"));
    _number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*$")), _number));
    const QString host = ZeTools::getHostName();
    if (!host.isEmpty())
        _name->setText(host);
    _name->setPlaceholderText(tr("会议中显示的名字"));
    _number->setTextMargins(10, 0, 0, 0);
    _name->setTextMargins(10, 0, 0, 0);
    _error->hide();
    _join->setEnabled(false);

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigLoginResult, this, &joinmeetingwithurl::onLoginResult);
    connect(_join, &QPushButton::clicked, this, &joinmeetingwithurl::on_joinMeetingButton_clicked);
    connect(this, &LoginSideWindow::backClicked, this, &joinmeetingwithurl::on_backButton_clicked);
    // The options apply to the engine at once, before any call exists; the destructor puts back
    // what they were.
    connect(_camera, &QCheckBox::stateChanged, this,
            [](int state) { OrvaSdkAdaptor::getInstance()->setVideoMute(state == Qt::Checked); });
    connect(_mute, &QCheckBox::stateChanged, this,
            [](int state) { OrvaSdkAdaptor::getInstance()->setMicMute(state == Qt::Checked, true); });
    _savedMicMuted = bridge->isMicMuted();
    _savedVideoMuted = bridge->isVideoMuted();
    connect(_close, &QPushButton::clicked, this, &joinmeetingwithurl::close);
    connect(_minimum, &QPushButton::clicked, this, &joinmeetingwithurl::showMinimized);
    connect(_register, &QPushButton::clicked, this, &joinmeetingwithurl::on_registerPushButton_clicked);
    if (ZeApp::isPrivate())
        _register->hide();
    initLoginMenu();
    if (autoJoin)
        autoJoinMeeting();
}

joinmeetingwithurl::~joinmeetingwithurl()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    delete _registerWindow.data();
    delete _proxyDialog.data();
    ZeEventBus::instance()->unRegister(this);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setMicMute(_savedMicMuted, true);
    bridge->setVideoMute(_savedVideoMuted);
}

void joinmeetingwithurl::setDisplayName(const QString &name)
{
    if (!name.isEmpty())
        _name->setText(name);
}

QString joinmeetingwithurl::displayName() const
{
    return _name->text();
}

void joinmeetingwithurl::autoJoinMeeting()
{
    QTimer::singleShot(kAutoJoinDelayMs, this, &joinmeetingwithurl::on_joinMeetingButton_clicked);
}

bool joinmeetingwithurl::hasResiterWithPhone() const
{
    return !_registerWindow.isNull();
}

RegisterWithPhone *joinmeetingwithurl::registerWindow() const
{
    return _registerWindow;
}

void joinmeetingwithurl::destroyRegitsterWindow()
{
    if (!_registerWindow)
        return;
    _registerWindow->hide();
    _registerWindow->deleteLater();
    _registerWindow = nullptr;
}

void joinmeetingwithurl::setResiterWithPhoneHidden(bool hidden)
{
    if (!_registerWindow)
        return;
    if (hidden) {
        _registerWindow->hide();
        return;
    }
    _registerWindow->show();
    _registerWindow->updateUI();
}

void joinmeetingwithurl::showResiterPhoneWindow()
{
    on_registerPushButton_clicked();
}

void joinmeetingwithurl::on_registerPushButton_clicked()
{
    hide();
    if (_registerWindow) {
        _registerWindow->show();
        return;
    }
    _registerWindow = new RegisterWithPhone(nullptr, QPoint(0, 0), QString());
    _registerWindow->show();
    connect(_registerWindow, &RegisterWithPhone::gotoLogin, this, &joinmeetingwithurl::registerWithPhone_gotologin);
}

void joinmeetingwithurl::registerWithPhone_gotologin(bool back, QPoint point, bool autoSchemeJoinmMeeting)
{
    destroyRegitsterWindow();
    if (back) {
        UILogImpl("UI", 2, "%s", __FUNCTION__);
        UIConfig::getInstance()->updateRestServer();
        Q_EMIT joinWithUrlEnd(point, autoSchemeJoinmMeeting);
        return;
    }
    show();
    move(point);
}

void joinmeetingwithurl::onCloudConfigChanged(QMap<QString, QString> changed)
{
    const auto it = changed.constFind(QStringLiteral("allowRegisterAccount"));
    if (it != changed.cend())
        _register->setVisible(it.value() == QLatin1String("true"));
}

void joinmeetingwithurl::initLoginMenu()
{
    if (_loginMenu) {
        disconnect(_loginMenu, nullptr, this, nullptr);
        _more->setMenu(nullptr);
        _loginMenu->deleteLater();
    }
    _loginMenu = new LoginMenu(this, _more);
    _more->setMenu(_loginMenu->getMenu());
    connect(_loginMenu, &LoginMenu::sigSetServerActionTriggered, this, &joinmeetingwithurl::onActionServerConfig);
    connect(_loginMenu, &LoginMenu::sigSetProxyActionTriggered, this, &joinmeetingwithurl::onActionProxy);
    connect(_loginMenu, &LoginMenu::sigAboutActionTriggered, this, &joinmeetingwithurl::onActionAbout);
}

void joinmeetingwithurl::onActionServerConfig()
{
    ServerConfigDialog dialog(nullptr);
    connect(&dialog, &ServerConfigDialog::sigOKButtonClicked, this, [] {
        if (ZeApp::isPrivate())
            OrvaSdkAdaptor::getInstance()->getAuthSync(UIConfig::getInstance()->serverPort.serverName);
    });
    dialog.exec();
}

void joinmeetingwithurl::onActionProxy()
{
    delete _proxyDialog.data();
    _proxyDialog = new ProxyDialog(nullptr); // kept until the next one or this window goes
    _proxyDialog->exec();
}

void joinmeetingwithurl::onActionAbout()
{
    DialogContext::getInstance()->onAboutExec();
}

void joinmeetingwithurl::setErrorInfo(const QString &reason)
{
    if (reason == QLatin1String("InvalidConfPasswd"))
        _error->setText(tr("会议密码错误，请重新输入"));
    _error->show();
}

bool joinmeetingwithurl::eventFilter(QObject *watched, QEvent *event)
{
    const int type = static_cast<int>(event->type());
    if (type > 1000) {
        UILogImpl("UI", 2, "scheme: %s type: %d awake:%d", __FUNCTION__, type, ZeAwakeEvent::EventType);
        if (type == ZeAwakeEvent::EventType) {
            if (auto *request = dynamic_cast<ZeAwakeEvent *>(event))
                _takeRequest(*request);
        }
    }
    return LoginSideWindow::eventFilter(watched, event);
}

void joinmeetingwithurl::_takeRequest(const ZeAwakeEvent &request)
{
    _request.reset(request.copy());
    _number->setText(_request->number());
    // A link may switch the camera or the microphone off; it never switches them on.
    if (_request->autoVideoMute())
        _camera->setChecked(true);
    if (_request->autoAudioMute())
        _mute->setChecked(true);
    _join->setEnabled(!_request->number().isEmpty());
}

void joinmeetingwithurl::showEvent(QShowEvent *event)
{
    LoginSideWindow::showEvent(event);
    // A second start of the program brings this window to the front.
    if (ZeApplication *app = ZeApplication::instance())
        app->setActivationWindow(this, true);
}

void joinmeetingwithurl::on_joinMeetingButton_clicked()
{
    hide();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (_signedIn) {
        _error->setText(QString());
        _error->show();
        Q_EMIT meetingStart(_number->text(), _name->text(), _mute->isChecked(), _camera->isChecked(), true);
        return;
    }
    if (!_request) {
        // Without a link there is no number the login window could call: the window comes back.
        UILogImpl("UI", 1, "%s no request to join", __FUNCTION__);
        show();
        return;
    }
    // The question runs its own event loop, in which a newer link replaces _request: the request
    // is read through a copy that stays.
    const std::unique_ptr<ZeAwakeEvent> kept(_request->copy());
    const ZeAwakeEvent &request = *kept;
    // A link signs in as someone only after the user agreed to it, as on the login window.
    if (!request.externalId().isEmpty() && !request.externalUserId().isEmpty()) {
        if (request.displayName().isEmpty() || request.number().isEmpty())
            return;
        if (!LinkSignInQuestion::confirmTokenLogin(this, request.displayName())) {
            UILogImpl("UI", 2, "%s the user declined the link's sign-in", __FUNCTION__);
            show();
            return;
        }
        bridge->loginWithExtId(request.externalId().toStdString(), request.externalUserId().toStdString(),
                               request.displayName().toStdString(), false);
        return;
    }
    if (!request.loginPath().isEmpty() && !request.loginToken().isEmpty()) {
        if (!LinkSignInQuestion::confirmTokenLogin(this, _name->text())) {
            UILogImpl("UI", 2, "%s the user declined the link's sign-in", __FUNCTION__);
            show();
            return;
        }
        const QByteArray path = request.loginPath().toUtf8();
        const QByteArray token = request.loginToken().toUtf8();
        const QByteArray type = request.loginType().toUtf8();
        OrvaSDK::ZeTokenLoginParam param;
        param.loginPath = path.constData();
        param.loginToken = token.constData();
        param.withMcuDetect = request.withMcuDetect();
        param.loginType = type.constData();
        bridge->login(_name->text().toStdString(), param);
        return;
    }
    UIConfig *config = UIConfig::getInstance();
    if (request.accessServer().isEmpty() && config->isZoneServer())
        config->forceToCloudServer();
    const bool onlyCustomized =
        ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("onlyCustomizedCanaccessed"))
        == QLatin1String("true");
    bridge->anomousLogin(_name->text().toStdString(), onlyCustomized);
}

void joinmeetingwithurl::onLoginResult(OrvaSDK::ZeLoginState state, int error, OrvaSDK::ZeAccountInfo info)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (state == OrvaSDK::ZeLoginState_LoggedIn) {
        Q_EMIT joinWithUrlEnd(frameGeometry().topLeft(), true);
        return;
    }
    if (state != OrvaSDK::ZeLoginState_LoggedOut)
        return;
    if (!bridge->getSDKSchemeLoginStatus())
        show();
    if (error != 0 && !bridge->getSDKSchemeLoginStatus()) {
        const QString message = QString::fromUtf8(info.text16.c_str());
        const bool serverText =
            !message.isEmpty() && ZeCapability::instance()->checkCapabilityState(OrvaSDK::ZeAbilityDynamicErrorCode);
        _error->setText(serverText ? message : ErrorCodeHelper::instance()->apiResponseDescription(error));
        _error->show();
    } else {
        _error->hide();
    }
}

void joinmeetingwithurl::on_backButton_clicked()
{
    close();
    UILogImpl("UI", 2, "%s", __FUNCTION__);
    UIConfig::getInstance()->updateRestServer();
    UILogImpl("UI", 2, "scheme: %s clearPending", __FUNCTION__);
    ZeEventBus::instance()->clearPendingEvent(ZeAwakeEvent::EventType);
    _request.reset();
    Q_EMIT joinWithUrlEnd(frameGeometry().topLeft(), false);
}

#include "moc_joinmeetingwithurl.cpp"
