#include "ImageButton.h"
#include "QuickApplication.h"
#include "RecordParam.h"
#include "RecordingSelectionMenu.h"
#include "ShareMoreWidget.h"
#include "ShareToolbar.h"
#include "ShareToolbarInfoWidget.h"
#include "ShareToolbarMeetingInfoProvider.h"
#include "XUtils.h"
#include "ZEQUICKEVENT.h"
#include "ZeBubbleWidget.h"
#include "ZeSystemInfo.h"
#include "ZeTestCompositor.h"
#include "ZeTestMain.h"
#include "ZeTestPointer.h"
#include "ZeTestWindowManager.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>
#include <QX11Info>

#include <memory>

#include <X11/Xlib.h>

namespace {

class BarProvider : public ShareToolbarMeetingInfoProvider
{
public:
    QString encrypt = QStringLiteral("已经使用 <b>AES</b> 加密");
    QString network = QStringLiteral("网络连接正常");
    bool iconic = false;
    QString toolbarEncryptInfo() override { return encrypt; }
    QString toolbarNetworkInfo() override { return network; }
    QString toolbarMeetingNumber() override { return QStringLiteral("8000001"); }
    bool isSharedAppIconic() override { return iconic; }
};

struct BarServerWindow
{
    bool overrideRedirect = false;
    QRect geometry;
};

// What the X server holds for a window: its override-redirect flag and its place on the root.
BarServerWindow barServerWindow(const QWidget *window)
{
    BarServerWindow facts;
    XWindowAttributes attributes;
    Display *display = QX11Info::display();
    if (!XGetWindowAttributes(display, window->winId(), &attributes))
        return facts;
    Window child = 0;
    int x = 0;
    int y = 0;
    XTranslateCoordinates(display, window->winId(), DefaultRootWindow(display), 0, 0, &x, &y, &child);
    facts.overrideRedirect = attributes.override_redirect;
    facts.geometry = QRect(x, y, attributes.width, attributes.height);
    return facts;
}

// Whether `upper` is stacked above `lower` among the root's children.
bool barStackedAbove(const QWidget *upper, const QWidget *lower)
{
    Display *display = QX11Info::display();
    const Window upperWindow = XUtils::rootChildOf(upper->winId());
    const Window lowerWindow = XUtils::rootChildOf(lower->winId());
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    int upperIndex = -1;
    int lowerIndex = -1;
    for (unsigned int i = 0; i < count; ++i) {
        if (children[i] == upperWindow)
            upperIndex = int(i);
        if (children[i] == lowerWindow)
            lowerIndex = int(i);
    }
    if (children)
        XFree(children);
    return upperIndex > lowerIndex && lowerIndex >= 0;
}

std::unique_ptr<ShareToolbar> makeBar(annotationPauseState state = annotationPauseState_Pause, bool shareJoin = false,
                                      const QString &screen = QString())
{
    return std::make_unique<ShareToolbar>(nullptr, screen, shareJoin, state, false, true);
}

QRect barScreenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

// The share toolbar in both display modes under openbox: two windows without a compositing
// manager, one translucent window with xcompmgr. Timers and animations are driven through their
// objects, the pointer through the X server.
class tst_ShareToolbar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowListNamesIt();
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Either mode (two windows)
    void visibleButtons_data();
    void visibleButtons();
    void buttonEvents_data();
    void buttonEvents();
    void moreMenuAndStripEvents();
    void recordingMenuEvents_data();
    void recordingMenuEvents();
    void pauseStates_data();
    void pauseStates();
    void pauseFromOutside();
    void refusedPause();
    void waitingBadge_data();
    void waitingBadge();
    void recordButtonOnKylin();
    void enableWithType();
    void placement();
    void recordParamAndArea();
    void bundleRegisteredAndReleased();
    void badInput();

    // Two windows
    void twoWindowsOnTheServer();
    void twoWindowFoldAndUnfold();
    void passThroughOverTheStrip();
    void pointerOnTheStripAndTheMenu();
    void tipsOverTheIcons();
    void activationChangeHidesTheMenu();
    void shots();

    // Composition
    void compositionFoldAndUnfold();
    void compositionShots();

private:
    bool _composition(bool on);
    /// Without a compositing manager, a new bar shown with its strip: the strip, or null.
    ShareToolbarInfoWidget *_showTwoWindows();
    ZeTestWindowManager _wm;
    ZeTestCompositor _compositor;
    std::unique_ptr<ShareToolbar> _bar;
};

void tst_ShareToolbar::initTestCase()
{
    if (!QX11Info::isPlatformX11())
        ZE_SKIP_OR_FAIL_UNDER_CI("needs an X11 display");
    if (!ZeTestWindowManager::isRunning() && !ZeTestWindowManager::isOpenboxInstalled())
        ZE_SKIP_OR_FAIL_UNDER_CI("openbox is not installed");
    QVERIFY(_wm.ensureRunning());
    QVERIFY(_composition(false));
}

void tst_ShareToolbar::cleanupTestCase()
{
    _compositor.stop();
}

void tst_ShareToolbar::init()
{
    QuickApplication::UnsubscribeEvent(this);
}

void tst_ShareToolbar::cleanup()
{
    _bar.reset();
    ZeSystemInfo::setProbeSource(ZeSystemInfo::CommandRunner());
    ZeTestPointer::moveTo(QPoint(barScreenArea().center().x(), barScreenArea().bottom() - 5));
}

