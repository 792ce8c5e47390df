/*
 * Makes random tokens and account ids, and turns a token text back into the hash NewToken gave it,
 * which works because both ways hash the 32 raw bytes, not the text, with one shared Base64
 * variant.
 */
#include "server/tokens.h"

#include <sodium.h>

#include <array>

namespace TangramServer {
namespace {

constexpr std::size_t kTokenBytes = 32;
constexpr int kVariant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

TokenHash Hash(const unsigned char* bytes, std::size_t size) {
    TokenHash hash{};
    crypto_generichash(hash.data(), hash.size(), bytes, size, nullptr, 0);
    return hash;
}

}  // namespace

bool InitialiseRandom() {
    // sodium_init gives 1 when it has run already, so calling twice still counts as success.
    return sodium_init() >= 0;
}

IssuedToken NewToken() {
    std::array<unsigned char, kTokenBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // The length counts the closing zero: 32 bytes make 43 characters, so 44 are reserved and the
    // resize below cuts the last.
    std::string text(sodium_base64_ENCODED_LEN(kTokenBytes, kVariant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kVariant);
    text.resize(text.find('\0'));
    IssuedToken token{std::move(text), Hash(bytes.data(), bytes.size())};
    sodium_memzero(bytes.data(), bytes.size());
    return token;
}

std::optional<TokenHash> HashToken(std::string_view text) {
    if (text.size() != sodium_base64_ENCODED_LEN(kTokenBytes, kVariant) - 1) return std::nullopt;
    std::array<unsigned char, kTokenBytes> bytes{};
    std::size_t decoded = 0;
    // With no end pointer given, decoding fails unless the whole text is used up.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &decoded,
                          nullptr, kVariant) != 0 ||
        decoded != kTokenBytes) {
        return std::nullopt;
    }
    const TokenHash hash = Hash(bytes.data(), bytes.size());
    sodium_memzero(bytes.data(), bytes.size());
    return hash;
}

std::string NewUserId() {
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // Room for 32 digits and a closing zero, which pop_back drops.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

}  // namespace TangramServer
