#include "IOrvaSDKCallbacks.h"
#include "ImageButton.h"
#include "MeetingShareFixture.h"
#include "MeetingWindow.h"
#include "ShareItemFocusWidget.h"
#include "ShareMoreWidget.h"
#include "ShareToolbar.h"
#include "ShareToolbarButton.h"
#include "ShareToolbarInfoWidget.h"
#include "ZeApplicationObserver.h"
#include "ZeBubbleWidget.h"
#include "ZeMeetingDataProvider.h"
#include "ZePictureCheck.h"
#include "ZeTestPointer.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

namespace {

using namespace MeetingShareSlots;

constexpr int kBarSetVideoMute = 131;
constexpr int kBarSetMicMute = 132;
constexpr int kBarStartCloudRecord = 160;

const QColor kBarFramePaused(QStringLiteral("#ECA330"));
const QColor kBarFrameSharing(QStringLiteral("#2394DC"));

// The top of the screen around the bar as the X server shows it: the bar, its strip and the pointer's
// place, folded or not.
void saveTopOfScreen(const ShareToolbar *bar, const QString &name)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area(bar->x() - 40, screen->geometry().top(), bar->width() + 80, 140);
    QGuiApplication::sync();
    const QPixmap picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString folder = ZeWidgetShot::folder();
    if (!folder.isEmpty())
        picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
}

} // namespace

// The share toolbar on the meeting window's share road, in real meetings against the stand-in
// engine with openbox and xcompmgr: the bar a screen share brings, the window's states reaching
// it and its buttons reaching the engine, pause and resume, stop, hang-up from its more menu, the
// host meeting's slot, the tip texts, the
// meeting's end with the bar open and the bar under a resting pointer.
class tst_MeetingWindowShareToolbar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void screenShareShowsTheBar();
    void buttonsActAndFollow();
    void cameraButtonByCallMode_data();
    void cameraButtonByCallMode();
    void managementStatesReachTheMicrophone();
    void pauseAndResume();
    void pauseFollowsTheSharedWindow();
    void stopEndsTheShare();
    void hangUpFromTheMoreMenu();
    void hostMeetingShowsTheHostButton();
    void providerTexts_data();
    void providerTexts();
    void meetingEndsWithTheBarOpen();
    void restingPointerKeepsTheBarOpen_data();
    void restingPointerKeepsTheBarOpen();
    void stripOpensTheBarFoldedUnderThePointer_data();
    void stripOpensTheBarFoldedUnderThePointer();
    void hoverOnTheFoldedStripOpensTheBar_data();
    void hoverOnTheFoldedStripOpensTheBar();

private:
    ShareToolbar *_shareScreen();
    void _restTenSeconds(ShareToolbar *bar);
    MeetingShareFixture _fixture;
};

void tst_MeetingWindowShareToolbar::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
}

void tst_MeetingWindowShareToolbar::cleanupTestCase()
{
    _fixture.stop();
}

void tst_MeetingWindowShareToolbar::cleanup()
{
    _fixture.close();
    QVERIFY(_fixture.setCompositing(true));
}

ShareToolbar *tst_MeetingWindowShareToolbar::_shareScreen()
{
    if (!_fixture.share(ShareSourceType_Screen))
        return nullptr;
    MeetingWindow *window = _fixture.window();
    if (!QTest::qWaitFor([window] { return window->shareToolbar() && window->shareToolbar()->isVisible(); }, 20000))
        return nullptr;
    ShareToolbar *bar = window->shareToolbar();
    return QTest::qWaitForWindowExposed(bar) ? bar : nullptr;
}

