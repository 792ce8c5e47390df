/*
 * Hands the game manager's worlds to the base class that makes the buttons.
 */
#include "velmora/game_structure/worlds/components/create_world_buttons.h"

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Worlds::Components {

const CreateWorldButtons::ItemList* CreateWorldButtons::GetGameItems() const {
    const GameManager* game = GameManager::Instance();
    // Points at the manager's own list, or is null without a manager or worlds.
    return game != nullptr && game->Worlds ? &game->Worlds->Items() : nullptr;
}

}  // namespace Velmora::GameStructure::Worlds::Components
