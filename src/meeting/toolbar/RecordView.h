#pragma once

#include "RecordParam.h"
#include "RecordingSelectionMenu.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

class QWidget;
class RecordPresenter;
class RecordViewHandler;
class ZeDialog;

/// The view of the recording control: not a widget but the object that turns the host window's
/// record button and recording menu into requests to its presenter, shows the menu next to the
/// button, shows a notice when the meeting room records audio only, and asks whether to stop a
/// cloud recording this user started when the user leaves.
///
/// The main meeting window owns one (`isFromShareToolBar` false): it acts on recording actions
/// arriving as named events, toggles cloud recording from the record button, keeps the leave
/// question and follows local recording. The share toolbar owns one (true): a choice in its menu
/// is published for the share toolbar, which hands it to the main window. The handler is not
/// owned. GUI thread only.
class RecordView : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(RecordView)
public:
    RecordView(bool isFromShareToolBar, RecordViewHandler *handler);
    ~RecordView() override;

    void showRecordingSelectionMenu(bool onlyIfShown);
    void hideRecordingSelectionMenu();
    void toggleRecordingSelectionMenu();
    /// After the main window's own handling of every toolbar click.
    void onToolBarClickEvent(int type);
    void updateLocalRecordLayoutIfNeeded();
    /// The leave flow: asks first when this client's cloud recording runs and others stay (or
    /// `askEvenAlone`), and only then lets the window really close.
    void handleRecordStateOnClosed(bool endForAll, int participantCount, bool askEvenAlone, QWidget *parent,
                                   QWidget *centreOn);

    QSharedPointer<RecordPresenter> presenter() const { return _presenter; }
    QSharedPointer<RecordingSelectionMenu> menu() const { return _menu; }
    QSharedPointer<ZeDialog> leaveDialog() const { return _leaveDialog; }
    QSharedPointer<ZeDialog> tipsDialog() const { return _tipsDialog; }

public Q_SLOTS:
    void on_sigSetupRecordingSelectionMenuStates(int states);
    void on_sigShowCloseCloudRecordDialog(bool isShow);
    void on_sigShowRecordModelDialog(QString recordInfo);
    void on_sigAICaptionViewRaised(bool raised);
    void on_sigSetMeetingwindowRecordAction(QString type, bool flag);
    void on_sigRecordingAction(int action);
    void on_sigUpdateCloudRecordingStateWhenAcceptedCall(bool flag);

private:
    void _makeShareToolbarMenu();
    void _publishToolbarPolicy();
    void _localRecordStatusChanged(bool isInRecord, const QString &bizId);
    void _onLeaveAnswer(int sign);
    RecordParam _param() const;

    QSharedPointer<RecordPresenter> _presenter;
    RecordViewHandler *_handler = nullptr;
    QSharedPointer<RecordingSelectionMenu> _menu;
    QSharedPointer<ZeDialog> _leaveDialog;
    bool _isFromShareToolBar = false;
    QSharedPointer<ZeDialog> _tipsDialog;
    bool _followsLocalRecording = false;
};
