#include "MeetingControlManager.h"

#include "BusinessTextHelper.h"
#include "InteractiveToolH5Window.h"
#include "MeetingNotifyWidget.h"
#include "QuickApplication.h"
#include "UILogImpl.h"
#include "ZeDialog.h"
#include "ZeEngineMetaTypes.h"
#include "ZeWebOrigin.h"

#include <QDateTime>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <limits>

using OrvaSDK::ZeInteractiveToolEvent;

namespace {

// The countdown shows whole seconds.
constexpr int kToolCountdownIntervalMs = 1000;

QString toolText(const OrvaSDK::ZeString &text)
{
    return text.data ? QString::fromUtf8(text.data, int(text.length)) : QString();
}

// Tool page addresses carry the user's security key in their query: lines stop at "?".
QByteArray toolUrlForLog(const QString &address)
{
    return address.left(address.indexOf(QLatin1Char('?'))).toUtf8();
}

} // namespace

MeetingControlManager::MeetingControlManager(MeetingNotifyWidget *notifyWidget, QObject *parent)
    : QObject(parent)
    , _notifyWidget(notifyWidget)
    , _clock([] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; })
{
    qRegisterMetaType<OrvaSDK::ZeInteractiveToolInfo>("ZeInteractiveToolInfo");
    qRegisterMetaType<OrvaSDK::ZeInteractiveToolEvent>("ZeInteractiveToolEvent");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigCochairResult, this, &MeetingControlManager::handleCoChairDialog);
    connect(bridge, &OrvaSdkAdaptor::sigSubmitSignatureInfosResult, this,
            &MeetingControlManager::handleSubmitSignatureInfosResult);
    connect(bridge, &OrvaSdkAdaptor::sigInteractiveToolInfoResult, this,
            &MeetingControlManager::onInteractiveToolInfoResult);
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigMediaOnhold"), -1);
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigConfStateChanged"), -1);
}

MeetingControlManager::~MeetingControlManager()
{
    QuickApplication::UnsubscribeEvent(this);
    // The alert has no parent; the answer window's parent may outlive the manager.
    if (_alertDialog)
        _alertDialog->deleteLater();
    if (_answerWindow)
        _answerWindow->deleteLater();
}

void MeetingControlManager::setClock(Clock clock)
{
    if (clock)
        _clock = std::move(clock);
}

void MeetingControlManager::clearAll()
{
    _stopCountdown();
    _countdownText.clear();
    _evaluationStatus = 0;
    _quizStatus = 0;
    _voteStatus = 0;
    _hideCommonHint();
    _deleteCloseMeetingControlAlert();
    _closeAnswerWindow();
}

bool MeetingControlManager::isProcessing(MeetingControlAlertType type) const
{
    if (_currentEvent.meetingId.length == 0)
        return false;
    const uint32_t kind = _currentEvent.toolKind;
    const uint32_t business = _currentEvent.businessType;
    switch (type) {
    case SignInAlert:
        return kind == 1 || (kind == 0 && business == 2);
    case QuizAlert:
        return kind == 2 || (kind == 0 && business == 3);
    case EvaluationAlert:
        return kind == 4 || (kind == 0 && business == 1);
    case VoteAlert:
        return kind == 3 || (kind == 0 && business == 0);
    default:
        return false;
    }
}

void MeetingControlManager::onInteractiveToolInfoResult(OrvaSDK::ZeInteractiveToolInfo result)
{
    if (result.errorCode != 0) {
        UILogImpl("UI", 2, "%s, error = %d", __FUNCTION__, int(result.errorCode));
        return;
    }
    if (result.isSupported == 0) {
        UILogImpl("UI", 2, "%s, is not supported", __FUNCTION__);
        return;
    }
    BusinessTextHelper::instance()->writeDataFrom(result, int(result.event.businessType));
    _handleInteractiveToolEvent(result.event);
}

