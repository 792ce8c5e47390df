#pragma once
// The lives asked of friends and sent to them during this run, and their way to the social
// network. It is what the lives' friend requests use once it is there: the ask-for-lives
// dialog and the results' friends list reach it through them.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "velmora/scene_objects/singleton.h"

class FacebookRequests : public Velmora::SceneObjects::SingletonPersistant<FacebookRequests> {
public:
    static constexpr std::string_view TypeNameFull = "FacebookRequests";

    // Newest first; kept for the run only, so that a restart may ask and send again.
    std::vector<std::string> _invitedFBFriends;
    std::vector<std::string> _sentFBFriends;

    // The payload that goes to each friend: {"type": type}.
    [[nodiscard]] static nlohmann::json Payload(std::string_view type);

    void AskForLife(const std::vector<std::string>& users);
    void SendLifes(const std::vector<std::string>& users);
    [[nodiscard]] bool UserAlreadyInvited(std::string_view id) const;
    [[nodiscard]] bool UserAlreadySent(std::string_view id) const;

protected:
    void GameSetup() override;
    void GameDestroy() override;

private:
    void Deliver(const nlohmann::json& payload, const std::vector<std::string>& users) const;
};
