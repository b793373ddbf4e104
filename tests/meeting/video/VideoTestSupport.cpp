#include "VideoTestSupport.h"

#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestEnv.h"

#include <QDir>
#include <QTest>

#include <cstdlib>

bool VideoTestSupport::startEngine(StandinTestClient &standin, QString *error)
{
    if (!standin.load(error))
        return false;
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    if (OrvaSdkAdaptor::getInstance()->init(configs) != 0) {
        *error = QStringLiteral("the bridge did not start on the stand-in engine");
        return false;
    }
    return true;
}

OrvaSDK::ZeVideoStreamInfo VideoTestSupport::stream(const QString &callUri, int videoState, bool isContent,
                                                    const QString &displayName, const QString &dataSourceId)
{
    OrvaSDK::ZeVideoStreamInfo info;
    info.callUri = callUri.toUtf8().constData();
    info.videoState = videoState;
    info.isContent = isContent;
    info.displayName = displayName.toUtf8().constData();
    info.dataSourceId = (dataSourceId.isEmpty() ? callUri : dataSourceId).toUtf8().constData();
    info.videoWidth = 640;
    info.videoHeight = 360;
    info.xRatio = 0;
    info.yRatio = 0;
    info.widthRatio = 1;
    info.heightRatio = 1;
    return info;
}

bool VideoTestSupport::joinDemoMeeting(StandinTestClient &standin, const QString &source, QString *error)
{
    OrvaSDK::IOrvaSDK *engine = standin.engine;
    engine->login("demo@vemora.test", "Demo@2024", "true");
    engine->makeCall("8000001", "", OrvaSDK::ZeCallMode_Normal, "Demo User", "", "", false, false);
    OrvaSDK::ZeArray<OrvaSDK::ZeUnityLayoutRequest> requests;
    requests.resize(1);
    requests[0].viewId = "video-tests";
    requests[0].layoutMode = OrvaSDK::ZeUnityLayoutMode_Gallery;
    const QByteArray id = source.toUtf8();
    const bool served = QTest::qWaitFor(
        [&] {
            engine->changeLayout(&requests);
            OrvaSDK::ZeVideoFrame frame;
            if (!engine->getVideoFrame(id.constData(), false, &frame, OrvaSDK::ZeVideoFormat_ARGB))
                return false;
            std::free(frame.data);
            return true;
        },
        10000);
    if (!served)
        *error = QStringLiteral("the stand-in serves no frames of %1").arg(source);
    return served;
}
