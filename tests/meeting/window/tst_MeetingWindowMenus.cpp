#include "DtmfDialog.h"
#include "GroupHandler.h"
#include "MeetingCallFixture.h"
#include "MeetingSettings.h"
#include "MeetingWindow.h"
#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "TranslationDialog.h"
#include "ZeAIVideoSetting.h"
#include "ZeDialog.h"
#include "ZeFECCDialog.h"
#include "ZeMeetingWindow.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeTestWindowManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBarButton.h"
#include "ZeVideoContainerWidget.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace NoticeTestSupport;
using namespace OrvaSDK;

namespace {

constexpr int kDialDtmfSlot = 128;
constexpr int kEndGroupSlot = 136;

DtmfDialog *findKeypad()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *keypad = qobject_cast<DtmfDialog *>(widget))
            return keypad;
    }
    return nullptr;
}

QString toastText()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->textLabel() ? toast->textLabel()->text() : QString();
}

QString plainMessage(const ZeDialog *dialog)
{
    QString text = dialog->findChild<QLabel *>(QStringLiteral("lb_msg_p1"))->text();
    return text.remove(QRegularExpression(QStringLiteral("\\s|<[^>]*>")));
}

} // namespace

// The main meeting window's "more" menu and what it opens (the keypad, apply to speak, the far-end
// camera), and the breakout groups the window follows, through the facade against the stand-in.
class tst_MeetingWindowMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void moreOpensTheMenuAboveTheToolbar();
    void rowsOpenTheirViews_data();
    void rowsOpenTheirViews();
    void keypadSendsToTheMainParticipant();
    void feccCapabilityOfTheMainStream_data();
    void feccCapabilityOfTheMainStream();
    void remoteCameraOpensOverTheStrip();
    void feccParamPointsAtTheBottomBar();
    void groupsSwitchRolesAndTheCloseQuestion();

private:
    void _connect(const QString &number);
    MeetingSettings *_menu() const { return _fixture.window()->findChild<MeetingSettings *>(); }
    QToolButton *_row(const char *name) const { return _menu()->findChild<QToolButton *>(QLatin1String(name)); }
    void _openMenu();
    MeetingCallFixture _fixture;
    ZeTestWindowManager _wm;
};

void tst_MeetingWindowMenus::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    // The keypad, the notices and the dialogs are top-level windows placed against the meeting
    // window, as a window manager lets them be.
    if (!_wm.ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager could be started");
    captureLog();
}

void tst_MeetingWindowMenus::cleanup()
{
    QVERIFY(_fixture.finish());
}

void tst_MeetingWindowMenus::_connect(const QString &number)
{
    QVERIFY(_fixture.call(number));
    QVERIFY(_fixture.waitConnected());
    _fixture.engine().settle();
}

void tst_MeetingWindowMenus::_openMenu()
{
    ZeToolBarButton *more = _fixture.toolButton(ZeToolBarButton::TypeMore);
    QVERIFY(more);
    QTRY_VERIFY(more->isVisible());
    QTest::mouseClick(more, Qt::LeftButton);
    QTRY_VERIFY(_menu()->isVisible());
}

void tst_MeetingWindowMenus::moreOpensTheMenuAboveTheToolbar()
{
    _connect(QStringLiteral("8000052"));
    MeetingWindow *window = _fixture.window();
    QVERIFY(_menu());
    QVERIFY(_menu()->isHidden());
    QCOMPARE(_menu()->parentWidget(), window->topLevelWidget());
    QVERIFY(_menu()->windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    _openMenu();
    QWidget *bottomBar = window->findChild<QWidget *>(QStringLiteral("bottom_bar"));
    const int shadow = window->shadowOffset();
    QCOMPARE(_menu()->pos(),
             QPoint(shadow + 3, window->height() - bottomBar->height() - _menu()->height() - shadow - 3));
    // Its bottom stays above the toolbar.
    QVERIFY(_menu()->geometry().bottom() < bottomBar->mapTo(window, QPoint(0, 0)).y());
    QVERIFY(!_row("bt_keyboard")->isHidden());
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("MeetingWindow_moreMenu"));

    // A second click closes it.
    QTest::mouseClick(_fixture.toolButton(ZeToolBarButton::TypeMore), Qt::LeftButton);
    QTRY_VERIFY(_menu()->isHidden());
}

