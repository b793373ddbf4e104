#include "DialogFactory.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeDialog.h"
#include "ZeTools.h"

namespace {

constexpr int kOnHoldHeight = 176;
constexpr int kMuteVideoHeightEnglish = 178;
constexpr int kMuteVideoHeight = 138;
constexpr int kDeviceErrorHeightEnglish = 196;
constexpr int kDeviceErrorHeight = 176;
// The host's camera request keeps the camera off by itself when nobody answers.
constexpr unsigned char kMuteVideoCountdownSeconds = 10;
constexpr int kKeepOffButtonWidth = 111;

} // namespace

DialogFactory::DialogFactory(IDialogCallback *callback) : QObject(nullptr), _callback(callback) {}

DialogFactory::~DialogFactory()
{
    for (int style = DialogStyleHowlingDetected; style <= DialogStyleDeviceError; ++style)
        _release(DialogStyle(style));
}

ZeDialog *&DialogFactory::_slot(DialogStyle style)
{
    switch (style) {
    case DialogStyleHowlingDetected:
        return _howlingDialog;
    case DialogStyleMuteVideoQuery:
        return _muteVideoDialog;
    case DialogStyleOnHold:
        return _onHoldDialog;
    case DialogStyleForceOnCamera:
        return _forceOnCameraDialog;
    case DialogStyleCanNotJoin:
        return _canNotJoinDialog;
    case DialogStyleConflictMeeting:
        return _conflictMeetingDialog;
    case DialogStyleDeviceError:
        break;
    }
    return _deviceErrorDialog;
}

ZeDialog *DialogFactory::dialog(DialogStyle style) const
{
    if (style < DialogStyleHowlingDetected || style > DialogStyleDeviceError)
        return nullptr;
    return const_cast<DialogFactory *>(this)->_slot(style);
}

bool DialogFactory::isCreated(DialogStyle style) const
{
    return dialog(style) != nullptr;
}

void DialogFactory::_release(DialogStyle style)
{
    ZeDialog *&held = _slot(style);
    if (!held)
        return;
    ZeDialog *dialog = held;
    held = nullptr;
    dialog->close();
    dialog->deleteLater();
}

void DialogFactory::destory(DialogStyle style)
{
    if (style == DialogStyleHowlingDetected || style == DialogStyleOnHold)
        _release(style);
}

void DialogFactory::hide(DialogStyle style)
{
    if (style == DialogStyleMuteVideoQuery && _muteVideoDialog)
        _muteVideoDialog->hide();
}

void DialogFactory::create(DialogStyle style, QWidget *parent)
{
    create(style, parent, {});
}

void DialogFactory::create(DialogStyle style, QWidget *parent, const QMap<QString, QVariant> &options)
{
    if (style < DialogStyleHowlingDetected || style > DialogStyleDeviceError) {
        UILogImpl("UI", 1, "%s, no dialog of style %d", __FUNCTION__, int(style));
        return;
    }
    ZeDialog *&held = _slot(style);
    if (!held) {
        switch (style) {
        case DialogStyleHowlingDetected:
            held = createHowlingDetectedDialog();
            break;
        case DialogStyleForceOnCamera:
            held = createForceOnCameraNoteDialog();
            break;
        case DialogStyleOnHold:
            held = createOnHoldDialog(options.value(QStringLiteral("isHost")).toBool());
            break;
        case DialogStyleMuteVideoQuery:
            held = createMuteVideoQueryDialog(options.value(QStringLiteral("isEnUS")).toBool());
            break;
        case DialogStyleCanNotJoin:
            held = createCanNotJoinDialog();
            break;
        case DialogStyleConflictMeeting:
            held = createConflictMeetingDialog(options.value(QStringLiteral("number")).toString(),
                                               options.value(QStringLiteral("title")).toString(),
                                               options.value(QStringLiteral("meetingid")).toString());
            break;
        case DialogStyleDeviceError:
            held = createDeviceErrorDialog();
            break;
        }
    }
    // The dialog may be released from inside its own modal run: only this copy is used from here on.
    ZeDialog *dialog = held;
    if (style == DialogStyleHowlingDetected && !parent) {
        // Without the (minimised) meeting window the echo warning must still be seen on top of
        // everything, without the window manager deciding where it goes.
        dialog->setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint |
                               Qt::WindowStaysOnTopHint);
    } else if (style == DialogStyleOnHold) {
        dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
        dialog->raise();
        dialog->setFixedHeight(kOnHoldHeight);
    }
    dialog->showCenter(parent, true);
}

