#include "ZeAwakeEvent.h"
#include "ZeFuzzTargets.h"
#include "ZeSchemeHandler.h"

#include <QStringList>
#include <QUrl>

#include <memory>

// Any text may arrive as a request. Deciding on it never crashes, and its log text holds no fragment,
// no user information and no value of a secret item, whatever the case of its name.
int zeFuzzScheme(const std::uint8_t *data, std::size_t size)
{
    const QString url = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
    std::unique_ptr<ZeAwakeEvent> event(ZeSchemeHandler::dealWithUrl(url));

    const QString logged = ZeSchemeHandler::textForLog(url);
    ZE_FUZZ_CHECK("scheme", !logged.contains(QLatin1Char('#')));
    // User information is what a URL parser reads as such. The log text is asked, not searched for
    // "://": masking a secret value can remove the first one, and a later "://" inside an item
    // (an item name holding "@") is no authority of the request.
    ZE_FUZZ_CHECK("scheme", QUrl(logged, QUrl::TolerantMode).userInfo().isEmpty());
    const int queryStart = logged.indexOf(QLatin1Char('?'));
    if (queryStart < 0)
        return 0;
    static const QStringList secrets{QStringLiteral("pwd"),   QStringLiteral("userpassword"),
                                     QStringLiteral("logintoken"), QStringLiteral("code"),
                                     QStringLiteral("param"), QStringLiteral("externaluserid")};
    const QStringList items = logged.mid(queryStart + 1).split(QLatin1Char('&'));
    for (const QString &item : items) {
        const int equals = item.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString name = QUrl::fromPercentEncoding(item.left(equals).toUtf8()).toLower();
        if (secrets.contains(name))
            ZE_FUZZ_CHECK("scheme", item.mid(equals + 1) == QLatin1String("***"));
    }
    return 0;
}

#ifdef ZE_FUZZ_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return zeFuzzScheme(data, size);
}
#endif
