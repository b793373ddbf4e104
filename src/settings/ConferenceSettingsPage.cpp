#include "ConferenceSettingsPage.h"

#include "ButtonHoverWatcher.h"
#include "ConfigurationManager.h"
#include "ErrorCodeHelper.h"
#include "MeetingRoomConfigUpdate.h"
#include "UILogImpl.h"
#include "Ui_ConferenceSettingsPage.h"
#include "ZeApplication.h"
#include "ZeBubbleWidget.h"
#include "ZeCapability.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeComboBox.h"
#include "ZeMeetingRoomSettings.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeTools.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QStyleFactory>
#include <QUrl>

namespace {

const char kRoomUpgradeKey[] = "showMineCmrUpgrade";
// Meeting invitations may be restricted to the host only with this ability.
constexpr int kRoomOnlyOwnerInviteAbility = 29;
const char kRoomTipIcon[] = ":/res/SettingsPage/waitcomment.png";
const char kRoomTipHoverIcon[] = ":/res/SettingsPage/iwaitcomment.png";
const char kRoomScheduledHeld[] = "QCheckBox#box_onlyScheduledCall::indicator:checked{width:12px;height:12px;image: "
                                  "url(:/res/select-disable1.png);}";
const char kRoomScheduledFree[] = "QCheckBox#box_onlyScheduledCall::indicator:checked{width:12px;height:12px;image: "
                                  "url(:/res/selected.png);}";

// The switches of the page: the update key and whether it travels as the number 0/1.
struct RoomSwitch
{
    const char *box;
    const char *key;
    bool numeric;
};
const RoomSwitch kRoomSwitches[] = {
    {"box_tra", "subtitle", false},
    {"box_enableWaitingRoom", "enableWaitingRoom", false},
    {"box_allowEnterBeforePresenter", "allowEnterBeforePresenter", false},
    {"box_inoutReminder", "inoutReminder", false},
    {"box_displayConfNo", "displayConfNo", false},
    {"cb_forceOnCamera", "forceVideoOn", false},
    {"box_translate", "translate", false},
    {"box_content_live", "enableContentLive", false},
    {"box_content_on_hold", "enableContentLiveOnHold", false},
    {"box_onlyScheduledCall", "onlyScheduledCall", false},
    {"box_onlyOwnerInvite", "onlyOwnerInvite", false},
    {"box_hrRecord", "hrRecord", false},
    {"box_onlyMainImage", "onlyMainImage", true},
    {"box_addDeviceName", "addDeviceName", false},
    {"box_multipleRecord", "multipleRecord", true},
    {"box_separateRecordAudio", "separateRecordAudio", true},
    {"box_allowSeparateRecord", "allowSeparateRecord", true},
    {"box_forceRecord", "forceRecord", true},
    {"box_transcription", "transcription", false},
};

QString roomUtf8(const OrvaSDK::ZeString &text)
{
    return QString::fromUtf8(text.c_str());
}

void roomSetText(OrvaSDK::ZeString *field, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    *field = OrvaSDK::ZeString(bytes.constData(), bytes.size());
}

void roomSetChecked(QCheckBox *box, bool checked)
{
    if (box->isChecked() != checked)
        box->setChecked(checked);
}

} // namespace

