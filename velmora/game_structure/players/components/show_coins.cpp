/*
 * Finds the coin count to show, from a message if there is one, else from the player.
 */
#include "velmora/game_structure/players/components/show_coins.h"

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Players::Components {

int ShowCoins::GetValueFromMessage(const Messages::PlayerCoinsChangedMessage* message) const {
    if (message != nullptr) return message->NewCoins;
    const GameManager* game = GameManager::Instance();
    const PlayerItem* player = game != nullptr ? game->Player() : nullptr;
    // Shows 0 while there is no game manager or no player yet.
    return player != nullptr ? player->Coins() : 0;
}

}  // namespace Velmora::GameStructure::Players::Components
