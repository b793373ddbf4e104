#include "ZeKvCfbStream.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>

namespace {

bool cfbUpdate(EVP_CIPHER_CTX *ctx, bool encrypt, const std::uint8_t *in, std::uint8_t *out, std::size_t n)
{
    while (n > 0) {
        const int chunk = int(std::min<std::size_t>(n, std::size_t(1) << 30));
        int outLen = 0;
        const int ok = encrypt ? EVP_EncryptUpdate(ctx, out, &outLen, in, chunk)
                               : EVP_DecryptUpdate(ctx, out, &outLen, in, chunk);
        if (ok != 1 || outLen != chunk)
            return false;
        in += chunk;
        out += chunk;
        n -= std::size_t(chunk);
    }
    return true;
}

} // namespace

ZeKvCfbStream::~ZeKvCfbStream()
{
    OPENSSL_cleanse(_key.data(), _key.size());
}

bool ZeKvCfbStream::setKey(const std::string &keyText)
{
    _enabled = !keyText.empty();
    if (!_enabled)
        return true;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(keyText.data(), keyText.size(), digest, &len, EVP_sha256(), nullptr) != 1 || len < kKeySize)
        return false;
    std::memcpy(_key.data(), digest, kKeySize);
    OPENSSL_cleanse(digest, sizeof digest);
    return true;
}

bool ZeKvCfbStream::decrypt(const std::uint8_t *iv, const std::uint8_t *in1, std::size_t n1, const std::uint8_t *in2,
                            std::size_t n2, std::uint8_t *out) const
{
    if (!_enabled) {
        std::memcpy(out, in1, n1);
        if (n2)
            std::memcpy(out + n1, in2, n2);
        return true;
    }
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    return ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cfb128(), nullptr, _key.data(), iv) == 1
        && cfbUpdate(ctx.get(), false, in1, out, n1) && cfbUpdate(ctx.get(), false, in2, out + n1, n2);
}

bool ZeKvCfbStream::start(const std::uint8_t *iv)
{
    if (!_enabled)
        return true;
    _ctx.reset(EVP_CIPHER_CTX_new());
    return _ctx && EVP_EncryptInit_ex(_ctx.get(), EVP_aes_128_cfb128(), nullptr, _key.data(), iv) == 1;
}

bool ZeKvCfbStream::resume(const std::uint8_t *reg, const std::uint8_t *partialCipher, std::size_t partial)
{
    if (!_enabled)
        return true;
    std::uint8_t plain[16];
    std::uint8_t scratch[16];
    if (partial > 0 && !decrypt(reg, partialCipher, partial, nullptr, 0, plain))
        return false;
    if (!start(reg))
        return false;
    return partial == 0 || cfbUpdate(_ctx.get(), true, plain, scratch, partial);
}

bool ZeKvCfbStream::encrypt(const std::uint8_t *in, std::uint8_t *out, std::size_t n)
{
    if (!_enabled) {
        std::memcpy(out, in, n);
        return true;
    }
    return _ctx && cfbUpdate(_ctx.get(), true, in, out, n);
}
