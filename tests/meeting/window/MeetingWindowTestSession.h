#pragma once

#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeApplication.h"
#include "ZeMeetingController.h"
#include "ZeMeetingDefines.h"
#include "ZeMeetingWindow.h"
#include "ZeTestEnv.h"
#include "ZeTestRun.h"

#include <QPointer>
#include <QStringList>
#include <QTest>

class MeetingWindow;
class TestLayoutWindow;
class ZeMeetingDataProvider;

// The meeting window's tests run one meeting at a time through the real facade, controller, data
// provider and bridge against the stand-in engine, with the demo account signed in and the main
// window's maker registered as the program registers it.
class MeetingWindowTestSession
{
public:
    /// Loads the stand-in, starts the bridge, signs in and registers the maker; false with `error`.
    bool start(QString *error);
    /// A new meeting (share-join when `shareJoin`); its main window is `window()`.
    bool open(bool shareJoin = false);
    /// Places the call to `number` and waits until the engine reports it connected.
    bool join(const QString &number = QStringLiteral("8000001"));
    /// Ends the meeting from the facade and lets the windows delete themselves.
    void close();

    MeetingWindow *window() const;
    /// The floating window (origin 1) and the second-display group (origin 3) of the meeting: test
    /// windows that record what the main window sends them.
    TestLayoutWindow *floating() const;
    TestLayoutWindow *dual() const;
    ZeMeetingController *controller() const;
    ZeMeetingDataProvider *data() const;
    ZeMeetingWindow *facade() const { return _facade; }

    /// Drains the stand-in's queue and the GUI thread's posted events.
    void settle();
    int requests(int slot) const { return standin.requestCount(slot); }
    QByteArray lastArguments(int slot) const { return standin.lastArguments(slot); }

    /// Log lines written since the last clearLog(), without the "UI " tag.
    static QStringList log();
    static void clearLog();
    static bool logged(const QString &fragment);

    StandinTestClient standin;

private:
    TestLayoutWindow *_testWindow(ZeRenderGetOrigin origin) const;

    QPointer<ZeMeetingWindow> _facade;
    QPointer<MeetingWindow> _window;
};

namespace MeetingWindowSlots {
constexpr int makeCall = 50;
constexpr int dropCall = 51;
constexpr int changeLayout = 135;
constexpr int engineLog = 140;
} // namespace MeetingWindowSlots

// The test's main: the program's application object (it starts the stand-in engine and keeps the
// keep-awake flags), a private HOME, and the engine shut down at the end.
#define MEETING_WINDOW_TEST_MAIN(TestObject)                                                                         \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        ZeTestEnv::setUp();                                                                                            \
        int appArgc = 1;                                                                                               \
        ZeApplication app(QStringLiteral(#TestObject), appArgc, argv);                                                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        int result = 0;                                                                                                \
        {                                                                                                              \
            TestObject tc;                                                                                             \
            QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
            result = ZeTestRun::exec(&tc, argc, argv);                                                                    \
        }                                                                                                              \
        OrvaSdkAdaptor::getInstance()->shutdown();                                                                     \
        return result;                                                                                                 \
    }
