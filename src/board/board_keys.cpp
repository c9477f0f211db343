#include "board/board_keys.h"

#include <sodium.h>

bool startBoardKeys() { return sodium_init() >= 0; }

namespace {

std::string hexOf(const unsigned char* data, std::size_t size)
{
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, size);
    hex.pop_back();
    return hex;
}

std::string digestOf(const unsigned char* data, std::size_t size)
{
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, data, size, nullptr, 0);
    return hexOf(digest, sizeof digest);
}

}  // namespace

std::string randomHex(std::size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return hexOf(random.data(), random.size());
}

std::string digestHex(const std::string& data)
{
    return digestOf(reinterpret_cast<const unsigned char*>(data.data()), data.size());
}

std::string digestHex(const std::vector<unsigned char>& data) { return digestOf(data.data(), data.size()); }

bool sameSecret(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string base64Of(const std::string& bytes)
{
    const int variant = sodium_base64_VARIANT_ORIGINAL;
    std::string text(sodium_base64_encoded_len(bytes.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      variant);
    text.pop_back();  // the terminating zero
    return text;
}
