#pragma once

#include "BaseFramelessDialog.h"

/// The offer of a first video call with the service desk. This is the least form the home
/// window needs: the call and close answers; its texts and look come with the entry pages'
/// dialogs. GUI thread only.
class FirstVideoDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FirstVideoDialog)
public:
    explicit FirstVideoDialog(QWidget *parent = nullptr);
    ~FirstVideoDialog() override;

Q_SIGNALS:
    /// True only closes the cover over the home window; false also places the call.
    void sigCall188(bool onlyCloseCover);
};
