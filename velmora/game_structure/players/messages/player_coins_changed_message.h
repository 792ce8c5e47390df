/*
 * Carries a change of coins together with the player it belongs to, so listeners can tell players
 * apart. The two amounts are fixed when the message is made.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Players::Messages {

class PlayerCoinsChangedMessage final : public Messaging::NamedMessage<PlayerCoinsChangedMessage> {
public:
    static constexpr std::string_view MessageName = "PlayerCoinsChangedMessage";

    // New amount first: 30 and 50 mean that 20 coins were spent.
    PlayerCoinsChangedMessage(Engine::Ref<ObjectModel::Player> player, int newCoins, int oldCoins)
        : Player(player), NewCoins(newCoins), OldCoins(oldCoins) {}

    // The text gives the amounts but not the player.
    [[nodiscard]] std::string ToString() const override {
        return fmt::format("New Coins {}, Old Coins {}", NewCoins, OldCoins);
    }

    Engine::Ref<ObjectModel::Player> Player;
    int NewCoins;
    int OldCoins;
};

}  // namespace Velmora::GameStructure::Players::Messages
