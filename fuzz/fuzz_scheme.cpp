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
    const int authorityStart = logged.indexOf(QLatin1String("://"));
    if (authorityStart >= 0) {
        int end = authorityStart + 3;
        while (end < logged.size() && logged.at(end) != QLatin1Char('/') && logged.at(end) != QLatin1Char('?'))
            ++end;
        ZE_FUZZ_CHECK("scheme", !logged.mid(authorityStart + 3, end - authorityStart - 3).contains(QLatin1Char('@')));
    }
    const int queryStart = logged.indexOf(QLatin1Char('?'));
    if (queryStart < 0)
        return 0;
    static const QStringList secrets{QStringLiteral("pwd"), QStringLiteral("userpassword"),
                                     QStringLiteral("logintoken"), QStringLiteral("code"), QStringLiteral("param")};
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
