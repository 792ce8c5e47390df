#pragma once
// The social network of our own: leaderboards, friends by invitation code, requests between
// friends (asking for and sending lives) with an inbox per account, and profile pictures. Each
// answer is the JSON object of a request by the signed-in `account`; refusals throw
// RequestError.
#include <nlohmann/json.hpp>

#include "server/storage.h"

namespace TangramServer {

inline constexpr std::size_t kInboxLimit = 200;

nlohmann::json Leaderboard(Storage& storage, const Account& account, const nlohmann::json& body);
nlohmann::json FriendCode(Storage& storage, const Account& account, const nlohmann::json& body,
                          Seconds now);
nlohmann::json AcceptFriend(Storage& storage, const Account& account, const nlohmann::json& body,
                            Seconds now);
nlohmann::json ListFriends(Storage& storage, const Account& account, const nlohmann::json& body);
nlohmann::json RemoveFriend(Storage& storage, const Account& account, const nlohmann::json& body);
nlohmann::json SendRequests(Storage& storage, const Account& account, const nlohmann::json& body,
                            Seconds now);
nlohmann::json ReadInbox(Storage& storage, const Account& account, const nlohmann::json& body);
nlohmann::json TakeRequests(Storage& storage, const Account& account, const nlohmann::json& body);
// The picture's bytes, checked; answers where it is served.
nlohmann::json SavePicture(Storage& storage, const Account& account, const std::string& png,
                           Seconds now);

// What the game knows a friend by: the account's user id is its social-network id too.
nlohmann::json ExternalIds(const std::string& userId);

}  // namespace TangramServer
