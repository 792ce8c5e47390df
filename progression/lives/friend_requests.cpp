/*
 * Hands each request on to the sender that was installed for it, or logs a warning with the number
 * of friends and drops it; nothing is kept for a sender installed later.
 */
#include "progression/lives/friend_requests.h"

#include "platform/engine/log.h"

void FriendRequests::AskForLife(const std::vector<std::string>& userIds) const {
    if (askForLife_)
        askForLife_(userIds);
    else
        Engine::Log().warn("No social connection: the request for lives to {} friends is not sent",
                           userIds.size());
}

void FriendRequests::SendLifes(const std::vector<std::string>& userIds) const {
    if (sendLife_)
        sendLife_(userIds);
    else
        Engine::Log().warn("No social connection: the life for {} friends is not sent",
                           userIds.size());
}
