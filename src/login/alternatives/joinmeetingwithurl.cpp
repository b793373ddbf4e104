#include "joinmeetingwithurl.h"

#include "DialogContext.h"
#include "ErrorCodeHelper.h"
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
#include "ZeApplicationObserver.h"
#include "ZeAwakeEvent.h"
#include "ZeCapability.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeDialog.h"
#include "ZeEventBus.h"
#include "ZeRowFit.h"
#include "ZeSchemeHandler.h"
#include "ZeTools.h"
#include "ZeUiCompat.h"
#include "ui_joinmeetingwithurl.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The join waits a second after the window is made, so that the link, posted to the window right
// after it was built, has arrived when the join reads it.
constexpr int kAutoJoinDelayMs = 1000;
const char kFlatButtonStyle[] = "QPushButton{border:none;background:transparent;}";

// A join request for a number typed into the window, as a link of the join kind would carry it.
// The name travels in Base64, as links carry it.
QString typedJoinUrl(const QString &number, const QString &name, bool audioMute, bool videoMute)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("number"), number);
    if (!name.isEmpty())
        query.addQueryItem(QStringLiteral("displayName"), QString::fromLatin1(name.toUtf8().toBase64()));
    query.addQueryItem(QStringLiteral("autoAudioMute"), audioMute ? QStringLiteral("1") : QStringLiteral("0"));
    query.addQueryItem(QStringLiteral("autoVideoMute"), videoMute ? QStringLiteral("1") : QStringLiteral("0"));
    QUrl url;
    url.setScheme(ZeSchemeHandler::ZeScheme_Protocol_Public);
    url.setHost(ZeSchemeHandler::ZeScheme_Host_JoinMeeting);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

