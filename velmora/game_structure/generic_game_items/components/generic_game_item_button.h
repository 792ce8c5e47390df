/*
 * Fixes the shared item button template to GenericGameItem and supplies the item manager it works
 * on, with no settings beyond those of the base.
 */
#pragma once
// A button of one item of the generic item manager.
#include "platform/engine/settings.h"
#include "velmora/game_structure/game_items/components/abstract_classes/game_item_button.h"
#include "velmora/game_structure/generic_game_items/object_model/generic_game_item.h"

namespace Velmora::GameStructure::GenericGameItems::Components {

class GenericGameItemButton final
    : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::GenericGameItem> {
public:
    static void DeclareSettings(Engine::Settings<GenericGameItemButton>& s) {
        GameItemButtonBase::DeclareSettings(s);
    }

    // Returns a non-owning pointer that may be null, so callers must check it.
    [[nodiscard]] Manager* GetGameItemManager() const override;
};

}  // namespace Velmora::GameStructure::GenericGameItems::Components
