#include "MeetingSettings.h"

#include "AIFaceManager.h"
#include "IMManager.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "TransLateAdapator.h"
#include "UILogImpl.h"
#include "ZEQUICKEVENT.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeFECCDialog.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeTools.h"

#include "ui_MeetingSettings.h"

#include <QDateTime>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Each visible entry is one row of this height; the menu is exactly as high as its rows.
constexpr int kMenuRowHeight = 30;
// The form's width; a longer translation of an entry widens the menu to the entry's text.
constexpr int kMenuWidth = 108;
constexpr int kMenuTextPadding = 24;
// Counts above this read as three middle dots on the chat badge.
constexpr int kBadgeMaxCount = 99;

const char *const kMenuNamedEvents[] = {"sigStreamChanged", "sigToolBarClickEvent", "sigMeetingwindowHideView"};

void unsubscribeMenuEvents(QObject *menu)
{
    QuickApplication::UnsubscribeEvent(menu);
}

} // namespace

MeetingSettings::MeetingSettings(QWidget *parent, QWidget *toastAnchor, MeetingSettingsHandler *handler)
    : BaseWidget(parent, true, true)
    , _ui(new Ui::MeetingSettings)
    , _toastAnchor(toastAnchor)
    , _handler(handler)
{
    UILogImpl("UI", 2, "%s this = %p", "MeetingSettings", static_cast<void *>(this));
    _ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    _remoteControlMode = false;
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_meeting_settings.qss")));
    // Every entry but rename hides the menu before its action runs.
    for (QToolButton *b : {_ui->bt_face, _ui->bt_applySpeak, _ui->bt_aivideo, _ui->bt_setting, _ui->bt_keyboard,
                           _ui->bt_chat, _ui->bt_remoteContralCamera, _ui->bt_notice, _ui->bt_translate})
        connect(b, &QToolButton::clicked, this, &QWidget::hide);

    ZeCloudConfigPresenter::shareInstance()->subscript(
        this, {QStringLiteral("showChat"), QStringLiteral("showKeyboard"), QStringLiteral("showFecc")});

    for (const char *name : kMenuNamedEvents) {
        connect(this, &QObject::destroyed, this, &unsubscribeMenuEvents, Qt::DirectConnection);
        QuickApplication::subscibeEvent(this, QByteArray(name), -1);
    }

    const auto emitAndClose = [this](void (MeetingSettings::*signal)()) {
        return [this, signal] {
            Q_EMIT(this->*signal)();
            close();
        };
    };
    connect(_ui->bt_setting, &QToolButton::clicked, this, emitAndClose(&MeetingSettings::pushAudioSet));
    connect(_ui->bt_keyboard, &QToolButton::clicked, this, emitAndClose(&MeetingSettings::pushkeyboard));
    connect(_ui->bt_chat, &QToolButton::clicked, this, emitAndClose(&MeetingSettings::pushChat));
    connect(_ui->bt_remoteContralCamera, &QToolButton::clicked, this, &MeetingSettings::_onRemoteCameraClicked);
    connect(_ui->bt_notice, &QToolButton::clicked, this, emitAndClose(&MeetingSettings::pushAnnotation));
    connect(_ui->bt_face, &QToolButton::clicked, this, emitAndClose(&MeetingSettings::pushFaceOptions));
    connect(_ui->bt_translate, &QToolButton::clicked, this, emitAndClose(&MeetingSettings::pushTranslate));
    connect(_ui->bt_modifyName, &QToolButton::clicked, this, emitAndClose(&MeetingSettings::sigShowModifyDialog));
    connect(_ui->bt_applySpeak, &QToolButton::clicked, this, [this] {
        ApplySpeakDetails();
        close();
    });
    connect(_ui->bt_aivideo, &QToolButton::clicked, this, emitAndClose(&MeetingSettings::popAiVideoWidget));

    _imTag = new QLabel(_ui->bt_chat);
    _imTag->setAlignment(Qt::AlignCenter);
    _imTag->setStyleSheet(QStringLiteral("background-color: rgba(239, 55, 55, 1); color: white;border-radius: 8px;"));
    _imTag->setGeometry(int(width() * 0.5 + 20), (_ui->bt_chat->height() - 1) / 2 - 8, 16, 16);
    _imTag->hide();

    connect(AIFaceManager::instance(), &AIFaceManager::sigFaceAuthChanged, this,
            [this](bool enable) { _ui->bt_face->setVisible(enable); });

    _ui->bt_remoteContralCamera->hide();
    _ui->bt_notice->hide();
    _ui->bt_face->show();
    _ui->bt_aivideo->setText(tr("虚拟背景"));
}

MeetingSettings::~MeetingSettings()
{
    UILogImpl("UI", 2, "%s this = %p", "~MeetingSettings", static_cast<void *>(this));
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    delete _ui;
}

