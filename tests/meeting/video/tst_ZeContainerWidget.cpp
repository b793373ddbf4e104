#include "ZeCombineMoveWindowEvent.h"
#include "ZeContainerWidget.h"
#include "ZeFramelessEvent.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {

const char kTopLeft[] = "zecontainer.reference.topleft";

void sendFrameless(QWidget *window, ZeFramelessEvent::Type type)
{
    QEvent event(ZeFramelessEvent::eventType(type));
    QCoreApplication::sendEvent(window, &event);
}

void sendCombinedMove(QWidget *window, const QPoint &point, bool moving)
{
    ZeCombineMoveWindowEvent event(point, moving);
    QCoreApplication::sendEvent(window, &event);
}

// A frameless window with a covered widget at (10, 20) inside it.
struct Fixture
{
    QWidget window{nullptr, Qt::FramelessWindowHint};
    QWidget *covered = nullptr;
    ZeContainerWidget *container = nullptr;

    explicit Fixture(bool withReference = false)
    {
        window.setObjectName(QStringLiteral("meetingWindow"));
        window.setStyleSheet(QStringLiteral("background-color: rgb(30, 60, 120);"));
        window.setGeometry(100, 200, 400, 300);
        covered = new QWidget(&window);
        covered->setObjectName(QStringLiteral("videoArea"));
        covered->setGeometry(10, 20, 320, 180);
        container = ZeContainerWidget::createContainer(covered, withReference ? covered : nullptr);
    }
    bool showAndWait()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        return QTest::qWaitFor([this] { return container->isVisible(); });
    }
};

} // namespace

// The overlay container window: its first show, how it follows its covered widget and window,
// its frameless-window transitions, and its list of hosted widgets.
class tst_ZeContainerWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void publishesItselfAndShowsAfterTheCoveredWidget();
    void followsMovesButNotAboveTheScreen();
    void syncGeometryAndCombinedMoves_data();
    void syncGeometryAndCombinedMoves();
    void hidesAroundMaximiseAndFullScreen_data();
    void hidesAroundMaximiseAndFullScreen();
    void followWindowStateShowsAgainOnNormal();
    void hostsEachWidgetOnce();
    void getIgnoresPropertiesWithoutAWidget();
    void toolWindow();
};

