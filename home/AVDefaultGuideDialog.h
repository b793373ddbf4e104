#pragma once

#include "BaseFramelessDialog.h"

/// Tells a user where the defaults of joining with the camera off or the microphone muted are
/// set, and offers to go there. This is the least form the home window needs to offer it: the
/// texts and the two answers; its look comes with the entry pages' dialogs. The receiver of
/// `sigGoSetting` closes it. GUI thread only.
class AVDefaultGuideDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AVDefaultGuideDialog)
public:
    explicit AVDefaultGuideDialog(QWidget *parent = nullptr);
    ~AVDefaultGuideDialog() override;

Q_SIGNALS:
    void sigGoSetting(bool goSetting = false);
};
