#include "BusinessTextHelper.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeJson.h"

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

QScopedPointer<BusinessTextHelper> BusinessTextHelper::_self;

namespace {

QString businessTextKey(unsigned int type, int textId)
{
    return QStringLiteral("%1-%2").arg(type).arg(textId);
}

const QString kBusinessTimeMark = QStringLiteral("{0}");

} // namespace

BusinessTextHelper *BusinessTextHelper::instance()
{
    static QMutex mutex;
    if (!_self) {
        QMutexLocker locker(&mutex);
        if (!_self)
            _self.reset(new BusinessTextHelper());
    }
    return _self.data();
}

BusinessTextHelper::BusinessTextHelper()
    : QObject(nullptr)
{
}

BusinessTextHelper::~BusinessTextHelper() = default;

void BusinessTextHelper::writeDataFrom(const OrvaSDK::ZeInteractiveToolInfo &info, int type)
{
    if (info.errorCode != 0 || info.texts.size() < 1)
        return;
    for (int32_t i = 0; i < info.texts.size(); ++i) {
        const OrvaSDK::ZeInteractiveToolText &item = info.texts[i];
        _contentMap.insert(businessTextKey(static_cast<unsigned int>(type), static_cast<int>(item.textId)),
                           QString::fromUtf8(item.text.data ? item.text.data : ""));
    }
}

QString BusinessTextHelper::getTextWith(unsigned int type, int textId, const QString &defaultText) const
{
    const QString key = businessTextKey(type, textId);
    const auto found = _contentMap.constFind(key);
    if (found != _contentMap.constEnd())
        return found.value().toString();
    UILogImpl("UI", 2, "%s not found key = %s, _contentMap = %s", __FUNCTION__, key.toUtf8().constData(),
              ZeJson::serialize(QVariant(_contentMap)).constData());
    return defaultText;
}

QString BusinessTextHelper::getTextWithoutTime(const QString &text) const
{
    if (!text.contains(kBusinessTimeMark))
        return text;
    return text.split(kBusinessTimeMark).value(1).mid(1);
}

QString BusinessTextHelper::getInformativeRichText(const QString &text, const QString &time) const
{
    QString body = text;
    if (!time.isEmpty())
        body.replace(time, QStringLiteral("<font color=\"#3876FF\">%1</font>").arg(time));
    return QStringLiteral("<p>%1</p>").arg(body);
}

QString BusinessTextHelper::getMMSSFromSS(int seconds) const
{
    // A time already past (a late message) shows as none left.
    seconds = qMax(seconds, 0);
    const int hours = seconds / 3600;
    const int rest = seconds % 3600;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(rest / 60, 2, 10, QLatin1Char('0'))
        .arg(rest % 60, 2, 10, QLatin1Char('0'));
}

QString BusinessTextHelper::getTimeStrFromSeconds(int seconds) const
{
    const QString full = getMMSSFromSS(seconds);
    return seconds / 3600 == 0 ? full.mid(3) : full;
}

QString BusinessTextHelper::timestampSwitchTime(unsigned int seconds, const QString &format) const
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds)).toLocalTime().toString(format);
}

#include "moc_BusinessTextHelper.cpp"