joinmeetingwithurl::joinmeetingwithurl(QWidget *parent, bool autoJoin, bool signedIn)
    : BaseWidget(parent, true, true)
    , _ui(std::make_unique<Ui_joinmeetingwithurl>())
    , _signedIn(signedIn)
{
    _ui->setupUi(this);
    // The two joining options share a row where both fit, as in Chinese, and stand one under the
    // other where the language's texts need more than the window's fixed width.
    ZeRowFit::install(_ui->horizontalLayout_2, _ui->horizontalLayout_2->parentWidget());
    _placeInAvailableArea();
    ZeCloudConfigPresenter::shareInstance()->subscript(this, {QStringLiteral("allowRegisterAccount")});

    installEventFilter(this);
    ZeEventBus::instance()->requestPending(this, {ZeAwakeEvent::EventType});
    ZeEventBus::instance()->registerWithEvents(this, {ZeAwakeEvent::EventType});

    ZeUiCompat::setWindowFlag(this, Qt::FramelessWindowHint, true);
    setAttribute(Qt::WA_TranslucentBackground);
    for (QPushButton *flat : {_ui->registerPushButton, _ui->backButton})
        flat->setStyleSheet(QLatin1String(kFlatButtonStyle));
    if (ZeApp::onlyJoinMeetings())
        _ui->backButton->hide();
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_joinMeetingWithUrl.qss")));

    _ui->meetingNumberlineEdit->setPlaceholderText(tr("输入终端号/会议号"));
    _ui->meetingNumberlineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*$")), _ui->meetingNumberlineEdit));
    const QString host = ZeTools::getHostName();
    if (!host.isEmpty())
        _ui->nameEdit->setText(host);
    _ui->nameEdit->setPlaceholderText(tr("会议中显示的名字"));
    _ui->meetingNumberlineEdit->setTextMargins(10, 0, 0, 0);
    _ui->nameEdit->setTextMargins(10, 0, 0, 0);
    _ui->error_label->setText(tr("无效的号码，请重新输入"));
    _ui->error_label->hide();
    _ui->logoutButton->setVisible(ZeApp::onlyJoinMeetings());
    // Until a link or the user gives a number there is nothing to join.
    _ui->joinMeetingButton->setEnabled(false);

    auto *shadow = new QGraphicsDropShadowEffect(_ui->frame);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#4D000000")));
    shadow->setBlurRadius(10);
    _ui->frame->setGraphicsEffect(shadow);

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    // The login window waits hidden behind this one: without a tray nothing would bring either
    // back, so there the close button ends the program.
    connect(_ui->close_button, &QPushButton::clicked, this,
            [this] { ZeApplicationObserver::instance()->closeMainWindow(this, false); });
    connect(_ui->minimum_button, &QPushButton::clicked, this, &joinmeetingwithurl::showMinimized);
    connect(bridge, &OrvaSdkAdaptor::sigLoginResult, this, &joinmeetingwithurl::onLoginResult);
    connect(_ui->logoutButton, &QPushButton::clicked, this, &joinmeetingwithurl::onLogout);
    connect(_ui->joinMeetingButton, &QPushButton::clicked, this, &joinmeetingwithurl::on_joinMeetingButton_clicked);
    connect(_ui->backButton, &QPushButton::clicked, this, &joinmeetingwithurl::on_backButton_clicked);
    connect(_ui->registerPushButton, &QPushButton::clicked, this, &joinmeetingwithurl::on_registerPushButton_clicked);
    connect(_ui->camera_checkBox, &QCheckBox::stateChanged, this, &joinmeetingwithurl::on_camera_checkBox_stateChanged);
    connect(_ui->mute_checkBox, &QCheckBox::stateChanged, this, &joinmeetingwithurl::on_mute_checkBox_stateChanged);
    // A number typed by hand can be joined as soon as it is there.
    connect(_ui->meetingNumberlineEdit, &QLineEdit::textEdited, this,
            [this](const QString &text) { _ui->joinMeetingButton->setEnabled(!text.isEmpty()); });
    _savedMicMuted = bridge->isMicMuted();
    _savedVideoMuted = bridge->isVideoMuted();
    if (autoJoin)
        autoJoinMeeting();
    if (ZeApp::isPrivate())
        _ui->registerPushButton->hide();
    initLoginMenu();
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

void joinmeetingwithurl::_placeInAvailableArea()
{
    const QScreen *screen = ZeUiCompat::screenAt(pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void joinmeetingwithurl::setDisplayName(const QString &name)
{
    if (!name.isEmpty())
        _ui->nameEdit->setText(name);
}

QString joinmeetingwithurl::displayName() const
{
    return _ui->nameEdit->text();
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
        _ui->registerPushButton->setVisible(it.value() == QLatin1String("true"));
}

void joinmeetingwithurl::initLoginMenu()
{
    if (_loginMenu) {
        disconnect(_loginMenu, nullptr, this, nullptr);
        _ui->more_button->setMenu(nullptr);
        _loginMenu->deleteLater();
    }
    _loginMenu = new LoginMenu(this, _ui->more_button);
    _ui->more_button->setMenu(_loginMenu->getMenu());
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

void joinmeetingwithurl::onLogout()
{
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::SubWindow);
    dialog.setSubTitle(tr("退出登录"));
    dialog.setMessage(tr("您确定要退出登录吗？"));
    dialog.addButton(tr("取消"), ZeDialogButton::Secondary);
    dialog.addButton(tr("确定"), ZeDialogButton::Primary);
    int chosen = -1;
    connect(&dialog, &ZeDialog::clickedButton, this, [&chosen, &dialog](int sign) {
        chosen = sign;
        dialog.close();
    });
    dialog.showCenter(QApplication::activeWindow(), true);
    if (chosen != 1)
        return;
    UILogImpl("UI", 2, "Logout: %s", __FUNCTION__);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->logout();
    bridge->clearCallHestoryList();
    bridge->reUserInfo();
    Q_EMIT logout();
}

void joinmeetingwithurl::setErrorInfo(const QString &reason)
{
    if (reason == QLatin1String("InvalidConfPasswd"))
        _ui->error_label->setText(tr("会议密码错误，请重新输入"));
    _ui->error_label->show();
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
    return BaseWidget::eventFilter(watched, event);
}

void joinmeetingwithurl::_takeRequest(const ZeAwakeEvent &request)
{
    _request.reset(request.copy());
    _ui->meetingNumberlineEdit->setText(_request->number());
    // A link may switch the camera or the microphone off; it never switches them on.
    if (_request->autoVideoMute())
        _ui->camera_checkBox->setChecked(true);
    if (_request->autoAudioMute())
        _ui->mute_checkBox->setChecked(true);
    _ui->joinMeetingButton->setEnabled(!_request->number().isEmpty());
}

void joinmeetingwithurl::showEvent(QShowEvent *event)
{
    BaseWidget::showEvent(event);
    // A second start of the program brings this window to the front.
    if (ZeApplication *app = ZeApplication::instance())
        app->setActivationWindow(this, true);
}

void joinmeetingwithurl::paintEvent(QPaintEvent *event)
{
    // The translucent window shows only its frame, which its style sheet paints.
    Q_UNUSED(event)
}

void joinmeetingwithurl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts come back from the translation; the texts set in code follow them.
        _ui->retranslateUi(this);
        _ui->meetingNumberlineEdit->setPlaceholderText(tr("输入终端号/会议号"));
        _ui->nameEdit->setPlaceholderText(tr("会议中显示的名字"));
    }
    BaseWidget::changeEvent(event);
}

void joinmeetingwithurl::on_camera_checkBox_stateChanged(int state)
{
    OrvaSdkAdaptor::getInstance()->setVideoMute(state == Qt::Checked);
}

void joinmeetingwithurl::on_mute_checkBox_stateChanged(int state)
{
    OrvaSdkAdaptor::getInstance()->setMicMute(state == Qt::Checked, true);
}

bool joinmeetingwithurl::_joinTypedNumber()
{
    const QString typed = _ui->meetingNumberlineEdit->text();
    if (typed.isEmpty() || (_request && _request->number() == typed))
        return false;
    // The login window places the call of the pending request once the sign-in is through, and it
    // takes a new request as a link: the typed number goes to it as a join request of its own, and
    // it asks this window to join again with that request.
    UILogImpl("UI", 2, "%s a typed number replaces the link's", __FUNCTION__);
    ZeAwakeEvent request(
        typedJoinUrl(typed, _ui->nameEdit->text(), _ui->mute_checkBox->isChecked(), _ui->camera_checkBox->isChecked()),
        ZeAwakeJoinMeeting);
    ZeEventBus::instance()->pendingEvent(&request);
    return true;
}

void joinmeetingwithurl::on_joinMeetingButton_clicked()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (_signedIn) {
        hide();
        _ui->error_label->setText(QString());
        _ui->error_label->show();
        Q_EMIT meetingStart(_ui->meetingNumberlineEdit->text(), _ui->nameEdit->text(), _ui->mute_checkBox->isChecked(),
                            _ui->camera_checkBox->isChecked(), true);
        return;
    }
    if (_joinTypedNumber())
        return;
    hide();
    if (!_request) {
        // Without a link or a typed number there is nothing the login window could call.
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
        if (!LinkSignInQuestion::confirmTokenLogin(this, _ui->nameEdit->text())) {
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
        bridge->login(_ui->nameEdit->text().toStdString(), param);
        return;
    }
    UIConfig *config = UIConfig::getInstance();
    if (request.accessServer().isEmpty() && config->isZoneServer())
        config->forceToCloudServer();
    const bool onlyCustomized =
        ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("onlyCustomizedCanaccessed"))
        == QLatin1String("true");
    bridge->anomousLogin(_ui->nameEdit->text().toStdString(), onlyCustomized);
}

void joinmeetingwithurl::onLoginResult(OrvaSDK::ZeLoginState state, int error, OrvaSDK::ZeAccountInfo info)
{
    if (_registerWindow)
        return;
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
        _ui->error_label->setText(serverText ? message : ErrorCodeHelper::instance()->apiResponseDescription(error));
        _ui->error_label->show();
    } else {
        _ui->error_label->hide();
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