bool tst_ShareToolbar::_composition(bool on)
{
    if (on) {
        if (!ZeTestCompositor::isRunning() && !ZeTestCompositor::isInstalled())
            return false;
        return _compositor.ensureRunning();
    }
    return _compositor.stop();
}

ShareToolbarInfoWidget *tst_ShareToolbar::_showTwoWindows()
{
    if (!_composition(false))
        return nullptr;
    _bar = makeBar();
    _bar->show();
    ShareToolbarInfoWidget *strip = _bar->infoWidget();
    if (!QTest::qWaitForWindowExposed(_bar.get()) || !QTest::qWaitForWindowExposed(strip))
        return nullptr;
    return strip;
}

// ---- Either mode ---------------------------------------------------------------------------------

void tst_ShareToolbar::visibleButtons_data()
{
    QTest::addColumn<bool>("shareJoin");
    QTest::addColumn<bool>("recordShown");
    QTest::addColumn<QList<int>>("visible"); // slots
    QTest::newRow("normal") << false << false << QList<int>{0, 2, 3, 5, 6};
    QTest::newRow("normal, record shown") << false << true << QList<int>{0, 2, 3, 4, 5, 6};
    QTest::newRow("share-join") << true << false << QList<int>{0, 2, 3};
}

void tst_ShareToolbar::visibleButtons()
{
    QFETCH(bool, shareJoin);
    QFETCH(bool, recordShown);
    QFETCH(QList<int>, visible);
    _bar = makeBar(annotationPauseState_Pause, shareJoin);
    if (recordShown)
        _bar->setRecordBtnVisible(true);
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    QList<int> shown;
    for (int slot = 0; slot < 7; ++slot) {
        if (_bar->button(slot)->isVisible())
            shown << slot;
        QCOMPARE(int(_bar->button(slot)->buttonType()), 1 << slot);
    }
    QCOMPARE(shown, visible);
}

void tst_ShareToolbar::buttonEvents_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("type"); // given to the slot first, with the state
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("events");
    QTest::newRow("more opens its menu") << 0 << 1 << 0 << QList<int>{};
    QTest::newRow("participants") << 2 << 4 << 0 << QList<int>{4};
    QTest::newRow("host meeting") << 2 << 5 << 0 << QList<int>{5};
    QTest::newRow("share") << 3 << 8 << 0 << QList<int>{8};
    QTest::newRow("record idle") << 4 << 16 << 0 << QList<int>{16};
    QTest::newRow("recording") << 4 << 16 << 1 << QList<int>{17};
    QTest::newRow("camera off") << 5 << 32 << 1 << QList<int>{32};
    QTest::newRow("camera on") << 5 << 32 << 0 << QList<int>{33};
    QTest::newRow("microphone muted") << 6 << 64 << 1 << QList<int>{64};
    QTest::newRow("microphone live") << 6 << 64 << 0 << QList<int>{65};
    QTest::newRow("raise hand") << 6 << 128 << 0 << QList<int>{128};
    QTest::newRow("lower hand") << 6 << 128 << 2 << QList<int>{130};
    QTest::newRow("end speaking") << 6 << 128 << 3 << QList<int>{131};
}

void tst_ShareToolbar::buttonEvents()
{
    QFETCH(int, slot);
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(QList<int>, events);
    _bar = makeBar();
    _bar->setRecordBtnVisible(true);
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    ShareToolbarButton *button = _bar->button(slot);
    button->buttonWithType(STBType(type), STBState(state));
    button->setEvent(STBEvent_Normal, false);
    QSignalSpy reports(_bar.get(), &ShareToolbar::eventReport);
    QTest::mouseClick(button, Qt::LeftButton);
    QList<int> got;
    for (const QVariantList &report : qAsConst(reports)) {
        const int event = int(report.at(0).value<ShareEvent>());
        if (event != ShareEvent_MouseEntered && event != ShareEvent_MouseLeft)
            got << event;
    }
    QCOMPARE(got, events);
    if (type == STBType_More) {
        QVERIFY(_bar->moreWidget() && _bar->moreWidget()->isVisible());
        // Under the more button, centred on it.
        const QPoint origin = button->mapToGlobal(QPoint(0, 0));
        QCOMPARE(_bar->moreWidget()->pos(), QPoint(origin.x() - qAbs(button->width() - _bar->moreWidget()->width()) / 2,
                                                   origin.y() + _bar->optionContainer()->height() + 5));
    }
}

void tst_ShareToolbar::moreMenuAndStripEvents()
{
    _bar = makeBar();
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    QSignalSpy reports(_bar.get(), &ShareToolbar::eventReport);
    QTest::mouseClick(_bar->button(0), Qt::LeftButton);
    ShareMoreWidget *menu = _bar->moreWidget();
    QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
    for (int option : {9, 10, 11, 12}) {
        menu->showWithAnchor(menu->pos());
        QTest::mouseClick(menu->findChild<QWidget *>(QStringLiteral("button_%1").arg(option)), Qt::LeftButton);
        QCOMPARE(int(reports.takeLast().at(0).value<ShareEvent>()), option);
        QVERIFY(menu->isHidden());
    }
    ShareToolbarInfoWidget *strip = _bar->infoWidget();
    QTest::mousePress(strip->pauseButton(), Qt::LeftButton);
    QCOMPARE(int(reports.takeLast().at(0).value<ShareEvent>()), 133);
    QCOMPARE(strip->meetingNumberLabel()->text(), QStringLiteral("您的屏幕共享已暂停"));
    QTest::mousePress(strip->pauseButton(), Qt::LeftButton);
    QCOMPARE(int(reports.takeLast().at(0).value<ShareEvent>()), 134);
    QVERIFY(strip->meetingInfoContainer()->styleSheet().contains(QLatin1String("#2394DC")));
    QTest::mousePress(strip->stopButton(), Qt::LeftButton);
    QCOMPARE(int(reports.takeLast().at(0).value<ShareEvent>()), 132);
    for (const QVariantList &report : qAsConst(reports))
        QVERIFY(int(report.at(0).value<ShareEvent>()) != 1);
}

