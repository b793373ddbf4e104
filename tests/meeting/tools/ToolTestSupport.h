#pragma once

#include "H5Manager.h"
#include "MySchemeHandler.h"
#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "StandinTestClient.h"
#include "WebKitTestSupport.h"
#include "ZeDialog.h"
#include "ZeTestEnv.h"
#include "ZeTestModal.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextDocument>

#include <functional>

// Helpers shared by the interactive-tool tests: a signed-in bridge on the stand-in with its web
// server and the close scheme installed, tool records sent through the engine, and the texts of
// the open alert.
namespace ToolTestSupport {

constexpr int kToolWaitMs = 20000;
constexpr int kSubmitSignatureSlot = 123;
constexpr int kEventReportSlot = 139;
constexpr int kEngineLogSlot = 140;
const char kToolMeetingId[] = "m-tools";

inline bool startTools(StandinTestClient *standin, WebKitTestSupport::WebControls *controls, QString *error)
{
    MySchemeHandler::registerSchemes();
    if (!ZeTestEnv::trustStandinWeb(error) || !WebKitTestSupport::startSignedIn(standin, controls, error))
        return false;
    H5Manager::init();
    if (!NoticeTestSupport::registerMeetingKit()) {
        *error = QStringLiteral("the meeting kit bundle is missing");
        return false;
    }
    return true;
}

// The meeting the manager believes it is in, as the bridge publishes it at a call-state change.
inline void enterMeeting(const char *meetingId)
{
    OrvaSDK::ZeCallStateInfo state;
    state.meetingId = meetingId;
    QuickApplication::publishEvent("sigConfStateChanged", Qt::AutoConnection, state);
}

inline QString toolPage(int port, const QString &page, const QString &host = QStringLiteral("meeting.vemora.localhost"))
{
    return QStringLiteral("https://%1:%2/tools/%3").arg(host).arg(port).arg(page);
}

// One tool message of the current meeting; fields a case does not name keep the engine's defaults.
struct ToolMessage
{
    uint32_t messageType = 0;
    uint32_t toolKind = 0;
    uint32_t businessType = 0;
    bool hasCountdown = false;
    int32_t remainingSeconds = 0;
    int64_t endUtcTime = 0;
    QString url;
    QString resultUrl;
    QString questionnaireId = QStringLiteral("q-1");
    QString meetingId = QLatin1String(kToolMeetingId);
    QString showType;
    QList<QPair<uint32_t, QString>> texts;
    uint32_t errorCode = 0;
    int32_t isSupported = 1;
};

inline void sendTool(StandinTestClient *standin, const ToolMessage &m)
{
    OrvaSDK::ZeInteractiveToolInfo info;
    info.errorCode = m.errorCode;
    info.isSupported = m.isSupported;
    info.texts.resize(int32_t(m.texts.size()));
    for (int i = 0; i < m.texts.size(); ++i) {
        info.texts[i].textId = m.texts.at(i).first;
        info.texts[i].text = m.texts.at(i).second.toUtf8().constData();
    }
    OrvaSDK::ZeInteractiveToolEvent &e = info.event;
    e.messageType = m.messageType;
    e.toolKind = m.toolKind;
    e.businessType = m.businessType;
    e.hasCountdown = m.hasCountdown;
    e.remainingSeconds = m.remainingSeconds;
    e.endUtcTime = m.endUtcTime;
    e.url = m.url.toUtf8().constData();
    e.resultUrl = m.resultUrl.toUtf8().constData();
    e.questionnaireId = m.questionnaireId.toUtf8().constData();
    e.meetingId = m.meetingId.toUtf8().constData();
    e.showType = m.showType.toUtf8().constData();
    standin->inject([info](OrvaSDK::IOrvaSDKCallbacks *cb) { cb->onInteractiveToolInfoResult(info); });
}

// What an alert showed.
struct SeenAlert
{
    bool seen = false;
    QString name;
    QString title;
    QString subTitle;
    QString message;     ///< as set: rich text where the alert has a time
    QString plainMessage;
    QStringList buttons;
    QList<int> styles;
};

inline QString labelText(const QWidget *dialog, const char *name)
{
    const QLabel *label = dialog->findChild<QLabel *>(QLatin1String(name));
    return label && label->isVisibleTo(dialog) ? label->text() : QString();
}

inline SeenAlert readAlert(QWidget *dialog)
{
    SeenAlert seen;
    seen.seen = true;
    seen.name = dialog->objectName();
    seen.title = labelText(dialog, "titleLabel");
    seen.subTitle = labelText(dialog, "lb_subTitle_p1");
    seen.message = labelText(dialog, "lb_msg_p1");
    QTextDocument document;
    document.setHtml(seen.message);
    seen.plainMessage = document.toPlainText();
    seen.buttons = NoticeTestSupport::buttonTexts(dialog);
    seen.styles = NoticeTestSupport::buttonStyles(dialog);
    return seen;
}

constexpr int kAlertCloseButton = -1;
constexpr int kAlertLeaveOpen = -2;

// Answers the next alert `get` shows: reads it, runs `during` inside its modal run, then clicks the
// button with `sign`, its close button, or nothing.
inline void answerNextAlert(QObject *context, std::function<QWidget *()> get, SeenAlert *seen, int sign,
                            std::function<void(QWidget *)> during = nullptr)
{
    ZeTestModal::whenVisible(context, std::move(get), [seen, sign, during](QWidget *dialog) {
        *seen = readAlert(dialog);
        QPointer<QWidget> alive(dialog);
        if (during)
            during(dialog);
        if (!alive || !alive->isVisible())
            return;
        if (sign == kAlertCloseButton)
            QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("closeBtn")), Qt::LeftButton);
        else if (sign >= 0)
            QTest::mouseClick(NoticeTestSupport::buttonWithSign(dialog, sign), Qt::LeftButton);
    });
}

} // namespace ToolTestSupport
