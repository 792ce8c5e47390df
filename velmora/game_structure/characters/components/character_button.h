/*
 * Binds the generic item button to characters: display, clicks and unlocking come from the base
 * templates, which work on the manager supplied here.
 */
#pragma once
// A button of one character of the game manager's characters.
#include "platform/engine/settings.h"
#include "velmora/game_structure/characters/object_model/character.h"
#include "velmora/game_structure/game_items/components/abstract_classes/game_item_button.h"

namespace Velmora::GameStructure::Characters::Components {

class CharacterButton final
    : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::Character> {
public:
    static void DeclareSettings(Engine::Settings<CharacterButton>& s) {
        GameItemButtonBase::DeclareSettings(s);
    }

    // With null no item can be looked up, so the button stays unfilled and clicks do nothing.
    [[nodiscard]] Manager* GetGameItemManager() const override;
};

}  // namespace Velmora::GameStructure::Characters::Components
