#include "HandupDialog.h"
#include "ImageButton.h"
#include "MeetingShareFixture.h"
#include "MeetingWindow.h"
#include "MenuButton.h"
#include "ShareScreen_SuspendedWindow.h"
#include "SuspendWaitRoomWidget.h"
#include "VideoCell.h"
#include "ZeMeetingController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeRenderManager.h"
#include "ZeTestModal.h"
#include "ZeWidgetShot.h"
#include "ZeWindowController.h"

#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kFloatChangeLayout = 135;
constexpr int kFloatSendSpeakingEnd = 121;
constexpr int kFloatStartCamera = 65;
constexpr int kFloatStopCamera = 66;
constexpr int kFloatSetMicMute = 132;

void floatEnter(QWidget *widget)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
}

void floatLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

void floatClick(MenuButton *button)
{
    auto *inner = button->findChild<ImageButton *>(QStringLiteral("button"));
    QTest::mouseClick(inner, Qt::LeftButton, {}, inner->rect().center());
}

// The floating window's entries of the last layout change the engine was asked for.
QJsonArray floatingRequests(const MeetingShareFixture &fixture)
{
    QJsonArray entries;
    const QJsonArray all = QJsonDocument::fromJson(fixture.session.lastArguments(kFloatChangeLayout))
                               .object()
                               .value(QStringLiteral("requests"))
                               .toArray();
    for (const QJsonValue &entry : all) {
        if (entry.toObject().value(QStringLiteral("layoutMode")).toInt() == ShareScreen_SuspendedWindow::kLayoutMode)
            entries.append(entry);
    }
    return entries;
}

OrvaSDK::ZeVideoStreamInfo floatStream(quint64 renderId, const char *source, bool local = false)
{
    OrvaSDK::ZeVideoStreamInfo stream;
    stream.renderId = renderId;
    stream.dataSourceId = source;
    stream.displayName = source;
    stream.videoState = 5;
    stream.streamFlags = local ? uint64_t(OrvaSDK::ZeStreamFlag_LocalPreview) : uint64_t(0);
    return stream;
}

ZEMK::ZeLayoutResponse floatResponse(const OrvaSDK::ZeVideoStreamInfo &stream)
{
    ZEMK::ZeLayoutResponse response;
    response.renderOrigin = ZeRenderGetOrigin_SuspendedWindow;
    response.streamList.append(stream);
    return response;
}

} // namespace

// The floating window that stands in for the minimised main meeting window, in real meetings
// against the stand-in engine with openbox: standing in and its delay, the layout it asks for and
// the cells it places, its camera and microphone buttons, and the way back to the main window.
class tst_MeetingWindowFloating : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void standsInAfterTheMinimiseButton();
    void standingInNeedsAnEnabledWindow_data();
    void standingInNeedsAnEnabledWindow();
    void mainWindowWithinTheDelay_data();
    void mainWindowWithinTheDelay();
    void mainWindowStatesHide_data();
    void mainWindowStatesHide();
    void activationWhileMinimisingKeepsIt();
    void windowIds_data();
    void windowIds();
    void cellPlacement();
    void responsesOnHoldAreIgnored();
    void micLevels_data();
    void micLevels();
    void buttonLooks();
    void micClick_data();
    void micClick();
    void handRaiseNoticeEndsWithTheMeeting();
    void restoreBringsTheMainWindowBack();

private:
    ShareScreen_SuspendedWindow *floating() const;
    ZeMeetingDataProvider *data() const { return _fixture.session.data(); }
    bool standIn();
    void sendState(MeetingState state);

    MeetingShareFixture _fixture;
};

void tst_MeetingWindowFloating::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    // The program's floating window in place of the session's recording stand-in.
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_SuspendedWindow, [](IMeetingController *controller) {
        return static_cast<ILayoutWindow *>(new ShareScreen_SuspendedWindow(controller));
    });
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
}

void tst_MeetingWindowFloating::cleanupTestCase()
{
    _fixture.stop();
}

void tst_MeetingWindowFloating::cleanup()
{
    _fixture.close();
}

