#pragma once

#include "BaseWidget.h"
#include "MeetingSettingsHandler.h"
#include "ZeCloudConfigInterface.h"
#include "ZeEngineMetaTypes.h"
#include "ZeMeetingRecords.h"

#include <QMap>
#include <QPointer>
#include <QString>

class QLabel;
class QToolButton;
class ZeFECCDialog;

namespace Ui {
class MeetingSettings;
}

/// The main meeting window's "more" menu: a narrow column of ten text buttons over the toolbar's
/// "more" button. Most buttons hide the menu and emit a signal that the window turns into a dialog
/// or a panel; three act by themselves: apply to speak (sends the request to the engine and
/// toggles its own title), remote camera (opens, places and closes the far-end camera dialog and
/// tells it the capability over the named events) and chat (carries the unread badge).
///
/// One per meeting window, made on first use with the window's top-level widget as parent; the
/// camera dialog it makes belongs to the parent `FeccParam` names. The handler and the toast
/// anchor are not owned and outlive the menu. GUI thread only; the named events arrive through
/// the event queue, after the owner's own handling of the same click.
class MeetingSettings : public BaseWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(MeetingSettings)
public:
    enum buttontype {
        buttontype_setting = 0,
        buttontype_keyboard = 1,
        buttontype_chat = 2,
        buttontype_remoteCamera = 3,
        buttontype_notice = 4,
        buttontype_face = 5,
        buttontype_translate = 6,
        buttontype_modifyName = 7,
        buttontype_applySpeak = 8,
        buttontype_aivideo = 9,
    };
    Q_ENUM(buttontype)

    MeetingSettings(QWidget *parent, QWidget *toastAnchor, MeetingSettingsHandler *handler);
    ~MeetingSettings() override;

    /// Shows or hides a button; the remote camera follows the cloud key "showFecc" only, and a
    /// type outside 0..9 does nothing.
    void updateSettingButtonVisible(buttontype type, bool visible) const;
    void updateSettingButtonEnable(buttontype type, bool enable);
    void updateMenuViewConfigs(const ZEMK::ZeUiViewConfigData &config) const;
    /// The chat badge; when shown it carries the chat's unread count.
    void setIMTagVisible(bool visible);
    void updateName(const QString &name);
    /// false while a request to speak of the local user is outstanding; the title stays as the
    /// last click left it.
    void setApplySpeak(bool apply);
    bool returnApplySpeakState() const { return _applySpeak; }
    /// Sends the request to speak (or its cancellation) and flips the flag.
    void ApplySpeakDetails();
    void setConfMgmtChangedInfo(const OrvaSDK::ZeConfMgmtInfo &info);

    /// The widget of a button type, or null for a type outside 0..9 (for the owner's tests).
    QToolButton *button(int type) const;
    QLabel *imTag() const { return _imTag; }
    ZeFECCDialog *feccDialog() const;
    bool isRemoteControlMode() const { return _remoteControlMode; }

    // ZeCloudConfigInterface
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

public Q_SLOTS:
    // Named events (called by name)
    void on_sigToolBarClickEvent(int type);
    void on_sigStreamChanged(bool changed);
    void on_sigMeetingwindowHideView(bool hide);

Q_SIGNALS:
    void pushAudioSet();
    void pushkeyboard();
    void pushFaceOptions();
    void pushAnnotation();
    void pushChat();
    void sigSendApplySpeakingRequest(bool isSpeak);
    void pushTranslate();
    void sigShowModifyDialog();
    void popAiVideoWidget();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void _onRemoteCameraClicked();
    void _toggleFeccDialog();
    void _resetRemoteCamera();
    /// The handler's parameters, with capability 0 while conference management forbids control.
    FeccParam _currentFecc() const;
    void _refreshTranslateButton();
    void _refreshIMTag(int count);
    void _refreshSize();

    Ui::MeetingSettings *_ui = nullptr; // deleted by the destructor
    QWidget *_toastAnchor = nullptr;
    MeetingSettingsHandler *_handler = nullptr;
    QLabel *_imTag = nullptr;
    QPointer<ZeFECCDialog> _feccDialog; // child of the parameters' parent, never deleted here
    bool _applySpeak = true;
    bool _remoteControlMode = false;
    bool _feccShown = false;
    bool _feccForbidden = false;
    bool _chatEnabled = true;
    QString _displayName;
};
