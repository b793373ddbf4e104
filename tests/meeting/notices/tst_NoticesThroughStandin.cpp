#include "ApplyRequesetDetailDialog.h"
#include "AudioModeDialog.h"
#include "InoutReminderView.h"
#include "InvitedCallingDialog.h"
#include "MeetingMuteRequestDialog.h"
#include "MeetingNotifyWidget.h"
#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeTestMain.h"
#include "ZeWatermark.h"
#include "ZeWidgetShot.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace NoticeTestSupport;
using namespace OrvaSDK;

namespace {

// Slots of the engine's requests, as the stand-in's journal counts them.
// The scenario's notices follow its own clock, seconds apart; on a loaded machine their delivery
// lags that clock, so a wait gives each plenty of room (it ends as soon as the notice is there).
constexpr int kNoticeWaitMs = 30000;
constexpr int kRejectCall = 54;
constexpr int kQueryParticipantInfo = 55;
constexpr int kMuteRequest = 175;

// A stand-in for the meeting window, which is not built yet: it feeds the strip and the dialogs
// from the engine bridge the way that window is to do it, so that the notices are seen end to end.
class MeetingStub : public QWidget
{
public:
    MeetingNotifyWidget *strip;
    ApplyRequesetDetailDialog applyList;
    MeetingMuteRequestDialog muteRequest{this};
    AudioModeDialog voiceMode;
    std::unique_ptr<InvitedCallingDialog> invitation;

    MeetingStub()
        : strip(new MeetingNotifyWidget(this, false))
    {
        setObjectName(QStringLiteral("video"));
        setStyleSheet(QStringLiteral("#video{background: #1C2331;}"));
        resize(960, 540);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(strip);
        OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
        connect(bridge, &OrvaSdkAdaptor::sigInOutReminder, this, [this](const std::vector<ZeInOutInfo> &infos) {
            for (const ZeInOutInfo &info : infos)
                strip->onInOutReminder(QString::fromUtf8(info.text1.c_str()), QString::fromUtf8(info.text2.c_str()));
        });
        connect(bridge, &OrvaSdkAdaptor::sigConfStateChanged, this, [](const ZeCallStateInfo &info) {
            if (info.callState == ZeCallState_Connected)
                OrvaSdkAdaptor::getInstance()->getWatermarkInformation(std::string());
        });
        connect(bridge, &OrvaSdkAdaptor::sigWatermarkInformationg, this,
                [this](const ZeWatermarkInfo &info) { strip->setWatermark(info, false); });
        connect(bridge, &OrvaSdkAdaptor::sigOnInformation, this, [this](int, const ZeApplySpeakInfo &info) {
            ApplySpeakInfo request;
            request.name = QString::fromLatin1(QByteArray(info.displayName.c_str()).toBase64());
            request.type = QString::fromUtf8(info.type.c_str());
            request.id = QString::fromUtf8(info.callUri.c_str());
            request.time = QString::number(info.time);
            applyList.updateApplyData(request);
            if (applyList.getApplySpeakCount() == 0) {
                strip->removeNotify(MeetingNotifyWidget::ApplySpeakNotify);
                return;
            }
            strip->addNotify(MeetingNotifyWidget::ApplySpeakNotify);
            strip->updateNotify(
                MeetingNotifyWidget::ApplySpeakNotify,
                QStringLiteral("%1 (%2)").arg(applyList.getApplySpeakTitle()).arg(applyList.getApplySpeakCount()),
                QStringLiteral("查看"), QString());
        });
        connect(bridge, &OrvaSdkAdaptor::sigMeetingControlMuteChange, this, [this](const QString &operation) {
            muteRequest.loadMuteData(QJsonDocument::fromJson(operation.toUtf8()).object().toVariantMap());
            muteRequest.show();
        });
        connect(&muteRequest, &MeetingMuteRequestDialog::sgUnmute, this, [this](const QVariantMap &info) {
            muteRequest.close();
            OrvaSdkAdaptor::getInstance()->meetingControlMuteRequest(
                info.value("meetingId").toString(), info.value("confUri").toString(), info.value("uri").toString(),
                info.value("encryption").toString());
        });
        connect(bridge, &OrvaSdkAdaptor::sigNeedChangeCallMode, this,
                [this](int, ZeCallMode mode, const std::string &reason) {
                    if (mode != ZeCallMode_AudioOnly || (reason != "SIG::717" && reason != "SIG::718"))
                        return;
                    voiceMode.setDialogType(reason == "SIG::717" ? AudioModeDialog::AudioModeLimited
                                                                 : AudioModeDialog::AudioModeLifted);
                    voiceMode.show();
                });
        connect(bridge, &OrvaSdkAdaptor::sigCallInvited, this, [this](const ZeCallInfo &info) {
            invitation = std::make_unique<InvitedCallingDialog>();
            invitation->setInvitedName(QString::fromUtf8(QByteArray::fromBase64(info.inviterName.c_str())));
            connect(invitation.get(), &QDialog::accepted, this,
                    [] { OrvaSdkAdaptor::getInstance()->acceptCall(false, false); });
            connect(invitation.get(), &QDialog::rejected, this, [] { OrvaSdkAdaptor::getInstance()->rejectCall(); });
            OrvaSdkAdaptor::getInstance()->queryParticipantInfo(info.text1.c_str());
            invitation->show();
        });
        connect(bridge, &OrvaSdkAdaptor::sigGetParticipantInfo, this, [this](const ZeCallableInfo &info) {
            if (invitation)
                invitation->setInvitedAvatar(QString::fromUtf8(info.avatarUrl.c_str()));
        });
    }
};

} // namespace

