#include "AudioPageDialog.h"
#include "FaceOptionsDialog.h"
#include "InviteLink.h"
#include "MeetingCallFixture.h"
#include "MeetingSettings.h"
#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeMeetingWindow.h"
#include "ZeModifyNameDialog.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeTestWindowManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBarButton.h"
#include "ZeUiCompat.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

namespace {

constexpr int kInvSetSpeakerVolumeSlot = 72;
constexpr int kInvStopAudioCaptureSlot = 77;
constexpr int kInvSetUserNameSlot = 127;

template <typename T>
T *invTopLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(widget))
            return window;
    }
    return nullptr;
}

QString invToastText()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->textLabel() ? toast->textLabel()->text() : QString();
}

} // namespace

// What the meeting window opens for its toolbar and its "more" menu, on the user's road against
// the stand-in: the invitation window and its copies, the settings dialog with the engine's
// volume, the face options, and a rename through the engine back to the window.
class tst_MeetingWindowInvite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void inviteButtonOpensTheInvitation();
    void settingsFromTheMenu();
    void renameWithAndWithoutPermission();

private:
    void _openMenuRow(const char *row);
    MeetingCallFixture _fixture;
    ZeTestWindowManager _wm;
};

void tst_MeetingWindowInvite::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    QVERIFY2(ZeTestEnv::trustStandinWeb(&error), qPrintable(error));
    // The dialogs are top-level windows centred on the meeting window's screen.
    if (!_wm.ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager could be started");
}

void tst_MeetingWindowInvite::init()
{
    QVERIFY(_fixture.call(QStringLiteral("8000002"), QStringLiteral("2468")));
    QVERIFY(_fixture.waitConnected());
    _fixture.engine().settle();
}

void tst_MeetingWindowInvite::cleanup()
{
    QVERIFY(_fixture.finish());
}

void tst_MeetingWindowInvite::_openMenuRow(const char *row)
{
    ZeToolBarButton *more = _fixture.toolButton(ZeToolBarButton::TypeMore);
    QVERIFY(more);
    QTRY_VERIFY(more->isVisible());
    QTest::mouseClick(more, Qt::LeftButton);
    auto *menu = _fixture.window()->findChild<MeetingSettings *>();
    QTRY_VERIFY(menu && menu->isVisible());
    auto *button = menu->findChild<QToolButton *>(QLatin1String(row));
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible());
    button->click();
}

void tst_MeetingWindowInvite::inviteButtonOpensTheInvitation()
{
    MeetingWindow *window = _fixture.window();
    ZeToolBarButton *invite = _fixture.toolButton(ZeToolBarButton::TypeInvite);
    QVERIFY(invite);
    QTRY_VERIFY(invite->isVisible());
    QTest::mouseClick(invite, Qt::LeftButton);
    auto *link = invTopLevel<InviteLink>();
    QVERIFY(link);
    QTRY_VERIFY(link->isVisible());
    QCOMPARE(window->inviteLinkWindow(), link);

    // The copy reads the record the window was given; the instant-room answer carries the password.
    QPushButton *copy = link->findChild<QPushButton *>(QStringLiteral("btn_copy"));
    QTRY_VERIFY((copy->click(), QApplication::clipboard()->text(QClipboard::Clipboard).contains(QStringLiteral("2468")))
                || (link->close(), QTest::mouseClick(invite, Qt::LeftButton), false));
    const QStringList lines = QApplication::clipboard()->text(QClipboard::Clipboard).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.at(0), QStringLiteral("Board meeting的云会议室 邀请您参加视频会议"));
    QCOMPARE(lines.at(6), QStringLiteral("拨打云会议室号：8000002"));
    QCOMPARE(lines.at(7), QStringLiteral("入会密码：2468"));
    QCOMPARE(lines.at(10), QStringLiteral("点击拨打号码：+86-10-5555-0100,,8000002#"));
    QCOMPARE(lines.at(12), QStringLiteral("按语音提示输入：8000002#"));
    QCOMPARE(invToastText(), QStringLiteral("邀请信息已复制到剪切板中"));

    // The service's page is loaded with the meeting's items and without the key.
    const QUrl page(link->pageAddress());
    QVERIFY(link->pageLoaded());
    QCOMPARE(page.path(), QStringLiteral("/invite.html"));
    const QUrlQuery query(page);
    QCOMPARE(query.queryItemValue(QStringLiteral("conferenceNo")), QStringLiteral("8000002"));
    QCOMPARE(query.queryItemValue(QStringLiteral("meetingId")), QStringLiteral("m-8000002"));
    QVERIFY(!query.hasQueryItem(QStringLiteral("securityKey")));
    ZeWidgetShot::saveFromScreen(link, QStringLiteral("MeetingWindow_invitation"));

    // A second press reuses the window.
    link->close();
    QTest::mouseClick(invite, Qt::LeftButton);
    QTRY_VERIFY(link->isVisible());
    QCOMPARE(invTopLevel<InviteLink>(), link);
}

