// The interactive tools' alerts and hints: what each alert says and offers, what its buttons and
// its close button do, and the tool hint on the notification strip.
#include "MeetingControlManager.h"

#include "BusinessTextHelper.h"
#include "MeetingNotifyWidget.h"
#include "ZeDialog.h"

using OrvaSDK::ZeInteractiveToolEvent;

namespace {

QString alertText(unsigned int type, int textId, const QString &defaultText)
{
    return BusinessTextHelper::instance()->getTextWith(type, textId, defaultText);
}

} // namespace

void MeetingControlManager::_showMeetingControlAlert(const MeetingControlDialogInfo &info,
                                                     const QList<MeetingControlBtn> &buttons,
                                                     MeetingControlAlertType type)
{
    _alertOpen = true;
    if (_alertDialog) {
        ZeDialog *open = _alertDialog;
        _alertDialog = nullptr;
        open->close();
        open->deleteLater();
    }
    // The alert stands alone over the strip; the manager releases it (here, when it closes it,
    // and at its own end).
    auto *dialog = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, nullptr, false);
    dialog->setObjectName(QStringLiteral("MeetingControlAlert%1").arg(int(type)));
    _alertDialog = dialog;
    connect(dialog, &ZeDialog::clickedButton, this, [this, type](int sign) { meetingControlDialogClick(sign, type); });
    connect(dialog, &ZeDialog::sigCloseAction, this, [this, type] { meetingControlDialogClose(type); });
    dialog->setTitle(info.title);
    dialog->setSubTitle(info.subTitle);
    dialog->setMessage(info.message);
    for (const MeetingControlBtn &button : buttons) {
        if (button.style != ZeDialogButton::Secondary && button.style != ZeDialogButton::Primary)
            continue;
        dialog->addButton(button.title, button.style, 0, 0);
    }
    // The modal run keeps delivering ticks, messages and clicks: by its end the alert may have
    // been replaced or released, and the manager itself may be gone, so nothing follows it here.
    dialog->showCenter(_notifyWidget, true);
}

void MeetingControlManager::_deleteCloseMeetingControlAlert()
{
    if (_alertDialog) {
        ZeDialog *dialog = _alertDialog;
        _alertDialog = nullptr;
        dialog->close();
        dialog->deleteLater();
    }
    _alertOpen = false;
}

unsigned int MeetingControlManager::_textTypeOf(MeetingControlAlertType tool) const
{
    switch (tool) {
    case SignInAlert:
        return _signInType;
    case QuizAlert:
        return _quizType;
    case EvaluationAlert:
        return _evaluationType;
    case VoteAlert:
        return _voteType;
    default:
        return 0;
    }
}

QString MeetingControlManager::_countdownDefault(MeetingControlAlertType tool, const QString &time) const
{
    switch (tool) {
    case SignInAlert:
        return QStringLiteral("%1%2%3").arg(tr("距签到结束还有"), time, tr("，请点击下方按钮，完成签到。"));
    case QuizAlert:
        return tr("距答题结束还有%1，请点击下方按钮，完成答题。").arg(time);
    case EvaluationAlert:
        return tr("距评价结束还有%1，请点击下方按钮，完成评价。").arg(time);
    case VoteAlert:
        return tr("距投票结束还有%1，请点击下方按钮，完成投票").arg(time);
    default:
        return QString();
    }
}

QString MeetingControlManager::_countdownMessage(MeetingControlAlertType tool, const ZeInteractiveToolEvent &event) const
{
    BusinessTextHelper *texts = BusinessTextHelper::instance();
    const int seconds = _countdownText.isEmpty() ? event.remainingSeconds : _countdownText.toInt();
    const QString time = texts->getTimeStrFromSeconds(seconds);
    const QString text =
        texts->getTextWith(_textTypeOf(tool), 3, _countdownDefault(tool, time)).replace(QStringLiteral("{0}"), time);
    return texts->getInformativeRichText(text, time);
}

QString MeetingControlManager::_plainMessage(unsigned int type, const QString &defaultText) const
{
    BusinessTextHelper *texts = BusinessTextHelper::instance();
    return texts->getTextWithoutTime(texts->getTextWith(type, 3, defaultText));
}

