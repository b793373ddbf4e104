#pragma once

#include "BaseFramelessDialog.h"

namespace Ui {
class ConlictMeetingDialog;
}

/// Tells that another meeting is in progress, with its number and topic, and asks whether to end it
/// and enter the new one. It only reports the answer; whoever shows it closes it. GUI thread only.
class ConlictMeetingDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ConlictMeetingDialog)
public:
    explicit ConlictMeetingDialog(QWidget *parent = nullptr);
    ~ConlictMeetingDialog() override;

    void setContentInfo(const QString &number, const QString &topic);

public Q_SLOTS:
    void btnConfirmAction();
    void btnCancelAction();
    void btnCloseAction();

Q_SIGNALS:
    /// 0: end the other meeting and enter the new one; 1: cancel.
    void sigBtnClicked(int index);
    void sigCloseBtnClicked();

private:
    Ui::ConlictMeetingDialog *_ui;
};
