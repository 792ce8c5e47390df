#pragma once
// A button of one level of the game manager's list, with the level's stars: "StarsWon" while
// the level is unlocked, and "StarNWon" or "StarNNotWon" for stars 1 to 4.
#include <array>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "velmora/game_structure/game_items/components/abstract_classes/game_item_button.h"
#include "velmora/game_structure/levels/object_model/level.h"

namespace Velmora::GameStructure::Levels::Components {

class LevelButton
    : public GameItems::Components::AbstractClasses::GameItemButton<ObjectModel::Level> {
public:
    using Level = ObjectModel::Level;

    static constexpr int StarCount = 4;

    static void DeclareSettings(Engine::Settings<LevelButton>& s) {
        GameItemButtonBase::DeclareSettings(s);
    }

    [[nodiscard]] Manager* GetGameItemManager() const override;
    void SetupDisplay() override;

protected:
    void Awake() override;

    Engine::Ref<Engine::GameObject> starsWon_;

private:
    std::array<Engine::Ref<Engine::GameObject>, StarCount> starWon_;
    std::array<Engine::Ref<Engine::GameObject>, StarCount> starNotWon_;
};

}  // namespace Velmora::GameStructure::Levels::Components
