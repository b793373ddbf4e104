#pragma once

#include "BaseFramelessDialog.h"

#include <memory>

namespace Ui {
class AVDefaultGuideDialog;
}

/// Tells the user where the join-with-camera-off and join-muted defaults are set, and offers to go
/// there. The home window shows it once per user after a meeting while neither default is set.
/// Its close and cancel buttons only report false; the receiver closes it. It cannot be dragged.
/// GUI thread only.
class AVDefaultGuideDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AVDefaultGuideDialog)
public:
    explicit AVDefaultGuideDialog(QWidget *parent = nullptr);
    ~AVDefaultGuideDialog() override;

Q_SIGNALS:
    void sigGoSetting(bool goSetting = false);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::AVDefaultGuideDialog> _ui;
};