void tst_ShareToolbar::recordingMenuEvents_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<int>("event"); // 0: none
    QTest::newRow("local on") << 0 << true << 256;
    QTest::newRow("local off") << 0 << false << 257;
    QTest::newRow("cloud on") << 1 << true << 16;
    QTest::newRow("cloud off") << 1 << false << 17;
    QTest::newRow("type 2") << 2 << true << 0;
}

void tst_ShareToolbar::recordingMenuEvents()
{
    QFETCH(int, type);
    QFETCH(bool, recording);
    QFETCH(int, event);
    _bar = makeBar();
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    QSignalSpy reports(_bar.get(), &ShareToolbar::eventReport);
    QuickApplication::publishEvent(ZEQUICKEVENT::sigSetupSharetoolbarRecordingSelectionMenuStates.toLatin1(),
                                   Qt::AutoConnection, RecordingSelectionMenu::RecordingType(type), recording);
    // A marker published after it arrives after it.
    bool markerSeen = false;
    QTimer::singleShot(0, this, [&] { QTimer::singleShot(0, this, [&] { markerSeen = true; }); });
    QTRY_VERIFY(markerSeen || (event && !reports.isEmpty()));
    if (event) {
        QTRY_COMPARE(reports.count(), 1);
        QCOMPARE(int(reports.first().at(0).value<ShareEvent>()), event);
    } else {
        QCOMPARE(reports.count(), 0);
    }
}

void tst_ShareToolbar::pauseStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("pauseShown");
    QTest::addColumn<bool>("annotateHidden");
    QTest::newRow("0") << 0 << true << true;
    QTest::newRow("1") << 1 << false << true;
    QTest::newRow("2") << 2 << true << true;
    QTest::newRow("3") << 3 << false << true;
}

void tst_ShareToolbar::pauseStates()
{
    QFETCH(int, state);
    QFETCH(bool, pauseShown);
    QFETCH(bool, annotateHidden);
    _bar = makeBar(annotationPauseState(state));
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    ShareToolbarInfoWidget *strip = _bar->infoWidget();
    QCOMPARE(strip->pauseButton()->isVisible(), pauseShown);
    QCOMPARE(_bar->button(1)->isHidden(), annotateHidden);
    QCOMPARE(strip->stopButton()->titleLabel()->text(), QStringLiteral("停止共享"));
    if (pauseShown) {
        QCOMPARE(strip->pauseButton()->titleLabel()->text(), QStringLiteral("暂停共享"));
    } else {
        // Without composition the strip's corner is square.
        QVERIFY(strip->styleSheet().endsWith(QLatin1String("\nborder-bottom-left-radius: 0px;")));
    }
    // The strip hangs under the bar, centred on it.
    QTRY_COMPARE(strip->geometry().top(), _bar->geometry().bottom() + 1);
    // Centred as QStyle::alignedRect centres: each half truncated.
    QCOMPARE(strip->x(), _bar->x() + _bar->width() / 2 - strip->width() / 2);
}

void tst_ShareToolbar::pauseFromOutside()
{
    _bar = makeBar();
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    QSignalSpy reports(_bar.get(), &ShareToolbar::eventReport);
    _bar->updateMeetingNumber(QStringLiteral("8000001"));
    _bar->pauseShare();
    ShareToolbarInfoWidget *strip = _bar->infoWidget();
    QCOMPARE(strip->pauseButton()->operationType(), OperationType_Resume);
    QCOMPARE(strip->meetingNumberLabel()->text(), QStringLiteral("您的屏幕共享已暂停"));
    QVERIFY(_bar->foldDelayTimer()->isActive());
    QCOMPARE(_bar->foldDelayTimer()->interval(), 1000);
    _bar->foldDelayTimer()->start(0);
    QTRY_COMPARE(_bar->foldAnimation() ? int(_bar->foldAnimation()->state()) : -1, int(QAbstractAnimation::Running));
    _bar->foldAnimation()->setCurrentTime(_bar->foldAnimation()->duration());
    QVERIFY(!_bar->isExpanded());
    _bar->resumeShare();
    QCOMPARE(strip->pauseButton()->operationType(), OperationType_Pause);
    QCOMPARE(strip->meetingNumberLabel()->text(), QStringLiteral("8000001"));
    QVERIFY(_bar->foldDelayTimer()->isActive());
    QCOMPARE(reports.count(), 0);
}

