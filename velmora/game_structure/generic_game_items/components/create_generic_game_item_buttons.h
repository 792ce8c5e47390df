/*
 * Ties the shared button creation template to generic game items. Creation and settings come from
 * the base, and this class adds only the source of the items.
 */
#pragma once
// One GenericGameItemButton per generic game item, under this object.
#include "platform/engine/settings.h"
#include "velmora/game_structure/game_items/components/abstract_classes/create_game_item_buttons.h"
#include "velmora/game_structure/generic_game_items/components/generic_game_item_button.h"
#include "velmora/game_structure/generic_game_items/object_model/generic_game_item.h"

namespace Velmora::GameStructure::GenericGameItems::Components {

class CreateGenericGameItemButtons
    : public GameItems::Components::AbstractClasses::CreateGameItemButtons<
          GenericGameItemButton, ObjectModel::GenericGameItem> {
public:
    static void DeclareSettings(Engine::Settings<CreateGenericGameItemButtons>& s) {
        CreateGameItemButtonsBase::DeclareSettings(s);
    }

    // Null when there is no manager or it has built no list. The pointer does not own the list, so
    // it must not outlive the manager's.
    [[nodiscard]] const ItemList* GetGameItems() const override;
};

}  // namespace Velmora::GameStructure::GenericGameItems::Components
