#pragma once
// Named accounts: registration, sign-in (and the password recovery that rides on it), turning a
// device account into a named one, and spending a password-reset token. Answers keep the
// backend library's shapes: "errors" maps one of the keys the game recognises (UNRECOGNISED,
// LOCKED, USERNAME, DETAILS, ALREADY_TAKEN) to a text.
#include <httplib.h>

#include <string>

#include "server/mail.h"
#include "server/storage.h"

namespace TangramServer {

struct AccountSettings {
    LockRule lock;
    Seconds tokenLifetime = 365 * 24 * 3600;
    Seconds resetLifetime = 3600;
    std::string publicUrl;  // where players reach the server: the reset link starts with it
    const MailSeal* seal = nullptr;
    MailSender* sender = nullptr;  // none without --smtp
};

// An answer of an account request: its status and body.
struct AccountAnswer {
    int status = 200;
    std::string body;
};

AccountAnswer Register(Storage& storage, const AccountSettings& settings, const std::string& body,
                       Seconds now);
AccountAnswer SignIn(Storage& storage, const AccountSettings& settings, const std::string& body,
                     Seconds now);
AccountAnswer ChangeDetails(Storage& storage, const Account& account, const std::string& body,
                            Seconds now);

// Whether a reset token can still be spent (the web form shows itself only then).
bool ResetTokenWorks(Storage& storage, std::string_view token, Seconds now);

enum class ResetResult { Done, BadPassword, BadToken };
// Sets a new password with a reset token (the web form and `tangram-server reset-password`).
ResetResult ResetPassword(Storage& storage, std::string_view token, std::string_view password,
                          Seconds now);

// An address the server can mail and keep: at most 254 bytes, a part before and after the last
// @, nothing that could break a mail header.
bool IsEmailAddress(std::string_view text);

// The case-folded address that makes two spellings of one address the same account.
std::string EmailKey(std::string_view email);

}  // namespace TangramServer
