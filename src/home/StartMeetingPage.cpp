#include "StartMeetingPage.h"

#include "ConfJoinLinkDialog.h"
#include "ConfJoinTextDialog.h"
#include "ConfJoinWechatDialog.h"
#include "OrvaSdkAdaptor.h"
#include "ZeApp.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ui_StartMeetingPage.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMovie>
#include <QStyle>

namespace {

const QString kShareKey = QStringLiteral("enableMeetingShare");
const QString kShareModeKey = QStringLiteral("meetingShareMode");
constexpr int kLoaderSide = 40;
const QSize kInviteIconSize(16, 16);

// The room's join link may carry a tracking tail that invitees should not see.
QString cutTrackingTail(const QString &link)
{
    const int at = link.indexOf(QLatin1String("?mt="));
    return at < 0 ? link : link.left(at);
}

// The password of the room configuration the bridge last received; it follows edits made elsewhere.
QString cachedRoomPassword()
{
    return QString::fromUtf8(OrvaSdkAdaptor::getInstance()->userInfoCopy().meetingRoomConfig.roomPassword.c_str());
}

template <typename Dialog> void closeAndForget(QPointer<Dialog> &dialog)
{
    if (!dialog)
        return;
    dialog->close();
    dialog->deleteLater();
    dialog = nullptr;
}

} // namespace

StartMeetingPage::StartMeetingPage(QWidget *parent)
    : BasePagerWidget(parent)
    , _ui(std::make_unique<Ui::StartMeetingPage>())
{
    // Before the form: its widgets are styled as they are made (a form shown in a scroll area is
    // polished at once), not styled again afterwards.
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_start_meeting.qss")));
    _ui->setupUi(this);
    ZeCloudConfigPresenter *cloud = ZeCloudConfigPresenter::shareInstance();
    cloud->subscript(this, {kShareKey, kShareModeKey});

    _ui->bt_copy_join->setIcon(QIcon(QStringLiteral(":/res/ConferencePage/copy_link.png")));
    _ui->bt_copy_text->setIcon(QIcon(QStringLiteral(":/res/ConferencePage/copy_text.png")));
    _ui->shareByWechatBtn->setIcon(QIcon(QStringLiteral(":/res/ConferencePage/copy_wechat@2x.png")));
    resizeIcon();
    connect(_ui->bt_start_meeting, &QPushButton::clicked, this, &StartMeetingPage::onStartMeetingClicked);
    connect(_ui->bt_copy_join, &QPushButton::clicked, this, &StartMeetingPage::onJoinLinkClicked);
    connect(_ui->bt_copy_text, &QPushButton::clicked, this, &StartMeetingPage::onJoinTextClicked);
    connect(_ui->shareByWechatBtn, &QPushButton::clicked, this, &StartMeetingPage::onJoinWeChatClicked);

    // Centred on the page as it is made; the room data usually arrives before the page is resized.
    _loadingLabel = new QLabel(this);
    _loadingLabel->setGeometry((width() - kLoaderSide) / 2, (height() - kLoaderSide) / 2, kLoaderSide, kLoaderSide);
    _loadingMovie = new QMovie(QStringLiteral(":/res/home/loader.gif"), QByteArray(), this);
    _loadingMovie->setScaledSize(QSize(kLoaderSide, kLoaderSide));
    _loadingLabel->setMovie(_loadingMovie);
    _loadingMovie->start();

    _ui->bt_start_meeting->setEnabled(false);
    _ui->bt_copy_join->setEnabled(false);
    _ui->bt_copy_text->setEnabled(false);

    const QString appKey = ZeApp::appCK();
    if (appKey != QLatin1String("vemora") && appKey != QLatin1String("vemora-private"))
        _ui->shareByWechatBtn->hide();
    if (!cloud->isPriorityCloudControlConfig())
        _applyStoredInviteSwitches();

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigClientConfigResult, this, &StartMeetingPage::onRefreshUIConfigs);
    connect(bridge, &OrvaSdkAdaptor::sigUpdateConfConfigJson, this, &StartMeetingPage::updateConfConfigResult);
}