void MeetingControlManager::_handleInteractiveToolEvent(const ZeInteractiveToolEvent &event)
{
    switch (event.messageType) {
    case 0:
        UILogImpl("UI", 2, "%s receive VOTE_SIGNATURE_START message", __FUNCTION__);
        handleSignatureWsMsg(true, event, _isOnHold, _meetingId);
        break;
    case 1:
        UILogImpl("UI", 2, "%s receive VOTE_SIGNATURE_STOP message", __FUNCTION__);
        handleSignatureWsMsg(false, event, _isOnHold, _meetingId);
        break;
    case 2:
        UILogImpl("UI", 2, "%s receive VOTE_ANSWER_PUBLISH message", __FUNCTION__);
        handleAnswerWsMsg(true, event, _isOnHold, _meetingId);
        break;
    case 3:
        UILogImpl("UI", 2, "%s receive RESULT_SHOW_CLOSE message", __FUNCTION__);
        if (toolText(event.showType) == QLatin1String("answerResultShow"))
            handleAnswerWsMsg(false, event, _isOnHold, _meetingId);
        break;
    default:
        break;
    }
}

void MeetingControlManager::handleSignatureWsMsg(bool isStart, const ZeInteractiveToolEvent &event, bool isOnHold,
                                                 const QString &meetingId)
{
    _lastEvent = _currentEvent;
    _currentEvent = event;
    _voteStatus = 0;
    _signInEnded = false;
    const QString eventMeetingId = toolText(event.meetingId);
    if (isStart) {
        if (isOnHold)
            return;
        _hideCommonHint();
        _evaluationStatus = 0;
        _quizStatus = 0;
        _closeAnswerWindow();
        if (_countdownTool == SignInAlert)
            _stopCountdown();
    } else {
        _evaluationStatus = 0;
        UILogImpl("UI", 2, "%s, quiz ended 1", __FUNCTION__);
    }
    if (eventMeetingId != meetingId) {
        OrvaSdkAdaptor::getInstance()->log(
            QStringLiteral("%1 meetingId:%2 _meetingId:%3").arg(QLatin1String(__FUNCTION__), eventMeetingId, meetingId));
        if (!isStart)
            _closeAnswerWindow();
        return;
    }
    if (isStart)
        _handleSignatureStart(event);
    else
        _handleSignatureStop(event, isOnHold);
}

void MeetingControlManager::_handleSignatureStart(const ZeInteractiveToolEvent &event)
{
    // A start shows a modal alert: its report goes out once the alert has closed, by which time
    // the manager may be gone.
    QPointer<MeetingControlManager> self(this);
    const auto report = [self](const char *word) {
        if (self)
            OrvaSdkAdaptor::getInstance()->eventReport(QStringLiteral("sta-msgCallback"), QLatin1String(word),
                                                       QString());
    };
    const auto signIn = [this, &event] {
        _signInType = event.businessType;
        if (event.hasCountdown)
            _countdownText = QString::number(event.remainingSeconds);
        handleSignInAlert(event);
    };
    switch (event.toolKind) {
    case 0:
        switch (event.businessType) {
        case 2:
            report("signIn");
            if (self)
                signIn();
            return;
        case 3:
            handleQuiz(true, event, false);
            report("answer");
            return;
        case 1:
            handleEvaluation(true, event, false);
            report("evaluation");
            return;
        case 0:
            handleVote(true, event, false);
            report("vote");
            return;
        default:
            return;
        }
    case 1:
        signIn();
        report("signIn");
        return;
    case 2:
        _quizType = event.businessType;
        handleQuiz(true, event, false);
        report("answer");
        return;
    case 3:
        _voteType = event.businessType;
        handleVote(true, event, false);
        report("vote");
        return;
    case 4:
        _evaluationType = event.businessType;
        handleEvaluation(true, event, false);
        report("evaluation");
        return;
    default:
        signIn();
        return;
    }
}

