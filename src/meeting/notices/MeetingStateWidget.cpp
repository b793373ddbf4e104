#include "MeetingStateWidget.h"
#include "ui_MeetingStateWidget.h"

#include "AvatorRotataAnimationWidget.h"
#include "CallCenterPageView.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeSystemInfo.h"
#include "ZeTools.h"

#include <QFont>
#include <QTimer>

namespace {

// After a wrong password the tip replaces the confirm button long enough to be read.
constexpr int kPasswordTipMs = 2500;
// The rings show a 5-pixel band around the circular avatars.
constexpr int kRingBand = 5;

QFont pixelFont(const QFont &base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

} // namespace

MeetingStateWidget::MeetingStateWidget(QWidget *parent) : QWidget(parent), _ui(new Ui::MeetingStateWidget)
{
    _ui->setupUi(this);

    const QString refuse = QStringLiteral("QPushButton{border-image: url(:/res/meeting/incoming_refuse_normal.png);}");
    _ui->bt_outgoing_drop->setStyleSheet(refuse);
    _ui->bt_invite_drop->setStyleSheet(refuse);
    _ui->bt_invite_accept->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/res/meeting/incoming_accept_normal.png);}"));
    _ui->page_incoming->setStyleSheet(QStringLiteral("QWidget{border: none;background-color: #FF0F121A;}"));
    const QString whiteName = QStringLiteral("QLabel {color: rgb(255, 255, 255);}");
    _ui->tv_invite_name->setStyleSheet(whiteName);
    _ui->tv_outgoing_name->setStyleSheet(whiteName);
    _ui->tv_pwd_conent->setStyleSheet(QStringLiteral("QLabel {color: white;}"));
    _ui->page_passwprod->setStyleSheet(QStringLiteral("QWidget{border: none;background-color: rgb(15, 18, 26);}"));
    _ui->et_password->setStyleSheet(QStringLiteral(
        "QLineEdit {border: 1px solid rgb(255, 255, 255);border-radius: 3px;padding: 2px 4px;color: white;}"));
    _ui->tv_password_tips->setStyleSheet(QStringLiteral(
        "QLabel{ border: 1px solid rgb(0, 0, 0);border-radius: 3px;background: rgb(0, 0, 0);color: white;}"));
    _ui->bt_password_confirm->setStyleSheet(QStringLiteral(
        "QPushButton{border: 1px solid #44b5ff;border-radius: 3px;background: #44b5ff;color: white; }"));
    // Names and topics come from other people and the service: shown as typed, never as markup.
    _ui->tv_invite_name->setTextFormat(Qt::PlainText);
    _ui->tv_outgoing_name->setTextFormat(Qt::PlainText);
    _ui->lb_meeting_topic->setTextFormat(Qt::PlainText);
    _ui->bt_password_confirm->raise();
    _ui->tv_password_tips->hide();
    _ui->et_password->clear();
    _ui->bt_password_confirm->show();

    connect(_ui->bt_invite_drop, &QPushButton::clicked, this, &MeetingStateWidget::sigInviateRefuse);
    connect(_ui->bt_outgoing_drop, &QPushButton::clicked, this, [this] { _onOutgoingHangup(); });
    connect(_ui->bt_invite_accept, &QPushButton::clicked, this, &MeetingStateWidget::sigInviateAccept);
    connect(_ui->bt_password_confirm, &QPushButton::clicked, this, &MeetingStateWidget::onPasswordConfim);
    connect(_ui->et_password, &QLineEdit::textChanged, this, &MeetingStateWidget::onEtPasswordChanged);
    connect(_ui->et_password, &QLineEdit::returnPressed, this, &MeetingStateWidget::onPasswordConfim);

    _ui->tv_invite_name->setFont(pixelFont(_ui->tv_invite_name->font(), 14));
    _ui->tv_outgoing_name->setFont(pixelFont(_ui->tv_outgoing_name->font(), 14));
    for (QWidget *widget : {static_cast<QWidget *>(_ui->tv_pwd_conent), static_cast<QWidget *>(_ui->et_password),
                            static_cast<QWidget *>(_ui->tv_password_tips),
                            static_cast<QWidget *>(_ui->bt_password_confirm)})
        widget->setFont(pixelFont(widget->font(), 12));
    _ui->iv_outgoing_call->enableCircleImage();
    _ui->incoming_avatar->enableCircleImage();
    _outgoingRing = new AvatorRotataAnimationWidget(_ui->page_outgoing);
    _outgoingRing->hide();
    _incomingRing = new AvatorRotataAnimationWidget(_ui->page_incoming);
    _incomingRing->hide();
    connect(_ui->iv_outgoing_call, &ZeImageView::sigImageLoadFinished, this,
            [this] { _onAvatarLoaded(_outgoingRing, _ui->iv_outgoing_call, &_outgoingAvatarLoaded); });
    connect(_ui->incoming_avatar, &ZeImageView::sigImageLoadFinished, this,
            [this] { _onAvatarLoaded(_incomingRing, _ui->incoming_avatar, &_incomingAvatarLoaded); });

    _setUpWaitingRoom();
    _setUpCallCenter();

    setMeetingState(None);
}

MeetingStateWidget::~MeetingStateWidget()
{
    delete _cccView;
    _cccView = nullptr;
    delete _ui;
}

