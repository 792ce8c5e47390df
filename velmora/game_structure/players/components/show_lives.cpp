/*
 * Picks the number of lives to display, from the message if there is one and otherwise from the
 * game manager's player.
 */
#include "velmora/game_structure/players/components/show_lives.h"

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Players::Components {

int ShowLives::GetValueFromMessage(const Messages::LivesChangedMessage* message) const {
    if (message != nullptr) return message->NewLives;
    const GameManager* game = GameManager::Instance();
    const PlayerItem* player = game != nullptr ? game->Player() : nullptr;
    // Without a player the display reads 0.
    return player != nullptr ? player->Lives() : 0;
}

}  // namespace Velmora::GameStructure::Players::Components
