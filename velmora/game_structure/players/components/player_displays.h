#pragma once
// The selected player in the scene: its number, name and description in a text
// (ShowPlayerInfo), its object templates (ShowPlayerTemplate follows its context,
// InstantiatePlayerTemplate copies one once) and its picture in an image or a sprite renderer.
#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/ui/image.h"
#include "velmora/game_structure/game_items/components/abstract_classes/game_item_template.h"
#include "velmora/game_structure/game_items/components/abstract_classes/set_game_item_sprite.h"
#include "velmora/game_structure/game_items/components/abstract_classes/show_game_item_info.h"
#include "velmora/game_structure/game_items/components/abstract_classes/show_game_item_template.h"
#include "velmora/game_structure/players/object_model/player.h"

namespace Velmora::GameStructure::Players::Components {

namespace AbstractClasses = GameItems::Components::AbstractClasses;

class ShowPlayerInfo final : public AbstractClasses::ShowGameItemInfo<ObjectModel::Player> {};
class ShowPlayerTemplate final : public AbstractClasses::ShowGameItemTemplate<ObjectModel::Player> {
};
class InstantiatePlayerTemplate final
    : public AbstractClasses::InstantiateGameItemTemplate<ObjectModel::Player> {};
class SetImageToPlayerSprite final
    : public AbstractClasses::SetGameItemSprite<ObjectModel::Player, Engine::Image> {};
class SetSpriteRendererToPlayerSprite final
    : public AbstractClasses::SetGameItemSprite<ObjectModel::Player, Engine::SpriteRenderer> {};

}  // namespace Velmora::GameStructure::Players::Components
