#pragma once

#include "BaseFramelessDialog.h"

namespace Ui {
class InvitedCallingDialog;
}

/// An incoming video call while a meeting runs: the caller's avatar and name, accept and drop. It
/// answers like a standard dialog (`accepted`, `rejected`), once: closing it by any means before
/// an answer counts as dropping the call. The meeting window makes one per invitation and does the
/// rest. GUI thread only.
class InvitedCallingDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(InvitedCallingDialog)
public:
    explicit InvitedCallingDialog(QWidget *parent = nullptr);
    ~InvitedCallingDialog() override;

    void setInvitedName(const QString &name);
    /// An empty address, or a picture that does not load, shows the default contact picture.
    void setInvitedAvatar(const QString &url);
    bool isAnswered() const { return _answered; }

    /// The text on at most `lines` lines of the widget's width, the last one ending in "..." when
    /// text is left over.
    static QString elidedLineText(const QWidget *widget, int lines, const QString &text);

public Q_SLOTS:
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::InvitedCallingDialog *_ui;
    bool _answered = false; // one invitation, one answer
};
