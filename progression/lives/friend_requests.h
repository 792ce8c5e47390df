#pragma once
// Requests to friends on the social network, a service of the world. The social connection
// installs its sender; until it does no request leaves the device, and that is written to the
// log.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/world.h"

class FriendRequests final : public Engine::WorldService {
public:
    using AskForLifeSender = std::function<void(const std::vector<std::string>& userIds)>;

    explicit FriendRequests(Engine::World& /*world*/) {}

    // None (an empty function) detaches.
    void UseAskForLife(AskForLifeSender sender) { askForLife_ = std::move(sender); }
    // Asks each of these friends for a life.
    void AskForLife(const std::vector<std::string>& userIds) const;

private:
    AskForLifeSender askForLife_;
};