ZeDialog *DialogFactory::createHowlingDetectedDialog()
{
    auto *dialog = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, nullptr, false);
    connect(dialog, &ZeDialog::clickedButton, this, [this](int sign) {
        if (_callback)
            _callback->onDialogClicked(DialogStyleHowlingDetected, sign);
        _release(DialogStyleHowlingDetected);
    });
    // Closing the warning lets go of it, so that a later echo asks again instead of being only
    // logged while the speaker stays silenced.
    connect(dialog, &ZeDialog::sigCloseAction, this, [this] { _release(DialogStyleHowlingDetected); });
    dialog->setSubTitle(tr("检测到当前环境存在回声"));
    dialog->setMessage(tr("可能您离终端太近，麦克风和扬声器已自动关闭，请调整音量键或点击按钮开启声音。"));
    dialog->addButton(tr("取消"), ZeDialogButton::Secondary);
    dialog->addButton(tr("开启声音"), ZeDialogButton::Primary);
    return dialog;
}

ZeDialog *DialogFactory::createForceOnCameraNoteDialog()
{
    auto *dialog = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, nullptr, false);
    connect(dialog, &ZeDialog::clickedButton, this, [this](int sign) {
        if (_callback)
            _callback->onDialogClicked(DialogStyleForceOnCamera, sign);
        _release(DialogStyleForceOnCamera);
    });
    connect(dialog, &ZeDialog::sigCloseAction, this, [this] {
        if (_callback)
            _callback->onDialogClose(DialogStyleForceOnCamera);
        _release(DialogStyleForceOnCamera);
    });
    dialog->setTitle(tr("提示"));
    dialog->setSubTitle(tr("入会提醒"));
    dialog->setMessage(tr("主持人已禁止关闭摄像头入会，请开启摄像头"));
    dialog->addButton(tr("取消"), ZeDialogButton::Secondary);
    dialog->addButton(tr("开启摄像头"), ZeDialogButton::Primary);
    return dialog;
}

ZeDialog *DialogFactory::createOnHoldDialog(bool isHost)
{
    auto *dialog = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, nullptr, false);
    // The on-hold notice lasts as long as the hold: a click only hides it.
    if (isHost) {
        connect(dialog, &ZeDialog::clickedButton, this, [this](int sign) {
            if (sign == 1 && _callback)
                _callback->onDialogClicked(DialogStyleOnHold, sign);
        });
        dialog->setMessage(tr("会议室已设置\"需要主持人广播才能收看内容共享\"，请打开会控进行设置"));
        dialog->addButton(tr("取消"), ZeDialogButton::Secondary);
        dialog->addButton(tr("去设置"), ZeDialogButton::Primary);
    } else {
        dialog->setMessage(tr("会议室已设置\"需要主持人广播才能收看内容共享\"，请等待主持人指定内容共享"));
        dialog->addButton(tr("知道了"), ZeDialogButton::Primary);
    }
    dialog->setFixedHeight(kOnHoldHeight);
    return dialog;
}