void MeetingControlManager::_handleSignatureStop(const ZeInteractiveToolEvent &event, bool isOnHold)
{
    switch (event.toolKind) {
    case 1:
        _deleteCloseMeetingControlAlert();
        _signInType = event.businessType;
        handleSignInAlert(event);
        return;
    case 2:
        _deleteCloseMeetingControlAlert();
        _quizType = _voteType = event.businessType;
        if (event.businessType == 3) {
            UILogImpl("UI", 2, "%s, quiz ended 2", "handleSignatureWsMsg");
            handleQuiz(false, event, isOnHold);
        } else {
            handleVote(false, event, isOnHold);
        }
        return;
    case 4:
        _deleteCloseMeetingControlAlert();
        _evaluationType = event.businessType;
        handleEvaluation(false, event, isOnHold);
        return;
    case 0:
        switch (event.businessType) {
        case 2:
            _signInOver(event, isOnHold);
            return;
        case 3:
            handleQuiz(false, event, isOnHold);
            return;
        case 1:
        case 6:
            handleEvaluation(false, event, isOnHold);
            return;
        case 0:
            handleVote(false, event, isOnHold);
            return;
        default:
            return;
        }
    default: // 3, and 5 or more
        _signInOver(event, isOnHold);
        return;
    }
}

void MeetingControlManager::_signInOver(const ZeInteractiveToolEvent &event, bool isOnHold)
{
    _signInEnded = true;
    _deleteCloseMeetingControlAlert();
    _stopCountdown();
    _countdownText.clear();
    _hideCommonHint();
    if (!isOnHold)
        handleSignInNoteAlert({{QStringLiteral("alertType"), QStringLiteral("over")},
                               {QStringLiteral("endUtcTime"), QString::number(event.endUtcTime)}});
}

void MeetingControlManager::handleQuiz(bool isStart, const ZeInteractiveToolEvent &event, bool isOnHold)
{
    _countdownTool = QuizAlert;
    _currentEvent = event;
    _deleteCloseMeetingControlAlert();
    if (isStart) {
        _quizStatus = 1;
        if (event.hasCountdown)
            _restartCountdown(event.remainingSeconds);
        handleQuizAlert(event);
        return;
    }
    _stopCountdown();
    _countdownText.clear();
    _hideCommonHint();
    UILogImpl("UI", 2, "%s quiz ended", __FUNCTION__);
    if (_quizStatus == 2) {
        // The page is open: it learns its end and shows it.
        _showQuizH5Window(toolPageUrl(),
                          BusinessTextHelper::instance()->getTextWith(_quizType, 1, tr("答题")),
                          QString::number(event.endUtcTime));
        return;
    }
    _closeAnswerWindow();
    _quizStatus = 0;
    if (!isOnHold)
        handleQuizAlert(event);
}

void MeetingControlManager::handleVote(bool isStart, const ZeInteractiveToolEvent &event, bool isOnHold)
{
    _countdownTool = VoteAlert;
    _currentEvent = event;
    _voteStartTime = 0;
    if (isStart) {
        if (isOnHold)
            return;
        _voteStartTime = std::floor(_clock());
        _voteStatus = 1;
        if (event.hasCountdown)
            _restartCountdown(event.remainingSeconds);
        handleVoteAlert(event);
        return;
    }
    _closeAnswerWindow();
    _voteStatus = 0;
    _stopCountdown();
    _countdownText.clear();
    _hideCommonHint();
    if (!isOnHold)
        handleVoteNoteAlert(event);
}

void MeetingControlManager::handleEvaluation(bool isStart, const ZeInteractiveToolEvent &event, bool isOnHold)
{
    _countdownTool = EvaluationAlert;
    _stopCountdown();
    _countdownText.clear();
    _closeAnswerWindow();
    _currentEvent = event;
    if (isStart) {
        _evaluationStatus = 1;
        if (event.hasCountdown)
            _restartCountdown(event.remainingSeconds);
        handleEvaluationAlert(event);
        return;
    }
    _hideCommonHint();
    if (!isOnHold)
        handleEvaluationNoteAlert(event);
}

