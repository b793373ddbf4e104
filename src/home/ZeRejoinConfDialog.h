#pragma once

#include "BaseFramelessDialog.h"

#include <memory>

namespace Ui {
class ZeRejoinConfDialog;
}

/// The offer to resume the meeting the user's last session left abnormally. It lives for one
/// `modalFromContainer` call; the home window rejoins when it returns true. GUI thread only.
class ZeRejoinConfDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeRejoinConfDialog)
public:
    explicit ZeRejoinConfDialog(QWidget *parent = nullptr);
    ~ZeRejoinConfDialog() override;

    /// Runs the offer modally; true exactly when it was accepted with "立即入会". The argument is
    /// not used.
    bool modalFromContainer(const QWidget &container);

private:
    std::unique_ptr<Ui::ZeRejoinConfDialog> _ui;
};
