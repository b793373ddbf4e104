#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace OrvaSDK {

/// The engine's text: a malloc'd, NUL-terminated byte buffer and its length. Every copy is deep, and
/// a move copies as well, so two records never share a buffer. A default string has no buffer;
/// readers treat that like the empty text (use `c_str()`).
struct ZeString
{
    char *data = nullptr;
    uint64_t length = 0;

    ZeString() = default;
    ZeString(const char *text) { _assign(text, text ? std::strlen(text) : 0); }
    ZeString(const char *text, uint64_t size) { _assign(text, size); }
    ZeString(const ZeString &other) { _assign(other.data, other.length); }
    ZeString(ZeString &&other) { _assign(other.data, other.length); }
    ~ZeString() { std::free(data); }

    ZeString &operator=(const ZeString &other)
    {
        if (this != &other) {
            std::free(data);
            data = nullptr;
            _assign(other.data, other.length);
        }
        return *this;
    }
    ZeString &operator=(ZeString &&other) { return *this = static_cast<const ZeString &>(other); }
    ZeString &operator=(const char *text)
    {
        if (text == data && text) // assigning a string its own buffer keeps it
            return *this;
        char *old = data;
        data = nullptr;
        _assign(text, text ? std::strlen(text) : 0);
        std::free(old);
        return *this;
    }

    /// The text, never null.
    const char *c_str() const { return data ? data : ""; }
    bool isEmpty() const { return !data || length == 0; }

private:
    void _assign(const char *text, uint64_t size)
    {
        data = static_cast<char *>(std::malloc(size + 1));
        if (!data) {
            length = 0;
            return;
        }
        if (text && size)
            std::memcpy(data, text, size);
        data[size] = '\0';
        length = size;
    }
};

/// The text that record constructors start their text fields from: a one-byte buffer holding NUL.
inline ZeString zeEmptyText()
{
    return ZeString("");
}

/// Points a plain text field of a record at the empty text when it has none.
inline const char *zeText(const char *text)
{
    return text ? text : "";
}

} // namespace OrvaSDK