void MeetingControlManager::handleAnswerWsMsg(bool isPublish, const ZeInteractiveToolEvent &event, bool isOnHold,
                                              const QString &meetingId)
{
    if (isOnHold) {
        if (!isPublish) {
            _quizStatus = _voteStatus = 0;
            _hideCommonHint();
        }
        return;
    }
    _currentEvent = event;
    _closeAnswerWindow();
    if (!isPublish) {
        _deleteCloseMeetingControlAlert();
        _quizStatus = _voteStatus = 0;
        _hideCommonHint();
        return;
    }
    const QString eventMeetingId = toolText(event.meetingId);
    if (eventMeetingId != meetingId) {
        UILogImpl("UI", 2, "%s meetingId:%s _meetingId:%s", __FUNCTION__, eventMeetingId.toUtf8().constData(),
                  meetingId.toUtf8().constData());
        return;
    }
    _hideCommonHint();
    if (event.toolKind == 0 && event.businessType == 3) {
        _quizType = 3;
        _quizStatus = 5;
        handleQuizResultAlert(event);
    } else if (event.toolKind == 0 && event.businessType == 0) {
        _voteType = 0;
        _voteStatus = 5;
        handleVoteResultAlert(event);
    } else if (event.toolKind == 2) {
        _voteStatus = 5;
        _quizType = _voteType = event.businessType;
        handleVoteResultAlert(event);
    }
}

void MeetingControlManager::commonHintBtnAction()
{
    _deleteCloseMeetingControlAlert();
    BusinessTextHelper *texts = BusinessTextHelper::instance();
    if (isProcessing(SignInAlert)) {
        _hideCommonHint();
        handleSignInAlert(_currentEvent);
        return;
    }
    if (isProcessing(QuizAlert)) {
        _hideCommonHint();
        switch (_quizStatus) {
        case 1:
            _quizStatus = 2;
            _showQuizH5Window(toolPageUrl(), texts->getTextWith(_quizType, 1, tr("答题")), QString());
            break;
        case 2:
        case 3:
        case 4:
            _showQuizH5Window(toolPageUrl(), texts->getTextWith(_quizType, 1, tr("答题")), QString());
            break;
        case 5:
            handleQuizResultAlert(_currentEvent);
            break;
        case 6:
            _showQuizH5Window(resultPageUrl(), texts->getTextWith(_quizType, 16, tr("答题结果")), QString());
            break;
        default:
            break;
        }
        return;
    }
    if (isProcessing(EvaluationAlert)) {
        _hideCommonHint();
        if (_evaluationStatus == 1)
            handleEvaluationAlert(_currentEvent);
        else if (_evaluationStatus == 2)
            _showQuizH5Window(toolPageUrl(), texts->getTextWith(_evaluationType, 1, tr("评价")), QString());
        return;
    }
    if (isProcessing(VoteAlert)) {
        _hideCommonHint();
        handleVoteStatus();
    }
}

void MeetingControlManager::handleVoteStatus()
{
    BusinessTextHelper *texts = BusinessTextHelper::instance();
    switch (_voteStatus) {
    case 1:
        handleVoteAlert(_currentEvent);
        break;
    case 5:
        handleVoteResultAlert(_currentEvent);
        break;
    case 2:
        _showQuizH5Window(votePageUrl(), texts->getTextWith(_voteType, 1, tr("投票")), QString());
        break;
    case 6:
        _showQuizH5Window(resultPageUrl(), texts->getTextWith(_voteType, 16, tr("投票结果")), QString());
        break;
    default:
        break;
    }
}

QString MeetingControlManager::_eventUrl(bool result) const
{
    QString url = toolText(result ? _currentEvent.resultUrl : _currentEvent.url);
    if (url.isEmpty())
        url = toolText(result ? _lastEvent.resultUrl : _lastEvent.url);
    return url;
}

QString MeetingControlManager::toolPageUrl() const
{
    return _pageUrl(_eventUrl(false), "toolPageUrl");
}

