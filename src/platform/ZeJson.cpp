#include "ZeJson.h"

#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVector>

#include <nlohmann/json.hpp>

#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace {

using Json = nlohmann::json;

// Deeper texts are refused, as Qt's own parser did, so that no consumer of the tree recurses without
// bound on a hostile payload.
constexpr int kMaxDepth = 1024;

// Integers a double holds exactly stay doubles, as every reader of the kit has always seen them;
// larger ones (64-bit ids) keep every digit as 64-bit integers.
constexpr qint64 kExactIntegerLimit = Q_INT64_C(9007199254740992); // 2^53
constexpr double kExactDoubleLimit = 9007199254740992.0;

QVariant integerValue(qint64 value)
{
    // Compared as integers: 2^53 + 1 would round to 2^53 as a double.
    if (value >= -kExactIntegerLimit && value <= kExactIntegerLimit)
        return static_cast<double>(value);
    return QVariant(static_cast<qlonglong>(value));
}

QVariant unsignedValue(quint64 value)
{
    if (value <= static_cast<quint64>(kExactIntegerLimit))
        return static_cast<double>(value);
    if (value <= static_cast<quint64>(std::numeric_limits<qint64>::max()))
        return QVariant(static_cast<qlonglong>(value));
    return QVariant(static_cast<qulonglong>(value));
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Builds the QVariant tree straight from the parser's events, with a stack of its own instead of
// recursion. JSON null becomes the plain invalid QVariant: callers test values with isValid().
class TreeBuilder : public nlohmann::json_sax<Json>
{
public:
    QVariant root;
    QString error;

    bool null() override { return _add(QVariant()); }
    bool boolean(bool value) override { return _add(value); }
    bool number_integer(number_integer_t value) override { return _add(integerValue(value)); }
    bool number_unsigned(number_unsigned_t value) override { return _add(unsignedValue(value)); }
    bool number_float(number_float_t value, const string_t &text) override
    {
        // "1e400" has no double; taking it as infinity would write it back as null.
        if (!std::isfinite(value)) {
            error = QStringLiteral("number out of range: %1").arg(fromUtf8(text));
            return false;
        }
        return _add(value);
    }
    bool string(string_t &value) override { return _add(fromUtf8(value)); }
    bool binary(binary_t &) override { return _add(QVariant()); }
    bool start_object(std::size_t) override { return _open(true); }
    bool key(string_t &value) override
    {
        _frames.last().key = fromUtf8(value);
        return true;
    }
    bool end_object() override { return _close(); }
    bool start_array(std::size_t) override { return _open(false); }
    bool end_array() override { return _close(); }
    bool parse_error(std::size_t position, const std::string &, const nlohmann::detail::exception &failure) override
    {
        error = QStringLiteral("%1 at offset %2")
                    .arg(QString::fromUtf8(failure.what()))
                    .arg(position > 0 ? static_cast<qulonglong>(position - 1) : 0);
        return false;
    }

private:
    struct Frame
    {
        bool isObject = false;
        QVariantMap map;
        QVariantList list;
        QString key;
    };

    bool _add(const QVariant &value)
    {
        if (_frames.isEmpty()) {
            root = value;
            return true;
        }
        Frame &top = _frames.last();
        if (top.isObject)
            top.map.insert(top.key, value); // a repeated key keeps its last value
        else
            top.list.append(value);
        return true;
    }
    bool _open(bool isObject)
    {
        if (_frames.size() >= kMaxDepth) {
            error = QStringLiteral("nested deeper than %1 levels").arg(kMaxDepth);
            return false;
        }
        Frame frame;
        frame.isObject = isObject;
        _frames.append(frame);
        return true;
    }
    bool _close()
    {
        Frame frame = _frames.takeLast();
        return _add(frame.isObject ? QVariant(frame.map) : QVariant(frame.list));
    }

    QVector<Frame> _frames;
};

Json toJson(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return static_cast<std::int64_t>(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return static_cast<std::uint64_t>(value.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double: {
        const double number = value.toDouble();
        // Whole numbers are written without a fraction, as they always were ("1", not "1.0").
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) <= kExactDoubleLimit)
            return static_cast<std::int64_t>(number);
        return number; // NaN and infinities are written as null
    }
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::QByteArray:
        return value.toByteArray().toStdString();
    case QMetaType::QVariantMap: {
        Json object = Json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object[it.key().toStdString()] = toJson(it.value());
        return object;
    }
    case QMetaType::QVariantHash: {
        Json object = Json::object();
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            object[it.key().toStdString()] = toJson(it.value());
        return object;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Json array = Json::array();
        const QVariantList list = value.toList();
        for (const QVariant &item : list)
            array.push_back(toJson(item));
        return array;
    }
    default:
        if (value.canConvert<QString>())
            return value.toString().toStdString();
        return nullptr;
    }
}

} // namespace

QVariant ZeJson::parse(const QByteArray &text, bool *ok, QString *error)
{
    TreeBuilder builder;
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text.constBegin(), text.constEnd(), &builder, nlohmann::json::input_format_t::json,
                                 true);
    } catch (const std::exception &failure) {
        // The library reports through the handler; anything it still throws is a refusal as well.
        builder.error = QString::fromUtf8(failure.what());
        parsed = false;
    }
    if (ok)
        *ok = parsed;
    if (!parsed) {
        if (error)
            *error = builder.error.isEmpty() ? QStringLiteral("not a JSON text") : builder.error;
        return {};
    }
    if (error)
        error->clear();
    return builder.root;
}

QVariant ZeJson::parse(const QString &text, bool *ok, QString *error)
{
    return parse(text.toUtf8(), ok, error);
}

QByteArray ZeJson::serialize(const QVariant &value, bool indented)
{
    const Json json = toJson(value);
    std::string text;
    try {
        // Texts the program made are valid UTF-8; a broken byte array is written with replacement
        // characters rather than refused.
        text = json.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception &) {
        return QByteArrayLiteral("null");
    }
    QByteArray result = QByteArray::fromStdString(text);
    if (indented && (json.is_object() || json.is_array()))
        result.append('\n');
    return result;
}