ShareScreen_SuspendedWindow *tst_MeetingWindowFloating::floating() const
{
    ZeMeetingController *controller = _fixture.session.controller();
    if (!controller)
        return nullptr;
    for (ILayoutWindow *window : controller->windowController().windows()) {
        if (auto *floatingWindow = dynamic_cast<ShareScreen_SuspendedWindow *>(window))
            return floatingWindow;
    }
    return nullptr;
}

void tst_MeetingWindowFloating::sendState(MeetingState state)
{
    _fixture.session.controller()->updateMeetingState(state, ZeMeetingNotifyScope_Floating);
}

bool tst_MeetingWindowFloating::standIn()
{
    // As the main window does when it minimises itself for the floating window.
    _fixture.session.controller()->updateMeetingState(MS_MainMinimizedForShare, ZeMeetingNotifyScope_Floating);
    return QTest::qWaitFor([this] { return floating()->isVisible(); }, 5000);
}

void tst_MeetingWindowFloating::standsInAfterTheMinimiseButton()
{
    QVERIFY(_fixture.join());
    ShareScreen_SuspendedWindow *window = floating();
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    auto *minimise = _fixture.window()->findChild<ImageButton *>(QStringLiteral("bt_min"));
    QVERIFY(minimise);
    QTest::mouseClick(minimise, Qt::LeftButton, {}, minimise->rect().center());
    QTRY_VERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(240, 177));
    QCOMPARE(window->pos(), QPoint(1920 - 260, 1080 - 277));
    // The engine was asked for this window's one stream, by its decimal window id.
    const QJsonArray requests = floatingRequests(_fixture);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).toObject().value(QStringLiteral("viewId")).toString(),
             QString::number(quint64(window->winId())));
    // The speaker's picture: the first participant with the microphone on.
    QTRY_VERIFY(window->currentCell() && window->currentCell()->getVideoInfo().displayName.c_str()
                == QByteArray("Alice Wang"));
    QTRY_VERIFY(window->currentCell()->isVisible());
    ZeWidgetShot::save(window, QStringLiteral("meeting_floating_video"));

    // Dragged elsewhere and hidden, the next stand-in keeps the place the user chose.
    window->move(300, 300);
    floatClick(window->hideButton());
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(!window->currentCell());
    QVERIFY(standIn());
    QCOMPARE(window->pos(), QPoint(300, 300));
}

void tst_MeetingWindowFloating::standingInNeedsAnEnabledWindow_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("not connected") << false;
    QTest::newRow("sharing without the small window") << true;
}

void tst_MeetingWindowFloating::standingInNeedsAnEnabledWindow()
{
    QFETCH(bool, connected);
    if (connected) {
        QVERIFY(_fixture.join());
        ZeShareInfo *share = data()->shareInfo();
        share->shareState = 2;
        share->shareOptions |= OrvaSDK::ZeShareOption_HideVideoWindow;
    } else {
        QVERIFY(_fixture.session.open());
    }
    QVERIFY(floating());
    const int layouts = _fixture.session.requests(kFloatChangeLayout);
    sendState(MS_MainMinimizedForShare);
    QVERIFY(!floating()->showTimer()->isActive());
    QTest::qWait(200); // no timer runs: nothing would show it
    QVERIFY(!floating()->isVisible());
    QCOMPARE(_fixture.session.requests(kFloatChangeLayout), layouts);
    if (connected) {
        data()->shareInfo()->shareState = 0;
        data()->shareInfo()->shareOptions &= ~int(OrvaSDK::ZeShareOption_HideVideoWindow);
    }
}

void tst_MeetingWindowFloating::mainWindowWithinTheDelay_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("shows");
    QTest::newRow("shown") << int(MS_MainShown) << false;
    QTest::newRow("activated") << int(MS_MainActivated) << true;
}

void tst_MeetingWindowFloating::mainWindowWithinTheDelay()
{
    QFETCH(int, state);
    QFETCH(bool, shows);
    QVERIFY(_fixture.join());
    ShareScreen_SuspendedWindow *window = floating();
    sendState(MS_MainMinimizedForShare);
    QVERIFY(window->showTimer()->isActive());
    sendState(MeetingState(state));
    // The delay ends now.
    window->showTimer()->stop();
    QMetaObject::invokeMethod(window->showTimer(), "timeout");
    QCOMPARE(window->isVisible(), shows);
    QCOMPARE(_fixture.session.controller()->testMeetingPendState(MPS_MainMinimized), shows);
}

