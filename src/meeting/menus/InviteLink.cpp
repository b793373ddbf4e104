#include "InviteLink.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeToast.h"
#include "ZeTools.h"
#include "ZeWebOrigin.h"
#include "ZeWebView.h"

#include "ui_InviteLink.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kInviteSettingKey = QStringLiteral("joinMeetingSetting");
const QLatin1String kInviteCopyUrl("showMeetingCopyUrl");
const QLatin1String kInviteTerminalUrl("showMeetingOrvaInviteUrl");
const QLatin1String kInvitePhoneUrl("showMeetingPhoneInviteUrl");
// The client-link block's height, given back when the block shows again.
constexpr int kInviteLinkBlockHeight = 18;
constexpr int kInviteNameWidth = 350;
constexpr int kInviteLinkWidth = 550;

QString inviteJoinSetting()
{
    return ZeCloudConfigPresenter::shareInstance()->getValue(kInviteSettingKey);
}

} // namespace

InviteLink::InviteLink(QWidget *parent)
    : BaseFramelessWidget(parent)
    , _ui(new Ui::InviteLink)
{
    _ui->setupUi(this);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_invitelink.qss")));
    setWindowTitle(tr("邀请"));
    setTitleBar(_ui->title_widget, true);
    roundCorner(_ui->trueWidget, ZEFL::All);

    const QString setting = inviteJoinSetting();
    _ui->widget->setVisible(setting.contains(kInviteCopyUrl));
    _ui->widget_3->setVisible(setting.contains(kInviteTerminalUrl));
    _ui->widget_2->setVisible(setting.contains(kInvitePhoneUrl));

    connect(_ui->btn_invitelink, &QPushButton::clicked, this, &InviteLink::on_invitelinkPushed);
    connect(_ui->btn_cancel, &QPushButton::clicked, this, &InviteLink::on_bt_close_clicked);
    _ui->btn_invitelink->setCheckable(true);
    _ui->btn_invitelink->setAutoExclusive(true);
    _ui->btn_contacts->hide();

    // Names, links and numbers come from the service or other users: selectable, never markup.
    for (QLabel *label : _ui->widgetlink->findChildren<QLabel *>()) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setTextFormat(Qt::PlainText);
    }

    moveToScreenCenter(nullptr);
    _ui->btn_invitelink->setChecked(true);
    _ui->stackedWidget->setCurrentIndex(0);

    _webView = new ZeWebView(this, nullptr);
    _webView->setObjectName(QStringLiteral("InviteLinkWebView"));
    _ui->widget_H5->setContentsMargins(0, 0, 0, 0);
    auto *pageLayout = new QHBoxLayout(_ui->widget_H5);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(_webView);
    loadH5();
    connect(_webView, &ZeWebView::sigCloseWindow, this, &InviteLink::close);
}

InviteLink::~InviteLink()
{
    delete _ui;
}

void InviteLink::setConfig(const InviteInfo &info)
{
    displayName = info.inviteTitle;
    inviteLink = info.inviteLink;
    password = info.inviteDetail;
    phoneNumber = info.inviteExtra1;
    voicePromptInput = info.inviteExtra2;
    otherPhoneNumber = info.inviteExtra3;
    meetingNumber = info.inviteNumber;
    _showInviteLink = info.showLink;
    if (!inviteLink.isEmpty())
        setLinkVisible(_showInviteLink);
    // A window already on screen gets no show event: the fresh record would not reach its labels.
    if (isVisible())
        _refresh();
    show();
    raise();
    activateWindow();
}

void InviteLink::setLinkVisible(bool visible)
{
    if (visible) {
        _ui->widget->show();
        // The block takes back the height its hiding took, so that nothing below is clipped.
        if (_linkHeightTaken) {
            _linkHeightTaken = false;
            setFixedHeight(height() + kInviteLinkBlockHeight);
        }
        return;
    }
    if (_ui->widget->isHidden())
        return;
    _ui->widget->hide();
    _linkHeightTaken = true;
    setFixedHeight(height() - kInviteLinkBlockHeight);
}

void InviteLink::setHostStateChanged(bool permitted)
{
    Q_UNUSED(permitted)
}

QString InviteLink::invitationText(const InviteInfo &info, const QString &joinSetting)
{
    const QChar lf(QLatin1Char('\n'));
    QString text = info.inviteTitle + tr("的云会议室") + QLatin1Char(' ') + tr("邀请您参加视频会议") + lf + lf;
    if (joinSetting.contains(kInviteCopyUrl))
        text += tr("客户端入会链接：") + lf + info.inviteLink + lf + lf;
    if (joinSetting.contains(kInviteTerminalUrl)) {
        text += tr("硬件终端入会：") + lf + ZeTools::joinLabel(tr("拨打云会议室号："), info.inviteNumber);
        if (!info.inviteDetail.isEmpty())
            text += lf + ZeTools::joinLabel(tr("入会密码："), info.inviteDetail);
    }
    if (joinSetting.contains(kInvitePhoneUrl)) {
        text += QString(lf) + lf + tr("电话语音入会：") + lf
                + ZeTools::joinLabel(tr("点击拨打号码："), info.inviteExtra1) + lf
                + ZeTools::joinLabel(tr("或拨打："), info.inviteExtra3) + lf
                + ZeTools::joinLabel(tr("按语音提示输入："), info.inviteExtra2) + lf;
    }
    return text;
}

