#include "ZeStatisticsManager.h"

#include "ZeJson.h"

#include <QMutexLocker>
#include <QRandomGenerator>
#include <QVariantMap>

QMutex ZeStatisticsManager::_mutex;
QScopedPointer<ZeStatisticsManager> ZeStatisticsManager::_self;

ZeStatisticsManager *ZeStatisticsManager::instance()
{
    if (_self.isNull()) {
        QMutexLocker locker(&_mutex);
        if (_self.isNull())
            _self.reset(new ZeStatisticsManager());
    }
    return _self.data();
}

ZeStatisticsManager::ZeStatisticsManager()
    : _joinMeetingType(QStringLiteral("initiativeJoin"))
{}

ZeStatisticsManager::~ZeStatisticsManager() = default;

void ZeStatisticsManager::setJoinMeetingType(ZESTATS_JoinMeetingType type)
{
    switch (type) {
    case ZESTATS_InitiativeJoin:
        _joinMeetingType = QStringLiteral("initiativeJoin");
        break;
    case ZESTATS_PassiveJoin:
        _joinMeetingType = QStringLiteral("passiveJoin");
        break;
    case ZESTATS_AhrefJoin:
        _joinMeetingType = QStringLiteral("ahrefJoin");
        break;
    }
}

QString ZeStatisticsManager::category(ZESTATSCAT cat)
{
    switch (cat) {
    case ZESTATSCAT_OperClick:
        return QStringLiteral("oper-click");
    case ZESTATSCAT_OperSetting:
        return QStringLiteral("oper-setting");
    case ZESTATSCAT_OperConfOperation:
        return QStringLiteral("oper-confOperation");
    case ZESTATSCAT_StaConfStatus:
        return QStringLiteral("sta-confStatus");
    case ZESTATSCAT_StaMsgCallback:
        return QStringLiteral("sta-msgCallback");
    }
    return QString();
}

void ZeStatisticsManager::refreshClickSeq()
{
    // The process-wide generator, not one seeded from the clock: ids made in the same millisecond
    // of different minutes must still differ.
    static const char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString id;
    id.reserve(32);
    for (int i = 0; i < 32; ++i)
        id.append(QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(36)]));
    _clickSeqId = id;
}

void ZeStatisticsManager::report(ZESTATSCAT cat, const QString &value)
{
    _report(category(cat), value, QString());
}

void ZeStatisticsManager::report(ZESTATSCAT cat, const QString &key, const QVariant &value)
{
    _report(category(cat), key, QString::fromUtf8(ZeJson::serialize(value)));
}

void ZeStatisticsManager::report(const QString &buttonName)
{
    refreshClickSeq();
    QVariantMap map;
    map.insert(QStringLiteral("clickType"), buttonName);
    map.insert(QStringLiteral("click"), QStringLiteral("button"));
    map.insert(QStringLiteral("clickSeqId"), _clickSeqId);
    _report(category(ZESTATSCAT_OperClick), buttonName, QString::fromUtf8(ZeJson::serialize(map)));
}

void ZeStatisticsManager::reportSchedule(const QString &conferenceNo, bool audioMuted, bool videoMuted)
{
    QVariantMap inner;
    inner.insert(QStringLiteral("clickType"), QStringLiteral("joinMeeting"));
    inner.insert(QStringLiteral("ConferenceNo"), conferenceNo);
    inner.insert(QStringLiteral("videoMute"), videoMuted);
    inner.insert(QStringLiteral("audioMute"), audioMuted);
    QVariantMap outer;
    outer.insert(QStringLiteral("setting"), QString::fromUtf8(ZeJson::serialize(inner)));
    _report(category(ZESTATSCAT_OperClick), QStringLiteral("joinMeeting"), QString::fromUtf8(ZeJson::serialize(outer)));
}

void ZeStatisticsManager::reportConfStatus(bool defaultAudioMute, bool defaultVideoMute, bool audioMutedNow,
                                           bool videoMutedNow)
{
    QVariantMap map;
    map.insert(QStringLiteral("appName"), QStringLiteral("qt"));
    map.insert(QStringLiteral("callType"), _joinMeetingType);
    // A call the user started takes the stored defaults; a joined one reports the state it has now.
    const bool initiative = _joinMeetingType == QLatin1String("initiativeJoin");
    map.insert(QStringLiteral("videoMute"), initiative ? defaultVideoMute : videoMutedNow);
    map.insert(QStringLiteral("audioMute"), initiative ? defaultAudioMute : audioMutedNow);
    report(ZESTATSCAT_StaConfStatus, QStringLiteral("callIn"), map);
}

void ZeStatisticsManager::_report(const QString &category, const QString &name, const QString &content)
{
    Q_UNUSED(category)
    Q_UNUSED(name)
    Q_UNUSED(content)
}

#include "moc_ZeStatisticsManager.cpp"
