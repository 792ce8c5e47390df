#pragma once
// The game's events: each checks its attributes, does its work on the signed-in account and
// answers with the script data the game reads back.
#include <nlohmann/json.hpp>

#include "server/storage.h"

namespace TangramServer {

inline constexpr std::size_t kMaxProgressBytes = 1024 * 1024;

struct EventContext {
    Storage& storage;
    const Account& account;
    const TokenHash& token;  // the token the request came with
    Seconds now;
};

// The answer body of a valid event request ({"eventKey": ..., "attributes": {...}}); throws
// RequestError for a request the server refuses. The answer is text because a stored progress
// document goes out as it was kept, without a second parse.
std::string AnswerEvent(const EventContext& context, const nlohmann::json& request);

}  // namespace TangramServer