ConferenceSettingsPage::ConferenceSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
    , _ui(std::make_unique<Ui_ConferenceSettingsPage>())
{
    setObjectName(QStringLiteral("ConferenceSettingsPage"));
    // Before the form: its widgets are styled as they are made (a form shown in a scroll area is
    // polished at once), not styled again afterwards.
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_ConferenceSettings_linux.qss")));
    _ui->setupUi(this);
    _ui->record_widget->hide();
    ZeCloudConfigPresenter::shareInstance()->subscript(this, {QLatin1String(kRoomUpgradeKey)});
    _setEditing(false);

    qRegisterMetaType<OrvaSDK::ZeBaseResult>("ZeBaseResult");
    qRegisterMetaType<OrvaSDK::ZeMeetingCapacityInfo>("ZeMeetingCapacityInfo");
    qRegisterMetaType<OrvaSDK::ZeCloudMeetingRoomResult>("ZeCloudMeetingRoomResult");
    qRegisterMetaType<OrvaSDK::ZeOnlySchemeMeetingInfo>("ZeOnlySchemeMeetingInfo");

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    connect(bridge, &OrvaSdkAdaptor::sigMeetingRoomConfig, this, &ConferenceSettingsPage::loadConSetting);
    connect(update, &MeetingRoomConfigUpdate::sigUpdateResult, this, [this](QObject *page, int code) {
        if (page == this)
            updateConfConfigResult(code);
    });
    connect(update, &MeetingRoomConfigUpdate::sigChargeMeetingResult, this, [this](QObject *page, int code) {
        if (page == this)
            onUpdateChargeMeetingConfConfig(code);
    });
    connect(bridge, &OrvaSdkAdaptor::sigGetChargeMeetingConfConfigJson, this,
            &ConferenceSettingsPage::onGetChargeMeetingConfConfig);
    connect(bridge, &OrvaSdkAdaptor::sigGetMeetingCapacityJson, this, &ConferenceSettingsPage::onGetMeetingCapacity);
    connect(bridge, &OrvaSdkAdaptor::sigClientConfigResult, this, &ConferenceSettingsPage::onClientConfigCallback);
    connect(ZeCapability::instance(), &ZeCapability::sigCapabilityUpdated, this,
            &ConferenceSettingsPage::onGetCapabilityResult);
    for (QLineEdit *edit : {_ui->le_name, _ui->le_meetingPW, _ui->le_controlPW}) {
        connect(edit, &QLineEdit::textChanged, this, &ConferenceSettingsPage::lineEditTextChanged);
        edit->installEventFilter(this);
    }
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        if (box != _ui->box_content_live && box != _ui->box_content_on_hold)
            connect(box, &QCheckBox::stateChanged, this, &ConferenceSettingsPage::checkBoxStateChanged);
    }
    for (QRadioButton *radio : {_ui->rb_encryptAuto, _ui->rb_encryptAES256, _ui->rb_encryptSM4})
        connect(radio, &QRadioButton::toggled, this, &ConferenceSettingsPage::radioStateChanged);
    connect(_ui->bt_ContentUpdate, &QPushButton::clicked, this, &ConferenceSettingsPage::contentUpdateAction);

    const OrvaSDK::ZeCloudMeetingRoomResult cached = bridge->meetingRoomConfig();
    for (ZeComboBox *box : {_ui->cbb_autoMute, _ui->cbb_allowCallScope}) {
        box->setStyle(QStyleFactory::create(QStringLiteral("windows")));
        box->setView(new QListView(box));
        box->setFocusPolicy(Qt::TabFocus);
        box->installEventFilter(this);
    }
    _ui->cbb_autoMute->addItems({_sIntelligentMuteStr(), _sAllMuteStr(), _sNoMuteStr()});
    _fillCallScope();
    _selectFromRecord(cached);
    connect(_ui->cbb_autoMute, &QComboBox::currentTextChanged, this, &ConferenceSettingsPage::onCbbSelect);
    connect(_ui->cbb_allowCallScope, &QComboBox::currentTextChanged, this, &ConferenceSettingsPage::onCbbSelect);

    _ui->bt_ContentUpdate->hide();
    const std::pair<QPushButton *, hoverTipsType> tips[] = {{_ui->waitcomment_btn, TipWaitingRoom},
                                                            {_ui->onlyScheduleCall_tips_btn, TipOnlyScheduledCall},
                                                            {_ui->onlyOwnerInvite_tips_btn, TipOnlyOwnerInvite}};
    for (const auto &tip : tips) {
        const hoverTipsType type = tip.second;
        tip.first->installEventFilter(new ButtonHoverWatcher(
            tip.first, [this, type] { tipsHoverEnter(type); }, [this, type] { tipsHoverLeave(type); }));
    }
    initMultiShareContentSettings();
    _ui->onlyScheduleCall_tips_btn->hide();
    _ui->lb_meetingPWWarning->hide();
    _ui->lb_controlPWWarning->hide();
    // Capabilities that arrived before the page was built count as well.
    onGetCapabilityResult();
}