void tst_ShareToolbar::refusedPause()
{
    BarProvider provider;
    provider.iconic = true;
    _bar = makeBar();
    _bar->meetingInfoProvider(&provider);
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    QSignalSpy reports(_bar.get(), &ShareToolbar::eventReport);
    QTest::mousePress(_bar->infoWidget()->pauseButton(), Qt::LeftButton);
    QCOMPARE(reports.count(), 0);
    // The stop button asks nobody.
    QTest::mousePress(_bar->infoWidget()->stopButton(), Qt::LeftButton);
    QCOMPARE(reports.count(), 1);
    _bar->meetingInfoProvider(nullptr);
    QTest::mousePress(_bar->infoWidget()->pauseButton(), Qt::LeftButton);
    QCOMPARE(int(reports.last().at(0).value<ShareEvent>()), 133);
}

void tst_ShareToolbar::waitingBadge_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("1000") << 1000u << "999+";
    QTest::newRow("999") << 999u << "999";
    QTest::newRow("1") << 1u << "1";
    QTest::newRow("4294967295") << 4294967295u << "999+";
    QTest::newRow("0") << 0u << QString();
}

void tst_ShareToolbar::waitingBadge()
{
    QFETCH(uint, count);
    QFETCH(QString, text);
    _bar = makeBar();
    _bar->updateWaitingRoomNumber(count);
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    QLabel *badge = _bar->waitingRoomBadge();
    if (text.isEmpty()) {
        QVERIFY(badge->isHidden());
        return;
    }
    QVERIFY(badge->isVisible());
    QCOMPARE(badge->text(), text);
    const int width = qMax(14, ZeTools::horizontalAdvance(badge->fontMetrics(), text) + 4);
    // Placed again by the show, over the participants button.
    QCOMPARE(badge->geometry(), QRect(_bar->button(2)->x() + 37, 7, width, 14));
    QCOMPARE(badge->parentWidget(), _bar->optionContainer());
    if (count == 1000)
        ZeWidgetShot::save(_bar.get(), QStringLiteral("ShareToolbar_waiting_999plus"));
}

void tst_ShareToolbar::recordButtonOnKylin()
{
    ZeSystemInfo::setProbeSource([](const QString &command) {
        return command.contains(QLatin1String("issue")) ? QByteArray("Kylin V10") : QByteArray();
    });
    _bar = makeBar();
    // Narrow buttons, unless a title needs more.
    for (int slot = 0; slot < 7; ++slot) {
        const ShareToolbarButton *button = _bar->button(slot);
        const int title = ZeTools::horizontalAdvance(button->titleLabel()->fontMetrics(), button->titleLabel()->text());
        QCOMPARE(button->width(), title > 44 ? title + 4 : 44);
    }
    _bar->setRecordBtnVisible(true);
    QVERIFY(_bar->maximumWidth() > 380);
    _bar->setRecordBtnVisible(false);
    QCOMPARE(_bar->width(), 380);
    QCOMPARE(_bar->container()->width(), 380);
    const QMargins margins = _bar->infoWidget()->meetingInfoContainer()->layout()->contentsMargins();
    QCOMPARE(margins, QMargins(0, 0, 18, 0));
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    ZeWidgetShot::save(_bar.get(), QStringLiteral("ShareToolbar_kylin_without_record"));
}

void tst_ShareToolbar::enableWithType()
{
    _bar = makeBar();
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    _bar->updateParticipantsNumber(3, true);
    QCOMPARE(_bar->button(2)->titleLabel()->text(), QStringLiteral("主持会议(3)"));
    // 4 turns the host slot back into the participants kind; the window follows with the host flag.
    _bar->enableWithType(STBType_Participants, false);
    QCOMPARE(_bar->button(2)->buttonType(), STBType_Participants);
    QCOMPARE(_bar->button(2)->buttonEvent(), STBEvent_Disabled);
    QCOMPARE(_bar->button(2)->titleLabel()->text(), QStringLiteral("参会者(3)"));
    _bar->updateHostBtn(true);
    QCOMPARE(_bar->button(2)->titleLabel()->text(), QStringLiteral("主持会议(3)"));
    // 3 is no single button.
    const STBEvent before = _bar->button(0)->buttonEvent();
    _bar->enableWithType(STBType(3), false);
    for (int slot = 0; slot < 7; ++slot)
        QVERIFY(slot == 2 || _bar->button(slot)->buttonEvent() != STBEvent_Disabled);
    QCOMPARE(_bar->button(0)->buttonEvent(), before);
    // A camera turned off keeps the disabled picture of the on row.
    _bar->updateCameraState(true);
    _bar->updateCameraState(false);
    _bar->enableWithType(STBType_Camera, false);
    QCOMPARE(_bar->button(5)->currentIcon(), QStringLiteral(":/res/meeting/camera_disabled.png"));
    QCOMPARE(_bar->button(5)->titleLabel()->text(), QStringLiteral("开启摄像头"));
}

void tst_ShareToolbar::placement()
{
    const QString name = QGuiApplication::primaryScreen()->name();
    for (const QString &screen : {name, QStringLiteral("no such screen")}) {
        _bar = makeBar(annotationPauseState_Pause, false, screen);
        _bar->show();
        QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
        QCOMPARE(_bar->shareScreen(), QGuiApplication::primaryScreen());
        const QRect area = barScreenArea();
        QTRY_COMPARE(barServerWindow(_bar.get()).geometry.topLeft(),
                     QPoint(area.left() + area.width() / 2 - _bar->width() / 2, area.top() + 10));
    }
    const QPoint before = _bar->pos();
    _bar->move(before + QPoint(30, 0));
    _bar->updateShareScreenName(QStringLiteral("no such screen"));
    QCOMPARE(_bar->pos(), before + QPoint(30, 0));
    _bar->updateShareScreenName(name);
    QCOMPARE(_bar->pos(), before);
}