ZeDialog *DialogFactory::createMuteVideoQueryDialog(bool isEnUS)
{
    auto *dialog = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, nullptr, false);
    dialog->setFixedHeight(isEnUS ? kMuteVideoHeightEnglish : kMuteVideoHeight);
    connect(dialog, &ZeDialog::clickedButton, this, [this](int sign) {
        if (_callback)
            _callback->onDialogClicked(DialogStyleMuteVideoQuery, sign);
        _release(DialogStyleMuteVideoQuery);
    });
    dialog->setMessage(tr("主持人请求开启您的摄像头，是否马上开启?"));
    dialog->addButton(tr("保持关闭") + QStringLiteral("(%1s)"), ZeDialogButton::Secondary, kMuteVideoCountdownSeconds,
                      kKeepOffButtonWidth);
    dialog->addButton(tr("同意开启"), ZeDialogButton::Primary);
    return dialog;
}

ZeDialog *DialogFactory::createCanNotJoinDialog()
{
    auto *dialog = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, nullptr, false);
    connect(dialog, &ZeDialog::clickedButton, this, [this, dialog](int sign) {
        dialog->close();
        if (_callback)
            _callback->onDialogClicked(DialogStyleCanNotJoin, sign);
        _release(DialogStyleCanNotJoin);
    });
    connect(dialog, &ZeDialog::sigCloseAction, this, [this] {
        if (_callback)
            _callback->onDialogClose(DialogStyleCanNotJoin);
        _release(DialogStyleCanNotJoin);
    });
    dialog->setSubTitle(tr("会议未开始"));
    dialog->setMessage(tr("主持人有另一场会议正在进行，请等待主持人开始会议后加入"));
    dialog->addButton(tr("知道了"), ZeDialogButton::Primary);
    return dialog;
}

ZeDialog *DialogFactory::createConflictMeetingDialog(const QString &number, const QString &title,
                                                     const QString &meetingId)
{
    auto *dialog = new ZeDialog(ZeDialog::ContentConflict, ZeDialog::BottomButtons, nullptr, false);
    connect(dialog, &ZeDialog::clickedButton, this, [this, meetingId](int sign) {
        if (sign == 1) {
            const QByteArray id = meetingId.toUtf8();
            OrvaSdkAdaptor::getInstance()->endConlictMeeting(id.constData());
        } else if (_callback) {
            _callback->onDialogClicked(DialogStyleConflictMeeting, sign);
        }
        _release(DialogStyleConflictMeeting);
    });
    connect(dialog, &ZeDialog::sigCloseAction, this, [this] {
        if (_callback)
            _callback->onDialogClose(DialogStyleConflictMeeting);
        _release(DialogStyleConflictMeeting);
    });
    dialog->setSubTitle(ZeTools::joinLabel(tr("会议号："), number));
    dialog->setMessage(ZeTools::joinLabel(tr("会议主题："), title));
    dialog->addButton(tr("取消"), ZeDialogButton::Secondary);
    dialog->addButton(tr("确定"), ZeDialogButton::Primary);
    return dialog;
}

int DialogFactory::deviceErrorHeightFor(const QString &language)
{
    // The English text wraps to one more line; the codes are compared exactly.
    const bool english = language == QLatin1String("en-US") || language == QLatin1String("en_US");
    return english ? kDeviceErrorHeightEnglish : kDeviceErrorHeight;
}

ZeDialog *DialogFactory::createDeviceErrorDialog()
{
    auto *dialog = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, nullptr, false);
    connect(dialog, &ZeDialog::clickedButton, this, [this](int sign) {
        if (_callback)
            _callback->onDialogClicked(DialogStyleDeviceError, sign);
        _release(DialogStyleDeviceError);
    });
    dialog->setSubTitle(tr("允许访问您的摄像头"));
    dialog->setMessage(tr("当您入会前预览本地画面，在会议中开启摄像头，使用虚拟背景、美颜时，需要开启视频权限；"
                          "如果您未授权视频权限，则无法使用上述功能"));
    dialog->addButton(tr("取消"), ZeDialogButton::Secondary);
    dialog->addButton(tr("前往设置"), ZeDialogButton::Primary);
    dialog->setFixedHeight(deviceErrorHeightFor(ZeApplication::currentLanguage()));
    return dialog;
}

#include "moc_DialogFactory.cpp"
