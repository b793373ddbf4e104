#pragma once

#include <openssl/evp.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

/// The AES-128-CFB stream of one generation of a ZeKvStore data file. Appending continues the
/// stream, so the encryption context is kept positioned at the end of the data. An empty key text
/// turns encryption off: every call then copies. Not thread-safe; the store's lock guards it.
class ZeKvCfbStream
{
public:
    static constexpr std::size_t kKeySize = 16; // AES-128

    ZeKvCfbStream() = default;
    ~ZeKvCfbStream();
    ZeKvCfbStream(const ZeKvCfbStream &) = delete;
    ZeKvCfbStream &operator=(const ZeKvCfbStream &) = delete;

    /// Derives the AES key from the store's key text; an empty text turns encryption off.
    [[nodiscard]] bool setKey(const std::string &keyText);
    bool enabled() const { return _enabled; }

    /// Decrypts one stream given in up to two pieces (a generation that runs round the end of the
    /// data area) into `out`.
    [[nodiscard]] bool decrypt(const std::uint8_t *iv, const std::uint8_t *in1, std::size_t n1,
                               const std::uint8_t *in2, std::size_t n2, std::uint8_t *out) const;
    /// Starts a new stream at position 0.
    [[nodiscard]] bool start(const std::uint8_t *iv);
    /// Positions the stream after existing data. In CFB the state at a block boundary is the
    /// previous cipher block (`reg`, the IV at the start); inside a block the partial block's
    /// `partial` cipher bytes are run through again.
    [[nodiscard]] bool resume(const std::uint8_t *reg, const std::uint8_t *partialCipher, std::size_t partial);
    /// Encrypts at the stream's position; `in` may be `out`.
    [[nodiscard]] bool encrypt(const std::uint8_t *in, std::uint8_t *out, std::size_t n);

private:
    struct CtxDeleter
    {
        void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
    };
    using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

    bool _enabled = false;
    std::array<std::uint8_t, kKeySize> _key{};
    CtxPtr _ctx;
};
