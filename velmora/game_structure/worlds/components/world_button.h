#pragma once
// A button of one world; choosing a world first makes its levels the game manager's levels.
#include "platform/engine/settings.h"
#include "velmora/game_structure/game_items/components/abstract_classes/game_item_button.h"
#include "velmora/game_structure/worlds/object_model/world.h"

namespace Velmora::GameStructure::Worlds::Components {

class WorldButton final
    : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::World> {
public:
    static void DeclareSettings(Engine::Settings<WorldButton>& s) {
        GameItemButtonBase::DeclareSettings(s);
    }

    [[nodiscard]] Manager* GetGameItemManager() const override;
    void ClickUnlocked() override;
};

}  // namespace Velmora::GameStructure::Worlds::Components