void tst_MeetingWindowMenus::rowsOpenTheirViews_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("view");
    QTest::newRow("virtual background") << QByteArray("bt_aivideo") << QStringLiteral("effects");
    QTest::newRow("interpretation") << QByteArray("bt_translate") << QStringLiteral("interpretation");
}

// Each row closes the menu and opens the view that belongs to it.
void tst_MeetingWindowMenus::rowsOpenTheirViews()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, view);
    _connect(QStringLiteral("8000052"));
    MeetingWindow *window = _fixture.window();
    _openMenu();
    _row(row.constData())->click();
    QTRY_VERIFY(_menu()->isHidden());
    const auto shown = [&]() -> QWidget * {
        if (view == QLatin1String("effects"))
            return window->aiVideoWidget();
        return window->translationDialog();
    };
    QTRY_VERIFY(shown() && shown()->isVisible());
    shown()->close();
}

void tst_MeetingWindowMenus::keypadSendsToTheMainParticipant()
{
    _connect(QStringLiteral("8000052"));
    auto *video = _fixture.window()->findChild<ZeVideoContainerWidget *>();
    QTRY_VERIFY(video->mainVideoInfo().callUri.length > 0);
    const QString mainUri = QString::fromUtf8(video->mainVideoInfo().callUri.c_str());
    _openMenu();
    _row("bt_keyboard")->click();
    QVERIFY(_menu()->isHidden());
    DtmfDialog *keypad = findKeypad();
    QVERIFY(keypad);
    QTRY_VERIFY(keypad->isVisible());

    const int before = _fixture.engine().count(kDialDtmfSlot);
    keypad->findChild<QPushButton *>(QStringLiteral("bt_key5"))->click();
    keypad->findChild<QPushButton *>(QStringLiteral("bt_keypound"))->click();
    QTRY_COMPARE(_fixture.engine().count(kDialDtmfSlot), before + 2);
    const QJsonObject last = _fixture.engine().last(kDialDtmfSlot);
    QCOMPARE(last["callIndex"].toInt(), 0);
    QCOMPARE(last["key"].toString(), mainUri);
    QCOMPARE(last["text3"].toString(), QStringLiteral("#"));
    QCOMPARE(keypad->shownText(), QStringLiteral("5#"));
    QCOMPARE(_fixture.window()->getCallUri(), mainUri);
    ZeWidgetShot::save(keypad, QStringLiteral("MeetingWindow_keypad"));

    // Opened again from the menu, it starts empty.
    keypad->hide();
    _openMenu();
    _row("bt_keyboard")->click();
    QTRY_VERIFY(keypad->isVisible());
    QVERIFY(keypad->shownText().isEmpty());

    // Without a main video a key is shown but goes nowhere.
    video->clearVideos();
    QCOMPARE(video->mainVideoInfo().callUri.length, 0);
    keypad->findChild<QPushButton *>(QStringLiteral("bt_key1"))->click();
    QCOMPARE(keypad->shownText(), QStringLiteral("1"));
    _fixture.engine().settle();
    QCOMPARE(_fixture.engine().count(kDialDtmfSlot), before + 2);
}

void tst_MeetingWindowMenus::feccCapabilityOfTheMainStream_data()
{
    QTest::addColumn<int>("number13");
    QTest::addColumn<int>("muteReason");
    QTest::addColumn<int>("videoState");
    QTest::addColumn<QString>("callUri");
    QTest::addColumn<bool>("onHold");
    QTest::addColumn<int>("callMode");
    QTest::addColumn<int>("capability");
    QTest::newRow("a camera") << 3 << 1 << 5 << "10002@vemora.test" << false << 0 << 3;
    QTest::newRow("negative") << -1 << 1 << 5 << "10002@vemora.test" << false << 0 << 0;
    QTest::newRow("on hold") << 3 << 1 << 5 << "10002@vemora.test" << true << 0 << 0;
    QTest::newRow("content only") << 3 << 1 << 5 << "10002@vemora.test" << false << int(ZeCallMode_ContentOnly) << 0;
    QTest::newRow("numbers 0 and 1") << 3 << 0 << 1 << "10002@vemora.test" << false << 0 << 0;
    QTest::newRow("number 0 alone") << 3 << 0 << 5 << "10002@vemora.test" << false << 0 << 3;
    QTest::newRow("number 1 alone") << 3 << 1 << 1 << "10002@vemora.test" << false << 0 << 3;
    QTest::newRow("no call URI") << 3 << 1 << 5 << "" << false << 0 << 0;
}

