#include "MeetingRoomConfigUpdate.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeJson.h"
#include "ZeMeetingRoomSettings.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

const char kRoomChargeMeetingKey[] = "onlyScheduledCall";

} // namespace

MeetingRoomConfigUpdate *MeetingRoomConfigUpdate::instance()
{
    // Made on first use and kept until the application object goes.
    static QPointer<MeetingRoomConfigUpdate> self;
    if (!self) {
        self = new MeetingRoomConfigUpdate;
        self->setParent(QCoreApplication::instance());
    }
    return self;
}

MeetingRoomConfigUpdate::MeetingRoomConfigUpdate()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigUpdateConfConfigJson, this, [this](int code) { _onResult(RoomUpdate, code); });
    connect(bridge, &OrvaSdkAdaptor::sigUpdateChargeMeetingConfConfigJson, this,
            [this](const OrvaSDK::ZeBaseResult &result) { _onResult(ChargeMeetingUpdate, result.code); });
}

MeetingRoomConfigUpdate::PageState &MeetingRoomConfigUpdate::_state(QObject *page)
{
    auto found = _pages.find(page);
    if (found == _pages.end()) {
        // A page's unsent changes go with it.
        connect(page, &QObject::destroyed, this, [this, page] { _pages.remove(page); });
        found = _pages.insert(page, PageState());
    }
    return found.value();
}

QVariantMap MeetingRoomConfigUpdate::pending(const QObject *page) const
{
    return _pages.value(page).pending;
}

void MeetingRoomConfigUpdate::applyPending(const QObject *page, OrvaSDK::ZeCloudMeetingRoomResult *room) const
{
    const QVariantMap changes = pending(page);
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        (void)ZeMeetingRoomSettings::apply(room, it.key(), it.value());
}

void MeetingRoomConfigUpdate::record(QObject *page, const QString &key, const QVariant &value)
{
    _state(page).pending.insert(key, value);
}

void MeetingRoomConfigUpdate::remove(QObject *page, const QString &key)
{
    if (_pages.contains(page))
        _pages[page].pending.remove(key);
}

void MeetingRoomConfigUpdate::drop(QObject *page)
{
    if (_pages.contains(page))
        _pages[page].pending.clear();
}

void MeetingRoomConfigUpdate::schedule(QObject *page, const std::function<void()> &send)
{
    PageState &state = _state(page);
    if (!state.timer) {
        state.timer = new QTimer(page);
        state.timer->setObjectName(QStringLiteral("meetingRoomBatchTimer"));
        state.timer->setSingleShot(true);
        state.timer->setInterval(kBatchDelayMs);
    }
    if (state.timer->isActive())
        return;
    // A later change joins the waiting batch; the timer is not started again for it.
    state.timer->disconnect(this);
    connect(state.timer, &QTimer::timeout, this, [send] { send(); });
    state.timer->start();
}

QTimer *MeetingRoomConfigUpdate::batchTimer(const QObject *page) const
{
    return _pages.value(page).timer;
}

QByteArray MeetingRoomConfigUpdate::compactText(const QVariantMap &changes)
{
    return ZeJson::serialize(changes);
}

void MeetingRoomConfigUpdate::send(QObject *page, const QString &roomId)
{
    if (!_pages.contains(page) || _pages[page].pending.isEmpty())
        return;
    const QVariantMap values = _pages[page].pending;
    _pages[page].pending.clear();
    _sent.append(Sent{page, RoomUpdate, values});
    OrvaSdkAdaptor::getInstance()->updateConfConfig(QString::fromUtf8(compactText(values)), roomId);
}

void MeetingRoomConfigUpdate::sendChargeMeeting(QObject *page, const QString &meetingNumber)
{
    if (!_pages.contains(page) || _pages[page].pending.isEmpty())
        return;
    QVariantMap &pending = _pages[page].pending;
    const QVariantMap values = pending;
    pending.remove(QLatin1String(kRoomChargeMeetingKey));
    _sent.append(Sent{page, ChargeMeetingUpdate, values});
    OrvaSdkAdaptor::getInstance()->updateConfigForChargeMeeting(QString::fromUtf8(compactText(values)), meetingNumber);
}

void MeetingRoomConfigUpdate::_onResult(Kind kind, int code)
{
    int index = 0;
    while (index < _sent.size() && _sent.at(index).kind != kind)
        ++index;
    if (index == _sent.size()) {
        UILogImpl("UI", 1, "%s, kind %d code %d with no update outstanding: ignored", __FUNCTION__, int(kind), code);
        return;
    }
    const Sent sent = _sent.takeAt(index);
    if (code == 0) {
        // The scheduled-meeting configuration stores only its switch, whatever else rode along.
        QVariantMap stored = sent.values;
        if (kind == ChargeMeetingUpdate) {
            stored.clear();
            if (sent.values.contains(QLatin1String(kRoomChargeMeetingKey)))
                stored.insert(QLatin1String(kRoomChargeMeetingKey), sent.values.value(QLatin1String(kRoomChargeMeetingKey)));
        }
        OrvaSdkAdaptor::getInstance()->applyMeetingRoomChanges(stored);
    } else {
        UILogImpl("UI", 1, "%s, kind %d failed, code %d", __FUNCTION__, int(kind), code);
    }
    if (!sent.page)
        return;
    if (kind == RoomUpdate)
        Q_EMIT sigUpdateResult(sent.page, code);
    else
        Q_EMIT sigChargeMeetingResult(sent.page, code);
}

#include "moc_MeetingRoomConfigUpdate.cpp"
