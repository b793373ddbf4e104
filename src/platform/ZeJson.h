#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// The small JSON kit: a text becomes nested QVariants (maps, lists, strings, numbers, booleans, null)
// and back. Payloads come from the engine, web pages and a local add-in, so a bad text is reported
// to the caller and never aborts.
class ZeJson
{
public:
    // Parses a whole JSON text (an object, an array or a single value). Numbers are doubles, except
    // integers beyond 2^53, which are qlonglong (qulonglong above its range) so that 64-bit ids keep
    // every digit. On failure returns an invalid QVariant, sets *ok to false and, when given, *error
    // to a one-line reason with the offset.
    static QVariant parse(const QByteArray &text, bool *ok = nullptr, QString *error = nullptr);
    static QVariant parse(const QString &text, bool *ok = nullptr, QString *error = nullptr);

    // Serialises maps, hashes, lists, string lists and scalars; compact unless indented is asked.
    // Integers of every width are written exactly.
    // Values JSON has no form for (a QRect, say) are written as their string conversion or null.
    static QByteArray serialize(const QVariant &value, bool indented = false);
};