ConferenceSettingsPage::~ConferenceSettingsPage()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
}

QString ConferenceSettingsPage::loginType() const
{
    return ConfigurationManager::getInstance()->getLoginType();
}

// ---------------------------------------------------------------------------------------------
// Appearance and answers

void ConferenceSettingsPage::pageWillAppear()
{
    UILogImpl("UI", 3, "%s Enter", "ConferenceSettingsPage::pageWillAppear");
    _setEditing(false);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->getMeetingRoomConfig();
    const QString number = roomUtf8(_copy.roomNumber);
    if (number.size() > 3)
        bridge->getConfigForChargeMeeting(number);
}

void ConferenceSettingsPage::pageWillDisappear()
{
    UILogImpl("UI", 3, "%s, %d pending", "ConferenceSettingsPage::pageWillDisappear",
              int(MeetingRoomConfigUpdate::instance()->pending(this).size()));
    updateConfConfig();
}

void ConferenceSettingsPage::loadConSetting(const OrvaSDK::ZeCloudMeetingRoomResult &result)
{
    if (isHidden())
        return;
    _copy = result;
    if (result.code == 0)
        OrvaSdkAdaptor::getInstance()->setMeetingRoomConfig(result);
    // Changes still waiting for their batch stay the user's: the copy and the controls keep them.
    MeetingRoomConfigUpdate::instance()->applyPending(this, &_copy);
    reloadUI();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const QString number = roomUtf8(_copy.roomNumber);
    bridge->getConfigForChargeMeeting(number);
    bridge->getMeetingCapacity(number);
}

OrvaSDK::ZeCloudMeetingRoomResult ConferenceSettingsPage::_shownRecord() const
{
    OrvaSDK::ZeCloudMeetingRoomResult room = OrvaSdkAdaptor::getInstance()->meetingRoomConfig();
    MeetingRoomConfigUpdate::instance()->applyPending(this, &room);
    return room;
}

void ConferenceSettingsPage::reloadUI()
{
    _setEditing(false);
    const OrvaSDK::ZeCloudMeetingRoomResult room = _shownRecord();
    _ui->le_name->setText(roomUtf8(room.roomName));
    _ui->lb_meetingNum->setText(roomUtf8(room.roomNumber));
    _ui->le_meetingPW->setText(roomUtf8(room.roomPassword));
    _ui->le_controlPW->setText(roomUtf8(room.controlPassword));
    _ui->lb_meetingPWWarning->hide();
    _ui->lb_controlPWWarning->hide();
    for (QLineEdit *edit : {_ui->le_meetingPW, _ui->le_controlPW})
        edit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9][0-9]+$")), edit));

    const QString encrypt = roomUtf8(room.mediaEncrypt);
    const std::pair<QRadioButton *, const char *> radios[] = {
        {_ui->rb_encryptAuto, "AUTO"}, {_ui->rb_encryptAES256, "AES256"}, {_ui->rb_encryptSM4, "SM4"}};
    for (const auto &radio : radios) {
        radio.first->setAutoExclusive(false);
        radio.first->setChecked(false);
    }
    for (const auto &radio : radios) {
        radio.first->setChecked(encrypt == QLatin1String(radio.second));
        radio.first->setAutoExclusive(true);
    }

    _ui->box_invisibleWatermark->hide();
    _ui->widget_Advance->setVisible(room.showTranslate);
    roomSetChecked(_ui->box_translate, room.translate);
    UILogImpl("UI", 2, "isShowSubtitle: %d, isEnableSubtitle: %d", room.showSubtitle ? 1 : 0, room.subtitle ? 1 : 0);
    _ui->box_tra->setVisible(room.showSubtitle);
    roomSetChecked(_ui->box_tra, room.subtitle);
    roomSetChecked(_ui->box_enableWaitingRoom, room.enableWaitingRoom);
    roomSetChecked(_ui->box_allowEnterBeforePresenter, room.allowEnterBeforePresenter);
    roomSetChecked(_ui->box_inoutReminder, room.inoutReminder);
    roomSetChecked(_ui->box_displayConfNo, room.displayConfNo);
    _ui->cb_forceOnCamera->setVisible(room.showForceVideoOn);
    roomSetChecked(_ui->cb_forceOnCamera, room.forceVideoOn);
    roomSetChecked(_ui->box_onlyOwnerInvite, room.onlyOwnerInvite);
    // A new answer may change the mute mode, call-in scope and watermark too.
    _selectFromRecord(room);
    _updateWatermarkUiSettings(room.watermark);

    if (loginType() == QLatin1String("ovik") && _firstReload) {
        _firstReload = false;
        MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
        update->record(this, QStringLiteral("watermark"), 1);
        update->record(this, QStringLiteral("allowCallScope"), 3);
        update->record(this, QStringLiteral("hrRecord"), false);
        updateConfConfig();
    }
}

