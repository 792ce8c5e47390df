/*
 * Supplies the character list that the inherited builder turns into buttons, read from the game
 * manager at the moment of the call.
 */
#include "velmora/game_structure/characters/components/create_character_buttons.h"

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Characters::Components {

const CreateCharacterButtons::ItemList* CreateCharacterButtons::GetGameItems() const {
    const GameManager* game = GameManager::Instance();
    // Null makes the inherited ItemNumbers() return an empty list, so no button is built.
    return game != nullptr && game->Characters ? &game->Characters->Items() : nullptr;
}

}  // namespace Velmora::GameStructure::Characters::Components
