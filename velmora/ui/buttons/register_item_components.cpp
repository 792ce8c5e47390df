#include "velmora/ui/buttons/register_item_components.h"

#include "platform/engine/component_registry.h"
#include "velmora/game_structure/characters/components/character_button.h"
#include "velmora/game_structure/characters/components/create_character_buttons.h"
#include "velmora/game_structure/generic_game_items/components/create_generic_game_item_buttons.h"
#include "velmora/game_structure/generic_game_items/components/generic_game_item_button.h"
#include "velmora/game_structure/levels/components/create_level_buttons.h"
#include "velmora/game_structure/levels/components/level_button.h"
#include "velmora/game_structure/levels/components/show_level_coins.h"
#include "velmora/game_structure/levels/components/show_level_high_score.h"
#include "velmora/game_structure/levels/components/show_level_score.h"
#include "velmora/game_structure/players/components/show_coins.h"
#include "velmora/game_structure/players/components/show_high_score.h"
#include "velmora/game_structure/players/components/show_lives.h"
#include "velmora/game_structure/players/components/show_score.h"
#include "velmora/game_structure/worlds/components/create_world_buttons.h"
#include "velmora/game_structure/worlds/components/world_button.h"

namespace Velmora::UI::Buttons {

namespace GS = GameStructure;

void RegisterItemComponents(Engine::ComponentRegistry& registry) {
    registry.Register<GS::Levels::Components::LevelButton>("LevelButton");
    registry.Register<GS::Worlds::Components::WorldButton>("WorldButton");
    registry.Register<GS::Characters::Components::CharacterButton>("CharacterButton");
    registry.Register<GS::GenericGameItems::Components::GenericGameItemButton>("GenericGameItemButton");
    registry.Register<GS::Levels::Components::CreateLevelButtons>("CreateLevelButtons");
    registry.Register<GS::Worlds::Components::CreateWorldButtons>("CreateWorldButtons");
    registry.Register<GS::Characters::Components::CreateCharacterButtons>("CreateCharacterButtons");
    registry.Register<GS::GenericGameItems::Components::CreateGenericGameItemButtons>(
        "CreateGenericGameItemButtons");
    registry.Register<GS::Players::Components::ShowCoins>("ShowCoins");
    registry.Register<GS::Players::Components::ShowScore>("ShowScore");
    registry.Register<GS::Players::Components::ShowHighScore>("ShowHighScore");
    registry.Register<GS::Players::Components::ShowLives>("ShowLives");
    registry.Register<GS::Levels::Components::ShowLevelCoins>("ShowLevelCoins");
    registry.Register<GS::Levels::Components::ShowLevelScore>("ShowLevelScore");
    registry.Register<GS::Levels::Components::ShowLevelHighScore>("ShowLevelHighScore");
}

}  // namespace Velmora::UI::Buttons