void tst_MeetingWindowShareToolbar::screenShareShowsTheBar()
{
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    ShareToolbar *bar = _shareScreen();
    QVERIFY(bar);
    ZeMeetingDataProvider *data = _fixture.session.data();
    // At the top centre of the shared screen, with the number in the strip.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_COMPARE(bar->pos().x(), area.left() + area.width() / 2 - bar->width() / 2);
    QCOMPARE(bar->infoWidget()->meetingNumberLabel()->text(), data->meetingDisplayNumber());
    const unsigned count = unsigned(data->memberInfo().confInfo.totalEpCount);
    QTRY_VERIFY(bar->button(2)->titleLabel()->text().endsWith(QStringLiteral("(%1)").arg(count)));
    // The bridge's camera and microphone.
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QCOMPARE(bar->button(5)->buttonState(), bridge->isVideoMuted() ? STBState_1 : STBState_0);
    QCOMPARE(bar->button(6)->buttonState(), bridge->isMicMuted() ? STBState_1 : STBState_0);
    // The frame forwards the mouse to the bar.
    QCOMPARE(window->shareFocusWidget()->nextResponder(), static_cast<QWidget *>(bar));
    ZeWidgetShot::saveFromScreen(bar, QStringLiteral("meeting_share_toolbar"));
}

void tst_MeetingWindowShareToolbar::buttonsActAndFollow()
{
    QVERIFY(_fixture.join());
    ShareToolbar *bar = _shareScreen();
    QVERIFY(bar);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();

    const int cameras = _fixture.session.requests(kBarSetVideoMute);
    // The click toggles what the meeting holds for the local video.
    const bool cameraMuted = _fixture.session.data()->localVideoInfo().videoMute;
    QTest::mouseClick(bar->button(5), Qt::LeftButton);
    QTRY_VERIFY(_fixture.session.requests(kBarSetVideoMute) > cameras);
    QTRY_COMPARE(bridge->isVideoMuted(), !cameraMuted);
    QTRY_COMPARE(bar->button(5)->buttonState(), cameraMuted ? STBState_0 : STBState_1);

    const int mics = _fixture.session.requests(kBarSetMicMute);
    const bool micMuted = bridge->isMicMuted();
    QTest::mouseClick(bar->button(6), Qt::LeftButton);
    QTRY_VERIFY(_fixture.session.requests(kBarSetMicMute) > mics);
    QTRY_COMPARE(bridge->isMicMuted(), !micMuted);
    QTRY_COMPARE(bar->button(6)->buttonState(), micMuted ? STBState_0 : STBState_1);

    // The record button, when the meeting offers it, asks for a cloud recording.
    if (bar->button(4)->isVisible() && bar->button(4)->buttonEvent() != STBEvent_Disabled) {
        const int records = _fixture.session.requests(kBarStartCloudRecord);
        QTest::mouseClick(bar->button(4), Qt::LeftButton);
        QTRY_VERIFY(_fixture.session.requests(kBarStartCloudRecord) > records);
    }
}

void tst_MeetingWindowShareToolbar::cameraButtonByCallMode_data()
{
    QTest::addColumn<bool>("cameraAllowed");
    QTest::addColumn<bool>("forced");
    QTest::newRow("video call") << true << false;
    QTest::newRow("voice only") << false << false;
    QTest::newRow("camera forced on") << true << true;
}

