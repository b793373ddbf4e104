#include "CoChairDialog.h"
#include "DialogContext.h"
#include "UpgradeTestSupport.h"
#include "ZeApplicationObserver.h"
#include "ZeTestMain.h"
#include "ZeTestWindowManager.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QX11Info>

namespace {

QString labelTextCoChairDialog(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name))->text();
}

// A mouse event at a position on the screen, as the dialog gets it from the window system.
void sendMouse(QWidget *dialog, QEvent::Type type, Qt::MouseButton button, const QPoint &screen)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(dialog->mapFromGlobal(screen)), QPointF(screen),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(dialog, &event);
}

} // namespace

// The co-host notice: its texts in both languages, how its runs end, and dragging by any button
// under a window manager.
class tst_CoChairDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void notices_data();
    void notices();
    void runsEnd();
    void dragsWithAnyButton_data();
    void dragsWithAnyButton();

private:
    ZeTestWindowManager _wm;
};

void tst_CoChairDialog::initTestCase()
{
    if (!QX11Info::isPlatformX11())
        ZE_SKIP_OR_FAIL_UNDER_CI("needs an X11 display");
    if (!ZeTestWindowManager::isRunning() && !ZeTestWindowManager::isOpenboxInstalled())
        ZE_SKIP_OR_FAIL_UNDER_CI("openbox is not installed");
    QVERIFY(_wm.ensureRunning());
    // Openbox, just started, can leave the first window it is asked to map unmapped for good: small
    // probe windows take that loss, and one that gets shown proves windows are managed.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QWidget probe;
        probe.resize(80, 60);
        probe.show();
        if (QTest::qWaitForWindowExposed(&probe, 5000))
            return;
    }
    QFAIL("the window manager shows no window");
}

void tst_CoChairDialog::cleanupTestCase()
{
    DialogContext::close();
    _wm.stop();
}

void tst_CoChairDialog::notices_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("ok");
    QTest::newRow("granted") << "zh_CN" << true << "联席主持人"
                             << "主持人设置您为联席主持人"
                             << "知道了";
    QTest::newRow("withdrawn") << "zh_CN" << false << "联席主持人"
                               << "主持人已收回了您的联席主持人权限"
                               << "知道了";
    QTest::newRow("granted, English") << "en_US" << true << "Co-host"
                                      << "You are the co-host now"
                                      << "Got it";
    QTest::newRow("withdrawn, English") << "en_US" << false << "Co-host"
                                        << "Your co-host permissions have been revoked"
                                        << "Got it";
}

void tst_CoChairDialog::notices()
{
    QFETCH(QString, language);
    QFETCH(bool, granted);
    QFETCH(QString, title);
    QFETCH(QString, detail);
    QFETCH(QString, ok);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    CoChairDialog dialog;
    // Before any notice the title is empty and the detail is the form's.
    QVERIFY(labelTextCoChairDialog(&dialog, "lb_title").isEmpty());
    dialog.setIsCochair(granted);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kZeTestWaitMs));
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(labelTextCoChairDialog(&dialog, "lb_title"), title);
    QCOMPARE(labelTextCoChairDialog(&dialog, "lb_detail"), detail);
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("bt_ok"))->text(), ok);
    QCOMPARE(dialog.size(), QSize(424, 174));
    ZeWidgetShot::save(&dialog, QStringLiteral("cochair-%1-%2").arg(granted ? "granted" : "withdrawn", language));
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
}

void tst_CoChairDialog::runsEnd()
{
    CoChairDialog dialog;
    dialog.setIsCochair(true);
    UpgradeTestSupport::ModalDriver driver;
    driver
        .on<CoChairDialog>(
            [](CoChairDialog *d) { QTest::mouseClick(d->findChild<QPushButton *>("bt_ok"), Qt::LeftButton); })
        .on<CoChairDialog>(
            [](CoChairDialog *d) { QTest::mouseClick(d->findChild<QPushButton *>("bt_close"), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    // The home window ends the context's notice when a meeting ends.
    DialogContext::init();
    DialogContext *context = DialogContext::getInstance();
    driver.on<CoChairDialog>([context](CoChairDialog *) { context->closeCoChairDialog(); });
    context->showCoChairDialog(false);
    QVERIFY(driver.finished());
    QCOMPARE(context->coChairDialog()->result(), int(QDialog::Rejected));
    QCOMPARE(labelTextCoChairDialog(context->coChairDialog(), "lb_detail"), QStringLiteral("主持人已收回了您的联席主持人权限"));
}

void tst_CoChairDialog::dragsWithAnyButton_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void tst_CoChairDialog::dragsWithAnyButton()
{
    QFETCH(int, button);
    const auto pressed = Qt::MouseButton(button);
    CoChairDialog dialog;
    dialog.setIsCochair(true);
    dialog.move(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kZeTestWaitMs));
    QTRY_COMPARE(dialog.pos(), QPoint(400, 300));

    // A press and a release where it was pressed leave the dialog alone.
    sendMouse(&dialog, QEvent::MouseButtonPress, pressed, QPoint(450, 320));
    sendMouse(&dialog, QEvent::MouseButtonRelease, pressed, QPoint(450, 320));
    QCoreApplication::processEvents();
    QCOMPARE(dialog.pos(), QPoint(400, 300));

    // Each move takes the dialog along by what the pointer moved.
    sendMouse(&dialog, QEvent::MouseButtonPress, pressed, QPoint(450, 320));
    sendMouse(&dialog, QEvent::MouseMove, pressed, QPoint(490, 345));
    QTRY_COMPARE(dialog.pos(), QPoint(440, 325));
    sendMouse(&dialog, QEvent::MouseMove, pressed, QPoint(480, 350));
    QTRY_COMPARE(dialog.pos(), QPoint(430, 330));
    sendMouse(&dialog, QEvent::MouseButtonRelease, pressed, QPoint(483, 351));
    QTRY_COMPARE(dialog.pos(), QPoint(433, 331));
}

ZE_TEST_MAIN(tst_CoChairDialog)
#include "tst_CoChairDialog.moc"