void tst_MeetingWindowFloating::mainWindowStatesHide_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("main shown") << int(MS_MainShown);
    QTest::newRow("main activated") << int(MS_MainActivated);
    QTest::newRow("share closed") << int(MS_ShareClosed);
}

void tst_MeetingWindowFloating::mainWindowStatesHide()
{
    QFETCH(int, state);
    QVERIFY(_fixture.join());
    QVERIFY(standIn());
    QTRY_VERIFY(floating()->currentCell());
    VideoCell *cell = floating()->currentCell();
    sendState(MeetingState(state));
    QVERIFY(!floating()->isVisible());
    // The cell goes back to the pool with every hide.
    QVERIFY(!floating()->currentCell());
    QVERIFY(cell->isRecycled());
}

// The window manager hands the focus back to the main window as the share picker closes, and on a
// busy machine it does so after the floating window came up and before it minimised the main window
// as asked: that activation is not the user's return to the main window.
void tst_MeetingWindowFloating::activationWhileMinimisingKeepsIt()
{
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    QVERIFY(standIn());
    QVERIFY(!window->isMinimized());
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
    QVERIFY(floating()->isVisible());
    QVERIFY(_fixture.session.controller()->testMeetingPendState(MPS_MainMinimized));
}

void tst_MeetingWindowFloating::windowIds_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("contained");
    QTest::newRow("decimal") << QString() << QString() << true;
    QTest::newRow("leading zero") << QStringLiteral("0") << QString() << false;
    QTest::newRow("trailing blank") << QString() << QStringLiteral(" ") << false;
    QTest::newRow("leading blank") << QStringLiteral(" ") << QString() << false;
}

void tst_MeetingWindowFloating::windowIds()
{
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(bool, contained);
    QVERIFY(_fixture.session.open());
    ShareScreen_SuspendedWindow *window = floating();
    const QString id = QString::number(quint64(window->winId()));
    QCOMPARE(window->containsWindowId(prefix + id + suffix), contained);
    // A hidden window asks for nothing until it stands in.
    QVector<OrvaSDK::ZeUnityLayoutRequest> requests;
    window->layoutRequest(requests);
    QVERIFY(requests.isEmpty());
}

void tst_MeetingWindowFloating::cellPlacement()
{
    QVERIFY(_fixture.join());
    ShareScreen_SuspendedWindow *window = floating();
    QVERIFY(standIn());
    const QVector<ZeVideoCell *> pool = ZeRenderManager::instance()->remoteCells();
    QVERIFY(pool.size() >= 3);
    // Cells the engine's own layouts do not use now: the last of the pool.
    const quint64 first = pool.at(pool.size() - 1)->videoRenderId();
    const quint64 second = pool.at(pool.size() - 2)->videoRenderId();

    window->onLayoutResponse(floatResponse(floatStream(first, "float-a")));
    auto *cellA = window->currentCell();
    QVERIFY(cellA && cellA->videoRenderId() == first);
    QVERIFY(cellA->isVisible());
    // The same cell again: kept, its stream updated.
    OrvaSDK::ZeVideoStreamInfo renamed = floatStream(first, "float-a");
    renamed.displayName = "Renamed";
    window->onLayoutResponse(floatResponse(renamed));
    QCOMPARE(window->currentCell(), cellA);
    QCOMPARE(QByteArray(cellA->getVideoInfo().displayName.c_str()), QByteArray("Renamed"));
    // Another cell: swapped in, the old one back in the pool.
    window->onLayoutResponse(floatResponse(floatStream(second, "float-b")));
    VideoCell *cellB = window->currentCell();
    QVERIFY(cellB && cellB != cellA && cellB->videoRenderId() == second);
    QVERIFY(cellA->isRecycled());
    QVERIFY(cellB->isVisible());
    // A render id the pool does not know, and an empty response: the cell stays.
    window->onLayoutResponse(floatResponse(floatStream(0xdead0001u, "float-c")));
    window->onLayoutResponse(ZEMK::ZeLayoutResponse());
    QCOMPARE(window->currentCell(), cellB);

    // While hidden a response only records its cell; the next show puts it up.
    sendState(MS_MainShown);
    QVERIFY(!window->isVisible());
    _fixture.session.controller()->updateMeetingState(MS_MainMinimizedForShare, ZeMeetingNotifyScope_None);
    window->showTimer()->stop();
    window->onLayoutResponse(floatResponse(floatStream(first, "float-a")));
    QVERIFY(window->needUpdate());
    QVERIFY(!window->currentCell()->isVisible());
    window->show();
    QVERIFY(!window->needUpdate());
    QCOMPARE(window->currentCell()->videoRenderId(), first);
    QTRY_VERIFY(window->currentCell()->isVisible());
}