// The camera button as the bar shows it: greyed with the disabled picture in a call without video,
// and under a forced camera while the camera is on (it may only be turned on).
void tst_MeetingWindowShareToolbar::cameraButtonByCallMode()
{
    QFETCH(bool, cameraAllowed);
    QFETCH(bool, forced);
    QVERIFY(_fixture.join());
    ZeMeetingDataProvider *data = _fixture.session.data();
    ZEMK::ZeMeetingInfo info = data->meetingInfo();
    info.cameraEnabled = cameraAllowed;
    data->setMeetingInfo(info);
    OrvaSDK::ZeCallStateInfo state = data->callStateInfo();
    state.flag14 = forced;
    data->setCallStateInfo(state);
    ShareToolbar *bar = _shareScreen();
    QVERIFY(bar);
    ShareToolbarButton *camera = bar->button(5);
    const bool enabled = cameraAllowed && (!forced || OrvaSdkAdaptor::getInstance()->isCameraClosed());
    QCOMPARE(camera->buttonEvent() == STBEvent_Disabled, !enabled);
    // The picture: a greyed camera that is on shows the disabled camera; one that is off keeps the
    // picture of its state, which has no disabled one. The title is greyed either way.
    const bool off = camera->buttonState() == STBState_1;
    const QString expected = off       ? QStringLiteral(":/icons/open_camera_click.png")
                             : enabled ? QStringLiteral(":/icons/camera_normal.png")
                                       : QStringLiteral(":/res/meeting/camera_disabled.png");
    QCOMPARE(camera->currentIcon(), expected);
    QCOMPARE(camera->titleLabel()->styleSheet().contains(QLatin1String("#4CFFFFFF"), Qt::CaseInsensitive), !enabled);
    ZeWidgetShot::save(
        bar, QStringLiteral("meeting_share_toolbar_camera_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
}

void tst_MeetingWindowShareToolbar::managementStatesReachTheMicrophone()
{
    QVERIFY(_fixture.join());
    ShareToolbar *bar = _shareScreen();
    QVERIFY(bar);
    // A forced mute offers to raise a hand; allowed to speak ends the speech.
    _fixture.session.standin.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeConfMgmtInfo info;
        info.muteMic = "forcemute";
        info.disableMute = true;
        cb->onConfMgmtChanged(info);
    });
    QTRY_COMPARE(bar->button(6)->buttonType(), STBType_Hand);
    QCOMPARE(bar->button(6)->titleLabel()->text(), QStringLiteral("举手发言"));
    QTest::mouseClick(bar->button(6), Qt::LeftButton);
    QTRY_COMPARE(bar->button(6)->titleLabel()->text(), QStringLiteral("取消举手"));
    ZeWidgetShot::saveFromScreen(bar, QStringLiteral("meeting_share_toolbar_hand"));
}

void tst_MeetingWindowShareToolbar::pauseAndResume()
{
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    ShareToolbar *bar = _shareScreen();
    QVERIFY(bar);
    ShareToolbarInfoWidget *strip = bar->infoWidget();
    const int pauses = _fixture.session.requests(pauseContentCapture);
    QTest::mousePress(strip->pauseButton(), Qt::LeftButton);
    QTRY_COMPARE(_fixture.session.requests(pauseContentCapture), pauses + 1);
    QCOMPARE(strip->meetingNumberLabel()->text(), QStringLiteral("您的屏幕共享已暂停"));
    QCOMPARE(strip->pauseButton()->titleLabel()->text(), QStringLiteral("继续共享"));
    QCOMPARE(window->shareFocusWidget()->frameColor(), kBarFramePaused);
    ZeWidgetShot::saveFromScreen(strip, QStringLiteral("meeting_share_toolbar_paused"));
    const int resumes = _fixture.session.requests(resumeContentCapture);
    QTest::mousePress(strip->pauseButton(), Qt::LeftButton);
    QTRY_COMPARE(_fixture.session.requests(resumeContentCapture), resumes + 1);
    QCOMPARE(window->shareFocusWidget()->frameColor(), kBarFrameSharing);
    QCOMPARE(strip->pauseButton()->titleLabel()->text(), QStringLiteral("暂停共享"));
}

void tst_MeetingWindowShareToolbar::pauseFollowsTheSharedWindow()
{
    QVERIFY(_fixture.join());
    QVERIFY(_fixture.share(ShareSourceType_AppWindow));
    MeetingWindow *window = _fixture.window();
    QTRY_VERIFY(window->shareToolbar() && window->shareToolbar()->isVisible());
    ShareToolbar *bar = window->shareToolbar();
    _fixture.reportCapture(false, false, true, false);
    QTRY_COMPARE(bar->infoWidget()->pauseButton()->operationType(), OperationType_Resume);
    QCOMPARE(bar->infoWidget()->meetingNumberLabel()->text(), QStringLiteral("您的屏幕共享已暂停"));
    QVERIFY(bar->foldDelayTimer()->isActive());
    _fixture.reportCapture(false, false, false, false);
    QTRY_COMPARE(bar->infoWidget()->pauseButton()->operationType(), OperationType_Pause);
}

