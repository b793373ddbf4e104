#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

// What the toolbar tests share: cloud switches set as the service sends them, and the requests
// the stand-in engine wrote to its journal file.
namespace ToolbarTestSupport {

/// Delivers a cloud configuration that sets the given keys (texts) and checks they took effect.
bool setCloudSwitches(const QMap<QString, QString> &values);

/// The journal file the stand-in writes when RTCSDK_STANDIN_JOURNAL names it before the engine
/// is loaded; call before loading.
QString useJournal(const QString &folder);

/// The arguments of every journalled request of `slot`, in order.
QList<QJsonObject> requests(const QString &journal, int slot);

} // namespace ToolbarTestSupport
