#pragma once
// The selected world in the scene: its number, name and description in a text
// (ShowWorldInfo), its object templates (ShowWorldTemplate follows its context,
// InstantiateWorldTemplate copies one once) and its picture in an image or a sprite renderer.
#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/ui/image.h"
#include "velmora/game_structure/game_items/components/abstract_classes/game_item_template.h"
#include "velmora/game_structure/game_items/components/abstract_classes/set_game_item_sprite.h"
#include "velmora/game_structure/game_items/components/abstract_classes/show_game_item_info.h"
#include "velmora/game_structure/game_items/components/abstract_classes/show_game_item_template.h"
#include "velmora/game_structure/worlds/object_model/world.h"

namespace Velmora::GameStructure::Worlds::Components {

namespace AbstractClasses = GameItems::Components::AbstractClasses;

class ShowWorldInfo final : public AbstractClasses::ShowGameItemInfo<ObjectModel::World> {};
class ShowWorldTemplate final : public AbstractClasses::ShowGameItemTemplate<ObjectModel::World> {};
class InstantiateWorldTemplate final
    : public AbstractClasses::InstantiateGameItemTemplate<ObjectModel::World> {};
class SetImageToWorldSprite final
    : public AbstractClasses::SetGameItemSprite<ObjectModel::World, Engine::Image> {};
class SetSpriteRendererToWorldSprite final
    : public AbstractClasses::SetGameItemSprite<ObjectModel::World, Engine::SpriteRenderer> {};

}  // namespace Velmora::GameStructure::Worlds::Components
