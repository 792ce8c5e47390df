#pragma once
// One friend's result on a level, as the backend reports who of the player's friends played it.
#include <optional>
#include <string>

struct UserLevelInfo {
    int level = 0;
    float time = 0.0f;  // seconds
    std::string displayName;
    // The friend's account on the backend.
    std::string id;
    // The friend's social-network id, when the backend knows one.
    std::optional<std::string> FBUserId;
    // The player's own entry; entries from the backend are never the player's.
    bool me = false;
};
