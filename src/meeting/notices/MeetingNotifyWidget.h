#pragma once

#include "ZeCloudConfigInterface.h"
#include "ZeEngineMetaTypes.h"

#include <QMap>
#include <QTime>
#include <QWidget>

class InoutReminderView;
class QHBoxLayout;
class QLabel;
class QTimer;
class ZeWatermark;
namespace Ui {
class MeetingNotifyWidget;
}

/// The transparent overlay the meeting window lays over its video: a column of small notices at
/// the top left (at most one per kind), the page buttons of the video layout with the content-share
/// panel between them, the join and leave reminders at the bottom and, optionally, the meeting's
/// watermark over everything. It decides nothing about the meeting: the meeting window, the layout
/// controller and the interactive-tool manager tell it what to show, and it reports clicks as
/// signals. GUI thread only.
class MeetingNotifyWidget : public QWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(MeetingNotifyWidget)
public:
    enum NotifyType : int {
        LocalRecordNotify = 1,
        CloudRecordNotify = 2,
        InteractiveToolNotify = 8,
        ApplySpeakNotify = 16,
        ChairmanModeNotify = 32,
        ListenForbiddenNotify = 64,
        ScreenLockedNotify = 128,
    };
    Q_ENUM(NotifyType)

    enum NotifyStyle : int {
        ButtonNotifyStyle = 0, // label and button
        IconNotifyStyle = 1,   // icon and label
        TextNotifyStyle = 2,   // label alone
    };
    Q_ENUM(NotifyStyle)

    /// What `onNotificationChanged` is told about; other values are ignored.
    enum NotifyMode : int {
        NextPageMode = 2,
        PrePageMode = 3,
        ReminderMode = 4,
        ChairmanNoticeMode = 5,
    };
    Q_ENUM(NotifyMode)

    static const QString Notify_Label_Title;
    static const QString Notify_Icon_Name;
    static const QString Notify_Button_Title;

    /// `cccLocked`: a call-centre meeting, whose page buttons the layout may not show.
    MeetingNotifyWidget(QWidget *parent, bool cccLocked);
    ~MeetingNotifyWidget() override;

    void addNotify(NotifyType type);
    /// Removes the item; a recording item's clock stops and goes back to 00:00:00.
    void removeNotify(NotifyType type);
    /// Changes the parts of an existing item whose argument is not empty.
    void updateNotify(NotifyType type, const QString &label, const QString &buttonText, const QString &iconName);
    /// Builds the item again in another look, with its default texts.
    void changeNotifyStyle(NotifyType type, NotifyStyle style);
    /// Before another meeting: no items, no page buttons, no reminders, both clocks stopped at 00:00:00.
    void reset();
    void onNotificationChanged(NotifyMode mode, bool flag, const QString &text);
    void onInOutReminder(const QString &name, const QString &kind);
    /// `raise`: keep notices and page buttons clickable above the watermark.
    void setWatermark(const OrvaSDK::ZeWatermarkInfo &info, bool raise);
    void setShareStatus(bool sharing);
    void updateContentAndWhiteboardState(bool content, bool whiteboard);
    /// While locked, `setShareStatus` changes nothing.
    void setLocked(bool locked);
    void setContentShareHidden(bool hidden);
    void setCCCLocked(bool locked);
    void setNextButtontype(Qt::ToolButtonStyle style);
    void setNextButtonText(const QString &text);
    void setPreHomeButton(bool visible);
    QWidget *getNoticeWidget() const;
    bool isClosed() const { return _closed; }
    void activeWidget() { _closed = false; }

    // For the meeting window's and the tests' inspection.
    QWidget *notifyItem(NotifyType type) const { return _items.value(type); }
    int notifyCount() const { return _items.size(); }
    InoutReminderView *reminderView() const { return _reminderView; }
    ZeWatermark *watermark() const { return _watermark; }
    QTimer *localRecordTimer() const { return _localRecordTimer; }
    QTimer *cloudRecordTimer() const { return _cloudRecordTimer; }

    // ZeCloudConfigInterface
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

public Q_SLOTS:
    void onPreButton(bool flag);
    void onNextButton(bool flag);
    void onRecordStateChanged(OrvaSDK::ZeCloudRecordState response);

Q_SIGNALS:
    void sigNextPageClicked();
    void sigPrePageClicked();
    void sigPreHomeClicked();
    /// The button of a button item was clicked.
    void sigNotifyBtnClicked(MeetingNotifyWidget::NotifyType type);
    void sigContentShareClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void onLocalRecordTimerEvent();
    void onCloudRecordTimerEvent();

private:
    QString _defaultText(int type, const QString &key) const;
    QWidget *_newItem(QHBoxLayout **outer);
    void _addIconNotify(NotifyType type);
    void _addButtonNotify(NotifyType type);
    void _addTextNotify(NotifyType type);
    void _storeItem(NotifyType type, QWidget *item);
    void _removeItem(NotifyType type);
    void _appendMissingItems();
    QString _cloudTitle() const;
    QString _nextButtonStyleSheet(int paddingTop) const;

    Ui::MeetingNotifyWidget *_ui;
    QMap<NotifyType, QWidget *> _items;
    QLabel *_shareBackground = nullptr;
    bool _isLocked = false;
    bool _isCCCLocked = false;
    InoutReminderView *_reminderView = nullptr;
    QTimer *_localRecordTimer = nullptr;
    QTimer *_cloudRecordTimer = nullptr;
    QTime _localRecordTime{0, 0, 0, 0};
    QTime _cloudRecordTime{0, 0, 0, 0};
    int _cloudRecordState = 0;
    bool _contentState = false;
    bool _whiteboardState = false;
    bool _closed = false;
    ZeWatermark *_watermark = nullptr;
    QMap<int, QMap<QString, QString>> _displayTable;
};