QToolButton *MeetingSettings::button(int type) const
{
    switch (type) {
    case buttontype_setting:
        return _ui->bt_setting;
    case buttontype_keyboard:
        return _ui->bt_keyboard;
    case buttontype_chat:
        return _ui->bt_chat;
    case buttontype_remoteCamera:
        return _ui->bt_remoteContralCamera;
    case buttontype_notice:
        return _ui->bt_notice;
    case buttontype_face:
        return _ui->bt_face;
    case buttontype_translate:
        return _ui->bt_translate;
    case buttontype_modifyName:
        return _ui->bt_modifyName;
    case buttontype_applySpeak:
        return _ui->bt_applySpeak;
    case buttontype_aivideo:
        return _ui->bt_aivideo;
    default:
        return nullptr;
    }
}

void MeetingSettings::updateSettingButtonVisible(buttontype type, bool visible) const
{
    // The remote camera entry follows the cloud switch alone.
    if (type == buttontype_remoteCamera)
        return;
    if (QToolButton *b = button(type))
        b->setVisible(visible);
}

void MeetingSettings::updateSettingButtonEnable(buttontype type, bool enable)
{
    QToolButton *b = button(type);
    if (!b)
        return;
    b->setEnabled(enable);
    if (type == buttontype_chat) {
        _chatEnabled = enable;
        UILogImpl("UI", 2, "%s enableChatSettingMenu: %d", "updateSettingButtonEnable", enable ? 1 : 0);
    } else if (type == buttontype_remoteCamera && !enable) {
        b->setText(tr("遥控摄像头"));
    }
}

void MeetingSettings::updateMenuViewConfigs(const ZEMK::ZeUiViewConfigData &config) const
{
    updateSettingButtonVisible(buttontype_remoteCamera, config.remoteControlCameraBtnVisible);
    updateSettingButtonVisible(buttontype_keyboard, config.keyBoardBtnVisible);
}

void MeetingSettings::setIMTagVisible(bool visible)
{
    if (visible)
        _refreshIMTag(IMManager::instance()->getUnreadCount());
    _imTag->setVisible(visible);
}

void MeetingSettings::_refreshIMTag(int count)
{
    _imTag->setText(count <= kBadgeMaxCount ? QString::number(count) : QStringLiteral("\u00B7\u00B7\u00B7"));
    QFont font = _imTag->font();
    font.setPixelSize(12);
    _imTag->setFont(font);
    _imTag->resize(count <= 9 ? QSize(16, 16) : QSize(26, 16));
}

void MeetingSettings::updateName(const QString &name)
{
    _displayName = name;
}

void MeetingSettings::setApplySpeak(bool apply)
{
    _applySpeak = apply;
}

void MeetingSettings::ApplySpeakDetails()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const QByteArray callUri = bridge->getCallUri().toUtf8();
    const QString name = _displayName.isEmpty() ? bridge->userInfo.displayName : _displayName;
    _ui->bt_applySpeak->setText(_applySpeak ? tr("取消申请发言") : tr("申请发言"));

    // The service keeps whole seconds: the milliseconds of the click are dropped.
    const QByteArray base64Name = name.toUtf8().toBase64();
    OrvaSDK::ZeApplySpeaking record;
    record.callUri = callUri.constData();
    record.apply = _applySpeak;
    record.displayName = base64Name.constData();
    record.time = static_cast<uint64_t>(QDateTime::currentSecsSinceEpoch()) * 1000u;
    bridge->applySpeaking(record);

    Q_EMIT sigSendApplySpeakingRequest(_applySpeak);
    _applySpeak = !_applySpeak;
}

void MeetingSettings::setConfMgmtChangedInfo(const OrvaSDK::ZeConfMgmtInfo &info)
{
    _feccForbidden = info.feccIsDisabled;
}

ZeFECCDialog *MeetingSettings::feccDialog() const
{
    return _feccDialog;
}

FeccParam MeetingSettings::_currentFecc() const
{
    FeccParam param = _handler ? _handler->feccParam() : FeccParam();
    if (_feccForbidden)
        param.capability = 0;
    return param;
}

void MeetingSettings::_resetRemoteCamera()
{
    _remoteControlMode = false;
    _ui->bt_remoteContralCamera->setText(tr("遥控摄像头"));
}

void MeetingSettings::_onRemoteCameraClicked()
{
    if (!_ui->bt_remoteContralCamera->isEnabled()) {
        _resetRemoteCamera();
        return;
    }
    if (_remoteControlMode) {
        _resetRemoteCamera();
    } else {
        _remoteControlMode = true;
        _ui->bt_remoteContralCamera->setText(tr("退出遥控模式"));
    }
    _toggleFeccDialog();
    close();
}

