#include "MeetingWindowTestSession.h"

#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "TestLayoutWindow.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeMeetingController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeMeetingWindow.h"
#include "ZeMeetingWindowImpl.h"
#include "ZeWindowController.h"

#include <QApplication>
#include <QMutex>
#include <QResource>
#include <QTest>

namespace {

QMutex g_logLock;
QStringList g_log;
ZeLogSink::Writer g_bridgeSink = nullptr;

void captureLine(const char *line)
{
    {
        QMutexLocker locker(&g_logLock);
        QString text = QString::fromUtf8(line);
        if (text.startsWith(QLatin1String("UI ")))
            text = text.mid(3);
        g_log << text;
    }
    if (g_bridgeSink)
        g_bridgeSink(line);
}

} // namespace

bool MeetingWindowTestSession::start(QString *error)
{
    if (!standin.load(error))
        return false;
    // The window registers the meeting kit's bundle beside the program; a test program lives in
    // another folder, so the bundle is registered from the build's program folder here.
    QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR") + QStringLiteral("/bin/ZeMeetingkit.rcc"));
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_MeetingWindow, MeetingWindow::maker());
    for (const auto origin : {ZeRenderGetOrigin_SuspendedWindow, ZeRenderGetOrigin_DualWindowGroup}) {
        ZeWindowController::setWindowMaker(origin, [origin](IMeetingController *controller) -> ILayoutWindow * {
            return new TestLayoutWindow(controller, origin,
                                        origin == ZeRenderGetOrigin_SuspendedWindow ? QStringLiteral("float")
                                                                                    : QStringLiteral("dual"));
        });
    }
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    // The application object started the engine already; a test without one starts it here.
    if (!ZeApplication::instance() && bridge->init(ZeMeetingKitConfigs()) != 0) {
        *error = QStringLiteral("the bridge did not start the stand-in");
        return false;
    }
    g_bridgeSink = ZeLogSink::current();
    ZeLogSink::install(&captureLine);
    bool loggedIn = false;
    QObject context;
    QObject::connect(bridge, &OrvaSdkAdaptor::sigLoginResult, &context,
                     [&loggedIn](OrvaSDK::ZeLoginState state, int, const OrvaSDK::ZeAccountInfo &) {
                         loggedIn = loggedIn || state == OrvaSDK::ZeLoginState_LoggedIn;
                     });
    bridge->login(std::string("demo@vemora.test"), std::string("Demo@2024"));
    if (!QTest::qWaitFor([&] { return loggedIn && !bridge->userInfo.meetingRoomNumber.isEmpty(); }, 10000)) {
        *error = QStringLiteral("the demo account did not sign in");
        return false;
    }
    settle();
    return true;
}

bool MeetingWindowTestSession::open(bool shareJoin)
{
    TestLayoutWindow::journal.clear();
    _facade = ZeMeetingWindow::create(shareJoin);
    for (ILayoutWindow *window : controller()->windowController().windows()) {
        if (auto *main = dynamic_cast<MeetingWindow *>(window))
            _window = main;
    }
    return _window;
}

MeetingWindow *MeetingWindowTestSession::window() const
{
    return _window;
}

bool MeetingWindowTestSession::join(const QString &number)
{
    if (!_facade)
        return false;
    _facade->makeCall(number, QStringLiteral("Tester"), QString(), true, true, QString(), QString(),
                      OrvaSDK::ZeCallMode_Normal, true);
    _facade->show();
    const bool connected = QTest::qWaitFor(
        [this] {
            settle();
            return data() && data()->callStateInfo().callState == OrvaSDK::ZeCallState_Connected
                   && !data()->meetingInfo().displayTitle.isEmpty();
        },
        10000);
    // A connected call shows the toolbar, as the connected-call handling does.
    if (connected && _window)
        _window->_setToolBarVisible(true);
    return connected;
}

void MeetingWindowTestSession::close()
{
    if (_facade)
        _facade->closeWindow(ZeMeetingWindow::FromHome);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool gone = QTest::qWaitFor(
        [this] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !_facade && !_window;
        },
        5000);
    if (!gone)
        qWarning("the meeting's windows were not destroyed");
}

TestLayoutWindow *MeetingWindowTestSession::_testWindow(ZeRenderGetOrigin origin) const
{
    if (!controller())
        return nullptr;
    for (ILayoutWindow *window : controller()->windowController().windows()) {
        if (window->renderOrigin() == origin)
            return dynamic_cast<TestLayoutWindow *>(window);
    }
    return nullptr;
}

TestLayoutWindow *MeetingWindowTestSession::floating() const
{
    return _testWindow(ZeRenderGetOrigin_SuspendedWindow);
}

TestLayoutWindow *MeetingWindowTestSession::dual() const
{
    return _testWindow(ZeRenderGetOrigin_DualWindowGroup);
}

ZeMeetingController *MeetingWindowTestSession::controller() const
{
    return _facade ? static_cast<ZeMeetingWindowImpl *>(_facade.data())->controller() : nullptr;
}

ZeMeetingDataProvider *MeetingWindowTestSession::data() const
{
    ZeMeetingController *c = controller();
    return c ? c->dataProvider() : nullptr;
}

void MeetingWindowTestSession::settle()
{
    standin.flush();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QStringList MeetingWindowTestSession::log()
{
    QMutexLocker locker(&g_logLock);
    return g_log;
}

void MeetingWindowTestSession::clearLog()
{
    QMutexLocker locker(&g_logLock);
    g_log.clear();
}

bool MeetingWindowTestSession::logged(const QString &fragment)
{
    QMutexLocker locker(&g_logLock);
    for (const QString &line : qAsConst(g_log)) {
        if (line.contains(fragment))
            return true;
    }
    return false;
}
