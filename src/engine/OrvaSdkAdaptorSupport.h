#pragma once

// Conversions and small helpers shared by the bridge's source files.

#include "IOrvaSDK.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"

#include <QRegularExpression>
#include <QTextCodec>
#include <QUrl>
#include <QUrlQuery>
#include <QVector>

#include <string>
#include <vector>

namespace OrvaSdkAdaptorSupport {

// The build-information line written at the end of init; this edition has none.
constexpr const char kBuildInformation[] = "";

// A password of this length was migrated from an older client and carries its
// strength flag in the imported record instead of in the text itself.
constexpr int kMigratedTextLength = 128;

// Avatar pictures larger than this are sent as a compressed copy of at most 270 x 270 pixels.
constexpr qint64 kAvatarByteLimit = 5242880;
constexpr int kAvatarSide = 270;

inline QByteArray toGbk(const QString &text)
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    return codec ? codec->fromUnicode(text) : text.toLocal8Bit();
}

inline const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// The log writer installed into the program's log entry while the engine runs.
inline void writeLogLine(const char *line)
{
    OrvaSdkAdaptor::getInstance()->log(line);
}

template <typename T> OrvaSDK::ZeArray<T> toZeArray(const QVector<T> &values)
{
    OrvaSDK::ZeArray<T> array;
    array.resize(values.size());
    for (int32_t i = 0; i < array.size(); ++i)
        array[i] = values.at(i);
    return array;
}

inline OrvaSDK::ZeArray<uint64_t> toHandleArray(const QVector<quint64> &handles)
{
    OrvaSDK::ZeArray<uint64_t> array;
    array.resize(handles.size());
    for (int32_t i = 0; i < array.size(); ++i)
        array[i] = handles.at(i);
    return array;
}



// The service's success status in third-platform and enterprise-domain results.
constexpr const char kServiceSuccessStatus[] = "10200";

// The user-details callback's code for a failed lookup.
constexpr int kUserFullInfoError = 10002000;

// Larger frames are not video the client shows (3,317,760 bytes is a 1920 x 1152 I420 frame).
constexpr quint64 kMaxFrameBytes = 3317760;

inline QString utf8(const char *text)
{
    return QString::fromUtf8(OrvaSDK::zeText(text));
}

inline QString utf8(const OrvaSDK::ZeString &text)
{
    return QString::fromUtf8(text.c_str());
}

inline QString latin1(const OrvaSDK::ZeString &text)
{
    return QString::fromLatin1(text.c_str());
}

inline std::string stdText(const char *text)
{
    return std::string(OrvaSDK::zeText(text));
}

inline int flag(bool value)
{
    return value ? 1 : 0;
}

template <typename... Values> void publish(const QString &name, const Values &...values)
{
    QuickApplication::publishEvent(name.toLocal8Bit(), Qt::AutoConnection, values...);
}

template <typename T> std::vector<T> toVector(const OrvaSDK::ZeArray<T> &array)
{
    std::vector<T> values;
    values.reserve(static_cast<size_t>(array.size()));
    for (const T &value : array)
        values.push_back(value);
    return values;
}

// A received line erases only when its colour is fully transparent: "#rrggbbaa" with alpha 00.
inline bool isEraserColor(const QString &color)
{
    static const QRegularExpression transparent(QStringLiteral("^#[0-9A-Fa-f]{6}00$"));
    return transparent.match(color).hasMatch();
}

// The CPU model is the part of the description before the first "@".
inline QString cpuModel(const QString &cpu)
{
    return cpu.section(QLatin1Char('@'), 0, 0).trimmed();
}

// The product text "a-b-c" gives the candidates "a-c" and "a".
inline QStringList productCandidates(const QString &product)
{
    const QStringList parts = product.split(QLatin1Char('-'));
    QStringList candidates;
    if (parts.size() >= 3)
        candidates << (parts.at(0) + QLatin1Char('-') + parts.at(2)).trimmed();
    candidates << parts.at(0).trimmed();
    return candidates;
}

inline QString percentEncoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Builds "k1=v1&k2=v2" with every value percent-encoded, so that a value can never add or change a
// parameter of the page address.
inline QString encodedQuery(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery query;
    for (const auto &item : items)
        query.addQueryItem(item.first, percentEncoded(item.second));
    return query.query(QUrl::FullyEncoded);
}


} // namespace OrvaSdkAdaptorSupport