void ConferenceSettingsPage::_selectFromRecord(const OrvaSDK::ZeCloudMeetingRoomResult &room)
{
    if (room.autoMute >= 0 && room.autoMute < _ui->cbb_autoMute->count())
        _ui->cbb_autoMute->setCurrentIndex(room.autoMute);
    const int scope = room.allowCallScope;
    const bool contacts = _ui->cbb_allowCallScope->count() == 3;
    int index = scope - 1;
    if (scope == 0)
        index = 0;
    else if (scope == 3 && !contacts)
        index = 1;
    if (index >= 0 && index < _ui->cbb_allowCallScope->count())
        _ui->cbb_allowCallScope->setCurrentIndex(index);
}

void ConferenceSettingsPage::_fillCallScope()
{
    _ui->cbb_allowCallScope->clear();
    _ui->cbb_allowCallScope->addItem(_sAllowAllStr());
    if (OrvaSdkAdaptor::getInstance()->userInfoCopy().userInEnterprise())
        _ui->cbb_allowCallScope->addItem(_sAllowContactsStr());
    _ui->cbb_allowCallScope->addItem(_sAllowNoAnonymousStr());
}

void ConferenceSettingsPage::_setEditing(bool on)
{
    _editing = on;
    // A control that takes no change while the page cannot record it would lose the user's edit.
    for (QWidget *w : std::initializer_list<QWidget *>{_ui->le_name, _ui->le_meetingPW, _ui->le_controlPW,
                                                        _ui->cbb_autoMute, _ui->cbb_allowCallScope, _ui->rb_encryptAuto,
                                                        _ui->rb_encryptAES256, _ui->rb_encryptSM4})
        w->setEnabled(on);
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->setEnabled(on && !(box == _ui->box_onlyScheduledCall && _approval));
}

void ConferenceSettingsPage::onGetChargeMeetingConfConfig(const OrvaSDK::ZeOnlySchemeMeetingInfo &info)
{
    if (info.code != 0)
        return;
    const bool only = ZeMeetingRoomSettings::textSwitch(QString::fromUtf8(info.onlyScheduledCall.c_str()));
    _approval = ZeMeetingRoomSettings::textSwitch(QString::fromUtf8(info.approval.c_str()));
    _copy.onlyScheduledCall = only;
    _ui->onlyScheduleCall_tips_btn->setVisible(_approval);
    _ui->box_onlyScheduledCall->setStyleSheet(QLatin1String(_approval ? kRoomScheduledHeld : kRoomScheduledFree));
    OrvaSdkAdaptor::getInstance()->applyMeetingRoomChanges({{QStringLiteral("onlyScheduledCall"), only}});
    _setEditing(false);
    roomSetChecked(_ui->box_onlyScheduledCall, only);
    _setEditing(true);
}

void ConferenceSettingsPage::onUpdateChargeMeetingConfConfig(int code)
{
    if (code == 0)
        return; // the update object has stored the switch that was sent in the bridge's record
    const bool cached = OrvaSdkAdaptor::getInstance()->meetingRoomConfig().onlyScheduledCall;
    _setEditing(false);
    _copy.onlyScheduledCall = cached;
    roomSetChecked(_ui->box_onlyScheduledCall, cached);
    _setEditing(true);
}