void tst_MeetingWindowShareToolbar::stopEndsTheShare()
{
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    QPointer<ShareToolbar> bar = _shareScreen();
    QVERIFY(bar);
    QTRY_VERIFY(window->isMinimized());
    const int stops = _fixture.session.requests(stopContentSharing);
    QTest::mousePress(bar->infoWidget()->stopButton(), Qt::LeftButton);
    QTRY_VERIFY(_fixture.session.requests(stopContentSharing) > stops);
    QVERIFY(_fixture.logged(QStringLiteral("sharetool hide 6")));
    QVERIFY(!window->shareToolbar());
    QTRY_VERIFY(!bar);
    QTRY_COMPARE(_fixture.kind(), 0);
    QTRY_VERIFY(!window->isMinimized());
}

void tst_MeetingWindowShareToolbar::hangUpFromTheMoreMenu()
{
    QVERIFY(_fixture.join());
    ShareToolbar *bar = _shareScreen();
    QVERIFY(bar);
    const int drops = _fixture.session.requests(dropCall);
    QTest::mouseClick(bar->button(0), Qt::LeftButton);
    ShareMoreWidget *menu = bar->moreWidget();
    QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
    ZeWidgetShot::saveFromScreen(menu, QStringLiteral("meeting_share_toolbar_more"));
    QTest::mouseClick(menu->findChild<QWidget *>(QStringLiteral("button_11")), Qt::LeftButton);
    // The leave question may come first; leaving answers it.
    QTRY_VERIFY(_fixture.session.requests(dropCall) > drops || _fixture.logged(QStringLiteral("_closeMeeting")));
}

void tst_MeetingWindowShareToolbar::hostMeetingShowsTheHostButton()
{
    QVERIFY(_fixture.join(QStringLiteral("8000006")));
    ShareToolbar *bar = _shareScreen();
    QVERIFY(bar);
    QTRY_VERIFY(bar->button(2)->titleLabel()->text().startsWith(QStringLiteral("主持会议")));
    ZeWidgetShot::saveFromScreen(bar, QStringLiteral("meeting_share_toolbar_host"));
}

void tst_MeetingWindowShareToolbar::providerTexts_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "网络质量不佳";
    QTest::newRow("2") << 2 << "网络质量不佳";
    QTest::newRow("3") << 3 << "网络连接正常";
    QTest::newRow("9 reads as 4") << 9 << "网络连接正常";
}

void tst_MeetingWindowShareToolbar::providerTexts()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    ShareToolbar *bar = _shareScreen();
    QVERIFY(bar);
    window->onNetworkIndicatorLevel(level);
    QCOMPARE(window->toolbarNetworkInfo(), text);
    QCOMPARE(bar->infoWidget()->networkIcon(),
             QStringLiteral(":/icons/contentbar_net_%1.png").arg(level >= 1 && level <= 4 ? level : 4));
    QCOMPARE(window->toolbarMeetingNumber(), _fixture.session.data()->meetingInfo().number);
    QVERIFY(!window->isSharedAppIconic());
    // 8000001 is encrypted.
    QVERIFY(window->toolbarEncryptInfo().contains(QStringLiteral("AES-256")));
}

void tst_MeetingWindowShareToolbar::meetingEndsWithTheBarOpen()
{
    QVERIFY(_fixture.join());
    QPointer<ShareToolbar> bar = _shareScreen();
    QVERIFY(bar);
    QTest::mouseClick(bar->button(0), Qt::LeftButton);
    QPointer<ShareMoreWidget> menu = bar->moreWidget();
    QVERIFY(menu);
    _fixture.close();
    QTRY_VERIFY(!bar);
    QVERIFY(!menu);
}

