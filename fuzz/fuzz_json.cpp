#include "ZeFuzzTargets.h"
#include "ZeJson.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

namespace {

bool _startsWithBracket(const QByteArray &text)
{
    int at = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < text.size() && (text.at(at) == ' ' || text.at(at) == '\t' || text.at(at) == '\n' || text.at(at) == '\r'))
        ++at;
    return at < text.size() && (text.at(at) == '{' || text.at(at) == '[');
}

} // namespace

// A text the kit accepts is written back to a text it reads as the same tree, and writing that tree
// again gives the same text: numbers keep every digit, strings every character.
int zeFuzzJson(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<int>(size));
    bool ok = false;
    QString error;
    const QVariant value = ZeJson::parse(text, &ok, &error);
    ZE_FUZZ_CHECK("json", ok == error.isEmpty());
    // Stored files and peers were written for Qt's reader: an object or array text is read by the
    // kit exactly when Qt reads it (Qt refuses any other value at the top).
    QJsonParseError qtError{};
    QJsonDocument::fromJson(text, &qtError);
    if (qtError.error == QJsonParseError::NoError)
        ZE_FUZZ_CHECK("json", ok);
    else if (qtError.error != QJsonParseError::IllegalValue || _startsWithBracket(text))
        ZE_FUZZ_CHECK("json", !ok);
    if (!ok) {
        ZE_FUZZ_CHECK("json", !value.isValid());
        return 0;
    }
    const QByteArray written = ZeJson::serialize(value);
    // A bare integer is written back digit for digit, however large (ids are 64-bit).
    const QByteArray trimmed = text.trimmed();
    const QByteArray digits = trimmed.startsWith('-') ? trimmed.mid(1) : trimmed;
    // Eighteen digits always fit 64 bits; "-0" is written as "0".
    if (!digits.isEmpty() && digits.size() <= 18 && digits != "0"
        && std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        ZE_FUZZ_CHECK("json", written == trimmed);
    bool again = false;
    const QVariant reread = ZeJson::parse(written, &again);
    ZE_FUZZ_CHECK("json", again);
    ZE_FUZZ_CHECK("json", reread == value);
    ZE_FUZZ_CHECK("json", ZeJson::serialize(reread) == written);
    bool indentedOk = false;
    ZE_FUZZ_CHECK("json", ZeJson::parse(ZeJson::serialize(value, true), &indentedOk) == value && indentedOk);
    return 0;
}

#ifdef ZE_FUZZ_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return zeFuzzJson(data, size);
}
#endif