void ConferenceSettingsPage::updateConfConfigResult(int code)
{
    if (code == 0)
        return; // the update object wrote the values that were sent into the bridge's record
    if (!isVisible())
        return; // the next appearance loads the service's values
    ZeToast::instance()->show(window(), ErrorCodeHelper::instance()->apiResponseDescription(code), ZeToast::Info);
    // What the service refused is shown no more, and changes made since go with it.
    MeetingRoomConfigUpdate::instance()->drop(this);
    _copy = OrvaSdkAdaptor::getInstance()->meetingRoomConfig();
    reloadUI();
    OrvaSdkAdaptor::getInstance()->getConfigForChargeMeeting(roomUtf8(_copy.roomNumber));
}

// ---------------------------------------------------------------------------------------------
// Changes

void ConferenceSettingsPage::checkBoxStateChanged(int state)
{
    if (!_editing)
        return;
    const QString name = sender() ? sender()->objectName() : QString();
    const bool on = state != 0;
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    if (name == QLatin1String("box_watermark") || name == QLatin1String("box_invisibleWatermark")) {
        _updateWatermarkSettings();
        return;
    }
    for (const RoomSwitch &s : kRoomSwitches) {
        if (name != QLatin1String(s.box))
            continue;
        const QVariant value = s.numeric ? QVariant(on ? 1 : 0) : QVariant(on);
        (void)ZeMeetingRoomSettings::apply(&_copy, QLatin1String(s.key), value);
        update->record(this, QLatin1String(s.key), value);
        if (name == QLatin1String("box_content_live")) {
            _ui->box_content_on_hold->setVisible(on);
            if (!on && _ui->box_content_on_hold->isChecked())
                _ui->box_content_on_hold->setChecked(false);
        } else if (name == QLatin1String("box_separateRecordAudio") && on) {
            _ui->box_allowSeparateRecord->setChecked(false);
        } else if (name == QLatin1String("box_allowSeparateRecord") && on) {
            _ui->box_separateRecordAudio->setChecked(false);
        }
        if (name == QLatin1String("box_onlyScheduledCall"))
            updateOnlyScheduleCallConfig();
        else
            createUpdateConfTimer();
        return;
    }
}

void ConferenceSettingsPage::onCbbSelect(const QString &text)
{
    if (!_editing)
        return;
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    int value = -1;
    QString key;
    if (sender() == _ui->cbb_autoMute) {
        key = QStringLiteral("autoMute");
        value = text == _sIntelligentMuteStr() ? 0 : text == _sAllMuteStr() ? 1 : text == _sNoMuteStr() ? 2 : -1;
    } else if (sender() == _ui->cbb_allowCallScope) {
        key = QStringLiteral("allowCallScope");
        value = text == _sAllowAllStr()         ? 1
                : text == _sAllowContactsStr()  ? 2
                : text == _sAllowNoAnonymousStr() ? 3
                                                  : -1;
    }
    if (value >= 0) {
        const int held = key == QLatin1String("autoMute") ? _copy.autoMute : _copy.allowCallScope;
        if (held == value) {
            update->remove(this, key);
        } else {
            (void)ZeMeetingRoomSettings::apply(&_copy, key, value);
            update->record(this, key, value);
        }
    }
    createUpdateConfTimer();
}

void ConferenceSettingsPage::_updateWatermarkSettings()
{
    const int mode = (_ui->box_watermark->isChecked() ? 1 : 0) + (_ui->box_invisibleWatermark->isChecked() ? 2 : 0);
    if (mode != _copy.watermark) {
        _copy.watermark = mode;
        MeetingRoomConfigUpdate::instance()->record(this, QStringLiteral("watermark"), mode);
    }
    _updateWatermarkUiSettings(mode);
    createUpdateConfTimer();
}

void ConferenceSettingsPage::_updateWatermarkUiSettings(int mode)
{
    const bool editing = _editing;
    _editing = false; // the boxes follow the mode; that is no change of the user's
    roomSetChecked(_ui->box_watermark, mode == 1 || mode == 3);
    roomSetChecked(_ui->box_invisibleWatermark, mode == 2 || mode == 3);
    _editing = editing;
}

