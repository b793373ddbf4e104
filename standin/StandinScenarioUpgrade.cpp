#include "StandinScenario.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QtGlobal>

void StandinScenario::readUpgradeEntries(const QJsonObject &root, StandinScenario *scenario)
{
    const QJsonValue entry = root.value(QLatin1String("upgrade"));
    if (!entry.isObject())
        return;
    const QJsonObject o = entry.toObject();
    StandinUpgrade &u = scenario->upgrade;
    u.offered = true;
    u.version = o.value(QLatin1String("version")).toString().toStdString();
    u.minVersionNumber = o.value(QLatin1String("minVersionNumber")).toInt();
    u.packageName = o.value(QLatin1String("packageName")).toString().toStdString();
    const QString file = o.value(QLatin1String("packageFile")).toString();
    // The built-in scenario has no folder of its own: its names are taken from the working folder.
    const QString base = scenario->source.empty() || scenario->source == "built-in default"
                             ? QDir::currentPath()
                             : QFileInfo(QString::fromLocal8Bit(scenario->source.c_str())).absolutePath();
    u.packageFile = file.isEmpty() ? std::string() : QDir(base).absoluteFilePath(file).toLocal8Bit().toStdString();
    u.sha256 = o.value(QLatin1String("sha256")).toString().toStdString();
    u.releaseNote = StandinLocalizedText::fromJson(o.value(QLatin1String("releaseNote")));
    u.checkCode = o.value(QLatin1String("checkCode")).toInt();
    u.downloadMs = o.value(QLatin1String("downloadMs")).toInt(3000);
    const QJsonValue error = o.value(QLatin1String("downloadError"));
    if (error.isObject()) {
        u.downloadFails = true;
        u.downloadErrorCode = error.toObject().value(QLatin1String("code")).toInt(1);
        u.downloadErrorBody = error.toObject().value(QLatin1String("body")).toString().toStdString();
        u.downloadErrorAtPercent = qBound(0, error.toObject().value(QLatin1String("atPercent")).toInt(100), 100);
    }
    u.corrupt = o.value(QLatin1String("corrupt")).toBool();
}