// The strip and the dialogs fed by the stand-in engine through the bridge: joins and leaves in the
// reminders, a hosted meeting's requests to speak, the watermark, the host's unmute request,
// voice-only on and off, and an invitation during a meeting whose answer reaches the engine.
class tst_NoticesThroughStandin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void joinAndLeaveShowInTheReminders();
    void hostedMeetingNotices();
    void invitationDuringAMeeting();

private:
    void _call(const char *number, bool micMuted);

    StandinTestClient _standin;
    std::unique_ptr<MeetingStub> _meeting;
};

void tst_NoticesThroughStandin::initTestCase()
{
    QVERIFY(!qgetenv("RTCSDK_STANDIN_SCENARIO").isEmpty());
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
    QVERIFY(registerMeetingKit());
    // One sign-in for all cases; each case makes its own call.
    QSignalSpy login(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigLoginResult);
    OrvaSdkAdaptor::getInstance()->autoLogin("tester", "T3st!pass");
    // The result can arrive before a wait would start listening, so wait on the count.
    QTRY_VERIFY_WITH_TIMEOUT(!login.isEmpty(), kNoticeWaitMs);
}

void tst_NoticesThroughStandin::init()
{
    _meeting = std::make_unique<MeetingStub>();
    _meeting->show();
    QVERIFY(QTest::qWaitForWindowExposed(_meeting.get()));
}

void tst_NoticesThroughStandin::cleanup()
{
    // The call ends before the next case calls again.
    QSignalSpy states(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigConfStateChanged);
    OrvaSdkAdaptor::getInstance()->dropCall();
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(states.cbegin(), states.cend(),
                                         [](const QList<QVariant> &args) {
                                             return args.at(0).value<ZeCallStateInfo>().callState
                                                    == ZeCallState_Disconnected;
                                         }),
                             kNoticeWaitMs);
    _meeting.reset();
}

void tst_NoticesThroughStandin::_call(const char *number, bool micMuted)
{
    QSignalSpy states(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigConfStateChanged);
    OrvaSdkAdaptor::getInstance()->makeCall(number, "", ZeCallMode(0), "Tess", "", "", false, micMuted);
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(states.cbegin(), states.cend(),
                                         [](const QList<QVariant> &args) {
                                             return args.at(0).value<ZeCallStateInfo>().callState
                                                    == ZeCallState_Connected;
                                         }),
                             kNoticeWaitMs);
}

