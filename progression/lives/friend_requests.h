#pragma once
// Requests to friends on the social network. The social connection attaches its sender here;
// until it does no request leaves the device, and that is written to the log.
#include <functional>
#include <string>
#include <vector>

namespace FriendRequests {

using AskForLifeSender = std::function<void(const std::vector<std::string>& userIds)>;

// None (an empty function) detaches.
void SetAskForLife(AskForLifeSender sender);
// Asks each of these friends for a life.
void AskForLife(const std::vector<std::string>& userIds);

}  // namespace FriendRequests