void tst_MeetingWindowFloating::responsesOnHoldAreIgnored()
{
    QVERIFY(_fixture.join());
    ShareScreen_SuspendedWindow *window = floating();
    QVERIFY(standIn());
    QTRY_VERIFY(window->currentCell());
    VideoCell *cell = window->currentCell();
    ZEMK::ZeMeetingInfo info = data()->meetingInfo();
    info.memberInfo.onHold = true;
    data()->setMeetingInfo(info);
    window->onMeetingDataChanged(MDT_CallState);
    QVERIFY(window->waitRoomWidget()->isVisible());
    QVERIFY(!cell->isVisible());
    const QVector<ZeVideoCell *> pool = ZeRenderManager::instance()->remoteCells();
    window->onLayoutResponse(floatResponse(floatStream(pool.last()->videoRenderId(), "float-hold")));
    QCOMPARE(window->currentCell(), cell);
    ZeWidgetShot::save(window, QStringLiteral("meeting_floating_waiting_room"));
    info.memberInfo.onHold = false;
    data()->setMeetingInfo(info);
    window->onMeetingDataChanged(MDT_CallState);
    QVERIFY(!window->waitRoomWidget()->isVisible());
    QVERIFY(cell->isVisible());
}

void tst_MeetingWindowFloating::micLevels_data()
{
    QTest::addColumn<int>("energy");
    QTest::addColumn<int>("level");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("9") << 9 << 0;
    QTest::newRow("10") << 10 << 1;
    QTest::newRow("89") << 89 << 8;
    QTest::newRow("90") << 90 << 9;
    QTest::newRow("250") << 250 << 9;
    QTest::newRow("below range") << -5 << 0;
    QTest::newRow("above range") << 1000 << 9;
}

void tst_MeetingWindowFloating::micLevels()
{
    QFETCH(int, energy);
    QFETCH(int, level);
    if (!floating() || !floating()->isVisible()) {
        QVERIFY(_fixture.join());
        QVERIFY(standIn());
    }
    ShareScreen_SuspendedWindow *window = floating();
    if (data()->localVideoInfo().isAudioMute) {
        floatClick(window->micButton());
        QTRY_VERIFY(!data()->localVideoInfo().isAudioMute);
    }
    data()->setMicEnergyReported(energy);
    window->onMeetingDataChanged(MDT_MicEnergy);
    const QString icon = QStringLiteral(":/res/meeting/mic_normal_lev%1@3x.png").arg(level);
    QCOMPARE(window->micButton()->shownIcon(), icon);
    // While hovered the reports leave the icon alone; leaving shows the last level again.
    floatEnter(window->micButton());
    data()->setMicEnergyReported(55);
    window->onMeetingDataChanged(MDT_MicEnergy);
    QCOMPARE(window->micButton()->shownIcon(), QStringLiteral(":/res/meeting/mic_hover.png"));
    floatLeave(window->micButton());
    data()->setMicEnergyReported(energy);
    window->onMeetingDataChanged(MDT_MicEnergy);
    QCOMPARE(window->micButton()->shownIcon(), icon);
}