void tst_MeetingWindowShareToolbar::restingPointerKeepsTheBarOpen_data()
{
    QTest::addColumn<bool>("composited");
    QTest::addColumn<QString>("language");
    QTest::newRow("one window, Chinese") << true << "zh_CN";
    QTest::newRow("two windows, Chinese") << false << "zh_CN";
    QTest::newRow("one window, English") << true << "en_US";
    QTest::newRow("two windows, English") << false << "en_US";
}

// Ten seconds of a pointer at rest, without waiting them: the microphone's levels keep coming, and
// every timer that would fold the bar in that time fires now; a fold it starts runs to its end.
void tst_MeetingWindowShareToolbar::_restTenSeconds(ShareToolbar *bar)
{
    for (int round = 0; round < 3; ++round) {
        _fixture.session.standin.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) { cb->onMicEnergyChanged(40); });
        _fixture.session.settle();
        for (QTimer *timer : {bar->hideTimer(), bar->foldDelayTimer()}) {
            if (timer && timer->isActive()) {
                timer->start(0);
                QTRY_VERIFY(!timer->isActive());
            }
        }
        if (QVariantAnimation *fold = bar->foldAnimation()) {
            if (fold->state() == QAbstractAnimation::Running)
                fold->setCurrentTime(fold->duration());
        }
    }
}

// The bar opened from the top edge of the screen and the pointer brought onto each of its buttons
// in turn and left there: the bar stays open under it, with and without a compositing manager (the
// strip is then a window of its own), and a click lands on the button it rests on.
void tst_MeetingWindowShareToolbar::restingPointerKeepsTheBarOpen()
{
    QFETCH(bool, composited);
    QFETCH(QString, language);
    QVERIFY(_fixture.setCompositing(composited));
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto chinese =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    QVERIFY(_fixture.join());
    ShareToolbar *bar = _shareScreen();
    QVERIFY(bar);
    QCOMPARE(bar->isWidgetComposition(), composited);
    ShareToolbarInfoWidget *strip = bar->infoWidget();
    QVERIFY(QTest::qWaitForWindowExposed(strip->window()));
    QList<QWidget *> targets;
    for (int slot = 0; slot < 7; ++slot) {
        if (bar->button(slot) && bar->button(slot)->isVisible())
            targets << bar->button(slot);
    }
    targets << strip->pauseButton() << strip->stopButton();
    const QString shot = QStringLiteral("meeting_share_toolbar_resting_%1_%2")
                             .arg(composited ? QStringLiteral("composited") : QStringLiteral("two_windows"), language);

    QPoint at(bar->geometry().center().x(), QGuiApplication::primaryScreen()->geometry().top() + 2);
    QVERIFY(ZeTestPointer::moveTo(at));
    QTRY_VERIFY(bar->isExpanded());
    if (bar->unfoldAnimation() && bar->unfoldAnimation()->state() == QAbstractAnimation::Running)
        bar->unfoldAnimation()->setCurrentTime(bar->unfoldAnimation()->duration());
    for (QWidget *target : qAsConst(targets)) {
        QVERIFY(ZeTestPointer::dragTo(at, target->mapToGlobal(target->rect().center())));
        const QByteArray name = target->objectName().toLatin1();
        const auto where = [&] {
            QWidget *at = QApplication::widgetAt(QCursor::pos());
            const QRect box(target->mapToGlobal(QPoint(0, 0)), target->size());
            return QStringLiteral(
                       "%1: pointer %2,%3, target %4,%5 %6x%7 visible %8, under it %9 (%10), tip %11, expanded %12")
                .arg(QLatin1String(name))
                .arg(QCursor::pos().x())
                .arg(QCursor::pos().y())
                .arg(box.x())
                .arg(box.y())
                .arg(box.width())
                .arg(box.height())
                .arg(target->isVisible())
                .arg(at ? at->objectName() : QStringLiteral("nothing"))
                .arg(at ? QLatin1String(at->metaObject()->className()) : QLatin1String(""))
                .arg(bar->tipBubble()->isVisible())
                .arg(bar->isExpanded());
        };
        // The bar may still be laying its buttons out after it opened (on a busy machine, after the
        // pointer got there): the pointer follows its target until it rests on it.
        const auto restOnTarget = [&] {
            const QPoint centre = target->mapToGlobal(target->rect().center());
            if (QCursor::pos() != centre)
                ZeTestPointer::moveTo(centre);
            return target->underMouse();
        };
        QTRY_VERIFY2(restOnTarget(), qPrintable(where()));
        at = QCursor::pos();
        _restTenSeconds(bar);
        if (target == strip->pauseButton() || !bar->isExpanded())
            saveTopOfScreen(bar, shot + QLatin1Char('_') + target->objectName());
        QVERIFY2(bar->isExpanded(), name.constData());
        // Still on its button, where the button now is: a state that arrived meanwhile may have
        // widened a title and re-centred the bar by a few pixels. Nothing lies over it.
        QTRY_VERIFY2(restOnTarget(), qPrintable(where()));
        QWidget *hit = QApplication::widgetAt(target->mapToGlobal(target->rect().center()));
        while (hit && hit != target)
            hit = hit->parentWidget();
        QVERIFY2(hit == target, qPrintable(where()));
        // A tip is shown only over the icon it belongs to.
        QVERIFY2(!bar->tipBubble()->isVisible(), name.constData());
    }
    saveTopOfScreen(bar, shot + QLatin1Char('_') + strip->stopButton()->objectName());

    // Resting on the stop button, a click stops the share.
    const int stops = _fixture.session.requests(stopContentSharing);
    ZeTestPointer::button(true);
    ZeTestPointer::button(false);
    QTRY_VERIFY(_fixture.session.requests(stopContentSharing) > stops);
}

