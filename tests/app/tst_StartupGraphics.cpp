#include "H5Manager.h"
#include "LoginWindow.h"
#include "ZeApplication.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeSharedGLContext.h"
#include "ZeTestEnv.h"
#include "ZeWebView.h"
#include "ZeWidgetShot.h"
#include "privacyNotice.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

// The program's own start-up, run in this process as `main` runs it: its first windows come up
// without the graphics driver (a software renderer's is over 40 MB), and the first web view made
// afterwards still draws its page: through the shared OpenGL context that it makes, or, where the
// only OpenGL is a software renderer, without OpenGL and still without the driver.
class tst_StartupGraphics : public QObject
{
    Q_OBJECT
public:
    static bool quitAsked;
    static bool endedTheProgram() { return quitAsked; }

private Q_SLOTS:
    void firstWindowsLoadNoDriverAndPagesStillDraw();
};

bool tst_StartupGraphics::quitAsked = false;

namespace {

// Whether a graphics driver (Mesa's, or any other DRI driver) is mapped into this process.
bool driverLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = maps.readAll();
    return text.contains("/dri/") || text.contains("libLLVM");
}

QRgb centrePixel(QWidget *widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    return QGuiApplication::primaryScreen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage().pixel(0, 0);
}

} // namespace

void tst_StartupGraphics::firstWindowsLoadNoDriverAndPagesStillDraw()
{
    // The first turn of the program's loop: the login window (with the privacy notice over it
    // when the service asks for one) is shown, and the page manager's own page (half a second
    // later) is not made yet. Its half second is held while the first window is looked at: on a
    // busy machine the window takes longer than that to be exposed.
    QTimer *halfSecond = H5Manager::getInstance()->findChild<QTimer *>(QStringLiteral("loadWidgetTimer"));
    QVERIFY(halfSecond && halfSecond->isActive());
    halfSecond->stop();
    LoginWindow *login = ZeRoadFaultSteps::visibleWindow<LoginWindow>();
    QVERIFY(login);
    QWidget *first = ZeRoadFaultSteps::visibleWindow<privacyNotice>();
    if (!first)
        first = login;
    QVERIFY2(!driverLoaded(), "a graphics driver was loaded on the way to the first window");
    QVERIFY(!ZeSharedGLContext::isMade());
    // Plain windows, drawn without GL (the translucent notice too): a picture for a look.
    QVERIFY(QTest::qWaitForWindowExposed(first));
    ZeWidgetShot::save(first, QStringLiteral("startup_graphics_first_window_") + zeApp->language());
    QVERIFY(!driverLoaded());

    // A page in a window of its own. Where the only OpenGL is a software renderer (Xvfb) the web
    // engine draws without OpenGL and the driver stays out; elsewhere the page is drawn through the
    // shared context, which the view makes.
    auto view = std::make_unique<ZeWebView>(nullptr);
    const bool software = ZeSharedGLContext::softwareRendererOnly();
    QCOMPARE(ZeSharedGLContext::isMade(), !software);
    view->setHtml(QStringLiteral("<html><body style=\"background:#e02020\"></body></html>"));
    view->setWindowTitle(QStringLiteral("A page of its own")); // the roads refuse untitled windows
    view->resize(320, 240);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QTRY_VERIFY_WITH_TIMEOUT(qRed(centrePixel(view.get())) > 200 && qGreen(centrePixel(view.get())) < 60, 30000);
    if (software)
        QVERIFY2(!driverLoaded(), "the web engine loaded the graphics driver for its page");
    view.reset();
    quitAsked = true;
    QCoreApplication::quit();
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    qAddPreRoutine(ZeInProgramRun::join<tst_StartupGraphics>);
    char *programArgv[] = {argv[0], nullptr};
    const int status = zeClientMain(1, programArgv);
    bool ok = ZeInProgramRun::testStatus<tst_StartupGraphics>() == 0 || ZeInProgramRun::fail("the in-program test failed");
    ok = (status == 0 || ZeInProgramRun::fail("the exit status is not 0")) && ok;
    if (ok)
        std::fprintf(stderr, "PASS   : the first windows loaded no driver and a page drew afterwards\n");
    return ok ? 0 : 1;
}

#include "tst_StartupGraphics.moc"
