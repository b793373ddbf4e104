// Reads the scenario entries of the home window's notices: the accounts' client-configuration
// codes, pushed notices, recordings about to expire and a network drop.

#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A delay in milliseconds; anything that is not a non-negative number reads as `fallback`.
int homeNoticeDelay(const QJsonObject &object, const char *key, int fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return fallback;
    const double ms = value.toDouble();
    return ms >= 0 && ms < 24.0 * 3600 * 1000 ? static_cast<int>(ms) : fallback;
}

// The engine sends a notice as JSON text whose "extra" is itself a JSON text; a scenario may
// write "extra" as an object for readability.
std::string homeNoticeText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().toStdString();
    QJsonObject notice = value.toObject();
    const QJsonValue extra = notice.value(QLatin1String("extra"));
    if (extra.isObject())
        notice.insert(QLatin1String("extra"),
                      QString::fromUtf8(QJsonDocument(extra.toObject()).toJson(QJsonDocument::Compact)));
    return QJsonDocument(notice).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

void StandinScenario::readHomeNoticeEntries(const QJsonObject &root, StandinScenario *scenario)
{
    StandinScenario &s = *scenario;
    const QJsonArray accounts = root.value(QLatin1String("accounts")).toArray();
    for (int i = 0; i < accounts.size() && i < int(s.accounts.size()); ++i)
        s.accounts[size_t(i)].clientConfigCode =
            accounts.at(i).toObject().value(QLatin1String("clientConfigCode")).toInt(0);
    for (const QJsonValue &item : root.value(QLatin1String("notices")).toArray()) {
        const QJsonObject o = item.toObject();
        StandinPushedNotice notice;
        notice.afterLoginMs = homeNoticeDelay(o, "afterLoginMs", 0);
        notice.json = homeNoticeText(o.value(QLatin1String("notice")));
        s.notices.push_back(notice);
    }
    const QJsonObject expiring = root.value(QLatin1String("nearExpiredRecordings")).toObject();
    if (!expiring.isEmpty()) {
        s.nearExpiredRecordings.present = true;
        s.nearExpiredRecordings.name = expiring.value(QLatin1String("name")).toString().toStdString();
        s.nearExpiredRecordings.count = expiring.value(QLatin1String("count")).toInt(1);
        s.nearExpiredRecordings.cleanDays = expiring.value(QLatin1String("cleanDays")).toInt(7);
    }
    const QJsonObject network = root.value(QLatin1String("network")).toObject();
    s.networkDropAfterLoginMs = homeNoticeDelay(network, "dropAfterLoginMs", -1);
    s.networkRestoreAfterMs = homeNoticeDelay(network, "restoreAfterMs", 0);
}
