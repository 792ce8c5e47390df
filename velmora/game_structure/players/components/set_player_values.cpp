/*
 * Writes configured starting values into the current player once, when each component starts.
 */
#include "velmora/game_structure/players/components/set_player_values.h"

#include "velmora/game_structure/game_items/components/item_managers.h"
#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Players::Components {

using GameItems::Components::CurrentPlayer;

// With no current player the value is dropped; it is not tried again later.
void SetHealth::Start() {
    if (PlayerItem* player = CurrentPlayer()) player->SetHealth(Health);
}

void SetLives::Start() {
    PlayerItem* player = CurrentPlayer();
    // The global count, when chosen, takes the place of this component's own `Lives`.
    if (player != nullptr)
        player->SetLives(UseGlobalLifeCount ? GameManager::Instance()->DefaultLives : Lives);
}

}  // namespace Velmora::GameStructure::Players::Components
