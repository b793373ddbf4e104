#pragma once

#include "ZeEngineEnums.h"
#include "ZeMediaRecords.h"

#include <QList>
#include <QObject>
#include <QScopedPointer>
#include <QString>

#include <functional>

class QTimer;

/// The program's speakers and microphones. For each kind it keeps the engine's last list, the list
/// pages show (a "System Default" entry, then the engine's devices) and the user's choice, stored by
/// device name so that it survives restarts and renumbering. It follows hot-plugging: a change
/// settles for two seconds, then the list is rebuilt and a vanished choice falls back to the
/// system's default device. GUI thread only; `shareInstance` may be called from any thread.
class AudioManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(AudioManager)
public:
    static AudioManager *shareInstance();
    ~AudioManager() override;

    /// The shown list of a kind: 1 microphones, 2 speakers; empty for any other kind.
    QList<OrvaSDK::ZeMediaDevInfo> getDevsList(OrvaSDK::ZeMediaDevType type) const;
    /// The user picked entry `index` of the shown list of that kind.
    void chooseDev(OrvaSDK::ZeMediaDevType type, int index);
    void startAudioCapture();

    // Forwards to the bridge that the pages reach directly today.
    void stopAudioCapture();
    float GetSpeakerEndpointVolumeScaler();
    float GetMicEndpointVolumeScaler();
    void SetSpeakerEndpointVolumeScaler(float volume);
    void SetMicEndpointVolumeScaler(float volume);
    void startPlayWavFile(const QString &filePath, int value);
    void stopPlayWavfile();
    int getSpeakerPeakMeter();
    int getMicPeakMeter();
    void enableListnerTest(bool enable);

    /// The entry that stands for the operating system's own choice.
    static const char *systemDefaultName() { return "System Default"; }
    static const char *systemDefaultId() { return "999"; }
    /// A kind's settle timer while one runs, for tests.
    QTimer *settleTimer(OrvaSDK::ZeMediaDevType type) const;

Q_SIGNALS:
    void sigdeviceChanged(const OrvaSDK::ZeMediaDevType &devType, QList<OrvaSDK::ZeMediaDevInfo> &devs);
    void sigDeviceChangedForMeeting(const OrvaSDK::ZeMediaDevType &devType, const OrvaSDK::ZeMediaDevInfo &devInfo,
                                    OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> &devs);
    void sigAudioVolumeChanged(OrvaSDK::ZeAudioDataType audioype, bool changedBySelf);

private Q_SLOTS:
    void onDeviceChanged(OrvaSDK::ZeMediaDevType devType);
    void onAudioVolumeChanged(OrvaSDK::ZeAudioDataType audioype, bool changedBySelf);

private:
    friend class tst_AudioManager; // runs the start-up rules again on other stored names

    /// One kind's state: speakers or microphones.
    struct Kind
    {
        OrvaSDK::ZeMediaDevType type;
        OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> engineList; // copied, texts included
        QList<OrvaSDK::ZeMediaDevInfo> shownList;
        QTimer *settleTimer = nullptr;
        QString storedName;
    };

    AudioManager();
    void init();
    void _initDevsList();
    void _initKind(Kind &kind);
    void _onSpeakerDeviceChange();
    void _onMicDeviceChange();
    void _onKindDeviceChange(Kind &kind);
    void _dumpDevsList(const OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> *devs, const QString &title) const;
    Kind &_kind(OrvaSDK::ZeMediaDevType type) { return type == OrvaSDK::ZeMediaDevType_Microphone ? _mic : _speaker; }
    const Kind *_kindOf(OrvaSDK::ZeMediaDevType type) const;
    void _storeName(Kind &kind, const QString &name);
    /// The shown list from the engine list: the system default entry, then every device with its
    /// selected flag from `selected` (index and entry).
    void _rebuildShown(Kind &kind, bool systemDefaultSelected,
                       const std::function<bool(int, const OrvaSDK::ZeMediaDevInfo &)> &selected);

    static QScopedPointer<AudioManager> _self;
    Kind _speaker;
    Kind _mic;
    const QString _systemDefault;
};