void tst_NoticesThroughStandin::joinAndLeaveShowInTheReminders()
{
    _call("8200001", false);
    MeetingNotifyWidget *strip = _meeting->strip;
    QTRY_VERIFY_WITH_TIMEOUT(strip->reminderView() && strip->reminderView()->entries().size() == 2, kNoticeWaitMs);
    QVERIFY(strip->reminderView()->isVisible());
    auto shown = [strip](int row) {
        QTextDocument document;
        document.setHtml(strip->reminderView()->findChild<QLabel *>(QStringLiteral("lb_%1").arg(row))->text());
        return document.toPlainText();
    };
    QCOMPARE(shown(1), QStringLiteral("Dana 加入了会议"));
    QCOMPARE(shown(2), QStringLiteral("Dana 离开了会议"));
    // Without a watermark in this meeting, none is made.
    QVERIFY(!strip->watermark() || !strip->watermark()->isVisible());
}

void tst_NoticesThroughStandin::hostedMeetingNotices()
{
    const int muteRequests = _standin.requestCount(kMuteRequest);
    _call("8200002", true);
    MeetingNotifyWidget *strip = _meeting->strip;
    QTRY_VERIFY_WITH_TIMEOUT(strip->watermark() && strip->watermark()->isVisible(), kNoticeWaitMs);

    // Frank asks to speak; Grace's request comes before she joins and is not sent.
    QTRY_VERIFY_WITH_TIMEOUT(strip->notifyItem(MeetingNotifyWidget::ApplySpeakNotify), kNoticeWaitMs);
    QWidget *item = strip->notifyItem(MeetingNotifyWidget::ApplySpeakNotify);
    QCOMPARE(item->findChild<QLabel *>()->text(), QStringLiteral("Frank (1)"));

    // The host asks the muted user; accepting reaches the engine with the request's fields.
    QTRY_VERIFY_WITH_TIMEOUT(_meeting->muteRequest.isVisible(), kNoticeWaitMs);
    QVERIFY(_meeting->muteRequest.countdownTimer()->isActive());
    QVERIFY(!ZeWidgetShot::save(_meeting.get(), QStringLiteral("NoticesThroughStandin-hosted")).isEmpty());
    QTest::mouseClick(_meeting->muteRequest.findChild<QPushButton *>(QStringLiteral("bt_ok")), Qt::LeftButton);
    QVERIFY(!_meeting->muteRequest.isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(_standin.requestCount(kMuteRequest), muteRequests + 1, kNoticeWaitMs);
    const QJsonObject sent = QJsonDocument::fromJson(_standin.lastArguments(kMuteRequest)).object();
    QCOMPARE(sent.value("text1").toString(), QStringLiteral("m-8200002"));
    QCOMPARE(sent.value("text3").toString(), QStringLiteral("42@vemora.test"));

    // Voice only, then lifted.
    QTRY_VERIFY_WITH_TIMEOUT(_meeting->voiceMode.isVisible(), kNoticeWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(_meeting->voiceMode.getCurrentTitle(), QStringLiteral("退出语音模式"), kNoticeWaitMs);

    // Frank stops asking: no request is left and the item goes.
    QTRY_VERIFY_WITH_TIMEOUT(!strip->notifyItem(MeetingNotifyWidget::ApplySpeakNotify), kNoticeWaitMs);
    QCOMPARE(_meeting->applyList.getApplySpeakCount(), 0);
}

void tst_NoticesThroughStandin::invitationDuringAMeeting()
{
    const int queries = _standin.requestCount(kQueryParticipantInfo);
    const int rejects = _standin.requestCount(kRejectCall);
    _call("8200001", false);
    QTRY_VERIFY_WITH_TIMEOUT(_meeting->invitation && _meeting->invitation->isVisible(), kNoticeWaitMs);
    InvitedCallingDialog *dialog = _meeting->invitation.get();
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("invitedCallName"))->text(), QStringLiteral("Evan"));
    QTRY_COMPARE_WITH_TIMEOUT(_standin.requestCount(kQueryParticipantInfo), queries + 1, kNoticeWaitMs);
    QCOMPARE(
        QJsonDocument::fromJson(_standin.lastArguments(kQueryParticipantInfo)).object().value("callUri").toString(),
        QStringLiteral("10@vemora.test"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btInviteDrop")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(_standin.requestCount(kRejectCall), rejects + 1, kNoticeWaitMs);
    QVERIFY(!dialog->isVisible());
}

ZE_TEST_MAIN(tst_NoticesThroughStandin)
#include "tst_NoticesThroughStandin.moc"