void ConferenceSettingsPage::lineEditTextChanged(const QString &text)
{
    if (!_editing)
        return;
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    const OrvaSDK::ZeCloudMeetingRoomResult cached = OrvaSdkAdaptor::getInstance()->meetingRoomConfig();
    const QVariantMap pending = update->pending(this);
    if (sender() == _ui->le_name) {
        const QString key = QStringLiteral("displayName");
        if (text.isEmpty() || text == roomUtf8(_copy.roomName)) {
            if (pending.contains(key)) {
                update->remove(this, key);
                _copy.roomName = cached.roomName;
            }
        } else {
            update->record(this, key, text);
            roomSetText(&_copy.roomName, text);
        }
    } else if (sender() == _ui->le_meetingPW) {
        const QString key = QStringLiteral("password");
        if (text != roomUtf8(_copy.roomPassword)) {
            update->record(this, key, text);
            roomSetText(&_copy.roomPassword, text);
        } else if (pending.contains(key)) {
            update->remove(this, key);
            _copy.roomPassword = cached.roomPassword;
        }
        // Only no join password or six digits ever leave.
        if (!text.isEmpty() && text.size() != 6) {
            update->remove(this, key);
            _copy.roomPassword = cached.roomPassword;
        }
    } else if (sender() == _ui->le_controlPW) {
        const QString key = QStringLiteral("meetingControlPassword");
        if (text != roomUtf8(_copy.controlPassword) && !text.isEmpty()) {
            update->record(this, key, text);
            roomSetText(&_copy.controlPassword, text);
        } else if (text == roomUtf8(_copy.controlPassword) && pending.contains(key)) {
            update->remove(this, key);
            _copy.controlPassword = cached.controlPassword;
        }
        // The host password is required: only six digits leave.
        if (text.size() != 6) {
            update->remove(this, key);
            _copy.controlPassword = cached.controlPassword;
        }
    }
}

void ConferenceSettingsPage::radioStateChanged(bool)
{
    if (!_editing)
        return;
    QString value;
    if (sender() == _ui->rb_encryptAuto)
        value = QStringLiteral("AUTO");
    else if (sender() == _ui->rb_encryptAES256)
        value = QStringLiteral("AES256");
    else if (sender() == _ui->rb_encryptSM4)
        value = QStringLiteral("SM4");
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    if (value != roomUtf8(_copy.mediaEncrypt)) {
        roomSetText(&_copy.mediaEncrypt, value);
        update->record(this, QStringLiteral("mediaEncrypt"), value);
    } else {
        update->remove(this, QStringLiteral("mediaEncrypt"));
    }
    createUpdateConfTimer();
}

void ConferenceSettingsPage::createUpdateConfTimer()
{
    MeetingRoomConfigUpdate::instance()->schedule(this, [this] { updateConfConfig(); });
}

void ConferenceSettingsPage::updateConfConfig()
{
    MeetingRoomConfigUpdate::instance()->send(this, roomUtf8(_copy.roomId));
}

void ConferenceSettingsPage::updateOnlyScheduleCallConfig()
{
    MeetingRoomConfigUpdate::instance()->sendChargeMeeting(this, roomUtf8(_copy.roomNumber));
}

// ---------------------------------------------------------------------------------------------
// Sharing, capability, capacity

void ConferenceSettingsPage::initMultiShareContentSettings()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const bool allowed = bridge->multiContentAllowed();
    _ui->widget_content_live->setVisible(allowed);
    _ui->lb_share->setVisible(allowed);
    _ui->box_content_on_hold->hide();
    if (!allowed)
        return;
    const OrvaSDK::ZeCloudMeetingRoomResult room = bridge->meetingRoomConfig();
    const bool editing = _editing;
    _editing = false;
    roomSetChecked(_ui->box_content_live, room.enableContentLive);
    roomSetChecked(_ui->box_content_on_hold, room.enableContentLiveOnHold);
    _editing = editing;
    QSizePolicy policy = _ui->box_content_on_hold->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    _ui->box_content_on_hold->setSizePolicy(policy);
    _ui->box_content_on_hold->setVisible(room.enableContentLive);
    for (QCheckBox *box : {_ui->box_content_live, _ui->box_content_on_hold})
        connect(box, &QCheckBox::stateChanged, this, &ConferenceSettingsPage::checkBoxStateChanged, Qt::UniqueConnection);
    if (!_ui->bt_content_on_hold_comment->findChild<ButtonHoverWatcher *>()) {
        _ui->bt_content_on_hold_comment->installEventFilter(new ButtonHoverWatcher(
            _ui->bt_content_on_hold_comment, [this] { tipsHoverEnter(TipContentOnHold); },
            [this] { tipsHoverLeave(TipContentOnHold); }));
    }
}

