/*
 * Connects a world's button to the game manager, which owns the worlds and holds the levels in
 * play. The pointer to the worlds is null while there is no game manager.
 */
#include "velmora/game_structure/worlds/components/world_button.h"

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Worlds::Components {

WorldButton::Manager* WorldButton::GetGameItemManager() const {
    GameManager* game = GameManager::Instance();
    return game != nullptr ? game->Worlds.get() : nullptr;
}

void WorldButton::ClickUnlocked() {
    GameManager* game = GameManager::Instance();
    if (const ObjectModel::World* world = CurrentItem();
        game != nullptr && world != nullptr && world->Levels)
        game->Levels = world->Levels;
    // Runs last, so the base's handling of the click already finds the new levels in place.
    GameItemButton::ClickUnlocked();
}

}  // namespace Velmora::GameStructure::Worlds::Components