StartMeetingPage::~StartMeetingPage()
{
    _ui.reset();
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    // The dialogs are children of the window, which may outlive the page.
    delete _linkDialog.data();
    delete _textDialog.data();
    delete _wechatDialog.data();
}

void StartMeetingPage::_applyStoredInviteSwitches()
{
    ZeCache *store = ZeCache::instance();
    _ui->inviteView->setVisible(store->getBool(ZeCacheKey::uiconfigStartMeetingInvite(), true));
    _ui->shareByWechatBtn->setVisible(store->getBool(ZeCacheKey::uiconfigStartMeetingWx(), true)
                                      && !ZeApp::isPrivate());
}

void StartMeetingPage::setConfConfig(const QString &displayName, const QString &, const QString &joinLink,
                                     QString roomNumber, const QString &password, const QString &clickToDialNumber,
                                     const QString &voicePromptInput, const QString &otherDialNumbers)
{
    _displayName = displayName;
    _shareUrl = cutTrackingTail(OrvaSdkAdaptor::getInstance()->convertUrlToCustomWithCK(joinLink, false));
    _roomNumber = std::move(roomNumber);
    _password = password;
    _clickToDialNumber = clickToDialNumber;
    _voicePromptInput = voicePromptInput;
    _otherDialNumbers = otherDialNumbers;
}

void StartMeetingPage::setMeetingNum(const QString &number)
{
    if (_loadingLabel || _noOwnRoom) {
        _stopLoading();
        _noOwnRoom = false;
        _enableButtons(true);
        _ui->tv_meeting_number->show();
        _ui->lb_password->show();
        _showTips();
    }
    _ui->tv_meeting_number->setText(number);
}

void StartMeetingPage::setNoOwnRoom()
{
    _stopLoading();
    _noOwnRoom = true;
    _enableButtons(false);
    _ui->tv_meeting_number->clear();
    _ui->tv_meeting_number->hide();
    _ui->lb_password->hide();
    _showTips();
}

void StartMeetingPage::_stopLoading()
{
    if (!_loadingLabel)
        return;
    _loadingMovie->stop();
    _loadingLabel->close();
    _loadingLabel->deleteLater();
    _loadingLabel = nullptr;
}

void StartMeetingPage::_enableButtons(bool on)
{
    _ui->bt_start_meeting->setEnabled(on);
    _ui->bt_copy_join->setEnabled(on);
    _ui->bt_copy_text->setEnabled(on);
    // Without a room the link to share would be empty.
    _ui->shareByWechatBtn->setEnabled(on);
}

void StartMeetingPage::_showTips()
{
    QLabel *tips = _ui->tv_start_meeting_tips;
    tips->setText(_noOwnRoom ? tr("该账号没有个人专属会议室，无法发起会议")
                             : tr("您的个人专属会议室, 随时邀请他人召开多方视频会议"));
    // The style sheet gives the notice the page's text colour instead of the promise's grey.
    tips->setProperty("noOwnRoom", _noOwnRoom);
    tips->style()->unpolish(tips);
    tips->style()->polish(tips);
}

void StartMeetingPage::refreshPasswordLabel()
{
    _ui->lb_password->setText(!cachedRoomPassword().isEmpty() ? tr("已设置入会密码") : tr("未设置入会密码"));
}

void StartMeetingPage::resizeIcon()
{
    _ui->bt_copy_join->setIconSize(kInviteIconSize);
    _ui->bt_copy_text->setIconSize(kInviteIconSize);
    _ui->shareByWechatBtn->setIconSize(kInviteIconSize);
}

void StartMeetingPage::setMainWidget(QWidget *mainWidget)
{
    _mainWidget = mainWidget;
}

void StartMeetingPage::closeDialog()
{
    closeAndForget(_linkDialog);
    closeAndForget(_textDialog);
    closeAndForget(_wechatDialog);
}