void ConferenceSettingsPage::onClientConfigCallback()
{
    initMultiShareContentSettings();
}

void ConferenceSettingsPage::onGetCapabilityResult()
{
    if (!ZeCapability::instance()->checkCapabilityState(OrvaSDK::ZeAbilityType(kRoomOnlyOwnerInviteAbility)))
        _ui->widget_4->hide();
}

void ConferenceSettingsPage::onGetMeetingCapacity(const OrvaSDK::ZeMeetingCapacityInfo &info)
{
    if (info.code != 0)
        return;
    _capacity = info;
    _applyUpgradeRule(ZeCloudConfigPresenter::shareInstance()->getValue(QLatin1String(kRoomUpgradeKey)));
    _ui->lb_allowMaxContentNum->setText(getMeetingCapcaity());
}

void ConferenceSettingsPage::_applyUpgradeRule(const QString &showUpgrade)
{
    const QString address = roomUtf8(_capacity.upgradeUrl);
    bool show = _capacity.upgradeAllowed != 0 && !address.isEmpty() && showUpgrade == QLatin1String("true");
    if (show) {
        // The address comes from the service and is opened by the desktop: only a web page.
        const QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
            UILogImpl("UI", 1, "%s, upgrade address refused: not https with a host", __FUNCTION__);
            show = false;
        }
    }
    _ui->bt_ContentUpdate->setVisible(show);
}

QString ConferenceSettingsPage::getMeetingCapcaity() const
{
    const QString language = ZeApplication::currentLanguage();
    if (language == QLatin1String("zh_CN"))
        return roomUtf8(_capacity.capacityZhCN);
    if (language == QLatin1String("zh_TW"))
        return roomUtf8(_capacity.capacityZhTW);
    return roomUtf8(_capacity.capacityEn);
}

void ConferenceSettingsPage::onCloudConfigChanged(QMap<QString, QString> changed)
{
    if (changed.contains(QLatin1String(kRoomUpgradeKey)))
        _applyUpgradeRule(changed.value(QLatin1String(kRoomUpgradeKey)));
}

void ConferenceSettingsPage::contentUpdateAction()
{
    const QUrl url(roomUtf8(_capacity.upgradeUrl), QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        QDesktopServices::openUrl(url);
}

// ---------------------------------------------------------------------------------------------
// Tips and events

QPushButton *ConferenceSettingsPage::_tipButton(hoverTipsType type) const
{
    switch (type) {
    case TipWaitingRoom:
        return _ui->waitcomment_btn;
    case TipOnlyScheduledCall:
        return _ui->onlyScheduleCall_tips_btn;
    case TipContentOnHold:
        return _ui->bt_content_on_hold_comment;
    case TipOnlyOwnerInvite:
        return _ui->onlyOwnerInvite_tips_btn;
    }
    return nullptr;
}

void ConferenceSettingsPage::tipsHoverEnter(hoverTipsType type)
{
    QPushButton *button = _tipButton(type);
    button->setIcon(QIcon(QLatin1String(kRoomTipHoverIcon)));
    if (!_bubbles[type])
        _bubbles[type] = new ZeBubbleWidget(QString(), this, ZeBubbleWidget::BottomCentred);
    const char *texts[4] = {
        QT_TR_NOOP("开启等候室之后，参会者加入会议时先进入等候室等待，需要主持人批准之后正式入会"),
        QT_TR_NOOP("系统配置了会议审批功能，默认情况下云会议室必须预约且经过审批才能使用。"),
        QT_TR_NOOP("会议室最大允许50个成员同时发送内容"),
        QT_TR_NOOP("仅主持人可查看和分享会议号、密码、链接等会议信息"),
    };
    ZeBubbleWidget *bubble = _bubbles[type];
    bubble->setText(tr(texts[type]));
    bubble->show();
    const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
    bubble->move(topLeft.x() + button->width() / 2 - bubble->width() / 2, topLeft.y() - bubble->height() + 4);
}

void ConferenceSettingsPage::tipsHoverLeave(hoverTipsType type)
{
    if (ZeBubbleWidget *bubble = _bubbles[type]) {
        bubble->close();
        bubble->deleteLater();
        _bubbles[type] = nullptr;
    }
    _tipButton(type)->setIcon(QIcon(QLatin1String(kRoomTipIcon)));
}

bool ConferenceSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == _ui->le_meetingPW) {
            const int size = _ui->le_meetingPW->text().size();
            _ui->lb_meetingPWWarning->setVisible(size != 6 && size != 0);
        } else if (watched == _ui->le_controlPW) {
            const QString text = _ui->le_controlPW->text();
            if (text.size() == 6) {
                _ui->lb_controlPWWarning->hide();
            } else {
                _ui->lb_controlPWWarning->setText(text.isEmpty() ? tr("主持密码不能为空") : tr("仅支持6位数字密码"));
                _ui->lb_controlPWWarning->show();
            }
        }
        if (watched == _ui->le_name || watched == _ui->le_meetingPW || watched == _ui->le_controlPW
            || watched == _ui->cbb_autoMute || watched == _ui->cbb_allowCallScope)
            createUpdateConfTimer();
    } else if (event->type() == QEvent::Wheel) {
        auto *box = qobject_cast<QComboBox *>(watched);
        if (box && !box->hasFocus())
            return true;
    }
    return BasePagerWidget::eventFilter(watched, event);
}

