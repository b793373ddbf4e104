#pragma once

#include "BaseFramelessDialog.h"

#include <QString>

#include <memory>

namespace Ui {
class ConfJoinTextDialog;
}

/// Composes the invitation to the user's own meeting room (inviter, join link, hardware-terminal and
/// telephone dial-in), shows it and copies it to the clipboard. Which blocks appear is read from
/// the cloud configuration key "joinMeetingSetting". The start page makes it once and fills it
/// before every show. GUI thread only.
class ConfJoinTextDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ConfJoinTextDialog)
public:
    explicit ConfJoinTextDialog(QWidget *parent = nullptr);
    ~ConfJoinTextDialog() override;

    void setLinkText(const QString &name, const QString &link, const QString &roomNumber, const QString &password,
                     const QString &dialNumber, const QString &voiceInput, const QString &otherNumber);

public Q_SLOTS:
    /// Copies the invitation, reports the copy and closes the dialog.
    void onCopyClicked();

Q_SIGNALS:
    void sigCopyText();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void _setInviterLine();
    /// The height the wrapped value lines need at the dialog's fixed width.
    void _growToTheLines();
    void _applyGroups();
    /// The text the copy button puts on the clipboard.
    QString _invitationText() const;

    std::unique_ptr<Ui::ConfJoinTextDialog> _ui;
    QString _inviter;
    QString _link;
    bool _hasPassword = false; // whether the last setLinkText had a password
};