QString MeetingControlManager::resultPageUrl() const
{
    return _pageUrl(_eventUrl(true), "resultPageUrl");
}

QString MeetingControlManager::votePageUrl() const
{
    // Without a countdown the page hears "no end": the unsigned form of -1.
    quint64 localEnd = std::numeric_limits<quint64>::max();
    if (_currentEvent.hasCountdown)
        localEnd = quint64(std::max(0.0, (double(_currentEvent.remainingSeconds) + _voteStartTime) * 1000.0));
    return _pageUrl(_eventUrl(false), "votePageUrl", QStringLiteral("&localEndtime=%1").arg(localEnd));
}

QString MeetingControlManager::_pageUrl(const QString &base, const char *function, const QString &extra) const
{
    // The credentials query goes only to the service's own pages over https: the service host the
    // query itself names, or a host the web views admit as the service's.
    const QString credentials = OrvaSdkAdaptor::getInstance()->getQuizH5UrlParam();
    const QString serviceHost =
        QUrl(QStringLiteral("https://") + QUrlQuery(credentials).queryItemValue(QStringLiteral("h"))).host();
    const QUrl url(base, QUrl::StrictMode);
    const bool https = url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
                       && url.userInfo().isEmpty() && !url.host().isEmpty();
    if (!https
        || (url.host().compare(serviceHost, Qt::CaseInsensitive) != 0 && !ZeWebOrigin::isTrusted(url))) {
        UILogImpl("UI", 1, "%s refused url:%s", function, toolUrlForLog(base).constData());
        _showToastInfo(tr("页面地址无效"));
        return QString();
    }
    QString head = base;
    QString fragment;
    const int hash = head.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        fragment = head.mid(hash);
        head.truncate(hash);
    }
    QString questionnaire = toolText(_currentEvent.questionnaireId);
    if (questionnaire.isEmpty())
        questionnaire = toolText(_lastEvent.questionnaireId);
    const QChar joiner = head.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return head + joiner + QStringLiteral("questionnaireId=")
           + QString::fromLatin1(QUrl::toPercentEncoding(questionnaire)) + QLatin1Char('&') + credentials + extra
           + fragment;
}

void MeetingControlManager::_showQuizH5Window(const QString &url, const QString &title, const QString &endTime)
{
    if (url.isEmpty())
        return; // refused by _pageUrl, which told the user
    UILogImpl("UI", 2, "%s url:%s", __FUNCTION__, toolUrlForLog(url).constData());
    if (!_answerWindow) {
        _answerWindow = new InteractiveToolH5Window(_notifyWidget);
        connect(_answerWindow, &InteractiveToolH5Window::sigHideQuizWindow, this,
                &MeetingControlManager::handleHideMeetingControlWindow);
        connect(_answerWindow, &InteractiveToolH5Window::sigEvaluationDidSubmitted, this,
                &MeetingControlManager::handleEvaluationDidSubmitted);
        connect(_answerWindow, &InteractiveToolH5Window::sigQuizDidSubmitted, this,
                &MeetingControlManager::onQuizDidSubmitted);
    }
    _answerWindow->setTitle(title);
    _answerWindow->loadUrl(url);
    if (_notifyWidget)
        _answerWindow->center(_notifyWidget);
    _answerWindow->setModal(false);
    _answerWindow->show();
    _answerWindow->raise();
    if (!endTime.isEmpty())
        _answerWindow->setEndTime(endTime);
    _alertOpen = false;
}

void MeetingControlManager::_closeAnswerWindow()
{
    if (!_answerWindow)
        return;
    InteractiveToolH5Window *window = _answerWindow;
    _answerWindow = nullptr;
    window->close();
    window->deleteLater();
}

void MeetingControlManager::onQuizDidSubmitted(int status)
{
    handleQuizDidSubmitted(status, _answerWindow.isNull());
}

