#pragma once

#include "BaseFramelessDialog.h"
#include "ZeEngineMetaTypes.h"

#include <QPointer>
#include <QString>

#include <memory>

class H5LoadWidget;

namespace Ui {
class ScheduleMeetingDialog;
}

/// The reminder of a scheduled meeting about to begin: time, title and host, a join button and a
/// button that opens the meeting's details page. It runs modally over the dimmed home window
/// (`showParentWidget`) and places no call: `sigmeetingStart` goes to the home window, which then
/// closes it. The details window is its child window while it exists. Closed for good, the reminder
/// deletes itself later and reports `sigScheduleDialogClose`. GUI thread only.
class ScheduleMeetingDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ScheduleMeetingDialog)
public:
    ScheduleMeetingDialog(const OrvaSDK::ZeScheduleMeetingInfo &info, QWidget *parent);
    ~ScheduleMeetingDialog() override;

    /// Raises the reminder and runs it modally; returns when it is hidden or closed.
    void showParentWidget(QWidget *parent);
    /// Loads the details page of another announcement into the open details window; the
    /// reminder's own labels stay.
    void refreshDetail(const OrvaSDK::ZeScheduleMeetingInfo &info);
    bool isShowDetaill() const { return _showingDetails; }
    void closeDialog();
    void h5Close();

    /// The details page of a meeting: the page address with the account flag, the security key,
    /// the random part, the language and the scheduled-meeting id, every value percent-encoded.
    /// Empty (and logged) unless the page address is https, so that the key only goes to a
    /// secured page.
    static QUrl detailsAddress(const QString &page, bool userInEnterprise, const QString &securityKey, int random,
                               const QString &language, const QString &scheduleId);

Q_SIGNALS:
    void sigmeetingStart(const QString &meetingNumber, const QString &scheduledMeetingId);
    void sigScheduleDialogClose();

protected:
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void on_join_button_clicked();
    void on_detail_button_clicked();
    void on_close_button_clicked();

private:
    QUrl _detailsAddress() const;

    std::unique_ptr<Ui::ScheduleMeetingDialog> _ui;
    OrvaSDK::ZeScheduleMeetingInfo _info;
    QPointer<H5LoadWidget> _details; // child window of the parent window
    bool _showingDetails = false;
    QPointer<QWidget> _parentWindow; // not owned
    bool _closed = false;
};
