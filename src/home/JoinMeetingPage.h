#pragma once

#include "BasePagerWidget.h"
#include "ZeCallRecord.h"
#include "ZeCloudConfigInterface.h"
#include "ZeEngineMetaTypes.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

class CallRecordItem;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTimer;
class ZeDialog;

namespace Ui {
class JoinMeetingPage;
}

/// The join page, first page of the meetings stack: a number field with the join button, the
/// camera-off and mute switches (loaded from the user's stored defaults), the strip announcing the
/// next scheduled meeting and the recent-call list with the user's own room first. It never
/// places a call: it emits `sigMeetingStart` and the home window reads the switches. The first
/// join with switches that differ from unset defaults asks instead whether to keep them as the
/// defaults; that prompt has no parent and is owned by the page until it is answered. GUI thread
/// only.
class JoinMeetingPage : public BasePagerWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(JoinMeetingPage)
public:
    /// Where a history row goes.
    enum AddToViewTreeTye {
        AddToEnd = 0,
        AddToTop = 1,
        AddToSecond = 2,
    };

    explicit JoinMeetingPage(QWidget *parent = nullptr);
    ~JoinMeetingPage() override;

    bool isMuteCamera() const;
    bool isMuteAudio() const;
    /// Reloads both switches from the stored defaults.
    void loadAVDefaultSetting();
    void clearMeetingNumber();
    /// Shows (on top, not modal) or hides the defaults prompt while it exists.
    void SetAvdsDialogVsible(bool visible);
    /// Puts the user's own cloud meeting room first in the list and asks for the next meeting.
    void userMeetingNumber(const QString &number);
    QSet<QWidget *> includeDragRegionWidgets() const;

    void onPagerStateChanged(bool) override {}
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

    /// "yyyy-MM-dd HH:mm ~ HH:mm", with "+N" when the meeting ends N calendar days later.
    static QString _getDisplayDuring(qint64 startMs, qint64 endMs);

Q_SIGNALS:
    void sigMeetingStart(QString callNumber, QString scheduleEventId, QString displayName);

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void onJoinMeetingClicked();
    void onItemClicked(const QModelIndex &index);
    void onItemDoubleClicked(const QModelIndex &index);
    void onCallHistoryCallback(const QList<ZeCallRecord> &records);
    void onLatestMeeting(const OrvaSDK::ZeTheLatestMeetingResult &resp);
    void onAVDefaultSettingDidChanged(bool saveToDB);
    void onAudioDefaultDidChanged(bool isAudioMute);
    void onVideoDefaultDidChanged(bool isVideoMute);
    void on_confEnterBtn_clicked();
    void onMeetingNumberChanged(const QString &text);
    void onScheduleEvent(OrvaSDK::ZeScheduleEvent event, bool live);

private:
    /// The joining options as wide as their texts, at least the form's width.
    void _fitOptions();
    void initHistoryList();
    void clearCDRModel();
    void addToCDRModel(AddToViewTreeTye place, const ZeCallRecord &record);
    void removeFromMode(const QString &number);
    void setScheduleViewVisible(bool visible);
    void presentAVDefaultSettingDialog();
    CallRecordItem *_listDelegate() const;
    /// False when the join must wait for the defaults prompt's answer.
    bool _promptTestLetsJoin();
    void _onLatestMeetingDue();

    std::unique_ptr<Ui::JoinMeetingPage> _ui;
    QStandardItemModel *_historyModel = nullptr;   // child of the list view
    QSortFilterProxyModel *_filterModel = nullptr; // child of the list view
    QPointer<ZeDialog> _avDefaultDialog;           // no parent; released when answered
    QTimer *_latestMeetingTimer = nullptr;         // bursts of schedule changes ask once
    bool _latestMeetingPending = false;
    ZeCallRecord _selectedRecord;
    OrvaSDK::ZeTheLatestMeetingResult _latestMeeting;
    QString _latestMeetingNumber;
    QString _latestScheduleEventId;
};
