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
    using SendLifeSender = std::function<void(const std::vector<std::string>& userIds)>;
    // Whether a life went to this friend already.
    using LifeSentCheck = std::function<bool(const std::string& userId)>;

    explicit FriendRequests(Engine::World& /*world*/) {}

    // None (an empty function) detaches.
    void UseAskForLife(AskForLifeSender sender) { askForLife_ = std::move(sender); }
    // Asks each of these friends for a life.
    void AskForLife(const std::vector<std::string>& userIds) const;

    void UseSendLife(SendLifeSender sender, LifeSentCheck alreadySent) {
        sendLife_ = std::move(sender);
        alreadySent_ = std::move(alreadySent);
    }
    // Gives each of these friends a life.
    void SendLifes(const std::vector<std::string>& userIds) const;
    // False while no social connection is installed.
    [[nodiscard]] bool UserAlreadySent(const std::string& userId) const {
        return alreadySent_ && alreadySent_(userId);
    }

private:
    AskForLifeSender askForLife_;
    SendLifeSender sendLife_;
    LifeSentCheck alreadySent_;
};