void InviteLink::_copy(const QString &text, const QString &toast)
{
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
    ZeToast::instance()->show(this, toast, ZeToast::Info, QString());
}

void InviteLink::on_btn_copy_clicked()
{
    InviteInfo info;
    info.inviteTitle = displayName;
    info.inviteLink = inviteLink;
    info.inviteDetail = password;
    info.inviteExtra1 = phoneNumber;
    info.inviteExtra2 = voicePromptInput;
    info.inviteExtra3 = otherPhoneNumber;
    info.inviteNumber = meetingNumber;
    // The toasts read the same in every language.
    _copy(invitationText(info, inviteJoinSetting()), tr("邀请信息已复制到剪切板中"));
}

void InviteLink::on_btn_copy_link1_clicked()
{
    _copy(inviteLink, tr("入会链接已复制到剪切板中"));
}

void InviteLink::on_btn_copy_link2_clicked()
{
    _copy(meetingNumber, tr("云会议室号已复制到剪切板中"));
}

void InviteLink::on_bt_close_clicked()
{
    close();
}

void InviteLink::on_invitelinkPushed()
{
    _ui->btn_invitelink->setChecked(true);
    _ui->stackedWidget->setCurrentIndex(0);
}

void InviteLink::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    _refresh();
}

void InviteLink::_refresh()
{
    if (inviteJoinSetting().contains(kInviteTerminalUrl))
        _ui->lb_passward->setVisible(!password.isEmpty());

    QLabel *name = _ui->lb_name;
    name->setText(name->fontMetrics().elidedText(displayName + QLatin1Char(' ') + tr("邀请您参加视频会议"),
                                                 Qt::ElideRight, kInviteNameWidth));
    QLabel *link = _ui->lb_shareurl;
    link->setText(link->fontMetrics().elidedText(inviteLink, Qt::ElideRight, kInviteLinkWidth));
    link->setFixedWidth(ZeTools::horizontalAdvance(link->fontMetrics(), link->text()));
    QLabel *number = _ui->lb_meetnum;
    number->setText(ZeTools::joinLabel(tr("拨打云会议室号："), meetingNumber));
    number->setFixedWidth(ZeTools::horizontalAdvance(number->fontMetrics(), number->text()));
    _ui->lb_passward->setText(ZeTools::joinLabel(tr("入会密码："), password));
    _ui->lb_link_number->setText(ZeTools::joinLabel(tr("点击拨打号码："), phoneNumber));
    _ui->lb_pstn->setText(ZeTools::joinLabel(tr("或拨打："), otherPhoneNumber));
    _ui->lb_voice->setText(ZeTools::joinLabel(tr("按语音提示输入："), voicePromptInput));
    loadH5();
}

QString InviteLink::meetingInviteUrl(const QString &pageAddress, const QString &meetingNumber,
                                     const QString &meetingId, const QString &enterpriseId, const QString &language)
{
    QUrl url(pageAddress + QLatin1Char('?'), QUrl::TolerantMode);
    QUrlQuery query(url);
    if (!meetingNumber.isEmpty())
        query.addQueryItem(QStringLiteral("conferenceNo"), meetingNumber);
    if (!meetingId.isEmpty())
        query.addQueryItem(QStringLiteral("meetingId"), meetingId);
    if (!enterpriseId.isEmpty())
        query.addQueryItem(QStringLiteral("enterpriseId"), enterpriseId);
    QString locale = language;
    query.addQueryItem(QStringLiteral("locale"), locale.replace(QLatin1Char('_'), QLatin1Char('-')));
    query.addQueryItem(QStringLiteral("isCommon"), QStringLiteral("true"));
    url.setQuery(query);
    return url.toString();
}

QString InviteLink::_getMeetingInviteUrl()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->getMeetingNumAndMeetingId(_pageMeetingNumber, _pageMeetingId);
    const OrvaSDK::ZeServerConfig config = bridge->serverConfig();
    // The page is never shown to the user and needs no sign-in: the security key stays out of it.
    return meetingInviteUrl(QString::fromUtf8(config.text14.c_str()), _pageMeetingNumber, _pageMeetingId,
                            bridge->enterpriseId(), ZeApplication::currentLanguage());
}

void InviteLink::loadH5()
{
    _pageUrl = _getMeetingInviteUrl();
    const QUrl url(_pageUrl, QUrl::TolerantMode);
    OrvaSdkAdaptor::getInstance()->log(QStringLiteral("%1:%2").arg(QStringLiteral("loadH5"), _pageUrl));
    // Only the service's own pages get the page bridge; anything else (a file, a script address,
    // nothing at all) is refused here rather than handed to the view.
    if (!ZeWebOrigin::isTrusted(url)) {
        UILogImpl("UI", 1, "%s, refused the invitation page %s", "loadH5", ZeWebOrigin::forLog(url).toUtf8().constData());
        _pageLoaded = false;
        return;
    }
    _pageLoaded = true;
    _webView->load(url);
}

#include "moc_InviteLink.cpp"
