/*
 * Binds the generic creator of item buttons to WorldButton and World. The base class is given its
 * starting argument and its settings from here, and GetGameItems supplies the items as a pointer
 * to a constant list.
 */
#pragma once
// One WorldButton per world, under this object.
#include "platform/engine/settings.h"
#include "velmora/game_structure/game_items/components/abstract_classes/create_game_item_buttons.h"
#include "velmora/game_structure/worlds/components/world_button.h"
#include "velmora/game_structure/worlds/object_model/world.h"

namespace Velmora::GameStructure::Worlds::Components {

class CreateWorldButtons
    : public GameItems::Components::AbstractClasses::CreateGameItemButtons<WorldButton,
                                                                           ObjectModel::World> {
public:
    CreateWorldButtons() : CreateGameItemButtons("Menu") {}

    // Adds no field of its own.
    static void DeclareSettings(Engine::Settings<CreateWorldButtons>& s) {
        CreateGameItemButtonsBase::DeclareSettings(s);
    }

    [[nodiscard]] const ItemList* GetGameItems() const override;
};

}  // namespace Velmora::GameStructure::Worlds::Components
