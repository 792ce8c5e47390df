/*
 * Looks the level up afresh on each call, so callers follow a changed selection and must test for
 * null.
 */
#include "velmora/game_structure/levels/selected_level.h"

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Levels {

ObjectModel::Level* SelectedLevel() {
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->Levels ? game->Levels->Selected() : nullptr;
}

}  // namespace Velmora::GameStructure::Levels
