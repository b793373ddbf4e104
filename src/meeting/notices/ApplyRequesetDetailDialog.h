#pragma once

#include "ApplySpeakInfo.h"
#include "BaseFramelessDialog.h"

#include <QMap>

namespace Ui {
class ApplyRequesetDetailDialog;
}

/// The participants who asked to speak and still wait, earliest request first, each with the time
/// of the request. It only shows them: the host answers elsewhere. The meeting window feeds every
/// apply-speak notice through `updateApplyData` and keeps its strip item current from the title
/// and the count. GUI thread only.
class ApplyRequesetDetailDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ApplyRequesetDetailDialog)
public:
    explicit ApplyRequesetDetailDialog(QWidget *parent = nullptr);
    ~ApplyRequesetDetailDialog() override;

    /// Applies one notice and rebuilds the rows; hides the dialog when no request is left.
    void updateApplyData(ApplySpeakInfo info);
    /// The decoded name of the earliest waiting request; empty when none waits.
    QString getApplySpeakTitle() const { return _title; }
    int getApplySpeakCount() const { return _pending.size(); }
    /// Forgets every request (another meeting begins); the title and the visibility stay.
    void clearData();

private:
    Ui::ApplyRequesetDetailDialog *_ui;
    QMap<QString, ApplySpeakInfo> _pending; // by requester id
    QString _title;
};