void ConferenceSettingsPage::showEvent(QShowEvent *event)
{
    BasePagerWidget::showEvent(event);
    _fitUpgradeButton();
}

void ConferenceSettingsPage::_fitUpgradeButton()
{
    const QFontMetrics metrics(_ui->bt_ContentUpdate->font());
    _ui->bt_ContentUpdate->setFixedWidth(ZeTools::horizontalAdvance(metrics, _ui->bt_ContentUpdate->text())
                                         + metrics.lineSpacing());
}

void ConferenceSettingsPage::hideEvent(QHideEvent *event)
{
    // Also when the home window hides itself for a meeting.
    updateConfConfig();
    BasePagerWidget::hideEvent(event);
}

void ConferenceSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->retranslateUi(this);
        const bool editing = _editing;
        _editing = false;
        _ui->cbb_autoMute->setItemText(0, _sIntelligentMuteStr());
        _ui->cbb_autoMute->setItemText(1, _sAllMuteStr());
        _ui->cbb_autoMute->setItemText(2, _sNoMuteStr());
        _ui->lb_allowMaxContentNum->setText(getMeetingCapcaity());
        // The button keeps the width of its text in the language it was shown in.
        _fitUpgradeButton();
        QComboBox *scope = _ui->cbb_allowCallScope;
        if (scope->count() == 2) {
            scope->setItemText(0, _sAllowAllStr());
            scope->setItemText(1, _sAllowNoAnonymousStr());
        } else if (scope->count() == 3) {
            scope->setItemText(0, _sAllowAllStr());
            scope->setItemText(1, _sAllowContactsStr());
            scope->setItemText(2, _sAllowNoAnonymousStr());
        }
        _editing = editing;
    }
    BasePagerWidget::changeEvent(event);
}

QString ConferenceSettingsPage::_sIntelligentMuteStr()
{
    return tr("智能静音（第6位以后的与会者自动静音）");
}

QString ConferenceSettingsPage::_sAllMuteStr()
{
    return tr("全部静音（所有参会者入会后自动静音）");
}

QString ConferenceSettingsPage::_sNoMuteStr()
{
    return tr("不静音");
}

QString ConferenceSettingsPage::_sAllowAllStr()
{
    return tr("所有用户");
}

QString ConferenceSettingsPage::_sAllowContactsStr()
{
    return tr("通讯录用户");
}

QString ConferenceSettingsPage::_sAllowNoAnonymousStr()
{
    return tr("所有非匿名用户");
}

#include "moc_ConferenceSettingsPage.cpp"