QString MeetingControlManager::_endedMessage(unsigned int type, const QString &defaultText, qint64 endUtcTime,
                                             const QString &format) const
{
    BusinessTextHelper *texts = BusinessTextHelper::instance();
    const QString time =
        texts->timestampSwitchTime(static_cast<unsigned int>(static_cast<qint64>(double(endUtcTime) / 1000.0)), format);
    const QString text = texts->getTextWith(type, 9, defaultText.arg(time)).replace(QStringLiteral("{0}"), time);
    return texts->getInformativeRichText(text, time);
}

void MeetingControlManager::handleSignInAlert(const ZeInteractiveToolEvent &event)
{
    _countdownTool = SignInAlert;
    MeetingControlDialogInfo info;
    info.title = alertText(_signInType, 1, tr("签到"));
    info.subTitle = alertText(_signInType, 2, tr("主持人发起签到："));
    info.message = event.hasCountdown ? _countdownMessage(SignInAlert, event)
                                      : _plainMessage(_signInType, tr("请点击下方按钮，完成签到。"));
    if (event.hasCountdown)
        _startCountdownTimer();
    _showMeetingControlAlert(info, {{alertText(_signInType, 4, tr("签到")), ZeDialogButton::Primary}}, SignInAlert);
}

void MeetingControlManager::handleSignInNoteAlert(const QMap<QString, QString> &texts)
{
    if (texts.value(QStringLiteral("alertType")) != QLatin1String("over"))
        return;
    MeetingControlDialogInfo info;
    info.title = alertText(_signInType, 1, tr("签到"));
    info.subTitle = alertText(_signInType, 8, tr("签到已结束："));
    info.message = _endedMessage(_signInType, tr("主持人已在%1结束签到。"),
                                 texts.value(QStringLiteral("endUtcTime")).toLongLong(), QStringLiteral("HH:mm:ss"));
    _showMeetingControlAlert(info, {{alertText(_signInType, 10, tr("关闭")), ZeDialogButton::Primary}},
                             SignInNoteAlert);
}

void MeetingControlManager::handleQuizAlert(const ZeInteractiveToolEvent &event)
{
    MeetingControlDialogInfo info;
    info.title = alertText(_quizType, 1, tr("答题"));
    if (_quizStatus == 0) {
        info.subTitle = alertText(_quizType, 8, tr("答题已结束"));
        info.message = _endedMessage(_quizType, tr("主持人在%1结束答题"), event.endUtcTime, QStringLiteral("HH:mm:ss"));
        _showMeetingControlAlert(info, {{alertText(_quizType, 10, tr("知道了")), ZeDialogButton::Primary}},
                                 QuizNoteAlert);
    } else if (_quizStatus == 1) {
        info.subTitle = alertText(_quizType, 2, tr("主持人发起答题："));
        info.message = event.hasCountdown ? _countdownMessage(QuizAlert, event)
                                          : _plainMessage(_quizType, tr("请点击下方按钮，完成答题。"));
        _showMeetingControlAlert(info,
                                 {{tr("关闭"), ZeDialogButton::Secondary},
                                  {alertText(_quizType, 4, tr("开始答题")), ZeDialogButton::Primary}},
                                 QuizAlert);
    }
}

void MeetingControlManager::handleQuizResultAlert(const ZeInteractiveToolEvent &event)
{
    _currentEvent = event;
    MeetingControlDialogInfo info;
    info.title = alertText(_quizType, 16, tr("答题结果"));
    info.subTitle = alertText(_quizType, 11, tr("主持人公布答题结果："));
    info.message = alertText(_quizType, 12, tr("请点击下方按钮，查看答题结果。"));
    _showMeetingControlAlert(info,
                             {{tr("关闭"), ZeDialogButton::Secondary},
                              {alertText(_quizType, 13, tr("查看结果")), ZeDialogButton::Primary}},
                             QuizResultAlert);
}

void MeetingControlManager::handleEvaluationAlert(const ZeInteractiveToolEvent &event)
{
    MeetingControlDialogInfo info;
    info.title = alertText(_evaluationType, 1, tr("评价"));
    info.subTitle = alertText(_evaluationType, 2, tr("主持人发起评价："));
    info.message = event.hasCountdown ? _countdownMessage(EvaluationAlert, event)
                                      : _plainMessage(_evaluationType, tr("请点击下方按钮，完成评价。"));
    _showMeetingControlAlert(info,
                             {{tr("关闭"), ZeDialogButton::Secondary},
                              {alertText(_evaluationType, 4, tr("开始评价")), ZeDialogButton::Primary}},
                             EvaluationAlert);
}

