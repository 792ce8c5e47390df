#pragma once
// Fills the ask-for-lives dialog on its object with a row per friend of the social network: a
// click on a row picks that friend or lets them go. Friends asked already during this run are
// shown faded and cannot be picked again.
//
// Parts of a row: "Name" (text), "CheckboxSelect" and "CheckboxSelected" (the box unticked and
// ticked), "Avatar" (filled by the dialog when the picture comes); the row carries a button.
#include <string>
#include <string_view>

#include "online/social/social_network.h"
#include "platform/engine/component.h"
#include "platform/engine/settings.h"

class AskForLives;

class AskForLivesFriends final : public Engine::Component {
public:
    static constexpr std::string_view TypeNameFull = "AskForLivesFriends";
    static constexpr float AskedAlpha = 0.5f;

    // Below the dialog's object: where the rows go.
    std::string Container = "Friends";

    static void DeclareSettings(Engine::Settings<AskForLivesFriends>& s) {
        s.Field("Container", &AskForLivesFriends::Container);
    }

    // A row for each friend, in the order given.
    void Show(const std::vector<SocialNetwork::Friend>& friends);

protected:
    void Start() override;

private:
    void AddRow(AskForLives& dialog, const SocialNetwork::Friend& player);
};
