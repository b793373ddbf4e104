#pragma once

#include "BenchEventLoop.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeMeetingKitConfigs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

// What the video benchmarks share: one application object for the process, and the stand-in engine
// signed in with the demo account, in meeting 8000001, serving frames.
namespace BenchStandinMeeting {

// Never destroyed: a static application would be torn down by the exit handlers after the main
// thread's storage is gone, and the web engine's shared GL context then crashes the exit.
inline QApplication &application()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

inline StandinTestClient &standin()
{
    static StandinTestClient client;
    return client;
}

// Asks for the gallery until the first participant's frames come: the call connected and the
// cameras run.
inline bool waitForFrames(StandinTestClient &client)
{
    OrvaSDK::ZeArray<OrvaSDK::ZeUnityLayoutRequest> requests;
    requests.resize(1);
    requests[0].viewId = "bench";
    requests[0].layoutMode = OrvaSDK::ZeUnityLayoutMode_Gallery;
    return BenchEventLoop::waitAsking(
        [&] {
            client.engine->changeLayout(&requests);
            OrvaSDK::ZeVideoFrame frame;
            if (!client.engine->getVideoFrame("standin-p0", false, &frame, OrvaSDK::ZeVideoFormat_ARGB))
                return false;
            std::free(frame.data);
            return true;
        },
        40, 10000);
}

// Loads and starts the stand-in once for the process; false with the reason when it cannot serve
// frames.
inline bool start(QString *error)
{
    static int started = -1;
    static QString failure;
    if (started < 0) {
        static QTemporaryDir logs;
        StandinTestClient &client = standin();
        started = client.load(&failure) ? 1 : 0;
        if (started) {
            ZeMeetingKitConfigs configs;
            configs.logPath = logs.path();
            OrvaSdkAdaptor::getInstance()->init(configs);
            client.engine->login("demo@vemora.test", "Demo@2024", "true");
            client.engine->makeCall("8000001", "", OrvaSDK::ZeCallMode_Normal, "Bench", "", "", false, false);
            const bool served = waitForFrames(client);
            started = served ? 1 : 0;
            if (!served)
                failure = QStringLiteral("the stand-in serves no frames");
        }
    }
    if (error)
        *error = failure;
    return started == 1;
}

} // namespace BenchStandinMeeting
