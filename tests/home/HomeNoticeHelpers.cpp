#include "HomeNoticeHelpers.h"

#include "ZeCloudConfigPresenter.h"
#include "ZeDialog.h"
#include "ZeDialogButton.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTest>

void HomeNoticeHelpers::setCloud(const QMap<QString, QString> &values)
{
    QJsonObject group;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        group.insert(it.key(), it.value());
    const QByteArray json = QJsonDocument(QJsonObject{{"home", group}}).toJson(QJsonDocument::Compact);
    OrvaSDK::ZeCloudConfigResult result;
    result.text = OrvaSDK::ZeString(json.constData(), json.size());
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(result);
}

QList<QTimer *> HomeNoticeHelpers::timers(QObject *owner, const char *name)
{
    QList<QTimer *> found;
    for (QTimer *timer : owner->findChildren<QTimer *>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
        if (timer->isActive())
            found << timer;
    }
    return found;
}

void HomeNoticeHelpers::fire(QTimer *timer)
{
    // The shot deletes itself once it has fired.
    QPointer<QTimer> guard(timer);
    timer->start(0);
    QTRY_VERIFY_WITH_TIMEOUT(!guard || !guard->isActive(), 5000);
}

ZeDialogButton *HomeNoticeHelpers::button(ZeDialog *dialog, int sign)
{
    for (ZeDialogButton *candidate : dialog->findChildren<ZeDialogButton *>()) {
        if (candidate->sign() == sign)
            return candidate;
    }
    return nullptr;
}

QString HomeNoticeHelpers::labelText(QObject *dialog, const char *name)
{
    auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
    // The dialog wraps long messages with a line feed in place of the space it broke at (none
    // between ideographs); the test reads the words as they were set.
    if (!label)
        return QString();
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    QString text = lines.value(0);
    for (int i = 1; i < lines.size(); ++i) {
        const QString &next = lines.at(i);
        const bool latin = !text.isEmpty() && !next.isEmpty() && text.back().unicode() < 0x2e80
                           && next.front().unicode() < 0x2e80;
        text += (latin ? QStringLiteral(" ") : QString()) + next;
    }
    return text;
}