QSet<QWidget *> StartMeetingPage::includeDragRegionWidgets() const
{
    return {_ui->tv_title};
}

void StartMeetingPage::onStartMeetingClicked()
{
    const QString number = _ui->tv_meeting_number->text();
    // The meeting applies the user's default camera and microphone mute settings.
    ZeCache::instance()->set(true, ZeCacheKey::useMicCameraMuteDefault());
    Q_EMIT sigMeetingStart(number);
}

void StartMeetingPage::onJoinLinkClicked()
{
    if (!_linkDialog) {
        _linkDialog = new ConfJoinLinkDialog(window());
        connect(_linkDialog, &ConfJoinLinkDialog::sigCloseDialog, this, [this] { Q_EMIT sigJoinLink(_shareUrl); });
    }
    _linkDialog->setLink(_shareUrl);
    _linkDialog->show();
}

void StartMeetingPage::onJoinTextClicked()
{
    if (!_textDialog) {
        _textDialog = new ConfJoinTextDialog(window());
        connect(_textDialog, &ConfJoinTextDialog::sigCopyText, this, &StartMeetingPage::sigJoinText);
    }
    // The room's password may have changed since the room data came.
    const QString cached = cachedRoomPassword();
    if (cached != _password)
        _password = cached;
    _textDialog->setLinkText(_displayName, _shareUrl, _roomNumber, _password, _clickToDialNumber, _voicePromptInput,
                             _otherDialNumbers);
    _textDialog->show();
}

void StartMeetingPage::onJoinWeChatClicked()
{
    if (!_wechatDialog)
        _wechatDialog = new ConfJoinWechatDialog(window());
    _wechatDialog->setUrl(_shareUrl);
    _wechatDialog->show();
}

void StartMeetingPage::onRefreshUIConfigs()
{
    if (ZeCloudConfigPresenter::shareInstance()->isPriorityCloudControlConfig())
        return;
    ZeCache *store = ZeCache::instance();
    _ui->inviteView->setVisible(store->getBool(ZeCacheKey::uiconfigStartMeetingInvite(), true));
    if (_ui->inviteView->isHidden())
        return;
    _ui->shareByWechatBtn->setVisible(store->getBool(ZeCacheKey::uiconfigStartMeetingWx(), true)
                                      && !ZeApp::isPrivate());
}

void StartMeetingPage::onCloudConfigChanged(QMap<QString, QString> changed)
{
    if (!ZeCloudConfigPresenter::shareInstance()->isPriorityCloudControlConfig())
        return;
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (it.key() == kShareKey)
            _ui->inviteView->setVisible(it.value() == QLatin1String("true"));
        else if (it.key() == kShareModeKey)
            _ui->bt_copy_join->setVisible(it.value().contains(QLatin1String("enableShareMeetingByCOPY")));
    }
}

void StartMeetingPage::updateConfConfigResult(int code)
{
    // The answer comes back through the home window as setMeetingNum and setConfConfig.
    if (isVisible() && code == 0)
        OrvaSdkAdaptor::getInstance()->getMeetingRoomConfig();
}

void StartMeetingPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    resizeIcon();
}

void StartMeetingPage::showEvent(QShowEvent *event)
{
    BasePagerWidget::showEvent(event);
    refreshPasswordLabel();
    resizeIcon();
}

void StartMeetingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QWidget::changeEvent(event);
}

void StartMeetingPage::_retranslate()
{
    _ui->tv_title->setText(tr("发起会议"));
    _showTips();
    _ui->bt_start_meeting->setText(tr("开始会议"));
    _ui->shareByWechatBtn->setText(tr("微信邀请"));
    _ui->bt_copy_join->setText(tr("复制入会链接"));
    _ui->bt_copy_text->setText(tr("复制邀请文本"));
    refreshPasswordLabel();
}

#include "moc_StartMeetingPage.cpp"
