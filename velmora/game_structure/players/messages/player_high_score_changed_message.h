/*
 * Carries a change of high score together with the player who holds it. The two scores are fixed
 * when the message is made, while the player is a reference whose own high score may have moved on
 * by delivery.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Players::Messages {

class PlayerHighScoreChangedMessage final
    : public Messaging::NamedMessage<PlayerHighScoreChangedMessage> {
public:
    static constexpr std::string_view MessageName = "PlayerHighScoreChangedMessage";

    // New score first: 120 and 100 mean the record rose by 20.
    PlayerHighScoreChangedMessage(Engine::Ref<ObjectModel::Player> player, int newHighScore,
                                  int oldHighScore)
        : Player(player), NewHighScore(newHighScore), OldHighScore(oldHighScore) {}

    [[nodiscard]] std::string ToString() const override {
        return fmt::format("New High Score {}, Old High Score {}", NewHighScore, OldHighScore);
    }

    Engine::Ref<ObjectModel::Player> Player;
    int NewHighScore;
    int OldHighScore;
};

}  // namespace Velmora::GameStructure::Players::Messages
