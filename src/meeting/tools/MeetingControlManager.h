#pragma once

#include "InteractiveToolH5Window.h"
#include "MeetingControlAlertType.h"
#include "OrvaSdkAdaptor.h"
#include "ZeDialog.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class MeetingNotifyWidget;

/// Turns the host's interactive tools (sign-in, quiz, vote, evaluation), pushed as engine
/// messages, into what the participant sees: a modal alert centred over the notification strip
/// (with a live countdown where the tool has one), a hint item on the strip that keeps an
/// unfinished tool reachable, and the answer window with the tool's page. It also submits the
/// sign-in and tells the co-chair changes.
///
/// One per main meeting window, made in its constructor with the window's strip and no parent;
/// the window routes the strip's tool hint to `commonHintBtnAction`, calls `clearAll` between
/// calls and at its end, and then releases the manager later. Alerts run modally with their own
/// event loop, so while one is open the manager keeps receiving ticks, messages and clicks; the
/// alert and the answer window are held by guarded pointers and checked again after each modal
/// run. GUI thread only; the bridge's signals are queued to it.
class MeetingControlManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(MeetingControlManager)
public:
    /// Seconds since the epoch; tests set the moment a vote starts.
    using Clock = std::function<double()>;

    explicit MeetingControlManager(MeetingNotifyWidget *notifyWidget, QObject *parent = nullptr);
    ~MeetingControlManager() override;

    /// The strip's tool hint was clicked: reopens the current tool.
    void commonHintBtnAction();
    /// Ends every tool: countdown, states, hint, alert and answer window.
    void clearAll();

    void setClock(Clock clock);

    // What tests and the window look at
    ZeDialog *alertDialog() const { return _alertDialog; }
    InteractiveToolH5Window *answerWindow() const { return _answerWindow; }
    QTimer *countdownTimer() const { return _countdownTimer; }
    QString countdownText() const { return _countdownText; }
    int quizStatus() const { return _quizStatus; }
    int voteStatus() const { return _voteStatus; }
    int evaluationStatus() const { return _evaluationStatus; }
    bool isProcessing(MeetingControlAlertType type) const;

    /// The page addresses of the current tool, with the user's credentials in their query; empty
    /// when the address is not one of the service's pages.
    QString toolPageUrl() const;
    QString resultPageUrl() const;
    QString votePageUrl() const;

public Q_SLOTS:
    // Named events
    void on_sigMediaOnhold(bool isOnHold);
    void on_sigConfStateChanged(OrvaSDK::ZeCallStateInfo callStateInfo);

private Q_SLOTS:
    void onInteractiveToolInfoResult(OrvaSDK::ZeInteractiveToolInfo result);
    void handleSubmitSignatureInfosResult(OrvaSDK::ZeSubmitSignResult result);
    void handleMeetingControlTimer();
    void onQuizDidSubmitted(int status);
    void handleEvaluationDidSubmitted();
    void handleHideMeetingControlWindow();

