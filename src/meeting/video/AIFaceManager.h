#pragma once

#include "FaceInfo.h"
#include "ZeEngineMetaTypes.h"

#include <QMap>
#include <QObject>

/// The program's owner of the engine's face recognition: the account's permission, the local
/// nameplate switch, far-end detection and the overlays' display mode. It turns each face result
/// into the raw result (rectangles) and the list of faces known in the call (texts). Lives on the
/// GUI thread; the bridge's signals are queued to it.
class AIFaceManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(AIFaceManager)
public:
    static AIFaceManager *instance();

    bool getEnableFace() const { return _authorised; }
    bool isDetectingFace() const { return _authorised && _detecting; }
    bool getEnableEB() const;
    int getFdMode() const { return _fdMode; }
    void startAIFace(bool enable, OrvaSDK::ZeFaceType type);
    void notiFDMode(int mode);

    bool isFdChecked() const { return _fdChecked; }
    bool isInCall() const { return _inCall; }
    QList<FaceInfo> faceInfos() const { return _faceInfos.values(); }

public Q_SLOTS:
    void switchEB(bool enable);
    void lfdChecked(bool checked);
    void lebChecked(bool checked);
    void onCanUseFaceRecognition(bool enable, QString enterprise);
    void onRecvFaceInfo(OrvaSDK::ZeFace face);

Q_SIGNALS:
    void sigFaceChanged(OrvaSDK::ZeFace face);
    void sigFaceInfoChanged(QList<FaceInfo> data);
    void sigFaceAuthChanged(bool enable);
    void sigFaceEBChanged(bool enable);
    void sigFDChanged(bool on);
    void sigEBChanged(bool on);
    void sigFDMode(int mode);

private Q_SLOTS:
    void onConfStateChanged(OrvaSDK::ZeCallStateInfo callStateInfo);

private:
    AIFaceManager();

    bool _fdChecked = false;
    bool _inCall = false;
    bool _authorised = false;
    bool _detecting = false;
    QMap<int, FaceInfo> _faceInfos;
    int _fdMode = -1;
};
