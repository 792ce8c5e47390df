#pragma once
// The results' list of the friends who played the level just finished, as the backend's answer
// fills it. The list itself belongs to the presentation above; the backend's manager reaches it
// through this.
#include <vector>

#include "online/user_level_info.h"

class FriendsResultsList {
public:
    virtual ~FriendsResultsList() = default;

    // `list` holds the friends of `level`, in the backend's order.
    virtual void Populate(const std::vector<UserLevelInfo>& list, int level) = 0;

protected:
    FriendsResultsList() = default;
    FriendsResultsList(const FriendsResultsList&) = default;
    FriendsResultsList& operator=(const FriendsResultsList&) = default;
};