void tst_MeetingWindowMenus::feccCapabilityOfTheMainStream()
{
    QFETCH(int, number13);
    QFETCH(int, muteReason);
    QFETCH(int, videoState);
    QFETCH(QString, callUri);
    QFETCH(bool, onHold);
    QFETCH(int, callMode);
    QFETCH(int, capability);
    const QByteArray uri = callUri.toUtf8();
    ZeVideoStreamInfo stream;
    stream.number13 = number13;
    stream.muteReason = muteReason;
    stream.videoState = videoState;
    stream.callUri = uri.constData();
    QCOMPARE(MeetingWindow::feccOriOf(stream, onHold, callMode), capability);
}

void tst_MeetingWindowMenus::remoteCameraOpensOverTheStrip()
{
    _connect(QStringLiteral("8000052"));
    auto *video = _fixture.window()->findChild<ZeVideoContainerWidget *>();
    // Alice's stream offers capability 3 (field 13 of her stream record).
    QTRY_COMPARE(QString::fromUtf8(video->mainVideoInfo().callUri.c_str()), QStringLiteral("10002@vemora.test"));
    QCOMPARE(video->mainVideoInfo().number13, 3);
    // The service switches the entry on during the call; until then the menu has no such row.
    QVERIFY(_row("bt_remoteContralCamera")->isHidden());
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) {
        for (const char *value : {"false", "true"}) {
            const QByteArray json = QByteArray("{\"meeting\":{\"showFecc\":\"") + value + "\"}}";
            ZeCloudConfigResult result;
            result.text = json.constData();
            cb->onGetCloudConfig(result);
        }
    });
    _fixture.engine().settle();
    QTRY_VERIFY(!_row("bt_remoteContralCamera")->isHidden());
    // The key press stores the main stream the camera dialog works on.
    _fixture.window()->onDtmfDialogKeyChanged(QStringLiteral("1"));
    QCOMPARE(_fixture.window()->getFeccOri(), 3);

    _openMenu();
    QTRY_VERIFY(_row("bt_remoteContralCamera")->isEnabled());
    _row("bt_remoteContralCamera")->click();
    auto *strip = _fixture.window()->findChild<MeetingNotifyWidget *>();
    auto *dialog = strip->findChild<ZeFECCDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QTRY_COMPARE(dialog->callUri(), QStringLiteral("10002@vemora.test"));
    QCOMPARE(_row("bt_remoteContralCamera")->text(), QStringLiteral("退出遥控模式"));
    ZeWidgetShot::saveFromScreen(_fixture.window(), QStringLiteral("MeetingWindow_remoteCamera"));

    // Clicked again, the entry closes the dialog and leaves the mode.
    _openMenu();
    _row("bt_remoteContralCamera")->click();
    QTRY_VERIFY(dialog->isHidden());
    QCOMPARE(_row("bt_remoteContralCamera")->text(), QStringLiteral("遥控摄像头"));

    // The host forbids it: the entry is disabled at the next "more" click.
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) {
        ZeConfMgmtInfo mgmt;
        mgmt.chirmanUri = "10001@vemora.test";
        mgmt.feccIsDisabled = true;
        cb->onConfMgmtChanged(mgmt);
    });
    _fixture.engine().settle();
    _openMenu();
    QTRY_VERIFY(!_row("bt_remoteContralCamera")->isEnabled());
}

