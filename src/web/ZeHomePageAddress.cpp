#include "ZeHomePageAddress.h"

#include "ZeApp.h"
#include "ZeApplication.h"
#include "ZeCapability.h"
#include "ZeCloudConfigPresenter.h"

#include <QStringList>
#include <QUrl>
#include <QVector>

namespace {

ZeHomePageAddress::RestrictionReader &homeRestrictionReader()
{
    static ZeHomePageAddress::RestrictionReader reader;
    return reader;
}

} // namespace

QString ZeHomePageAddress::language(bool dashed)
{
    QString language = ZeApplication::currentLanguage();
    if (dashed)
        language.replace(QLatin1Char('_'), QLatin1Char('-'));
    return language;
}

QString ZeHomePageAddress::withLanguage(const QString &address, bool dashed)
{
    QString result = address;
    return result.replace(QLatin1String("zh-CN"), language(dashed));
}

bool ZeHomePageAddress::isOn(const QString &key)
{
    return ZeCloudConfigPresenter::shareInstance()->getValue(key) == QLatin1String("true");
}

QString ZeHomePageAddress::customizedKeyItem(const QString &ownKey, const QString &privateKey)
{
    const QString key = ZeApp::appCK();
    if (key == ownKey || key == privateKey)
        return QString();
    return QStringLiteral("&customizedkey=") + key;
}

QString ZeHomePageAddress::abilities()
{
    QVector<qint64> words;
    ZeCapability::instance()->getMixedCapabilityArray(words);
    QStringList numbers;
    for (qint64 word : qAsConst(words))
        numbers << QString::number(word);
    const QString list = QLatin1Char('[') + numbers.join(QLatin1Char(',')) + QLatin1Char(']');
    return QString::fromLatin1(QUrl::toPercentEncoding(list));
}

bool ZeHomePageAddress::isAccountRestricted()
{
    const RestrictionReader &reader = homeRestrictionReader();
    return reader ? reader() : false;
}

void ZeHomePageAddress::setRestrictionReader(RestrictionReader reader)
{
    homeRestrictionReader() = std::move(reader);
}