void MeetingControlManager::handleEvaluationNoteAlert(const ZeInteractiveToolEvent &event)
{
    MeetingControlDialogInfo info;
    info.title = alertText(_evaluationType, 1, tr("评价"));
    info.subTitle = alertText(_evaluationType, 8, tr("评价已结束"));
    info.message = event.endUtcTime < 1 ? tr("主持人结束了评价")
                                        : _endedMessage(_evaluationType, tr("主持人在%1结束评价"), event.endUtcTime,
                                                        QStringLiteral("HH:mm:ss"));
    _showMeetingControlAlert(info, {{alertText(_evaluationType, 10, tr("知道了")), ZeDialogButton::Primary}},
                             EvaluationNoteAlert);
}

void MeetingControlManager::handleVoteAlert(const ZeInteractiveToolEvent &event)
{
    MeetingControlDialogInfo info;
    info.title = alertText(_voteType, 1, tr("投票"));
    info.subTitle = alertText(_voteType, 2, tr("主持人发起投票："));
    info.message = event.hasCountdown ? _countdownMessage(VoteAlert, event)
                                      : _plainMessage(_voteType, tr("请点击下方按钮，完成投票"));
    _showMeetingControlAlert(info,
                             {{tr("关闭"), ZeDialogButton::Secondary},
                              {alertText(_voteType, 4, tr("开始投票")), ZeDialogButton::Primary}},
                             VoteAlert);
}

void MeetingControlManager::handleVoteNoteAlert(const ZeInteractiveToolEvent &event)
{
    MeetingControlDialogInfo info;
    info.title = alertText(_voteType, 1, tr("投票"));
    info.subTitle = alertText(_voteType, 8, tr("投票已结束"));
    info.message = _endedMessage(_voteType, tr("主持人在%1结束投票"), event.endUtcTime, QStringLiteral("hh:mm:ss"));
    _showMeetingControlAlert(info, {{alertText(_voteType, 10, tr("知道了")), ZeDialogButton::Primary}},
                             VoteNoteAlert);
}

void MeetingControlManager::handleVoteResultAlert(const ZeInteractiveToolEvent &event)
{
    _currentEvent = event;
    MeetingControlDialogInfo info;
    info.title = alertText(_voteType, 16, tr("投票结果"));
    info.subTitle = alertText(_voteType, 11, tr("主持人公布投票结果"));
    info.message = alertText(_voteType, 12, tr("请点击下方按钮，查看投票结果。"));
    _showMeetingControlAlert(info,
                             {{tr("关闭"), ZeDialogButton::Secondary},
                              {alertText(_voteType, 13, tr("查看结果")), ZeDialogButton::Primary}},
                             VoteResultAlert);
}

void MeetingControlManager::handleCoChairDialog(bool isHost, bool isCochair)
{
    Q_UNUSED(isHost)
    MeetingControlDialogInfo info;
    info.subTitle = tr("联席主持人");
    info.message = isCochair ? tr("主持人设置您为联席主持人") : tr("主持人已收回了您的联席主持人权限");
    _showMeetingControlAlert(info, {{tr("知道了"), ZeDialogButton::Primary}}, CoChairAlert);
}