void tst_MeetingWindowFloating::buttonLooks()
{
    QVERIFY(_fixture.join());
    ShareScreen_SuspendedWindow *window = floating();
    QVERIFY(standIn());
    // The microphone muted from the floating window.
    data()->setMeetingConfMgmtMuteFlag(ZEMK::CMF_None);
    const bool wasMuted = data()->localVideoInfo().isAudioMute;
    if (!wasMuted) {
        floatClick(window->micButton());
        QTRY_VERIFY(data()->localVideoInfo().isAudioMute);
    }
    window->onMeetingDataChanged(MDT_LocalVideoInfo);
    QCOMPARE(window->micButton()->shownIcon(), QStringLiteral(":/res/meeting/open_mic_click.png"));
    QVERIFY(!window->micButton()->isNormalLook());
    // The camera switched off from the floating window.
    const auto cameraRequests = [this] {
        return _fixture.session.requests(kFloatStartCamera) + _fixture.session.requests(kFloatStopCamera);
    };
    const int before = cameraRequests();
    const bool wasOff = data()->localVideoInfo().videoMute;
    floatClick(window->cameraButton());
    QTRY_COMPARE(data()->localVideoInfo().videoMute, !wasOff);
    QVERIFY(cameraRequests() > before);
    if (wasOff) {
        floatClick(window->cameraButton());
        QTRY_VERIFY(data()->localVideoInfo().videoMute);
    }
    window->onMeetingDataChanged(MDT_LocalVideoInfo);
    QCOMPARE(window->cameraButton()->shownIcon(), QStringLiteral(":/res/meeting/open_camera_click.png"));
    ZeWidgetShot::save(window, QStringLiteral("meeting_floating_muted"));
    floatEnter(window->cameraButton());
    ZeWidgetShot::save(window, QStringLiteral("meeting_floating_hovered"));
    QCOMPARE(window->cameraButton()->shownIcon(), QStringLiteral(":/res/meeting/open_camera_hover.png"));
    floatLeave(window->cameraButton());

    // The host requires the camera: the button is disabled until the requirement ends.
    OrvaSDK::ZeCallStateInfo call = data()->callStateInfo();
    call.flag14 = true;
    data()->setCallStateInfo(call);
    window->onMeetingDataChanged(MDT_CallState);
    QVERIFY(window->cameraButton()->isDisabledLook());
    QCOMPARE(window->cameraButton()->shownIcon(), QStringLiteral(":/res/meeting/camera_disabled.png"));
    call.flag14 = false;
    data()->setCallStateInfo(call);
    window->onMeetingDataChanged(MDT_CallState);
    QVERIFY(!window->cameraButton()->isDisabledLook());
}

void tst_MeetingWindowFloating::micClick_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("onHold");
    QTest::addColumn<bool>("toggles");
    QTest::addColumn<bool>("endsTurn");
    QTest::newRow("free") << 0 << false << true << false;
    QTest::newRow("request pending") << 2 << false << false << false;
    QTest::newRow("speaking by permission") << 3 << false << false << true;
    QTest::newRow("waiting room, pending") << 2 << true << true << false;
    QTest::newRow("waiting room, by permission") << 3 << true << true << false;
}

void tst_MeetingWindowFloating::micClick()
{
    QFETCH(int, flag);
    QFETCH(bool, onHold);
    QFETCH(bool, toggles);
    QFETCH(bool, endsTurn);
    QVERIFY(_fixture.join());
    ShareScreen_SuspendedWindow *window = floating();
    QVERIFY(standIn());
    data()->setMeetingConfMgmtMuteFlag(ZEMK::ZeConfMicMuteFlag(flag));
    ZEMK::ZeMeetingInfo info = data()->meetingInfo();
    info.memberInfo.onHold = onHold;
    data()->setMeetingInfo(info);
    const bool muted = data()->localVideoInfo().isAudioMute;
    const int micRequests = _fixture.session.requests(kFloatSetMicMute);
    const int turnEnds = _fixture.session.requests(kFloatSendSpeakingEnd);
    MeetingWindowTestSession::clearLog();
    floatClick(window->micButton());
    _fixture.session.settle();
    QCOMPARE(data()->localVideoInfo().isAudioMute, toggles ? !muted : muted);
    if (toggles && !onHold)
        QVERIFY(_fixture.session.requests(kFloatSetMicMute) > micRequests);
    QCOMPARE(_fixture.session.requests(kFloatSendSpeakingEnd), turnEnds + (endsTurn ? 1 : 0));
    QVERIFY(MeetingShareFixture::logged(QStringLiteral("Audio: little click _bNeedHandup:0 _inWait:%1 muteflag:%2")
                                            .arg(onHold ? 1 : 0)
                                            .arg(flag)));
    info.memberInfo.onHold = false;
    data()->setMeetingInfo(info);
    data()->setMeetingConfMgmtMuteFlag(ZEMK::CMF_None);
}

