/*
 * Gives the level components one shared way to find their level.
 */
#include "velmora/game_structure/levels/components/current_level.h"

#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/level_manager.h"

namespace Velmora::GameStructure::Levels::Components {

ObjectModel::Level* CurrentLevel() {
    // An existing LevelManager settles the answer: if its Level() is null, the game manager is not
    // tried.
    if (const LevelManager* run = LevelManager::Instance()) return run->Level();
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->Levels ? game->Levels->Selected() : nullptr;
}

}  // namespace Velmora::GameStructure::Levels::Components
