#include "HomeTestSession.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeMeetingCallWindow.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeScenarioWithoutRing.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QMutex>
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

bool HomeTestSession::start(QString *error)
{
    // The session stays signed in for the whole program, longer than the minute after which the
    // default scenario rings the user; a test that names a scenario of its own keeps it.
    if (qEnvironmentVariableIsEmpty("RTCSDK_STANDIN_SCENARIO") && ZeScenarioWithoutRing::use().isEmpty()) {
        *error = QStringLiteral("the scenario could not be written");
        return false;
    }
    if (!standin.load(error))
        return false;
    ZeLoginWindowFactory::setMaker([this](const ZeLoginWindowRequest &request) {
        loginRequests << request;
        auto *window = new QWidget(nullptr);
        window->setObjectName(QStringLiteral("loginWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        loginWindows << window;
        return window;
    });
    // The meeting's main window, as the program registers it at start-up.
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_MeetingWindow, ZeMeetingCallWindow::maker());
    if (OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()) != 0) {
        *error = QStringLiteral("the bridge did not start the stand-in");
        return false;
    }
    g_bridgeSink = ZeLogSink::current();
    ZeLogSink::install(&captureLine);
    if (!signIn()) {
        *error = QStringLiteral("the demo account did not sign in");
        return false;
    }
    return true;
}

bool HomeTestSession::signIn()
{
    return signInAs("demo@vemora.test", "Demo@2024", true);
}

bool HomeTestSession::signInAs(const std::string &account, const std::string &password, bool withRoom)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bool loggedIn = false;
    QObject context;
    QObject::connect(bridge, &OrvaSdkAdaptor::sigLoginResult, &context,
                     [&loggedIn](OrvaSDK::ZeLoginState state, int, const OrvaSDK::ZeAccountInfo &) {
                         loggedIn = loggedIn || state == OrvaSDK::ZeLoginState_LoggedIn;
                     });
    bridge->login(account, password);
    if (!QTest::qWaitFor([&] { return loggedIn && (!withRoom || !bridge->userInfo.meetingRoomNumber.isEmpty()); },
                         10000))
        return false;
    settle();
    return true;
}

QJsonObject HomeTestSession::lastArguments(int slot) const
{
    return QJsonDocument::fromJson(standin.lastArguments(slot)).object();
}

int HomeTestSession::requests(int slot) const
{
    return standin.requestCount(slot);
}

void HomeTestSession::inject(const StandinCallback &callback)
{
    standin.inject(callback);
    settle();
}

void HomeTestSession::settle()
{
    standin.flush();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void HomeTestSession::finish()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList HomeTestSession::log()
{
    QMutexLocker locker(&g_logLock);
    return g_log;
}

void HomeTestSession::clearLog()
{
    QMutexLocker locker(&g_logLock);
    g_log.clear();
}

bool HomeTestSession::logged(const QString &line)
{
    QMutexLocker locker(&g_logLock);
    for (const QString &text : g_log)
        if (text.contains(line))
            return true;
    return false;
}
