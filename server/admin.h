#pragma once
// Administration from the command line, on the same database as a running server: each command
// prints one JSON line on success and returns the process's exit code.
#include <string>

#include "server/storage.h"

namespace TangramServer {

// A device account with a token that expires after `lifetime` seconds (0 or less: already
// expired, which tests use); prints {"userId", "accessToken"}.
int CreateAccount(Storage& storage, Seconds lifetime);
// Queues an awards object for the account; the next "Awards" event hands it out, once.
int GrantAward(Storage& storage, const std::string& userId, const std::string& award);
// Prints what is stored for the account.
int ShowAccount(Storage& storage, const std::string& userId);

// Prints the top 100 of a board, or with `explain` the database's plan for reading it.
int ShowLeaderboard(Storage& storage, const std::string& board, bool explain);

// Publishes the version the update check offers: exits 2 for a code below 1 or above 2^31 - 1
// and for a name that is empty, longer than 64 bytes or holds control characters.
int SetVersion(Storage& storage, long long code, const std::string& name);
// Prints the contact form's messages, one JSON line each.
int ShowContactMessages(Storage& storage);

// Sets a new password with the token of a recovery mail: exits 1 for a token that is unknown,
// spent or expired, 2 for an unusable password.
int ResetPasswordCommand(Storage& storage, const std::string& token, const std::string& password);

}  // namespace TangramServer
