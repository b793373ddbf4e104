#pragma once

#include "BaseFramelessDialog.h"

#include <memory>

namespace Ui {
class FirstVideoDialog;
}

/// The offer of a first video call to the experience centre. It only reports the choice: the home
/// window places the call. Either button ends the dialog (result 1), which hides it. GUI thread
/// only.
class FirstVideoDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FirstVideoDialog)
public:
    explicit FirstVideoDialog(QWidget *parent = nullptr);
    ~FirstVideoDialog() override;

Q_SIGNALS:
    /// True when the user closed the offer, false when the user asked for the call.
    void sigCall188(bool onlyCloseCover);

private:
    std::unique_ptr<Ui::FirstVideoDialog> _ui;
};
