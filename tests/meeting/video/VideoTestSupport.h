#pragma once

#include "ZeCallRecords.h"

#include <QString>

class StandinTestClient;

// What the video tests share: the bridge started on the stand-in engine, and stream records.
namespace VideoTestSupport {

/// Loads the stand-in engine and starts the bridge on it; false (with `error`) when it cannot.
bool startEngine(StandinTestClient &standin, QString *error);

/// Signs the demo user in, joins meeting 8000001 and asks for a gallery, so that the stand-in
/// pushes and serves frames for "LocalPreviewID", "standin-p0" (Alice) and "standin-p1" (Bob);
/// waits until a frame of `source` can be pulled.
bool joinDemoMeeting(StandinTestClient &standin, const QString &source, QString *error);

OrvaSDK::ZeVideoStreamInfo stream(const QString &callUri, int videoState, bool isContent = false,
                                  const QString &displayName = QStringLiteral("张三"),
                                  const QString &dataSourceId = QString());

} // namespace VideoTestSupport
