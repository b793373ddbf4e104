#pragma once

#include "BaseFramelessDialog.h"

namespace Ui {
class ZeModifyNameDialog;
}

/// Lets a participant choose a new display name for the current meeting. It only checks the name
/// against the service's rules and reports it; the meeting window keeps it open until the
/// engine has answered, then closes and discards it.
class ZeModifyNameDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeModifyNameDialog)
public:
    explicit ZeModifyNameDialog(QWidget *parent = nullptr);
    ~ZeModifyNameDialog() override;

    /// The current name: shown in the input, and a text equal to it cannot be confirmed.
    void setPlaceHolderName(const QString &name);
    /// The preset name until OK is pressed, then the trimmed name that OK reported.
    QString getDisplayName() const { return _displayName; }

public Q_SLOTS:
    void on_inputLine_textChanged(const QString &text);
    void on_sureBtn_clicked();
    void on_cancelBtn_clicked();
    void on_closeBtn_clicked();

Q_SIGNALS:
    void sigSureBtnClicked(QString inputName);

private:
    Ui::ZeModifyNameDialog *_ui;
    QString _displayName;
};
