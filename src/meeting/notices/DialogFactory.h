#pragma once

#include "IDialogCallback.h"

#include <QMap>
#include <QObject>
#include <QVariant>

class QWidget;
class ZeDialog;

/// Builds, shows and keeps the seven in-meeting notice dialogs, one of each style at most, and
/// reports what the user did through `IDialogCallback`. Every dialog runs modally: `create`
/// returns when the dialog's run has ended, and the reports come from inside it. A held dialog is
/// shown again instead of being rebuilt. The only request it sends itself is ending the host's
/// conflicting meeting. GUI thread only.
class DialogFactory : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(DialogFactory)
public:
    /// `callback` is not owned and must outlive the factory.
    explicit DialogFactory(IDialogCallback *callback);
    ~DialogFactory() override;

    /// Options: "isHost" (style 2), "isEnUS" (style 3), "number", "title", "meetingid" (style 5).
    void create(DialogStyle style, QWidget *parent, const QMap<QString, QVariant> &options);
    void create(DialogStyle style, QWidget *parent);
    /// Ends the held echo or on-hold dialog; other styles are kept.
    void destory(DialogStyle style);
    /// Hides the held camera request; it stays held and keeps counting down.
    void hide(DialogStyle style);
    bool isCreated(DialogStyle style) const;

    /// The held dialog of `style`, or null.
    ZeDialog *dialog(DialogStyle style) const;
    /// The camera-access dialog's height under the interface language `language`.
    static int deviceErrorHeightFor(const QString &language);

private:
    ZeDialog *&_slot(DialogStyle style);
    void _release(DialogStyle style);

    ZeDialog *createHowlingDetectedDialog();
    ZeDialog *createForceOnCameraNoteDialog();
    ZeDialog *createOnHoldDialog(bool isHost);
    ZeDialog *createMuteVideoQueryDialog(bool isEnUS);
    ZeDialog *createCanNotJoinDialog();
    ZeDialog *createConflictMeetingDialog(const QString &number, const QString &title, const QString &meetingId);
    ZeDialog *createDeviceErrorDialog();

    IDialogCallback *_callback;
    ZeDialog *_howlingDialog = nullptr;
    ZeDialog *_muteVideoDialog = nullptr;
    ZeDialog *_onHoldDialog = nullptr;
    ZeDialog *_forceOnCameraDialog = nullptr;
    ZeDialog *_canNotJoinDialog = nullptr;
    ZeDialog *_conflictMeetingDialog = nullptr;
    ZeDialog *_deviceErrorDialog = nullptr;
};
