#include "ToolbarTestSupport.h"

#include "ZeCloudConfigPresenter.h"
#include "ZeEngineMetaTypes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

bool ToolbarTestSupport::setCloudSwitches(const QMap<QString, QString> &values)
{
    QJsonObject meeting;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        meeting.insert(it.key(), it.value());
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("meeting"), meeting}}).toJson();
    OrvaSDK::ZeCloudConfigResult config;
    config.text = json.constData();
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(config);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (ZeCloudConfigPresenter::shareInstance()->getValue(it.key()) != it.value())
            return false;
    }
    return true;
}

QString ToolbarTestSupport::useJournal(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("journal.jsonl"));
    qputenv("RTCSDK_STANDIN_JOURNAL", QFile::encodeName(path));
    return path;
}

QList<QJsonObject> ToolbarTestSupport::requests(const QString &journal, int slot)
{
    QList<QJsonObject> found;
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    while (!file.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
        if (line.value(QStringLiteral("slot")).toInt(-1) == slot)
            found.append(line.value(QStringLiteral("args")).toObject());
    }
    return found;
}
