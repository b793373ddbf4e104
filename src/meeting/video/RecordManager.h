#pragma once

#include "ZeEngineMetaTypes.h"

#include <QObject>
#include <QPointer>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class IZeMeetingRecordLayout;
class RecordModel;

/// Local recording, which the engine performs: the recordings folder (a per-user setting with a
/// default under the application data folder), start and stop with the business id the engine
/// reports, the engine's status and result relayed as signals, and the layout elements that
/// describe the recorded picture, built from the meeting's video layout. It owns the recording
/// state model that every recording view shares.
///
/// One instance per process, made on first use and kept until the process ends. GUI thread only;
/// the bridge's signals arrive through automatic connections.
class RecordManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(RecordManager)
public:
    static RecordManager *instance();
    ~RecordManager() override;

    QSharedPointer<RecordModel> model() const { return _model; }

    /// Hands the request to the engine and counts the recording as running at once; the engine's
    /// status report then corrects the flag.
    void startLocalRecord(const QString &id, OrvaSDK::ZeLocalRecordType type, OrvaSDK::ZeLocalRecordMode mode,
                          OrvaSDK::ZeVideoResolution resolution, bool flag,
                          const OrvaSDK::ZeLocalRecordBusinessInfo &info);
    /// Stops the recording the engine last reported (an empty id before any report).
    void stopLocalRecord();
    bool isLocalRecordRunning() const { return _isRunning; }
    /// Whether local recording is offered to the user. The bridge keeps no such flag yet, so it
    /// is not offered; nothing pretends that it is.
    bool isLocalRecordEnabled() const;

    /// The stored folder, or the default one when none is stored. No existence check.
    QString getRecordingsFilePath() const;
    /// Stores the folder, hands it to the engine and creates the default folder when it is the one
    /// in use and missing. A folder the user picked is never created here.
    void setRecordingsFilePath(const QString &path);

    /// The video area that describes the layout; forgotten when its object is destroyed.
    void setMeetingRecordLayout(IZeMeetingRecordLayout *layout);
    IZeMeetingRecordLayout *recordLayout() const;
    void updateLocalRecordLayout(const OrvaSDK::ZeLocalRecordLayout &layout);

    OrvaSDK::ZeLocalRecordLayoutElement getSelfContentRecordLayoutElement() const;
    OrvaSDK::ZeLocalRecordLayoutElement getLocalPreviewRecordLayoutElementWhenOnhold() const;
    OrvaSDK::ZeLocalRecordLayoutElement getRecordLayoutElementWithVideoCell(const OrvaSDK::ZeVideoStreamInfo &info,
                                                                            bool isLocalVideoSource) const;
    OrvaSDK::ZeArray<OrvaSDK::ZeLocalRecordLayoutElement>
    convertToZeArray(const QVector<OrvaSDK::ZeLocalRecordLayoutElement> &elements) const;

    /// The stream number of a data source id "<text>_<number>": the number when the id has
    /// exactly two parts, else 0.
    static int streamNumber(const QString &dataSourceId);

public Q_SLOTS:
    void onLocalRecordStatusChanged(bool isInRecord, QString bizId);
    void onLocalRecordResult(bool isSuccess, OrvaSDK::ZeLocalRecordErrorType code, QString filePath, QString bizId);

Q_SIGNALS:
    void sigLocalRecordStatusChanged(bool isInRecord, QString bizId);
    void sigLocalRecordResult(bool isSuccess, OrvaSDK::ZeLocalRecordErrorType code, QString filePath, QString bizId);

private:
    RecordManager();
    void _makeDefaultSaveDirIfNeeded();
    OrvaSDK::ZeLocalRecordLayoutElement _wholePictureElement(bool isContent) const;

    static QScopedPointer<RecordManager> _self;
    QSharedPointer<RecordModel> _model;
    IZeMeetingRecordLayout *_layout = nullptr;
    QPointer<QObject> _layoutObject; // the provider as a QObject, to notice its destruction
    bool _isRunning = false;
    QString _bizId;
    bool _bizIdIsCurrent = false; // the engine reported _bizId as running and not stopped since
};
