#pragma once

#include "ZeEngineMetaTypes.h"

#include <QWidget>

class QLabel;

/// The reminder of an upcoming scheduled meeting. This version shows the meeting's subject,
/// number and start time with a join and a close button; the detail web page comes with the full
/// dialog. It never places a call: `sigmeetingStart` goes to the home window. It closes itself
/// and reports `sigScheduleDialogClose`; the owner forgets it then. GUI thread only.
class ScheduleMeetingDialog : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ScheduleMeetingDialog)
public:
    ScheduleMeetingDialog(const OrvaSDK::ZeScheduleMeetingInfo &info, QWidget *parent);
    ~ScheduleMeetingDialog() override;

    /// Shows the reminder centred over `parent`.
    void showParentWidget(QWidget *parent);
    /// Whether the reminder shows the meeting's details page (never in this version).
    bool isShowDetaill() const { return false; }
    void refreshDetail(const OrvaSDK::ZeScheduleMeetingInfo &info);
    void closeDialog();
    void h5Close();
    QString meetingNumber() const { return _number; }

Q_SIGNALS:
    void sigmeetingStart(QString number, QString scheduleId);
    void sigScheduleDialogClose();

private:
    void _apply(const OrvaSDK::ZeScheduleMeetingInfo &info);

    QLabel *_subject = nullptr;
    QLabel *_details = nullptr;
    QString _number;
    QString _scheduleId;
    bool _closed = false;
};