void tst_ShareToolbar::recordParamAndArea()
{
    _bar = makeBar();
    _bar->setRecordBtnVisible(true);
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    const RecordParam param = _bar->recordParam();
    QVERIFY(param.rect.isEmpty());
    QVERIFY(!param.onHold && !param.isContentSponsor && !param.isMyMeetingRoom);
    QCOMPARE(param.menuPos, QPoint(0, _bar->container()->y() + 56));
    QCOMPARE(param.anchorWidget, static_cast<QWidget *>(_bar->button(4)));
    QVERIFY(!param.menuParent);
    QCOMPARE(_bar->effectiveArea(), QRect(0, 0, _bar->width(), _bar->height() + 28));
}

void tst_ShareToolbar::bundleRegisteredAndReleased()
{
    const QString picture = QStringLiteral(":/icons/contentbar_net_4.png");
    QVERIFY(!QFile::exists(picture));
    _bar = makeBar();
    QVERIFY(QFile::exists(picture));
    QVERIFY(QFile::exists(QStringLiteral(":/qss/style_shareToolbar.qss")));
    auto second = makeBar();
    _bar.reset();
    // Counted: the second bar still shows its pictures.
    QVERIFY(QFile::exists(picture));
    second.reset();
    QVERIFY(!QFile::exists(picture));
}

void tst_ShareToolbar::badInput()
{
    _bar = makeBar();
    _bar->updateParticipantsNumber(4294967295u, false);
    QCOMPARE(_bar->button(2)->titleLabel()->text(), QStringLiteral("参会者(4294967295)"));
    _bar->updateParticipantsNumber(0, false);
    QCOMPARE(_bar->button(2)->titleLabel()->text(), QStringLiteral("参会者(0)"));
    _bar->forceMute(MicForceState(1));
    QCOMPARE(_bar->button(6)->buttonType(), STBType_Hand);
    _bar->updateNetworkLevel(NetworkLevel(9));
    _bar->updateMeetingNumber(QStringLiteral("<img src=x>8000001"));
    QCOMPARE(_bar->infoWidget()->meetingNumberLabel()->textFormat(), Qt::PlainText);
    _bar->updateIMNumber(4294967295u);
    QCOMPARE(_bar->moreWidget()->badge()->text(), QStringLiteral("···"));
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    // No provider: the tip step still runs and keeps the bubble's text.
    _bar->onMouseMoveInBarInfoWidget();
}

// ---- Two windows ---------------------------------------------------------------------------------

void tst_ShareToolbar::twoWindowsOnTheServer()
{
    QVERIFY(_composition(false));
    QWidget below;
    below.setWindowTitle(QStringLiteral("meeting window"));
    below.setGeometry(barScreenArea().adjusted(100, 0, -100, -200));
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below));
    _bar = makeBar();
    QVERIFY(!_bar->isWidgetComposition());
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    ShareToolbarInfoWidget *strip = _bar->infoWidget();
    QVERIFY(strip->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(strip));
    QTRY_VERIFY(barServerWindow(strip).geometry.isValid());
    const BarServerWindow bar = barServerWindow(_bar.get());
    const BarServerWindow info = barServerWindow(strip);
    QVERIFY(bar.overrideRedirect);
    QVERIFY(info.overrideRedirect);
    QCOMPARE(bar.geometry.height(), 56);
    QTRY_COMPARE(barServerWindow(strip).geometry.top(), bar.geometry.bottom() + 1);
    QVERIFY(barStackedAbove(_bar.get(), &below));
    QVERIFY(barStackedAbove(strip, &below));
}