void tst_MeetingWindowShareToolbar::stripOpensTheBarFoldedUnderThePointer_data()
{
    QTest::addColumn<bool>("composited");
    QTest::newRow("one window") << true;
    QTest::newRow("two windows") << false;
}

// The bar folded by its collapse button, the pointer still on the bar's window, then brought onto
// the strip: the bar opens on the screen, not only in its own state, each time.
void tst_MeetingWindowShareToolbar::stripOpensTheBarFoldedUnderThePointer()
{
    QFETCH(bool, composited);
    QVERIFY(_fixture.setCompositing(composited));
    QVERIFY(_fixture.join());
    ShareToolbar *bar = _shareScreen();
    QVERIFY(bar);
    QCOMPARE(bar->isWidgetComposition(), composited);
    const QPoint top(bar->geometry().center().x(), QGuiApplication::primaryScreen()->geometry().top() + 2);
    for (int round = 0; round < 3; ++round) {
        QVERIFY(ZeTestPointer::moveTo(top));
        QTRY_VERIFY(bar->isExpanded());
        if (bar->unfoldAnimation() && bar->unfoldAnimation()->state() == QAbstractAnimation::Running)
            bar->unfoldAnimation()->setCurrentTime(bar->unfoldAnimation()->duration());
        // On a busy machine the bar's hide timer (real time) may fold it again before the pointer
        // reaches the collapse button, which then lies above the screen: the pointer opens the bar
        // again from the top.
        const auto restsOnCollapse = [bar, top] {
            if (!bar->isExpanded()) {
                ZeTestPointer::moveTo(top);
                return false;
            }
            QWidget *collapse = bar->collapseButton();
            const QPoint centre = collapse->mapToGlobal(collapse->rect().center());
            if (!QGuiApplication::primaryScreen()->geometry().contains(centre))
                return false;
            return ZeTestPointer::moveTo(centre) && collapse->underMouse();
        };
        QTRY_VERIFY(restsOnCollapse());
        ZeTestPointer::button(true);
        ZeTestPointer::button(false);
        QTRY_VERIFY(!bar->isExpanded());
        if (bar->foldAnimation() && bar->foldAnimation()->state() == QAbstractAnimation::Running)
            bar->foldAnimation()->setCurrentTime(bar->foldAnimation()->duration());
        // Folded a while: the bar no longer paints.
        bar->repaintStopTimer()->start(0);
        QTRY_VERIFY(!bar->repaintStopTimer()->isActive());
        QVERIFY(ZeTestPointer::dragTo(QCursor::pos(), top));
        QTRY_VERIFY2(bar->isExpanded(), qPrintable(QStringLiteral("round %1").arg(round)));
        if (bar->unfoldAnimation() && bar->unfoldAnimation()->state() == QAbstractAnimation::Running)
            bar->unfoldAnimation()->setCurrentTime(bar->unfoldAnimation()->duration());
        // On the screen: the buttons' row as the bar paints it.
        QWidget *row = bar->optionContainer();
        const QRect area = ZePictureCheck::areaIn(row, 0.1);
        const auto shown = [bar, area] {
            const QImage screen = ZePictureCheck::screenPicture(bar).copy(area).convertToFormat(QImage::Format_RGB32);
            const QImage painted = ZePictureCheck::grabbedPicture(bar).copy(area).convertToFormat(QImage::Format_RGB32);
            int same = 0;
            for (int y = 0; y < screen.height(); ++y) {
                for (int x = 0; x < screen.width(); ++x)
                    same += qAbs(qGray(screen.pixel(x, y)) - qGray(painted.pixel(x, y))) <= 16 ? 1 : 0;
            }
            return !screen.isNull() && same >= screen.width() * screen.height() * 9 / 10;
        };
        QTRY_VERIFY2(shown(), qPrintable(QStringLiteral("round %1").arg(round)));
    }
    saveTopOfScreen(bar, QStringLiteral("meeting_share_toolbar_reopened_%1")
                             .arg(composited ? QStringLiteral("composited") : QStringLiteral("two_windows")));
}