void tst_MeetingWindowInvite::settingsFromTheMenu()
{
    MeetingWindow *window = _fixture.window();
    _openMenuRow("bt_setting");
    AudioPageDialog *dialog = window->audioPageDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(ZeUiCompat::screen(dialog), ZeUiCompat::screen(window));
    // The stand-in's cameras, without the unnamed one.
    auto *cameras = dialog->findChild<QComboBox *>(QStringLiteral("cb_camera"));
    QCOMPARE(cameras->count(), 3);

    const int volumes = _fixture.engine().count(kInvSetSpeakerVolumeSlot);
    auto *speaker = dialog->findChild<QSlider *>(QStringLiteral("slider_volume_out_2"));
    speaker->setValue(30);
    Q_EMIT speaker->sliderReleased();
    QTRY_COMPARE(_fixture.engine().count(kInvSetSpeakerVolumeSlot), volumes + 1);
    QCOMPARE(_fixture.engine().last(kInvSetSpeakerVolumeSlot).value(QStringLiteral("volume")).toInt(), 30);

    // The always-show option goes to the store through the window.
    auto *always = dialog->findChild<QCheckBox *>(QStringLiteral("cb_always_showbar"));
    const bool before = always->isChecked();
    always->click();
    QCOMPARE(ZeCache::instance()->getBool(ZeCacheKey::alwaysShowToolbar(), before), !before);
    always->click();
    ZeWidgetShot::saveFromScreen(dialog, QStringLiteral("MeetingWindow_settings"));

    // Opened again: the same dialog.
    dialog->close();
    _openMenuRow("bt_setting");
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(window->audioPageDialog(), dialog);

    // The face options come from the same menu.
    if (window->findChild<MeetingSettings *>()->findChild<QToolButton *>(QStringLiteral("bt_face"))->isVisibleTo(
            window->findChild<MeetingSettings *>())) {
        _openMenuRow("bt_face");
        QTRY_VERIFY(invTopLevel<FaceOptionsDialog>() && invTopLevel<FaceOptionsDialog>()->isVisible());
    }

    // The window's end stops the audio capture the dialog's choices started.
    const int stops = _fixture.engine().count(kInvStopAudioCaptureSlot);
    QVERIFY(_fixture.finish());
    QVERIFY(_fixture.engine().count(kInvStopAudioCaptureSlot) > stops);
    QVERIFY(_fixture.call(QStringLiteral("8000002"), QStringLiteral("2468")));
    QVERIFY(_fixture.waitConnected());
}

void tst_MeetingWindowInvite::renameWithAndWithoutPermission()
{
    MeetingWindow *window = _fixture.window();
    QString number;
    QString meetingId;
    OrvaSdkAdaptor::getInstance()->getMeetingNumAndMeetingId(number, meetingId);
    QCOMPARE(meetingId, QStringLiteral("m-8000002"));

    // Forbidden: a toast and nothing sent.
    window->onMeetingControlNameChangable(meetingId, false);
    const int requests = _fixture.engine().count(kInvSetUserNameSlot);
    window->changeLocalUserName(QStringLiteral("Demo 2"));
    QCOMPARE(invToastText(), QStringLiteral("本地不支持修改名称"));
    QCOMPARE(_fixture.engine().count(kInvSetUserNameSlot), requests);

    window->onMeetingControlNameChangable(meetingId, true);
    ModalAnswer answer([](QWidget *modal) {
        auto *dialog = qobject_cast<ZeModifyNameDialog *>(modal);
        if (!dialog)
            return;
        ZeWidgetShot::saveFromScreen(dialog, QStringLiteral("MeetingWindow_rename"));
        dialog->findChild<QLineEdit *>(QStringLiteral("inputLine"))->setText(QStringLiteral("Demo 2"));
        dialog->findChild<QPushButton *>(QStringLiteral("sureBtn"))->click();
    });
    _openMenuRow("bt_modifyName");
    QTRY_VERIFY(answer.answered());
    QTRY_COMPARE(_fixture.engine().count(kInvSetUserNameSlot), requests + 1);
    const QJsonObject args = _fixture.engine().last(kInvSetUserNameSlot);
    QCOMPARE(args.value(QStringLiteral("text1")).toString(), QStringLiteral("m-8000002"));
    QCOMPARE(args.value(QStringLiteral("text2")).toString(), QStringLiteral("8000002"));
    QCOMPARE(args.value(QStringLiteral("text3")).toString(), OrvaSdkAdaptor::getInstance()->getCallUri());
    QCOMPARE(args.value(QStringLiteral("text4")).toString(), QStringLiteral("Demo 2"));
    // The engine's answer closes the dialog, renames the local picture and says so.
    QTRY_VERIFY(!window->modifyNameDialog());
    QTRY_COMPARE(invToastText(), QStringLiteral("改名成功"));
}

ZE_TEST_MAIN(tst_MeetingWindowInvite)
#include "tst_MeetingWindowInvite.moc"
