#include "JoinMeetingPage.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

JoinMeetingPage::JoinMeetingPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("JoinMeetingPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(60, 40, 60, 40);
    layout->setSpacing(14);
    _titleArea = new QLabel(tr("加入会议"), this);
    _titleArea->setObjectName(QStringLiteral("lb_title"));
    _titleArea->setStyleSheet(QStringLiteral("color: rgba(57, 57, 70, 0.9); font-size: 18px; font-weight: 500;"));
    _numberEdit = new QLineEdit(this);
    _numberEdit->setObjectName(QStringLiteral("et_meeting_number"));
    _numberEdit->setPlaceholderText(tr("请输入云会议室号或终端号"));
    _numberEdit->setFixedHeight(36);
    // Numbers, and the "uid=" form of an own room link, are the only things a call can take.
    _numberEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z=*#@._-]{0,64}")), _numberEdit));
    _cameraOff = new QCheckBox(tr("入会时关闭摄像头"), this);
    _cameraOff->setObjectName(QStringLiteral("cb_camera_off"));
    _micMuted = new QCheckBox(tr("入会时静音"), this);
    _micMuted->setObjectName(QStringLiteral("cb_mic_muted"));
    _joinButton = new QPushButton(tr("加入会议"), this);
    _joinButton->setObjectName(QStringLiteral("bt_join"));
    _joinButton->setFixedHeight(36);
    _joinButton->setStyleSheet(QStringLiteral("QPushButton{color:white;background:#2C73DC;border:none;border-radius:4px;}"
                                              "QPushButton:disabled{background:#A9C5F0;}"));
    layout->addWidget(_titleArea);
    layout->addWidget(_numberEdit);
    layout->addWidget(_cameraOff);
    layout->addWidget(_micMuted);
    layout->addWidget(_joinButton);
    layout->addStretch(1);
    _joinButton->setEnabled(false);
    connect(_numberEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { _joinButton->setEnabled(!text.trimmed().isEmpty()); });
    connect(_joinButton, &QPushButton::clicked, this, &JoinMeetingPage::_onJoinClicked);
    connect(_numberEdit, &QLineEdit::returnPressed, this, &JoinMeetingPage::_onJoinClicked);
    loadAVDefaultSetting();
}

JoinMeetingPage::~JoinMeetingPage() = default;

bool JoinMeetingPage::isMuteCamera() const
{
    return _cameraOff->isChecked();
}

bool JoinMeetingPage::isMuteAudio() const
{
    return _micMuted->isChecked();
}

void JoinMeetingPage::loadAVDefaultSetting()
{
    ZeCache *cache = ZeCache::instance();
    _cameraOff->setChecked(cache->getBool(ZeCacheKey::cameraMuteDefault(), false));
    _micMuted->setChecked(cache->getBool(ZeCacheKey::micMuteDefault(), false));
}

void JoinMeetingPage::userMeetingNumber(const QString &number)
{
    _ownRoomNumber = number;
}

void JoinMeetingPage::clearMeetingNumber()
{
    _numberEdit->clear();
}

QString JoinMeetingPage::meetingNumber() const
{
    return _numberEdit->text().trimmed();
}

void JoinMeetingPage::SetAvdsDialogVsible(bool visible)
{
    UILogImpl("UI", 3, "%s visible:%d: no defaults prompt in this version", __FUNCTION__, visible ? 1 : 0);
}

QSet<QWidget *> JoinMeetingPage::includeDragRegionWidgets() const
{
    return {_titleArea};
}

void JoinMeetingPage::_onJoinClicked()
{
    const QString number = meetingNumber();
    if (number.isEmpty())
        return;
    Q_EMIT sigMeetingStart(number, QString(), OrvaSdkAdaptor::getInstance()->userInfo.displayName);
}
