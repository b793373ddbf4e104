#pragma once

#include "BaseFramelessDialog.h"
#include "UpgradeDialogType.h"

namespace Ui {
class UpgradeDialog;
}

/// The compact upgrade prompt, also the download's progress and result dialog. The dialog context
/// makes one, restyles it for each step with `setCustomDialogStyle` and runs it modally; the
/// dialog decides nothing: its buttons end in a signal carrying the look it had when clicked, or
/// in a fixed local action. While the force flag of `login_upgrade_manager` is set its "later"
/// button stays hidden. GUI thread only.
class UpgradeDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeDialog)
public:
    explicit UpgradeDialog(QWidget *parent = nullptr);
    ~UpgradeDialog() override;

    /// Applies a look; an empty version shows the application's own.
    void setCustomDialogStyle(UpgradeDialogType type, QString version);
    /// Replaces the title with the text, wrapped to the title's width.
    void setContent(const QString &text);
    UpgradeDialogType currentType() const { return _type; }
    /// `bt_cancel`'s handler: postpones the offer.
    void laterAction();

public Q_SLOTS:
    void onDownloadPercent(int percent);

Q_SIGNALS:
    void sgUpgradeClick(UpgradeDialogType type);
    void sgCloseUpgrade(UpgradeDialogType type);

protected Q_SLOTS:
    void onUpgradeClickAction();
    void closeUpgrade();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum class OkAction {
        None,
        Upgrade,
        Reject,
        Close,
    };
    void _setOkAction(OkAction action);
    /// Puts the text of `setContent` into the title, wrapped to the title's current width.
    void _wrapContent();

    Ui::UpgradeDialog *_ui;
    UpgradeDialogType _type = UpgradeDialogTypeNewVersion;
    QString _content; ///< the text of `setContent` until the next look
};
