#pragma once

#include <QMutex>
#include <QObject>
#include <QScopedPointer>
#include <QString>
#include <QVariant>

/// Category of a usage-statistics record.
enum ZESTATSCAT : int {
    ZESTATSCAT_OperClick = 0,
    ZESTATSCAT_OperSetting = 1,
    ZESTATSCAT_OperConfOperation = 2,
    ZESTATSCAT_StaConfStatus = 3,
    ZESTATSCAT_StaMsgCallback = 4,
};

/// How the user entered the current meeting.
enum ZESTATS_JoinMeetingType : int {
    ZESTATS_InitiativeJoin = 0, ///< started or dialled the call
    ZESTATS_PassiveJoin = 1,    ///< accepted an incoming call
    ZESTATS_AhrefJoin = 2,      ///< followed a meeting link
};

/// Describes user actions and meeting facts as usage-statistics records, each a triple of texts
/// (category, name, content) handed to `_report`. Records are built and then dropped: nothing is
/// sent, written or logged. GUI thread only; only `instance` is guarded.
class ZeStatisticsManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeStatisticsManager)
public:
    static ZeStatisticsManager *instance();
    ~ZeStatisticsManager() override;

    void setJoinMeetingType(ZESTATS_JoinMeetingType type);
    static QString category(ZESTATSCAT cat);
    void refreshClickSeq();

    void report(ZESTATSCAT cat, const QString &value);
    void report(ZESTATSCAT cat, const QString &key, const QVariant &value);
    /// A click on the named button.
    void report(const QString &buttonName);
    void reportSchedule(const QString &conferenceNo, bool audioMuted, bool videoMuted);
    void reportConfStatus(bool defaultAudioMute, bool defaultVideoMute, bool audioMutedNow, bool videoMutedNow);

protected:
    /// The sink every record reaches; it drops the record. Protected so that a test can watch it.
    virtual void _report(const QString &category, const QString &name, const QString &content);

    ZeStatisticsManager();

private:
    static QMutex _mutex;
    static QScopedPointer<ZeStatisticsManager> _self;

    QString _joinMeetingType;
    QString _clickSeqId;
};
