#pragma once
// The HTTP face of the server: the routes under /v1/, the bearer token check, JSON errors for
// every refusal and an access log that never holds a token.
#include <httplib.h>

#include "server/accounts.h"
#include "server/storage.h"

namespace TangramServer {

struct ApiSettings {
    Seconds tokenLifetime = 365 * 24 * 3600;
    AccountSettings accounts;
};

// Largest request body read: a progress document of the largest size kept, with room for the
// envelope around it and for escapes that the document's compact form drops.
inline constexpr std::size_t kMaxBodyBytes = 1024 * 1024 + 64 * 1024;

void InstallApi(httplib::Server& server, Storage& storage, const ApiSettings& settings);

}  // namespace TangramServer