void MeetingControlManager::handleQuizDidSubmitted(int status, bool closeWindow)
{
    UILogImpl("UI", 2, "%s status: %d", __FUNCTION__, status);
    if (_quizStatus != 2)
        return;
    if (status == 2) {
        _quizStatus = 0;
        _closeAnswerWindow();
        _hideCommonHint();
    } else if (status == 1) {
        _quizStatus = 4;
    } else {
        _quizStatus = 3;
        if (closeWindow) {
            UILogImpl("UI", 2, "%s closeQuiz", __FUNCTION__);
            _quizStatus = 0;
            _closeAnswerWindow();
            _hideCommonHint();
        }
    }
}

void MeetingControlManager::handleEvaluationDidSubmitted()
{
    _evaluationStatus = 3;
}

void MeetingControlManager::handleHideMeetingControlWindow()
{
    UILogImpl("UI", 2, "%s, _quizStatus=%d", __FUNCTION__, _quizStatus);
    if (isProcessing(QuizAlert)) {
        if (_quizStatus == 6) {
            _showQuizResultHint();
        } else if (_quizStatus == 2 || _quizStatus == 4) {
            _showQuizHint();
        } else if (_quizStatus == 3) {
            _quizStatus = 0;
            _closeAnswerWindow();
            _hideCommonHint();
        }
    } else if (isProcessing(EvaluationAlert)) {
        if (_evaluationStatus == 2)
            _showEvaluationHint();
        else if (_evaluationStatus == 3)
            _showEvaluatedHint();
    } else if (isProcessing(VoteAlert)) {
        if (_voteStatus == 6)
            _showVoteResultHint();
        else if (_voteStatus == 2)
            _showVoteHint();
    }
}

void MeetingControlManager::_startCountdownTimer()
{
    if (_countdownTimer) {
        _countdownTimer->stop();
        _countdownTimer->deleteLater();
    }
    _countdownTimer = new QTimer(this);
    _countdownTimer->setObjectName(QStringLiteral("toolCountdownTimer"));
    _countdownTimer->setInterval(kToolCountdownIntervalMs);
    connect(_countdownTimer, &QTimer::timeout, this, &MeetingControlManager::handleMeetingControlTimer);
    _countdownTimer->start();
}

void MeetingControlManager::_restartCountdown(int seconds)
{
    _stopCountdown();
    _countdownText = QString::number(seconds);
    _startCountdownTimer();
}

void MeetingControlManager::_stopCountdown()
{
    if (!_countdownTimer)
        return;
    QTimer *timer = _countdownTimer;
    _countdownTimer = nullptr;
    timer->stop();
    timer->deleteLater();
}

void MeetingControlManager::handleMeetingControlTimer()
{
    if (!(isProcessing(SignInAlert) && _currentEvent.hasCountdown) && !_alertOpen) {
        _countdownText.clear();
        _stopCountdown();
        return;
    }
    if (_countdownText.isEmpty())
        return;
    const int left = _countdownText.toInt() - 1;
    if (left <= 0) {
        _countdownText.clear();
        _stopCountdown();
        _deleteCloseMeetingControlAlert();
        _closeAnswerWindow();
        return;
    }
    BusinessTextHelper *texts = BusinessTextHelper::instance();
    const QString time = texts->getTimeStrFromSeconds(left);
    const QString text = texts->getTextWith(_textTypeOf(_countdownTool), 3, _countdownDefault(_countdownTool, time))
                             .replace(QStringLiteral("{0}"), time);
    if (_alertDialog)
        _alertDialog->setMessage(texts->getInformativeRichText(text, time));
    _countdownText = QString::number(left);
}

void MeetingControlManager::on_sigMediaOnhold(bool isOnHold)
{
    _isOnHold = isOnHold;
    if (!isOnHold)
        return;
    _hideCommonHint();
    _deleteCloseMeetingControlAlert();
    _closeAnswerWindow();
}

void MeetingControlManager::on_sigConfStateChanged(OrvaSDK::ZeCallStateInfo callStateInfo)
{
    _meetingId = toolText(callStateInfo.meetingId);
}

#include "moc_MeetingControlManager.cpp"
