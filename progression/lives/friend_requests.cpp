#include "progression/lives/friend_requests.h"

#include <utility>

#include "platform/engine/log.h"

namespace FriendRequests {

namespace {
AskForLifeSender askForLife;
}  // namespace

void SetAskForLife(AskForLifeSender sender) {
    askForLife = std::move(sender);
}

void AskForLife(const std::vector<std::string>& userIds) {
    if (askForLife)
        askForLife(userIds);
    else
        Engine::Log().warn("No social connection: the request for lives to {} friends is not sent",
                           userIds.size());
}

}  // namespace FriendRequests
