#include "ZeJson.h"

#include <QHash>
#include <QPair>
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

// Qt's parser, which every payload of the engine, the service, the pages and the stored files was
// written for, is laxer than the grammar nlohmann-json enforces: it takes a raw control character
// inside a string, an unknown escape as the character itself ("\a" is "a"), a lone surrogate escape,
// and numbers such as "1.", ".5" or "-.5". Such spans are rewritten into their strict form before the
// text reaches nlohmann-json; a strict text is passed on untouched. What Qt refuses stays refused,
// also where nlohmann-json would not see it: a zero byte outside a string (which it takes as the
// end of the text, so that whatever followed was ignored) and numbers Qt cannot read (1e-400).
class QtLaxText
{
public:
    explicit QtLaxText(const QByteArray &text)
        : _in(text.constData())
        , _size(text.size())
    {}

    // False, with a reason, for a text Qt's parser refuses in a way the strict parser would not see.
    bool rewrite()
    {
        int at = 0;
        while (at < _size) {
            const char c = _in[at];
            if (c == '"') {
                at = _string(at);
            } else if (c == '\0') {
                return _refuse(QStringLiteral("zero byte outside a string"), at);
            } else if (isDelimiter(c)) {
                ++at;
            } else {
                int end = at;
                while (end < _size && !isDelimiter(_in[end]) && _in[end] != '"' && _in[end] != '\0')
                    ++end;
                if ((c == '-' || c == '.' || isDigit(c)) && !_number(at, end))
                    return false;
                at = end;
            }
        }
        if (_changed)
            _out.append(_in + _copied, static_cast<std::size_t>(_size - _copied));
        return true;
    }

    const char *begin() const { return _changed ? _out.data() : _in; }
    const char *end() const { return _changed ? _out.data() + _out.size() : _in + _size; }
    QString error() const { return _error; }

