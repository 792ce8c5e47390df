/*
 * Supplies the character list to the generic button builder, which turns it into item numbers and
 * copies the button template once for each number.
 */
#pragma once
// One CharacterButton per character, under this object.
#include "platform/engine/settings.h"
#include "velmora/game_structure/characters/components/character_button.h"
#include "velmora/game_structure/characters/object_model/character.h"
#include "velmora/game_structure/game_items/components/abstract_classes/create_game_item_buttons.h"

namespace Velmora::GameStructure::Characters::Components {

class CreateCharacterButtons
    : public GameItems::Components::AbstractClasses::CreateGameItemButtons<CharacterButton,
                                                                           ObjectModel::Character> {
public:
    static void DeclareSettings(Engine::Settings<CreateCharacterButtons>& s) {
        CreateGameItemButtonsBase::DeclareSettings(s);
    }

    // The order of this list is the order in which the buttons are created; null counts as an
    // empty list and creates none.
    [[nodiscard]] const ItemList* GetGameItems() const override;
};

}  // namespace Velmora::GameStructure::Characters::Components