void MeetingStateWidget::setMeetingState(MeetingStateWidget::MeetingState state)
{
    if (state == PasswordTooManyTries) {
        _ui->stackedWidget->setCurrentIndex(Password);
        _firstPrompt = false;
    } else if (state >= Outgoing && state < _ui->stackedWidget->count()) {
        _ui->stackedWidget->setCurrentIndex(state);
    }
    _placeRing(_outgoingRing, _ui->iv_outgoing_call);

    switch (state) {
    case Password:
    case PasswordTooManyTries:
        _showPasswordPrompt(state == PasswordTooManyTries);
        break;
    case WaitingRoom:
        _applyWaitingRoomStyleSheet();
        break;
    case CallCenter:
        if (_cccLoaded)
            _cccView->show();
        break;
    default:
        break;
    }
    setVisible(state != None);
}

void MeetingStateWidget::_showPasswordPrompt(bool tooManyTries)
{
    _ui->et_password->clear();
    _ui->bt_password_confirm->setEnabled(true);
    _ui->tv_password_tips->setVisible(!_firstPrompt);
    const QString tip = tooManyTries ? tr("密码输入错误次数过多，请1分钟后再试") : tr("密码输入有误，请重新输入");
    _ui->tv_password_tips->setText(tip);
    const QFontMetrics metrics(_ui->tv_password_tips->font());
    _ui->tv_password_tips->setFixedWidth(ZeTools::horizontalAdvance(metrics, tip) + metrics.lineSpacing());
    _ui->bt_password_confirm->setVisible(_firstPrompt);
    _firstPrompt = false;

    // Each prompt has its own timer: an earlier one still running does the same when it fires.
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("passwordTipTimer"));
    timer->setSingleShot(true);
    timer->setInterval(kPasswordTipMs);
    connect(timer, &QTimer::timeout, this, &MeetingStateWidget::singleShotSlot);
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start();

    activateWindow();
    _ui->et_password->setFocus();
}

void MeetingStateWidget::singleShotSlot()
{
    _ui->bt_password_confirm->setEnabled(true);
    _ui->tv_password_tips->hide();
    _ui->bt_password_confirm->show();
}

void MeetingStateWidget::onEtPasswordChanged(const QString &text)
{
    if (text.isEmpty())
        return;
    _ui->tv_password_tips->hide();
    _ui->bt_password_confirm->show();
}

void MeetingStateWidget::onPasswordConfim()
{
    if (_ui->stackedWidget->currentIndex() != Password)
        return;
    _ui->bt_password_confirm->setEnabled(false);
    // Under Wayland the password page is left at once, so the retried call shows its ring.
    if (ZeSystemInfo::isWayland())
        _ui->stackedWidget->setCurrentIndex(Outgoing);
    Q_EMIT sigPasswordConfirm(_ui->et_password->text());
}

void MeetingStateWidget::_onOutgoingHangup()
{
    ZeCache::instance()->remove(QStringList{ZeCacheKey::currentConfNumber(), ZeCacheKey::currentConfTimestamp()});
    Q_EMIT sigOutgoingHangup();
}

void MeetingStateWidget::setOnCallingAvatar(QString &url, const QString &name)
{
    Q_UNUSED(name)
    _ui->iv_outgoing_call->setUrl(url, false, true);
}

void MeetingStateWidget::setOnCallingFailureAvatar(QString &path)
{
    _ui->iv_outgoing_call->setFailedPixmap(path);
}

void MeetingStateWidget::setIncomingAvatar(QString &url, const QString &name)
{
    Q_UNUSED(name)
    _ui->incoming_avatar->setUrl(url, false, true);
}

void MeetingStateWidget::setIncomingFailureAvatar(QString &path)
{
    _ui->incoming_avatar->setFailedPixmap(path);
}

void MeetingStateWidget::setInviteName(const QString &name) const
{
    _ui->tv_invite_name->setText(name);
}

void MeetingStateWidget::_placeRing(AvatorRotataAnimationWidget *ring, const QWidget *avatar)
{
    // The avatar sits in nested layouts: its position is taken in the ring's parent (the page).
    const QPoint topLeft = avatar->mapTo(ring->parentWidget(), QPoint(0, 0));
    ring->move(topLeft.x() - kRingBand, topLeft.y() - kRingBand);
    ring->resize(avatar->width() + 2 * kRingBand, avatar->height() + 2 * kRingBand);
}

void MeetingStateWidget::_onAvatarLoaded(AvatorRotataAnimationWidget *ring, const QWidget *avatar, bool *loaded)
{
    *loaded = true;
    _placeRing(ring, avatar);
    // The avatar lives in the page's inner widget, which paints the page colour: the ring goes
    // above that widget, and its hollow centre leaves the circular picture visible inside the band.
    ring->raise();
    ring->show();
    ring->startCircle();
}

void MeetingStateWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _placeRing(_outgoingRing, _ui->iv_outgoing_call);
    _placeRing(_incomingRing, _ui->incoming_avatar);
    if (!_outgoingAvatarLoaded)
        _outgoingRing->hide();
    if (!_incomingAvatarLoaded)
        _incomingRing->hide();
    _placeUnreadBadge();
    _refreshUnreadNumber();
}

void MeetingStateWidget::showEvent(QShowEvent *event)
{
    _placeRing(_outgoingRing, _ui->iv_outgoing_call);
    _placeRing(_incomingRing, _ui->incoming_avatar);
    _placeUnreadBadge();
    onIMPermissionChanged();
    _refreshUnreadNumber();
    QWidget::showEvent(event);
}

#include "moc_MeetingStateWidget.cpp"
