#pragma once
// Passwords as libsodium's Argon2id strings (interactive limits). The clear password lives only
// in the request being answered: it is never stored, logged or kept after the answer.
#include <string>
#include <string_view>

namespace TangramServer {

inline constexpr std::size_t kMaxPasswordBytes = 1024;

// Throws std::runtime_error when the hash cannot be made (out of memory).
std::string HashPassword(std::string_view password);
// Compares in constant time; false for a hash that is not an Argon2id string.
bool VerifyPassword(const std::string& hash, std::string_view password);
// Takes as long as a verification of an existing account, so that a sign-in for an address
// nobody has, or of a locked account, answers no faster than one with a wrong password.
void SpendVerificationTime(std::string_view password);

}  // namespace TangramServer