void tst_MeetingWindowFloating::handRaiseNoticeEndsWithTheMeeting()
{
    QVERIFY(_fixture.join());
    ShareScreen_SuspendedWindow *window = floating();
    QVERIFY(standIn());
    data()->setMeetingConfMgmtMuteFlag(ZEMK::CMF_Mute);
    const bool muted = data()->localVideoInfo().isAudioMute;
    const int micRequests = _fixture.session.requests(kFloatSetMicMute);
    MeetingWindowTestSession::clearLog();
    // First the notice is answered; then the meeting ends while it is up.
    bool placed = false;
    ZeTestModal::whenVisible(
        this, [window] { return static_cast<QWidget *>(window->handupDialog()); },
        [window, &placed](QWidget *dialog) {
            // Beside the floating window: right edges lined up, centred on its height.
            const QRect area = window->geometry();
            placed = dialog->x() == area.right() - dialog->width()
                     && dialog->y() == (area.top() + area.bottom()) / 2 - dialog->height() / 2;
            ZeWidgetShot::save(dialog, QStringLiteral("meeting_floating_handup_notice"));
            static_cast<HandupDialog *>(dialog)->on_pushButton_clicked();
        });
    floatClick(window->micButton());
    QVERIFY(placed);
    QVERIFY(!window->handupDialog());
    QCOMPARE(data()->localVideoInfo().isAudioMute, muted);
    QCOMPARE(_fixture.session.requests(kFloatSetMicMute), micRequests);
    QVERIFY(MeetingShareFixture::logged(QStringLiteral("Audio: little click _bNeedHandup:1 _inWait:0 muteflag:1")));

    QPointer<ShareScreen_SuspendedWindow> guard(window);
    QPointer<QWidget> notice;
    ZeTestModal::whenVisible(
        this, [window] { return static_cast<QWidget *>(window->handupDialog()); },
        [this, &notice](QWidget *dialog) {
            notice = dialog;
            // The meeting ends with the notice up: its windows are destroyed inside the loop.
            _fixture.close();
        });
    floatClick(window->micButton());
    QVERIFY(notice.isNull());
    QTRY_VERIFY(guard.isNull());
}

void tst_MeetingWindowFloating::restoreBringsTheMainWindowBack()
{
    QVERIFY(_fixture.join());
    auto *minimise = _fixture.window()->findChild<ImageButton *>(QStringLiteral("bt_min"));
    QTest::mouseClick(minimise, Qt::LeftButton, {}, minimise->rect().center());
    ShareScreen_SuspendedWindow *window = floating();
    QTRY_VERIFY(window->isVisible());
    QTRY_VERIFY(window->currentCell());
    VideoCell *cell = window->currentCell();
    MeetingWindowTestSession::clearLog();
    floatClick(window->restoreButton());
    QVERIFY(!window->isVisible());
    QVERIFY(cell->isRecycled());
    QVERIFY(!window->currentCell());
    QVERIFY(MeetingShareFixture::logged(QStringLiteral("Restore Screen Button clicked")));
    QVERIFY(!_fixture.session.controller()->testMeetingPendState(MPS_MainMinimized));
    QTRY_VERIFY(_fixture.window()->isVisible() && !_fixture.window()->isMinimized());
}

MEETING_WINDOW_TEST_MAIN(tst_MeetingWindowFloating)
#include "tst_MeetingWindowFloating.moc"
