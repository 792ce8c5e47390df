/*
 * Supplies the button builder with the game manager's own level list, or null when there is no
 * game manager or level list.
 */
#include "velmora/game_structure/levels/components/create_level_buttons.h"

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Levels::Components {

const CreateLevelButtons::ItemList* CreateLevelButtons::GetGameItems() const {
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->Levels ? &game->Levels->Items() : nullptr;
}

}  // namespace Velmora::GameStructure::Levels::Components