void tst_MeetingWindowShareToolbar::hoverOnTheFoldedStripOpensTheBar_data()
{
    QTest::addColumn<bool>("compositor");
    QTest::addColumn<QString>("from");
    for (const bool compositor : {false, true}) {
        for (const QString &from : {QStringLiteral("below"), QStringLiteral("left"), QStringLiteral("right")}) {
            const QString name =
                QStringLiteral("%1, from %2").arg(compositor ? QStringLiteral("xcompmgr") : QStringLiteral("plain"), from);
            QTest::newRow(qPrintable(name)) << compositor << from;
        }
    }
}

// The folded bar's strip, entered by the real pointer from below, the left or the right, the
// pointer then resting on it: the bar opens, stays open while the pointer rests where the strip
// was, and folds once the pointer has left. Twice, as a user comes back to the bar. Without and
// with a compositing manager; at a device pixel ratio above 1 (the run at 1.25) the bar is two
// windows, the strip one of its own, with either.
void tst_MeetingWindowShareToolbar::hoverOnTheFoldedStripOpensTheBar()
{
    QFETCH(bool, compositor);
    QFETCH(QString, from);
    QVERIFY(_fixture.setCompositing(compositor));
    QVERIFY(_fixture.join());
    ShareToolbar *bar = _shareScreen();
    QVERIFY(bar);
    const bool oneWindow = compositor && qGuiApp->devicePixelRatio() <= 1.0;
    QCOMPARE(bar->isWidgetComposition(), oneWindow);
    ShareToolbarInfoWidget *strip = bar->infoWidget();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto finish = [](QVariantAnimation *animation) {
        if (animation && animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->duration());
    };
    // What shows of the folded bar: the strip window at the screen's top, or the top of the one
    // window's container.
    const auto foldedStrip = [bar, strip, screen]() -> QRect {
        if (!bar->isWidgetComposition())
            return strip->frameGeometry();
        const QWidget *container = bar->container();
        return QRect(bar->mapToGlobal(QPoint(container->x(), 0)), QSize(container->width(), 8));
    };
    const auto state = [&] {
        const QRect s = foldedStrip();
        return QStringLiteral("pointer %1,%2, strip %3,%4 %5x%6, expanded %7, hide timer %8")
            .arg(QCursor::pos().x())
            .arg(QCursor::pos().y())
            .arg(s.x())
            .arg(s.y())
            .arg(s.width())
            .arg(s.height())
            .arg(bar->isExpanded())
            .arg(bar->hideTimer() && bar->hideTimer()->isActive());
    };
    const auto fold = [&] {
        QTimer *timer = bar->hideTimer();
        if (timer && timer->isActive()) {
            timer->start(0);
            QTRY_VERIFY(!timer->isActive());
            timer->setInterval(5000);
        }
        finish(bar->foldAnimation());
    };

    const QPoint away = screen.center();
    QVERIFY(ZeTestPointer::moveTo(away));
    QVERIFY(QMetaObject::invokeMethod(bar, "on_collapseBtn_pressed"));
    finish(bar->foldAnimation());
    QTRY_VERIFY2(!bar->isExpanded(), qPrintable(state()));
    for (int round = 0; round < 2; ++round) {
        const QString where = QStringLiteral("round %1: ").arg(round);
        // A state that re-lays the buttons out (a participant count, say) may arrive while the bar
        // is folded: the strip stays at the screen's top.
        bar->buttonsChanged();
        QTRY_VERIFY2(foldedStrip().top() == screen.top() && foldedStrip().height() == 8, qPrintable(where + state()));
        const QRect folded = foldedStrip();
        const QPoint rest(folded.center().x(), folded.top() + folded.height() / 2);
        const QPoint start = from == QLatin1String("below") ? QPoint(rest.x(), screen.top() + 160)
                             : from == QLatin1String("left") ? QPoint(folded.left() - 60, rest.y())
                                                             : QPoint(folded.right() + 60, rest.y());
        QVERIFY(ZeTestPointer::dragTo(away, start));
        QVERIFY(ZeTestPointer::dragTo(start, rest));
        // Resting on the strip: the bar opens.
        QTRY_VERIFY2(bar->isExpanded(), qPrintable(where + state()));
        finish(bar->unfoldAnimation());
        if (!bar->isWidgetComposition())
            QTRY_VERIFY2(strip->y() == bar->geometry().bottom() + 1, qPrintable(where + state()));
        if (round == 0) {
            const QString tag = QString::fromLatin1(QTest::currentDataTag())
                                    .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_"));
            saveTopOfScreen(bar, QStringLiteral("meeting_share_toolbar_hovered_%1_ratio_%2")
                                     .arg(tag, QString::number(qGuiApp->devicePixelRatio()).replace('.', '_')));
        }
        // Still resting there, the bar does not fold away from under it (to open again).
        fold();
        QVERIFY2(bar->isExpanded(), qPrintable(where + state()));
        QVERIFY2(!bar->foldAnimation() || bar->foldAnimation()->state() != QAbstractAnimation::Running,
                 qPrintable(where + state()));
        // Away from the bar it folds.
        QVERIFY(ZeTestPointer::dragTo(rest, away));
        QTRY_VERIFY2((bar->hideTimer() && bar->hideTimer()->isActive()) || !bar->isExpanded(), qPrintable(where + state()));
        fold();
        QTRY_VERIFY2(!bar->isExpanded(), qPrintable(where + state()));
    }
}

MEETING_WINDOW_TEST_MAIN(tst_MeetingWindowShareToolbar)
#include "tst_MeetingWindowShareToolbar.moc"
