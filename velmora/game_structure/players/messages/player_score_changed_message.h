/*
 * Carries a change of score together with the player who has it, so a listener can show the new
 * score or work out the gain from the two numbers.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Players::Messages {

class PlayerScoreChangedMessage final : public Messaging::NamedMessage<PlayerScoreChangedMessage> {
public:
    static constexpr std::string_view MessageName = "PlayerScoreChangedMessage";

    // New score first: 70 and 50 mean 20 points gained.
    PlayerScoreChangedMessage(Engine::Ref<ObjectModel::Player> player, int newScore, int oldScore)
        : Player(player), NewScore(newScore), OldScore(oldScore) {}

    // The text leaves out whose score it is.
    [[nodiscard]] std::string ToString() const override {
        return fmt::format("New Score {}, Old Score {}", NewScore, OldScore);
    }

    Engine::Ref<ObjectModel::Player> Player;
    int NewScore;
    int OldScore;
};

}  // namespace Velmora::GameStructure::Players::Messages
