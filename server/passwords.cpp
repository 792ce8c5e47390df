/*
 * Turns a password into a self-contained Argon2id string and checks passwords against it. The
 * string carries its own salt and limits, so VerifyPassword needs nothing else;
 * SpendVerificationTime runs the same check against a decoy.
 */
#include "server/passwords.h"

#include <sodium.h>

#include <stdexcept>

namespace TangramServer {

std::string HashPassword(std::string_view password) {
    std::string hash(crypto_pwhash_STRBYTES, '\0');
    if (crypto_pwhash_str_alg(
            hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("cannot hash a password: out of memory");
    }
    // libsodium fills the rest of the buffer with zero bytes; without the cut they would become
    // part of the stored string.
    hash.resize(hash.find('\0'));
    return hash;
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void SpendVerificationTime(std::string_view password) {
    // A hash of a random password nobody knows, made once with the same limits.
    static const std::string decoy = [] {
        unsigned char bytes[32];
        randombytes_buf(bytes, sizeof bytes);
        return HashPassword(std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
    }();
    static_cast<void>(VerifyPassword(decoy, password));
}

}  // namespace TangramServer
