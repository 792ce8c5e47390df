/*
 * Carries the newly selected player and the one selected before, as engine references rather than
 * copies of the players. A listener therefore sees a player's state as it is on delivery, not as
 * it was at the change.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/messaging/base_message.h"

namespace Velmora::GameStructure::Players::Messages {

class PlayerChangedMessage final : public Messaging::NamedMessage<PlayerChangedMessage> {
public:
    static constexpr std::string_view MessageName = "PlayerChangedMessage";

    PlayerChangedMessage(Engine::Ref<ObjectModel::Player> newPlayer,
                         Engine::Ref<ObjectModel::Player> oldPlayer)
        : NewPlayer(newPlayer), OldPlayer(oldPlayer) {}

    [[nodiscard]] std::string ToString() const override {
        // Both references are resolved when the text is built, not when the message was made.
        return fmt::format("New Player {}, Old Player {}",
                           GameItems::ObjectModel::ItemText(NewPlayer.Get()),
                           GameItems::ObjectModel::ItemText(OldPlayer.Get()));
    }

    Engine::Ref<ObjectModel::Player> NewPlayer;
    Engine::Ref<ObjectModel::Player> OldPlayer;
};

}  // namespace Velmora::GameStructure::Players::Messages