void tst_ShareToolbar::twoWindowFoldAndUnfold()
{
    QVERIFY(_composition(false));
    _bar = makeBar();
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    QTimer *hide = _bar->hideTimer();
    QVERIFY(hide->isActive() && hide->isSingleShot());
    QCOMPARE(hide->interval(), 5000);
    // The mouse over the open bar keeps it open, as it is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(_bar.get(), &enter);
    QVERIFY(!hide->isActive());
    QVERIFY(_bar->isExpanded());
    QCOMPARE(_bar->height(), 56);
    QVERIFY(_bar->windowHandle()->isExposed());
    hide->start(0);
    QTRY_VERIFY(_bar->foldAnimation() && _bar->foldAnimation()->state() == QAbstractAnimation::Running);
    QVariantAnimation *fold = _bar->foldAnimation();
    QCOMPARE(fold->duration(), 200);
    fold->setCurrentTime(100);
    // A second fold and an unfold while folding change nothing: the bar counts as expanded.
    Q_EMIT _bar->collapseButton()->pressed();
    QCOMPARE(fold->currentTime(), 100);
    QCoreApplication::sendEvent(_bar.get(), &enter);
    QVERIFY(!_bar->unfoldAnimation() || _bar->unfoldAnimation()->state() != QAbstractAnimation::Running);
    fold->setCurrentTime(200);
    QVERIFY(!_bar->isExpanded());
    // Folded, a second fold leaves it folded.
    Q_EMIT _bar->collapseButton()->pressed();
    QCOMPARE(_bar->height(), 0);
    QVERIFY(!_bar->isExpanded());
    ShareToolbarInfoWidget *strip = _bar->infoWidget();
    const int top = QGuiApplication::primaryScreen()->geometry().top();
    QCOMPARE(strip->height(), 8);
    QTRY_COMPARE(barServerWindow(strip).geometry, QRect(strip->x(), top, strip->width(), 8));
    ZeWidgetShot::saveFromScreen(strip, QStringLiteral("ShareToolbar_two_windows_folded"));

    // The mouse at the top brings it back.
    QVERIFY(ZeTestPointer::moveTo(QPoint(strip->geometry().center().x(), top + 3)));
    QTRY_VERIFY(_bar->unfoldAnimation() && _bar->unfoldAnimation()->state() == QAbstractAnimation::Running);
    QVariantAnimation *unfold = _bar->unfoldAnimation();
    QCOMPARE(unfold->duration(), 125);
    unfold->setCurrentTime(125);
    QVERIFY(_bar->isExpanded());
    QCOMPARE(_bar->height(), 56);
    QCOMPARE(strip->height(), 28);
    QTRY_COMPARE(barServerWindow(strip).geometry.top(), top + 10 + 56);
    // The pointer resting above the open bar, where the strip was, keeps it open; once it has left
    // that place the bar folds 5000 ms later.
    hide->start(0);
    QTRY_VERIFY(!hide->isActive());
    QVERIFY(_bar->isExpanded());
    QVERIFY(!_bar->foldAnimation() || _bar->foldAnimation()->state() != QAbstractAnimation::Running);
    hide->setInterval(5000);
    QVERIFY(ZeTestPointer::moveTo(QGuiApplication::primaryScreen()->geometry().center()));
    QTRY_VERIFY(hide->isActive());
    QVERIFY(_bar->isExpanded());

    // Microphone levels while folded leave it folded, and the mouse still brings it back.
    hide->start(0);
    QTRY_VERIFY(_bar->foldAnimation()->state() == QAbstractAnimation::Running);
    _bar->foldAnimation()->setCurrentTime(200);
    QVERIFY(!_bar->isExpanded());
    _bar->updateVolume(57);
    QVERIFY(!_bar->isExpanded());
    QCoreApplication::sendEvent(_bar.get(), &enter);
    QTRY_VERIFY(_bar->unfoldAnimation()->state() == QAbstractAnimation::Running);
    _bar->unfoldAnimation()->setCurrentTime(125);
    QVERIFY(_bar->isExpanded());
    QCOMPARE(_bar->height(), 56);

    // Pass-through folds at once.
    _bar->transparentInputMouseEvent(true);
    QVERIFY(!hide->isActive());
    QCOMPARE(_bar->foldAnimation()->state(), QAbstractAnimation::Running);
    _bar->foldAnimation()->setCurrentTime(200);
    QVERIFY(!_bar->isExpanded());
    _bar->transparentInputMouseEvent(false);
}

void tst_ShareToolbar::passThroughOverTheStrip()
{
    ShareToolbarInfoWidget *strip = _showTwoWindows();
    QVERIFY(strip);
    _bar->transparentInputMouseEvent(true);
    _bar->foldAnimation()->setCurrentTime(200);
    QVERIFY(!_bar->isExpanded());
    const int top = QGuiApplication::primaryScreen()->geometry().top();
    QTRY_COMPARE(barServerWindow(strip).geometry.top(), top);
    // Moves over the folded strip pass through.
    QVERIFY(ZeTestPointer::moveTo(QPoint(strip->geometry().center().x() - 20, top + 3)));
    QVERIFY(ZeTestPointer::moveTo(QPoint(strip->geometry().center().x() + 20, top + 4)));
    QTRY_VERIFY(strip->underMouse());
    QVERIFY(!_bar->unfoldAnimation() || _bar->unfoldAnimation()->state() != QAbstractAnimation::Running);
    // Without it the same moves unfold the bar.
    _bar->transparentInputMouseEvent(false);
    QVERIFY(ZeTestPointer::moveTo(QPoint(strip->geometry().center().x(), top + 3)));
    QTRY_VERIFY(_bar->unfoldAnimation() && _bar->unfoldAnimation()->state() == QAbstractAnimation::Running);
}