private:
    // Dispatch and the tools' states (MeetingControlManager.cpp)
    void _handleInteractiveToolEvent(const OrvaSDK::ZeInteractiveToolEvent &event);
    void handleSignatureWsMsg(bool isStart, const OrvaSDK::ZeInteractiveToolEvent &event, bool isOnHold,
                              const QString &meetingId);
    void handleAnswerWsMsg(bool isPublish, const OrvaSDK::ZeInteractiveToolEvent &event, bool isOnHold,
                           const QString &meetingId);
    void _handleSignatureStart(const OrvaSDK::ZeInteractiveToolEvent &event);
    void _handleSignatureStop(const OrvaSDK::ZeInteractiveToolEvent &event, bool isOnHold);
    void _signInOver(const OrvaSDK::ZeInteractiveToolEvent &event, bool isOnHold);
    /// A sign-in is current and has not ended (its end message is current too).
    bool _signInRunning() const { return isProcessing(SignInAlert) && !_signInEnded; }
    void handleQuiz(bool isStart, const OrvaSDK::ZeInteractiveToolEvent &event, bool isOnHold);
    void handleEvaluation(bool isStart, const OrvaSDK::ZeInteractiveToolEvent &event, bool isOnHold);
    void handleVote(bool isStart, const OrvaSDK::ZeInteractiveToolEvent &event, bool isOnHold);
    void handleVoteStatus();
    void handleQuizDidSubmitted(int status, bool closeWindow);
    void _restartCountdown(int seconds);
    void _startCountdownTimer();
    void _stopCountdown();
    void _closeAnswerWindow();
    void _showQuizH5Window(const QString &url, const QString &title, const QString &endTime);
    /// The address `base` with the questionnaire and the credentials, or empty (logged and told)
    /// when `base` is not a page of the service.
    QString _pageUrl(const QString &base, const char *function, const QString &extra = QString()) const;
    QString _eventUrl(bool result) const;

    // Alerts and hints (MeetingControlManagerAlerts.cpp)
    void _showMeetingControlAlert(const MeetingControlDialogInfo &info, const QList<MeetingControlBtn> &buttons,
                                  MeetingControlAlertType type);
    void _deleteCloseMeetingControlAlert();
    void handleSignInAlert(const OrvaSDK::ZeInteractiveToolEvent &event);
    void handleSignInNoteAlert(const QMap<QString, QString> &texts);
    void handleQuizAlert(const OrvaSDK::ZeInteractiveToolEvent &event);
    void handleQuizResultAlert(const OrvaSDK::ZeInteractiveToolEvent &event);
    void handleEvaluationAlert(const OrvaSDK::ZeInteractiveToolEvent &event);
    void handleEvaluationNoteAlert(const OrvaSDK::ZeInteractiveToolEvent &event);
    void handleVoteAlert(const OrvaSDK::ZeInteractiveToolEvent &event);
    void handleVoteNoteAlert(const OrvaSDK::ZeInteractiveToolEvent &event);
    void handleVoteResultAlert(const OrvaSDK::ZeInteractiveToolEvent &event);
    void handleCoChairDialog(bool isHost, bool isCochair);
    void meetingControlDialogClick(int sign, MeetingControlAlertType type);
    void meetingControlDialogClose(MeetingControlAlertType type);
    void _showCommonHint(const QString &label, const QString &buttonText);
    void _hideCommonHint();
    /// Text 3 of a tool with its countdown: the time put into the looked-up text, in blue.
    QString _countdownMessage(MeetingControlAlertType tool, const OrvaSDK::ZeInteractiveToolEvent &event) const;
    /// The built-in text 3 of a tool with its countdown, the time put in.
    QString _countdownDefault(MeetingControlAlertType tool, const QString &time) const;
    /// Text 3 of a tool without countdown: the looked-up text with the time mark cut out.
    QString _plainMessage(unsigned int type, const QString &defaultText) const;
    /// Text 9 of an ended tool with its local end time, in blue; `defaultText` holds "%1".
    QString _endedMessage(unsigned int type, const QString &defaultText, qint64 endUtcTime,
                          const QString &format) const;
    unsigned int _textTypeOf(MeetingControlAlertType tool) const;
    // The hints
    void _showSignInHint();
    void _showSignedInHint();
    void _showQuizHint();
    void _showQuizResultHint();
    void _showEvaluationHint();
    void _showEvaluatedHint();
    void _showVoteHint();
    void _showVoteResultHint();

    // Sign-in (MeetingControlManagerSignIn.cpp)
    void sendSignatureRequestWith(const OrvaSDK::ZeInteractiveToolEvent &event);
    void _showToastInfo(const QString &text) const;

    MeetingControlAlertType _countdownTool = CoChairAlert;
    OrvaSDK::ZeInteractiveToolEvent _currentEvent;
    OrvaSDK::ZeInteractiveToolEvent _lastEvent;
    int _evaluationStatus = 0;
    int _quizStatus = 0;
    int _voteStatus = 0;
    QString _countdownText;
    QPointer<QTimer> _countdownTimer;
    unsigned int _signInType = 0;
    unsigned int _quizType = 0;
    unsigned int _voteType = 0;
    unsigned int _evaluationType = 0;
    double _voteStartTime = 0;
    bool _alertOpen = false;
    QPointer<MeetingNotifyWidget> _notifyWidget;
    QPointer<ZeDialog> _alertDialog;
    QPointer<InteractiveToolH5Window> _answerWindow;
    bool _signInEnded = false; ///< the current message ended the sign-in
    bool _isOnHold = false;
    QString _meetingId;
    Clock _clock;
};
