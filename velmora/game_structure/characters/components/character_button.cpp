/*
 * Finds the characters' manager afresh on each call; the result is null without a game manager or
 * when it holds no characters.
 */
#include "velmora/game_structure/characters/components/character_button.h"

#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Characters::Components {

CharacterButton::Manager* CharacterButton::GetGameItemManager() const {
    GameManager* game = GameManager::Instance();
    return game != nullptr ? game->Characters.get() : nullptr;
}

}  // namespace Velmora::GameStructure::Characters::Components
