/*
 * Builds the message that stands for the present state, before any change of lives has been
 * announced.
 */
#include "velmora/game_structure/players/components/enable_based_upon_number_of_lives.h"

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Players::Components {

std::optional<Messages::LivesChangedMessage> EnableBasedUponNumberOfLives::InitialMessage() const {
    const GameManager* game = GameManager::Instance();
    const PlayerItem* player = game != nullptr ? game->GetPlayer() : nullptr;
    if (player == nullptr) return std::nullopt;
    // Old and new are equal as nothing has changed; IsConditionMet reads only the new count.
    return Messages::LivesChangedMessage(player->Lives(), player->Lives());
}

}  // namespace Velmora::GameStructure::Players::Components
