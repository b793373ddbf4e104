// The sign-in: the submission from the sign-in alert, the service's answer and the toasts that
// tell it.
#include "MeetingControlManager.h"

#include "MeetingNotifyWidget.h"
#include "UILogImpl.h"
#include "ZeDialog.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"

#include <QCoreApplication>

namespace {

QString signInText(const OrvaSDK::ZeString &text)
{
    return text.data ? QString::fromUtf8(text.data, int(text.length)) : QString();
}

struct SignInOutcome
{
    const char *name;
    const char *toast;
};

// The service's result names in the order they are compared, with what the user is told.
const SignInOutcome kSignInOutcomes[] = {
    {"SUCCESS", QT_TRANSLATE_NOOP("MeetingControlManager", "签到成功")},
    {"VOTE_REPEAT", QT_TRANSLATE_NOOP("MeetingControlManager", "您已重复签到")},
    {"UNKNOWN_ERROR", QT_TRANSLATE_NOOP("MeetingControlManager", "系统发生未知错误")},
    {"INVALID_INPUT", QT_TRANSLATE_NOOP("MeetingControlManager", "签到参数有误，请稍后重试")},
    {"INVALID_USER_ID", QT_TRANSLATE_NOOP("MeetingControlManager", "无效的用户ID，请您重新登录Vemora客户端进行签到")},
    {"INVALID_ENTERPRISE_ID",
     QT_TRANSLATE_NOOP("MeetingControlManager", "无效的企业ID，请您重新登录Vemora客户端进行签到")},
    {"INVALID_MEETING_ID", QT_TRANSLATE_NOOP("MeetingControlManager", "无效的云会议号码，请稍后重试")},
    {"SERVER_EXCEPTION", QT_TRANSLATE_NOOP("MeetingControlManager", "服务器内部错误，请稍后重试")},
    {"VOTE_NOT_FOUND", QT_TRANSLATE_NOOP("MeetingControlManager", "无效的签到，请稍后重试")},
    {"VOTE_EXPIRED", QT_TRANSLATE_NOOP("MeetingControlManager", "签到已结束，请在主持人下次发起时再进行签到")},
    {"VOTE_DELETED", QT_TRANSLATE_NOOP("MeetingControlManager", "签到已删除，请稍后重试")},
    {"VOTE_INVALID", QT_TRANSLATE_NOOP("MeetingControlManager", "无效的签到，请稍后重试")},
};

} // namespace

void MeetingControlManager::sendSignatureRequestWith(const OrvaSDK::ZeInteractiveToolEvent &event)
{
    const QString url = signInText(event.url);
    const QString questionnaire = signInText(event.questionnaireId);
    // The address alone: a query may carry the user's credentials.
    UILogImpl("UI", 2, "%s url=%s, questionnaireId=%s", __FUNCTION__,
              url.left(url.indexOf(QLatin1Char('?'))).toUtf8().constData(), questionnaire.toUtf8().constData());
    OrvaSdkAdaptor::getInstance()->submitSignatureInfos(url.toUtf8().constData(), questionnaire.toUtf8().constData());
}

void MeetingControlManager::handleSubmitSignatureInfosResult(OrvaSDK::ZeSubmitSignResult result)
{
    if (result.code != 0)
        return;
    const QString name = signInText(result.result);
    const char *toast = QT_TRANSLATE_NOOP("MeetingControlManager", "系统发生未知错误");
    for (const SignInOutcome &outcome : kSignInOutcomes) {
        if (name == QLatin1String(outcome.name)) {
            toast = outcome.toast;
            break;
        }
    }
    // A late answer, after the sign-in has ended or another tool came, leaves that tool's alert and
    // hint alone; the user still hears how the submission went.
    if (_signInRunning()) {
        if (name == QLatin1String("SUCCESS") || name == QLatin1String("VOTE_REPEAT")) {
            _deleteCloseMeetingControlAlert();
            _stopCountdown();
            _countdownText.clear();
            _showSignedInHint();
        } else if (name == QLatin1String("VOTE_INVALID")) {
            _showSignInHint();
        }
    }
    _showToastInfo(QCoreApplication::translate("MeetingControlManager", toast));
}

void MeetingControlManager::_showToastInfo(const QString &text) const
{
    ZeToast::instance()->show(_notifyWidget, text, ZeToast::Info, QString());
}