    // The offset in the given text of a byte of the rewritten one.
    qint64 originalOffset(qint64 rewritten) const
    {
        qint64 shift = 0;
        for (const auto &point : _shifts) {
            if (point.first > rewritten)
                break;
            shift = point.second - point.first;
        }
        return rewritten + shift;
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
    static bool isDelimiter(char c)
    {
        switch (c) {
        case '{': case '}': case '[': case ']': case ',': case ':':
        case ' ': case '\t': case '\n': case '\r':
            return true;
        default:
            return false;
        }
    }

    bool _refuse(const QString &why, int at)
    {
        _error = QStringLiteral("%1 at offset %2").arg(why).arg(at);
        return false;
    }

    // Puts `strict` in place of the `length` bytes at `at`.
    void _replace(int at, int length, const std::string &strict)
    {
        if (!_changed) {
            _changed = true;
            _out.reserve(static_cast<std::size_t>(_size) + 16);
        }
        _out.append(_in + _copied, static_cast<std::size_t>(at - _copied));
        _out.append(strict);
        _copied = at + length;
        _shifts.append({static_cast<qint64>(_out.size()), static_cast<qint64>(_copied)});
    }

    static std::string escaped(unsigned code)
    {
        static const char digits[] = "0123456789abcdef";
        std::string text = "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            text += digits[(code >> shift) & 0xf];
        return text;
    }

    unsigned _hex4(int at) const
    {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = _in[at + i];
            code = code * 16 + static_cast<unsigned>(isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
        }
        return code;
    }

    bool _isEscape4(int at) const
    {
        if (at + 6 > _size || _in[at] != '\\' || _in[at + 1] != 'u')
            return false;
        for (int i = 2; i < 6; ++i) {
            if (!isHex(_in[at + i]))
                return false;
        }
        return true;
    }

    // Scans the string whose quote is at `at`; returns the offset after its closing quote (or the
    // end of an unterminated one, which the strict parser then refuses).
    int _string(int at)
    {
        int i = at + 1;
        while (i < _size) {
            const auto byte = static_cast<unsigned char>(_in[i]);
            if (byte == '"')
                return i + 1;
            if (byte < 0x20) {
                _replace(i, 1, escaped(byte));
                ++i;
                continue;
            }
            if (byte != '\\') {
                ++i;
                continue;
            }
            if (i + 1 >= _size)
                return _size;
            const auto next = static_cast<unsigned char>(_in[i + 1]);
            switch (next) {
            case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
                i += 2;
                break;
            case 'u':
                i = _unicodeEscape(i);
                break;
            default:
                // Qt takes the escaped byte as the character; a byte that starts a multi-byte
                // character becomes the replacement character, and the rest of that character
                // fails the UTF-8 check, as it does in Qt.
                _replace(i, 2, next < 0x80 ? escaped(next) : escaped(0xfffd));
                i += 2;
                break;
            }
        }
        return _size;
    }

    // A "\u" escape at `at`; a surrogate that is not half of a pair, which Qt keeps as it is and no
    // UTF-8 text can hold, becomes the replacement character.
    int _unicodeEscape(int at)
    {
        if (!_isEscape4(at))
            return at + 2; // refused by the strict parser, as by Qt
        const unsigned code = _hex4(at + 2);
        if (code >= 0xd800 && code <= 0xdbff && _isEscape4(at + 6)) {
            const unsigned low = _hex4(at + 8);
            if (low >= 0xdc00 && low <= 0xdfff)
                return at + 12;
        }
        if (code >= 0xd800 && code <= 0xdfff)
            _replace(at, 6, escaped(0xfffd));
        return at + 6;
    }

    // A word outside strings that starts like a number, from `at` to `end`. Qt reads an optional
    // minus, "0" or any digits, an optional "." with any digits and an optional exponent, then
    // converts the whole; anything left over is a missing separator.
    bool _number(int at, int end)
    {
        int p = at;
        if (_in[p] == '-')
            ++p;
        const int intStart = p;
        if (p < end && _in[p] == '0') {
            ++p;
        } else {
            while (p < end && isDigit(_in[p]))
                ++p;
        }
        const int intLength = p - intStart;
        int fracStart = p;
        int fracLength = 0;
        const bool hasPoint = p < end && _in[p] == '.';
        if (hasPoint) {
            fracStart = ++p;
            while (p < end && isDigit(_in[p]))
                ++p;
            fracLength = p - fracStart;
        }
        const int expStart = p;
        bool hasExponent = false;
        int expDigits = 0;
        if (p < end && (_in[p] == 'e' || _in[p] == 'E')) {
            hasExponent = true;
            ++p;
            if (p < end && (_in[p] == '+' || _in[p] == '-'))
                ++p;
            while (p < end && isDigit(_in[p])) {
                ++p;
                ++expDigits;
            }
        }
        if (p != end || (intLength == 0 && fracLength == 0) || (hasExponent && expDigits == 0))
            return _refuse(QStringLiteral("malformed number"), at);
        // Only an exponent or a long run of digits can leave the range of a double.
        if (hasExponent || end - at > 15) {
            bool ok = false;
            QByteArray::fromRawData(_in + at, end - at).toDouble(&ok);
            if (!ok)
                return _refuse(QStringLiteral("number out of range"), at);
        }
        if (intLength > 0 && (!hasPoint || fracLength > 0))
            return true;
        std::string strict(_in + at, static_cast<std::size_t>(intStart - at));
        strict += intLength > 0 ? std::string(_in + intStart, static_cast<std::size_t>(intLength)) : "0";
        if (fracLength > 0)
            strict += "." + std::string(_in + fracStart, static_cast<std::size_t>(fracLength));
        strict.append(_in + expStart, static_cast<std::size_t>(end - expStart));
        _replace(at, end - at, strict);
        return true;
    }

    const char *const _in;
    const int _size;
    std::string _out;
    bool _changed = false;
    int _copied = 0; // bytes of the given text already in _out
    QVector<QPair<qint64, qint64>> _shifts; // (offset in _out, offset in the text) after each rewrite
    QString _error;
};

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
        error = QString::fromUtf8(failure.what());
        errorPosition = position > 0 ? static_cast<qint64>(position - 1) : 0;
        return false;
    }
    qint64 errorPosition = -1; // in the text the parser read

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
    QtLaxText lax(text);
    bool parsed = lax.rewrite();
    if (!parsed) {
        builder.error = lax.error();
    } else {
        try {
            parsed = Json::sax_parse(lax.begin(), lax.end(), &builder, nlohmann::json::input_format_t::json, true);
        } catch (const std::exception &failure) {
            // The library reports through the handler; anything it still throws is a refusal as well.
            builder.error = QString::fromUtf8(failure.what());
            parsed = false;
        }
        if (!parsed && builder.errorPosition >= 0)
            builder.error += QStringLiteral(" at offset %1").arg(lax.originalOffset(builder.errorPosition));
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