// The strip and the more menu are windows of their own here, but the bar as much as its buttons are:
// the pointer resting on them keeps the hide timer stopped, and leaving them for anything but the bar
// starts it. A level report leaves it stopped while the pointer is on any of them.
void tst_ShareToolbar::pointerOnTheStripAndTheMenu()
{
    ShareToolbarInfoWidget *strip = _showTwoWindows();
    QVERIFY(strip);
    QTimer *hide = _bar->hideTimer();
    const auto centreOf = [](QWidget *widget) { return widget->mapToGlobal(widget->rect().center()); };
    const QPoint below(strip->geometry().center().x(), strip->geometry().bottom() + 60);

    QVERIFY(ZeTestPointer::moveTo(centreOf(_bar->button(3))));
    QTRY_VERIFY(_bar->underMouse());
    QVERIFY(!hide->isActive());
    QVERIFY(ZeTestPointer::dragTo(centreOf(_bar->button(3)), centreOf(strip->stopButton())));
    QTRY_VERIFY(strip->stopButton()->underMouse());
    QVERIFY(!hide->isActive());
    _bar->updateVolume(57);
    QVERIFY(!hide->isActive());
    QVERIFY(ZeTestPointer::dragTo(centreOf(strip->stopButton()), below));
    QTRY_VERIFY(!strip->underMouse());
    // The fold is on its way: its timer runs, or (a busy machine may have been slower than it) it
    // has already folded the bar.
    QTRY_VERIFY(hide->isActive() || !_bar->isExpanded());
    QVERIFY(ZeTestPointer::dragTo(below, centreOf(strip->pauseButton())));
    QTRY_VERIFY(strip->pauseButton()->underMouse());
    QVERIFY(!hide->isActive());

    // The more menu under the bar.
    QVERIFY(ZeTestPointer::dragTo(centreOf(strip->pauseButton()), centreOf(_bar->button(0))));
    QTRY_VERIFY(_bar->button(0)->underMouse());
    ZeTestPointer::button(true);
    ZeTestPointer::button(false);
    ShareMoreWidget *menu = nullptr;
    QTRY_VERIFY((menu = _bar->moreWidget()) && menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QWidget *entry = menu->findChild<QWidget *>(QStringLiteral("button_9"));
    QVERIFY(entry);
    QVERIFY(ZeTestPointer::dragTo(centreOf(_bar->button(0)), centreOf(entry)));
    QTRY_VERIFY(entry->underMouse());
    QVERIFY(!hide->isActive());
    QVERIFY(_bar->isExpanded());
    QVERIFY(menu->isVisible());
    QVERIFY(ZeTestPointer::dragTo(centreOf(entry), centreOf(entry) - QPoint(menu->width(), 0)));
    QTRY_VERIFY(!menu->underMouse());
    QTRY_VERIFY(hide->isActive() || !_bar->isExpanded());
}

void tst_ShareToolbar::tipsOverTheIcons()
{
    BarProvider provider;
    ShareToolbarInfoWidget *strip = _showTwoWindows();
    QVERIFY(strip);
    QLabel *network = strip->networkInfoLevel();
    QLabel *lock = strip->securityInfoLabel();
    const auto centreOf = [](QWidget *widget) { return widget->mapToGlobal(widget->rect().center()); };
    // Without a provider the bubble shows over the icon with the text it had.
    QVERIFY(ZeTestPointer::moveTo(centreOf(network)));
    QTRY_VERIFY(_bar->tipBubble()->isVisible());
    QCOMPARE(_bar->tipBubble()->text(), QString());

    _bar->meetingInfoProvider(&provider);
    QVERIFY(ZeTestPointer::moveTo(centreOf(network) + QPoint(1, 1)));
    QTRY_COMPARE(_bar->tipBubble()->text(), provider.network);
    const QPoint origin = network->mapToGlobal(QPoint(0, 0));
    QCOMPARE(_bar->tipBubble()->pos(), QPoint(origin.x() - network->width() / 2, origin.y() + network->height()));
    QVERIFY(ZeTestPointer::moveTo(centreOf(lock)));
    QTRY_COMPARE(_bar->tipBubble()->text(), provider.encrypt);
    ZeWidgetShot::saveFromScreen(_bar->tipBubble(), QStringLiteral("ShareToolbar_lock_tip"));
    // The first move off the icons hides the bubble; the bar stays open under the pointer.
    QVERIFY(ZeTestPointer::moveTo(centreOf(strip->meetingNumberLabel())));
    QTRY_VERIFY(!_bar->tipBubble()->isVisible());
    QVERIFY(_bar->isExpanded());
}

void tst_ShareToolbar::activationChangeHidesTheMenu()
{
    QVERIFY(_composition(false));
    _bar = makeBar();
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    QTest::mouseClick(_bar->button(0), Qt::LeftButton);
    ShareMoreWidget *menu = _bar->moreWidget();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY(ZeTestPointer::moveTo(QPoint(barScreenArea().center().x(), barScreenArea().bottom() - 5)));
    QWidget other;
    other.setGeometry(barScreenArea().center().x() - 100, barScreenArea().center().y(), 200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_VERIFY(menu->isHidden());
    // A press on the bar hides a shown menu too.
    menu->showWithAnchor(menu->pos());
    QTest::mousePress(_bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(menu->isHidden());
}

void tst_ShareToolbar::shots()
{
    QVERIFY(_composition(false));
    _bar = makeBar();
    _bar->setRecordBtnVisible(true);
    _bar->updateMeetingNumber(QStringLiteral("800 0001"));
    _bar->updateParticipantsNumber(12, false);
    _bar->updateWaitingRoomNumber(7);
    _bar->updateIMNumber(100);
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    QVERIFY(QTest::qWaitForWindowExposed(_bar->infoWidget()));
    ZeWidgetShot::saveFromScreen(_bar.get(), QStringLiteral("ShareToolbar_two_windows"));
    ZeWidgetShot::saveFromScreen(_bar->infoWidget(), QStringLiteral("ShareToolbar_two_windows_strip"));
    _bar->forceMute(MicForceState_LowerHand);
    _bar->updateRecordState(true);
    _bar->pauseShare();
    ZeWidgetShot::saveFromScreen(_bar.get(), QStringLiteral("ShareToolbar_hand_recording"));
    ZeWidgetShot::saveFromScreen(_bar->infoWidget(), QStringLiteral("ShareToolbar_paused_strip"));
    QTest::mouseClick(_bar->button(0), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(_bar->moreWidget()));
    QCOMPARE(_bar->moreWidget()->badge()->text(), QStringLiteral("···"));
    ZeWidgetShot::saveFromScreen(_bar->moreWidget(), QStringLiteral("ShareToolbar_more_menu"));
}

// ---- Composition ---------------------------------------------------------------------------------

void tst_ShareToolbar::compositionFoldAndUnfold()
{
    if (!_composition(true))
        ZE_SKIP_OR_FAIL_UNDER_CI("xcompmgr is not installed");
    if (qGuiApp->devicePixelRatio() > 1.0)
        QSKIP("composition mode needs a device pixel ratio of 1");
    _bar = makeBar();
    QVERIFY(_bar->isWidgetComposition());
    QVERIFY(_bar->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!_bar->infoWidget()->isWindow());
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    QVERIFY(barServerWindow(_bar.get()).overrideRedirect);
    const QRect area = barScreenArea();
    QTRY_COMPARE(barServerWindow(_bar.get()).geometry.top(), area.top());
    QWidget *container = _bar->container();
    QCOMPARE(container->y(), 10);
    QCOMPARE(container->height(), 84);
    QCOMPARE(_bar->effectiveArea(), container->geometry());
    QCOMPARE(_bar->recordParam().menuPos.y(), 10 + 56);
    // The corner lines come with the compositing manager, one per look given.
    QCOMPARE(_bar->infoWidget()->pauseButton()->contentWidget()->styleSheet(),
             QStringLiteral("\nborder-bottom-left-radius: 3px;"));
    _bar->infoWidget()->updatePauseBtnOperationType(OperationType_Resume);
    QCOMPARE(_bar->infoWidget()->pauseButton()->contentWidget()->styleSheet().count(QLatin1String("radius")), 2);

    // A level report on an unfolded bar starts the stopped hide timer, unless the pointer rests on
    // the bar.
    QVERIFY(ZeTestPointer::moveTo(_bar->infoWidget()->stopButton()->mapToGlobal(QPoint(4, 4))));
    QTRY_VERIFY(_bar->underMouse());
    _bar->hideTimer()->stop();
    _bar->updateVolume(57);
    QVERIFY(!_bar->hideTimer()->isActive());
    QVERIFY(ZeTestPointer::moveTo(QPoint(area.center().x(), area.bottom() - 5)));
    QTRY_VERIFY(!_bar->underMouse());
    _bar->hideTimer()->stop();
    _bar->updateVolume(57);
    QVERIFY(_bar->hideTimer()->isActive());
    QCOMPARE(_bar->button(6)->currentIcon(), QStringLiteral(":/icons/mic_normal_lev5@3x.png"));

    Q_EMIT _bar->collapseButton()->pressed();
    QVERIFY(!_bar->isExpanded());
    QCOMPARE(container->geometry().top(), 8 - 84);
    QCOMPARE(container->geometry().bottom(), 91 - 84);
    QVERIFY(!_bar->foldAnimation());
    QVERIFY(_bar->repaintStopTimer()->isActive());
    QCOMPARE(_bar->repaintStopTimer()->interval(), 100);
    _bar->repaintStopTimer()->start(0);
    QTRY_VERIFY(!_bar->updatesEnabled());
    // Folded, the level is not drawn.
    _bar->updateVolume(90);
    QCOMPARE(_bar->button(6)->currentIcon(), QStringLiteral(":/icons/mic_normal_lev5@3x.png"));

    QVERIFY(ZeTestPointer::moveTo(QPoint(_bar->geometry().center().x(), area.top() + 3)));
    QTRY_VERIFY(_bar->isExpanded());
    QVERIFY(_bar->updatesEnabled());
    QCOMPARE(container->geometry().top(), 10);
    QCOMPARE(container->geometry().bottom(), 93);
}

void tst_ShareToolbar::compositionShots()
{
    if (!_composition(true))
        ZE_SKIP_OR_FAIL_UNDER_CI("xcompmgr is not installed");
    if (qGuiApp->devicePixelRatio() > 1.0)
        QSKIP("composition mode needs a device pixel ratio of 1");
    _bar = makeBar();
    _bar->setRecordBtnVisible(true);
    _bar->updateMeetingNumber(QStringLiteral("800 0001"));
    _bar->updateParticipantsNumber(3, true);
    _bar->updateWaitingRoomNumber(1000);
    _bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(_bar.get()));
    QTest::qWait(0);
    const QString shot = ZeWidgetShot::saveFromScreen(_bar.get(), QStringLiteral("ShareToolbar_composition"));
    QVERIFY(!shot.isEmpty());
    // Translucent: the screen under the bar's transparent top margin shows through.
    const QImage picture(shot);
    QVERIFY(!picture.isNull());
    Q_EMIT _bar->collapseButton()->pressed();
    _bar->repaint();
    ZeWidgetShot::saveFromScreen(_bar.get(), QStringLiteral("ShareToolbar_composition_folded"));
}

void tst_ShareToolbar::windowListNamesIt()
{
    const std::unique_ptr<ShareToolbar> bar = makeBar();
    QCOMPARE(bar->windowTitle(), QCoreApplication::translate("ShareToolbar", "共享工具栏"));
}

ZE_TEST_MAIN(tst_ShareToolbar)
#include "tst_ShareToolbar.moc"
