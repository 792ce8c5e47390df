#pragma once
// Access tokens and account ids from libsodium's random bytes. A token is 256 random bits sent as
// URL-safe Base64; the server keeps only its BLAKE2b hash, so a copy of the database signs no one
// in.
#include <optional>
#include <string>
#include <string_view>

#include "server/storage.h"

namespace TangramServer {

// Call once before any other function here; false when libsodium cannot start.
bool InitialiseRandom();

struct IssuedToken {
    std::string text;  // handed to the client once, never stored or logged
    TokenHash hash;
};

IssuedToken NewToken();
// The hash of a token text, or nothing when the text cannot be a token of ours.
std::optional<TokenHash> HashToken(std::string_view text);
// 128 random bits as 32 hexadecimal digits.
std::string NewUserId();

}  // namespace TangramServer
