#pragma once

#include "OrvaSdkAdaptor.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <functional>

/// The checks and the request shared by the two change-password dialogs of the settings page,
/// which differ only in their widgets, texts and password rule. It works on the dialog's widgets
/// and keeps one flag: whether this dialog has a request waiting for its result, so that a dialog
/// reacts only to the answer of its own request. GUI thread only.
class ChangePasswordForm
{
public:
    struct Widgets
    {
        QLineEdit *current = nullptr;
        QLabel *currentError = nullptr;
        QLineEdit *newPassword = nullptr;
        QLabel *newError = nullptr;
        QLineEdit *verify = nullptr;
        QLabel *verifyError = nullptr;
        QPushButton *confirm = nullptr;
    };

    /// The dialog's connections: every field change runs `check`, leaving the new and confirmation
    /// fields runs their checks, the buttons confirm, close and cancel, and the bridge's result
    /// goes to `result`.
    template <class Dialog>
    static void wire(Dialog *dialog, const Widgets &w, QPushButton *close, QPushButton *cancel, void (Dialog::*check)(),
                     bool (Dialog::*newLeft)(), bool (Dialog::*verifyLeft)(), void (Dialog::*currentLeft)(),
                     void (Dialog::*confirm)(), void (Dialog::*result)(bool, QString))
    {
        QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::close);
        w.currentError->hide();
        w.newError->hide();
        w.verifyError->hide();
        w.confirm->setEnabled(false);
        for (QLineEdit *field : {w.newPassword, w.current, w.verify})
            QObject::connect(field, &QLineEdit::textChanged, dialog, check);
        QObject::connect(w.confirm, &QPushButton::clicked, dialog, confirm);
        QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
        QObject::connect(w.newPassword, &QLineEdit::editingFinished, dialog, newLeft);
        QObject::connect(w.verify, &QLineEdit::editingFinished, dialog, verifyLeft);
        QObject::connect(w.current, &QLineEdit::editingFinished, dialog, currentLeft);
        QObject::connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigPasswordChange, dialog, result);
    }

    /// `context` is the dialog's translation context.
    ChangePasswordForm(const Widgets &widgets, std::function<bool(const QString &)> rule, const char *context);

    /// While typing: only hides error lines, and enables the confirm button when all fields hold
    /// text and the new password passes the rule.
    void checkEnabledBtn();
    bool checkNewPassword();
    bool checkVerifyPassword();
    /// The confirm action: checks, then sends the change for the signed-in account.
    void confirm();
    /// What a result of the bridge was to this dialog.
    enum class Outcome {
        NotMine,  ///< this dialog sent no request that waits
        Accepted, ///< the change is made: the dialog is accepted
        Refused,  ///< the reason is on the current-password line
    };
    /// Takes a result of the bridge: after a success the bridge's sign-in password and a remembered
    /// password follow the change and `dialog` is accepted; a failure's text goes on the
    /// current-password line.
    Outcome finish(QDialog *dialog, bool isSuccess, const QString &errorMsg);

private:
    bool _takeResult();
    void _showFailure(const QString &errorMsg);
    void _applySuccess();
    QString _tr(const char *text) const;

    Widgets _w;
    std::function<bool(const QString &)> _rule;
    const char *_context;
    bool _pending = false;
    QString _sentPassword;
};
