#pragma once

#include "BaseFramelessDialog.h"

#include <QString>

#include <memory>

namespace Ui {
class ACEStatisticsDialog;
}

/// The audio debugging window of the home window's title bar: a notice on the echo-canceller dump
/// and a switch that, confirmed, asks for the dump (the home window turns it on in the engine).
/// The dump ends with the program. Made once by the home window; closing only hides it. Its texts
/// are the same in every language. GUI thread only.
class ACEStatisticsDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ACEStatisticsDialog)
public:
    /// The notice names dataFolder + "/AEDumper" as the dump folder, whether it exists or not.
    ACEStatisticsDialog(QWidget *parent, const QString &dataFolder);
    ~ACEStatisticsDialog() override;

Q_SIGNALS:
    /// The user confirmed with the switch ticked.
    void sigEnableAudioDump();

private:
    std::unique_ptr<Ui::ACEStatisticsDialog> _ui;
};
