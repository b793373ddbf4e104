#pragma once

#include <QString>
#include <QWidget>

/// The hidden echo-canceller dump dialog of the home window's title bar: a switch that makes the
/// engine record its audio dumps into the application data folder, for a support case. The
/// statistics view comes with the full dialog. GUI thread only.
class ACEStatisticsDialog : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ACEStatisticsDialog)
public:
    ACEStatisticsDialog(QWidget *parent, const QString &dataFolder);
    ~ACEStatisticsDialog() override;

    QString dataFolder() const { return _dataFolder; }

Q_SIGNALS:
    /// The user asked to start the audio dump.
    void sigEnableAudioDump();

private:
    QString _dataFolder;
};