void MeetingSettings::_toggleFeccDialog()
{
    const FeccParam param = _currentFecc();
    if (!_feccDialog) {
        _feccDialog = new ZeFECCDialog(param.parent);
        connect(_feccDialog, &ZeFECCDialog::closeRemoteCamera, this, [this] {
            _feccShown = false;
            _resetRemoteCamera();
        });
    }
    if (_feccShown) {
        _feccShown = false;
        _feccDialog->hide();
        return;
    }
    _feccShown = true;
    if (param.capability != 0) {
        _feccDialog->show();
        _feccDialog->raise();
        _feccDialog->move(param.x - _feccDialog->width(), param.y - _feccDialog->height());
        QuickApplication::publishEvent(ZEQUICKEVENT::sigFeccSetCapability.toLocal8Bit(), Qt::AutoConnection,
                                       param.capability, param.participantId, param.callUri);
        return;
    }
    _feccShown = false;
    ZeToast::instance()->show(_toastAnchor, tr("当前没有可以控制的摄像头"), ZeToast::Info, QString());
    _resetRemoteCamera();
}

void MeetingSettings::_refreshTranslateButton()
{
    // The interpretation state names the interpreter of an assigned language pair by call address;
    // the local user as that interpreter cannot pick a listener's channel.
    const Translate::TranlationSource state = Translate::TransLateAdapator::getInstance()->getTranslation();
    const QString self = OrvaSdkAdaptor::getInstance()->userInfo.callUri;
    const bool interpreter = state.originalLanguageId >= 1 && state.translateLanguageId >= 1 && !self.isEmpty()
                             && QString::fromUtf8(state.translatorUri) == self;
    QToolButton *b = _ui->bt_translate;
    if (!state.valid) {
        b->hide();
    } else if (interpreter) {
        b->show();
        b->setEnabled(false);
    } else if (!state.languages.isEmpty()) {
        b->show();
        b->setEnabled(true);
    } else {
        b->hide();
    }
}

void MeetingSettings::_refreshSize()
{
    int rows = 0;
    int text = 0;
    for (QToolButton *b : findChildren<QToolButton *>()) {
        if (b->isHidden())
            continue;
        ++rows;
        b->ensurePolished();
        text = std::max(text, ZeTools::horizontalAdvance(b->fontMetrics(), b->text()));
    }
    setFixedSize(std::max(kMenuWidth, text + kMenuTextPadding), kMenuRowHeight * rows);
    // The unread badge stays beside the chat entry's centred title.
    _imTag->move(int(width() * 0.5 + 20), _imTag->y());
}

void MeetingSettings::onCloudConfigChanged(QMap<QString, QString> changed)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        QToolButton *b = nullptr;
        if (it.key() == QLatin1String("showChat"))
            b = _ui->bt_chat;
        else if (it.key() == QLatin1String("showKeyboard"))
            b = _ui->bt_keyboard;
        else if (it.key() == QLatin1String("showFecc"))
            b = _ui->bt_remoteContralCamera;
        if (b)
            b->setVisible(it.value() == QLatin1String("true"));
    }
}

void MeetingSettings::on_sigToolBarClickEvent(int type)
{
    if (type != 1)
        return;
    updateSettingButtonEnable(buttontype_remoteCamera, !_feccForbidden);
    _refreshTranslateButton();
}

void MeetingSettings::on_sigStreamChanged(bool changed)
{
    Q_UNUSED(changed)
    if (!_feccDialog)
        return;
    const FeccParam param = _currentFecc();
    QuickApplication::publishEvent(ZEQUICKEVENT::sigFeccSetCapability.toLocal8Bit(), Qt::AutoConnection,
                                   param.capability, param.participantId, param.callUri);
}

void MeetingSettings::on_sigMeetingwindowHideView(bool hide)
{
    Q_UNUSED(hide)
    if (_feccDialog)
        _feccDialog->close();
}

void MeetingSettings::showEvent(QShowEvent *event)
{
    _ui->bt_aivideo->show();
    _ui->bt_face->setVisible(AIFaceManager::instance()->getEnableFace());
    _refreshSize();
    UILogImpl("UI", 2, "%s enableChatSettingMenu: %d", "showEvent", _chatEnabled ? 1 : 0);
    if (_ui->bt_chat->isEnabled() != _chatEnabled)
        _ui->bt_chat->setEnabled(_chatEnabled);
    BaseWidget::showEvent(event);
    QuickApplication::publishEvent(ZEQUICKEVENT::sigMeetingSettingsIsHidden.toLocal8Bit(), Qt::AutoConnection, false);
}

void MeetingSettings::hideEvent(QHideEvent *event)
{
    BaseWidget::hideEvent(event);
    QuickApplication::publishEvent(ZEQUICKEVENT::sigMeetingSettingsIsHidden.toLocal8Bit(), Qt::AutoConnection, true);
}

void MeetingSettings::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && _feccDialog) {
        // The window's state change moves it; the dialog follows once the new geometry holds.
        QTimer::singleShot(0, this, [this] {
            if (!_feccDialog)
                return;
            const FeccParam param = _currentFecc();
            _feccDialog->move(param.x - _feccDialog->width(), param.y - _feccDialog->height());
        });
    }
    BaseWidget::changeEvent(event);
}

#include "moc_MeetingSettings.cpp"
