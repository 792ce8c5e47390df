/*
 * Ties the shared button creation template to levels. Creation and settings come from the base;
 * this class adds the source of the levels and its own constructor argument.
 */
#pragma once
// One LevelButton per level of the game manager's list, under this object.
#include "platform/engine/settings.h"
#include "velmora/game_structure/game_items/components/abstract_classes/create_game_item_buttons.h"
#include "velmora/game_structure/levels/components/level_button.h"
#include "velmora/game_structure/levels/object_model/level.h"

namespace Velmora::GameStructure::Levels::Components {

class CreateLevelButtons
    : public GameItems::Components::AbstractClasses::CreateGameItemButtons<LevelButton,
                                                                           ObjectModel::Level> {
public:
    CreateLevelButtons() : CreateGameItemButtons("Game") {}

    static void DeclareSettings(Engine::Settings<CreateLevelButtons>& s) {
        CreateGameItemButtonsBase::DeclareSettings(s);
    }

    // The pointer does not own the list. With worlds, the game manager's list is the selected
    // world's, so ask again after a change of world.
    [[nodiscard]] const ItemList* GetGameItems() const override;
};

}  // namespace Velmora::GameStructure::Levels::Components
