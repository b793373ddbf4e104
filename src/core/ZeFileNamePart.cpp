#include "ZeFileNamePart.h"

#include "ZeOfferedFileName.h"

QString ZeFileNamePart::sanitize(const QString &text)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    safe.reserve(text.size());
    bool leading = true;
    for (const QChar c : text) {
        const bool bad = ZeOfferedFileName::isRefusedCharacter(c) || forbidden.contains(c)
                         || (leading && c == QLatin1Char('.'));
        if (c != QLatin1Char('.'))
            leading = false;
        safe.append(bad ? QLatin1Char('_') : c);
    }
    return safe.left(kMaxLength);
}