void tst_MeetingWindowMenus::feccParamPointsAtTheBottomBar()
{
    _connect(QStringLiteral("8000052"));
    MeetingWindow *window = _fixture.window();
    const FeccParam param = window->feccParam();
    QWidget *holder = window->findChild<QWidget *>(QStringLiteral("bottom_bar_holder"));
    const QRect frame = window->geometry();
    QCOMPARE(param.x, frame.x() + frame.width() - 1 - 30);
    QCOMPARE(param.y, frame.y() + frame.height() - 1 - (holder->height() - 1) - 41);
    QCOMPARE(param.parent, static_cast<QWidget *>(window->findChild<MeetingNotifyWidget *>()));
}

void tst_MeetingWindowMenus::groupsSwitchRolesAndTheCloseQuestion()
{
    // Another host's meeting: the group admin's right makes the user host of the group.
    _connect(QStringLiteral("8000053"));
    ZeToolBarButton *participants = _fixture.toolButton(ZeToolBarButton::TypeParticipants);
    ZeToolBarButton *hangUp = _fixture.toolButton(ZeToolBarButton::TypeHangUp);
    QTRY_VERIFY(participants->title().startsWith(QStringLiteral("参会者")));
    const auto sendGroup = [this](int type, bool admin, const QByteArray &name) {
        _fixture.engine().inject([type, admin, name](IOrvaSDKCallbacks *cb) {
            const QByteArray base64 = name.toBase64();
            ZeConfMgmtInfo mgmt;
            mgmt.chirmanUri = "10002@vemora.test";
            mgmt.groups.resize(1);
            mgmt.groups[0].type = type;
            mgmt.groups[0].isLeader = admin;
            mgmt.groups[0].name = base64.constData();
            cb->onConfMgmtChanged(mgmt);
        });
        _fixture.engine().settle();
    };
    sendGroup(1, false, "<b>Room A</b>");
    auto *handler = _fixture.window()->findChild<GroupHandler *>();
    QVERIFY(handler);
    QCOMPARE(handler->parent(), _fixture.window());
    // The title is the group's name, as typed.
    auto *title = _fixture.window()->findChild<QLabel *>(QStringLiteral("tv_meeting_number"));
    QTRY_COMPARE(title->text(), QStringLiteral("<b>Room A</b>"));
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QTRY_VERIFY(handler->notice() && handler->notice()->isVisible());

    sendGroup(1, true, "<b>Room A</b>");
    QTRY_VERIFY(participants->title().startsWith(QStringLiteral("主持会议")));
    QCOMPARE(hangUp->title(), QStringLiteral("离开"));
    ZeWidgetShot::saveFromScreen(_fixture.window(), QStringLiteral("MeetingWindow_groupAdmin"));

    // Hanging up as the group's admin asks first; the meeting goes on meanwhile.
    const int ends = _fixture.engine().count(kEndGroupSlot);
    _fixture.window()->toolBarClickEvent(ZeToolBarButton::TypeHangUp);
    QTRY_VERIFY(handler->notice() && plainMessage(handler->notice()) == QStringLiteral("确定结束分组讨论返回主会议？"));
    QVERIFY(_fixture.finishedReasons().isEmpty());
    buttonWithSign(handler->notice(), 1)->click();
    QTRY_COMPARE(_fixture.engine().count(kEndGroupSlot), ends + 1);
    const QJsonObject args = _fixture.engine().last(kEndGroupSlot);
    QCOMPARE(args["text1"].toString(), QStringLiteral("m-8000053"));
    QCOMPARE(args["text2"].toString(), QStringLiteral("8000053"));

    // Back in the main meeting: roles, title and hang-up as before.
    sendGroup(0, false, "");
    QTRY_VERIFY(participants->title().startsWith(QStringLiteral("参会者")));
    QCOMPARE(hangUp->title(), QStringLiteral("挂断"));
    QTRY_VERIFY(handler->notice() && plainMessage(handler->notice()) == QStringLiteral("分组讨论结束，您已返回主会议"));
    QVERIFY(title->text() != QStringLiteral("<b>Room A</b>"));

    // A failed end of a group is told.
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) {
        ZeBaseResult result;
        result.code = 4501;
        cb->onEndDynamicGroupResult(result);
    });
    _fixture.engine().settle();
    QTRY_COMPARE(toastText(), QStringLiteral("结束分组讨论失败"));
}

ZE_TEST_MAIN(tst_MeetingWindowMenus)
#include "tst_MeetingWindowMenus.moc"