void MeetingControlManager::meetingControlDialogClick(int sign, MeetingControlAlertType type)
{
    BusinessTextHelper *texts = BusinessTextHelper::instance();
    switch (type) {
    case SignInAlert:
        if (sign == 0 && isProcessing(SignInAlert))
            sendSignatureRequestWith(_currentEvent);
        break;
    case SignInNoteAlert:
    case QuizNoteAlert:
    case EvaluationNoteAlert:
    case VoteNoteAlert:
        _deleteCloseMeetingControlAlert();
        break;
    case QuizAlert:
        if (sign == 1) {
            _quizStatus = 2;
            _showQuizH5Window(toolPageUrl(), texts->getTextWith(_quizType, 1, tr("答题")), QString());
        } else if (sign == 0 && _quizStatus == 1) {
            _showQuizHint();
        }
        break;
    case QuizResultAlert:
        if (sign == 1) {
            _quizStatus = 6;
            _showQuizH5Window(resultPageUrl(), texts->getTextWith(_quizType, 16, tr("答题结果")), QString());
        } else if (sign == 0 && _quizStatus == 5) {
            _quizStatus = 6;
            _showQuizResultHint();
        }
        break;
    case EvaluationAlert:
        if (sign == 1) {
            _evaluationStatus = 2;
            _showQuizH5Window(toolPageUrl(), texts->getTextWith(_evaluationType, 1, tr("评价")), QString());
        } else if (sign == 0 && _evaluationStatus == 1) {
            _evaluationStatus = 2;
            _showEvaluationHint();
        }
        break;
    case VoteAlert:
        if (sign == 1) {
            // The vote page reports its submission through the quiz routes.
            _quizStatus = 2;
            _voteStatus = 2;
            _showQuizH5Window(votePageUrl(), texts->getTextWith(_voteType, 1, tr("投票")), QString());
        } else if (sign == 0 && _voteStatus == 1) {
            _voteStatus = 2;
            _showVoteHint();
        }
        break;
    case VoteResultAlert:
        if (sign == 1) {
            _voteStatus = 6;
            _showQuizH5Window(resultPageUrl(), texts->getTextWith(_voteType, 16, tr("投票结果")), QString());
        } else if (sign == 0 && _voteStatus == 5) {
            _voteStatus = 6;
            _showVoteResultHint();
        }
        break;
    default:
        break;
    }
}

void MeetingControlManager::meetingControlDialogClose(MeetingControlAlertType type)
{
    switch (type) {
    case SignInAlert:
        _showSignInHint();
        break;
    case QuizAlert:
        _showQuizHint();
        break;
    case QuizResultAlert:
        if (_quizStatus == 5) {
            _quizStatus = 6;
            _showQuizResultHint();
        }
        break;
    case EvaluationAlert:
        _showEvaluationHint();
        break;
    case VoteAlert:
        if (_voteStatus == 1)
            _voteStatus = 2;
        _showVoteHint();
        break;
    default:
        break;
    }
}

void MeetingControlManager::_showCommonHint(const QString &label, const QString &buttonText)
{
    if (_notifyWidget) {
        _notifyWidget->addNotify(MeetingNotifyWidget::InteractiveToolNotify);
        _notifyWidget->changeNotifyStyle(MeetingNotifyWidget::InteractiveToolNotify,
                                         buttonText.isEmpty() ? MeetingNotifyWidget::TextNotifyStyle
                                                              : MeetingNotifyWidget::ButtonNotifyStyle);
        _notifyWidget->updateNotify(MeetingNotifyWidget::InteractiveToolNotify, label, buttonText, QString());
    }
    _alertOpen = false;
}

void MeetingControlManager::_hideCommonHint()
{
    if (_notifyWidget)
        _notifyWidget->removeNotify(MeetingNotifyWidget::InteractiveToolNotify);
}

void MeetingControlManager::_showSignInHint()
{
    _showCommonHint(alertText(_signInType, 5, tr("签到进行中")), alertText(_signInType, 6, tr("签到")));
}

void MeetingControlManager::_showSignedInHint()
{
    _showCommonHint(alertText(_signInType, 7, tr("签到进行中 (已签到)")), QString());
}

void MeetingControlManager::_showQuizHint()
{
    _showCommonHint(alertText(_quizType, 5, tr("答题进行中")), alertText(_quizType, 6, tr("查看")));
}

void MeetingControlManager::_showQuizResultHint()
{
    _showCommonHint(alertText(_quizType, 14, tr("答题结果公布中")), alertText(_quizType, 15, tr("查看")));
}

void MeetingControlManager::_showEvaluationHint()
{
    _showCommonHint(alertText(_evaluationType, 5, tr("评价进行中")), alertText(_evaluationType, 6, tr("查看")));
}

void MeetingControlManager::_showEvaluatedHint()
{
    _showCommonHint(alertText(_evaluationType, 7, tr("评价进行中（已评价）")), QString());
}

void MeetingControlManager::_showVoteHint()
{
    _showCommonHint(alertText(_voteType, 5, tr("投票进行中")), alertText(_voteType, 6, tr("查看")));
}

void MeetingControlManager::_showVoteResultHint()
{
    _showCommonHint(alertText(_voteType, 14, tr("投票结果公布中")), alertText(_voteType, 15, tr("查看")));
}