void tst_ZeContainerWidget::publishesItselfAndShowsAfterTheCoveredWidget()
{
    Fixture f;
    QCOMPARE(ZeContainerWidget::get(f.covered), f.container);
    QCOMPARE(f.covered->property("ze.video.proxy.widget").value<QObject *>(), f.container);
    QVERIFY(f.container->windowFlags().testFlag(Qt::Tool));
    QVERIFY(f.container->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(f.container->windowFlags().testFlag(Qt::BypassWindowManagerHint));
    QVERIFY(f.container->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!f.container->isVisible());

    auto *label = new QLabel(QStringLiteral("张三 (overlay)"));
    label->setStyleSheet(QStringLiteral("color: white; background: rgba(0,0,0,120);"));
    f.container->addWidget(label);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Shown only after the covered widget had time to paint.
    QVERIFY(!f.container->isVisible());
    QTRY_VERIFY(f.container->isVisible());
    QCOMPARE(f.covered->property(kTopLeft).toPoint(), QPoint(10, 20));
    QCOMPARE(f.container->geometry(), QRect(110, 220, 320, 180));
    ZeWidgetShot::saveFromScreen(&f.window, QStringLiteral("ZeContainerWidget-over-window"));

    // Destroyed with its covered widget's properties cleared.
    delete f.container;
    QVERIFY(!ZeContainerWidget::get(f.covered));
    QVERIFY(!f.covered->property("ze.video.proxy.widget").isValid());
}

void tst_ZeContainerWidget::followsMovesButNotAboveTheScreen()
{
    Fixture f;
    QVERIFY(f.showAndWait());
    f.window.move(300, 250);
    QTRY_COMPARE(f.container->geometry(), QRect(310, 270, 320, 180));
    // The covered widget moves inside its window: a new offset.
    f.covered->move(30, 40);
    QTRY_COMPARE(f.covered->property(kTopLeft).toPoint(), QPoint(30, 40));
    QTRY_COMPARE(f.container->geometry(), QRect(330, 290, 320, 180));
    // Dragged partly above the screen: the overlays stay where they were.
    f.window.move(300, -50);
    QTRY_COMPARE(f.window.pos(), QPoint(300, -50));
    QCoreApplication::processEvents();
    QCOMPARE(f.container->geometry(), QRect(330, 290, 320, 180));
}

void tst_ZeContainerWidget::syncGeometryAndCombinedMoves_data()
{
    QTest::addColumn<bool>("sync");
    QTest::newRow("synchronised geometry") << true;
    QTest::newRow("forced checks only") << false;
}

void tst_ZeContainerWidget::syncGeometryAndCombinedMoves()
{
    QFETCH(bool, sync);
    Fixture f;
    f.container->setContainerAttribute(ZECW::SyncGeometry, sync);
    QVERIFY(f.showAndWait());
    const QRect before = f.container->geometry();
    sendCombinedMove(&f.window, QPoint(150, 260), true);
    QVERIFY(f.container->isCombinedMoving());
    // A combined move is forced: it moves the container either way.
    QCOMPARE(f.container->geometry(), QRect(160, 280, 320, 180));
    // While it lasts, the window's own move events change nothing.
    f.window.move(500, 500);
    QTRY_COMPARE(f.window.pos(), QPoint(500, 500));
    QCoreApplication::processEvents();
    QCOMPARE(f.container->geometry(), QRect(160, 280, 320, 180));
    sendCombinedMove(&f.window, QPoint(150, 260), false);
    QVERIFY(!f.container->isCombinedMoving());
    // A container's own (unforced) move check puts it back only with synchronised geometry.
    f.container->move(before.topLeft() + QPoint(7, 7));
    QCoreApplication::processEvents();
    if (sync)
        QTRY_COMPARE(f.container->geometry().topLeft(), f.window.mapToGlobal(QPoint(10, 20)));
    else
        QCOMPARE(f.container->geometry().topLeft(), before.topLeft() + QPoint(7, 7));
}

void tst_ZeContainerWidget::hidesAroundMaximiseAndFullScreen_data()
{
    QTest::addColumn<int>("notice");
    QTest::addColumn<int>("state");
    QTest::newRow("maximise") << int(ZeFramelessEvent::FE_ShowMaximized) << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(ZeFramelessEvent::FE_ShowFullScreen) << int(Qt::WindowFullScreen);
}

void tst_ZeContainerWidget::hidesAroundMaximiseAndFullScreen()
{
    QFETCH(int, notice);
    QFETCH(int, state);
    Fixture f;
    QVERIFY(f.showAndWait());
    sendFrameless(&f.window, ZeFramelessEvent::Type(notice));
    QVERIFY(!f.container->isVisible());
    f.window.setWindowState(Qt::WindowStates(state));
    // Back right after the state change was delivered.
    QTRY_VERIFY(f.container->isVisible());

    // Returning to normal hides and reshows it the same way.
    sendFrameless(&f.window, ZeFramelessEvent::FE_ShowNormal);
    QVERIFY(!f.container->isVisible());
    f.window.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(f.container->isVisible());
    // Minimising is none of its business.
    sendFrameless(&f.window, ZeFramelessEvent::FE_ShowMinimized);
    QVERIFY(f.container->isVisible());
    // A hide of the covered widget drops a pending reshow.
    sendFrameless(&f.window, ZeFramelessEvent::FE_ShowMaximized);
    f.covered->hide();
    f.window.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    QVERIFY(!f.container->isVisible());
}

void tst_ZeContainerWidget::followWindowStateShowsAgainOnNormal()
{
    Fixture f;
    f.container->setContainerAttribute(ZECW::FollowWindowState, true);
    QVERIFY(f.showAndWait());
    f.container->hide();
    f.window.setWindowState(Qt::WindowMaximized);
    f.window.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(f.container->isVisible());
}

void tst_ZeContainerWidget::hostsEachWidgetOnce()
{
    Fixture f(true);
    QVERIFY(f.showAndWait());
    auto *first = new QLabel(QStringLiteral("first"));
    auto *second = new QLabel(QStringLiteral("second"));
    f.container->addWidget(first);
    f.container->addWidget(first);
    f.container->addWidget(second);
    QCOMPARE(f.container->count(), 2);
    QCOMPARE(f.container->widget(0), first);
    QCOMPARE(f.container->widget(2), nullptr);
    QCOMPARE(f.container->widget(-1), nullptr);
    // With a reference, hosted widgets become the container's children at the reference's place.
    QCOMPARE(first->parentWidget(), f.container);
    QCOMPARE(f.covered->property(kTopLeft).toPoint(), QPoint(10, 20));
    QCOMPARE(first->geometry(), QRect(QPoint(10, 20), f.covered->size()));

    QLabel stranger;
    f.container->removeWidget(&stranger);
    QCOMPARE(f.container->count(), 2);
    f.container->removeWidget(first);
    QVERIFY(!f.container->contains(first));
    QVERIFY(f.container->contains(second));
    QCOMPARE(first->parentWidget(), f.container); // keeps its parent
}

void tst_ZeContainerWidget::getIgnoresPropertiesWithoutAWidget()
{
    QWidget plain;
    QCOMPARE(ZeContainerWidget::get(&plain), nullptr);
    QCOMPARE(ZeContainerWidget::get(nullptr), nullptr);
    QObject notAWidget;
    plain.setProperty("ze.container.widget", QVariant::fromValue<QObject *>(&notAWidget));
    QCOMPARE(ZeContainerWidget::get(&plain), nullptr);
    plain.setProperty("ze.container.widget", 42);
    QCOMPARE(ZeContainerWidget::get(&plain), nullptr);
}

void tst_ZeContainerWidget::toolWindow()
{
    QWidget parent;
    QWidget *hovering = ZeContainerWidget::createToolWindow(&parent, true);
    QCOMPARE(hovering->objectName(), QStringLiteral("videoWidget"));
    QCOMPARE(hovering->windowFlags(), Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint);
    QVERIFY(hovering->testAttribute(Qt::WA_Hover));
    QVERIFY(hovering->hasMouseTracking());
    QVERIFY(!hovering->testAttribute(Qt::WA_TranslucentBackground));
    QWidget *plain = ZeContainerWidget::createToolWindow(&parent, false);
    QVERIFY(!plain->testAttribute(Qt::WA_Hover));
}

ZE_TEST_MAIN(tst_ZeContainerWidget)
#include "tst_ZeContainerWidget.moc"
