#include "BaseWidget.h"
#include "ZeTestMain.h"
#include "ZeTestWindowManager.h"

#include <QMouseEvent>
#include <QTest>
#include <QX11Info>

// Panel behaviour that needs a window manager: only a managed window stays maximised.
class tst_BaseWidgetWm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void draggingAMaximisedPanelRestoresItProportionally();

private:
    ZeTestWindowManager _wm;
};

void tst_BaseWidgetWm::initTestCase()
{
    if (!QX11Info::isPlatformX11())
        ZE_SKIP_OR_FAIL_UNDER_CI("needs an X11 display");
    if (!ZeTestWindowManager::isRunning() && !ZeTestWindowManager::isOpenboxInstalled())
        ZE_SKIP_OR_FAIL_UNDER_CI("openbox is not installed");
    QVERIFY(_wm.ensureRunning());
}

void tst_BaseWidgetWm::cleanupTestCase()
{
    _wm.stop();
}

void tst_BaseWidgetWm::draggingAMaximisedPanelRestoresItProportionally()
{
    BaseWidget panel(nullptr, true, false);
    panel.setGeometry(100, 100, 200, 100);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(panel.width() > 400);
    QTRY_COMPARE(panel.windowState(), Qt::WindowStates(Qt::WindowMaximized));
    const int maximisedWidth = panel.width();
    QCOMPARE(panel.normalGeometry().width(), 200);

    const QPoint grab(maximisedWidth / 2, 20);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(grab), QPointF(panel.mapToGlobal(grab)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(grab), QPointF(panel.mapToGlobal(grab)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&panel, &move);
    QTRY_VERIFY(!panel.isMaximized());

    // The drag goes on from the same proportional point of the restored panel.
    const int expectedX = qRound(grab.x() * (200.0 / maximisedWidth));
    QMouseEvent next(QEvent::MouseMove, QPointF(10, 10), QPointF(500, 300), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&panel, &next);
    QTRY_COMPARE(panel.pos(), QPoint(500 - expectedX, 300 - grab.y()));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(500, 300), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&panel, &release);
}

ZE_TEST_MAIN(tst_BaseWidgetWm)
#include "tst_BaseWidgetWm.moc"
