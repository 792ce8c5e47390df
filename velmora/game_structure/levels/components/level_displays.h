#pragma once
// The selected level in the scene: its number, name and description in a text
// (ShowLevelInfo), its object templates (ShowLevelTemplate follows its context,
// InstantiateLevelTemplate copies one once) and its picture in an image or a sprite renderer.
#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/ui/image.h"
#include "velmora/game_structure/game_items/components/abstract_classes/game_item_template.h"
#include "velmora/game_structure/game_items/components/abstract_classes/set_game_item_sprite.h"
#include "velmora/game_structure/game_items/components/abstract_classes/show_game_item_info.h"
#include "velmora/game_structure/game_items/components/abstract_classes/show_game_item_template.h"
#include "velmora/game_structure/levels/object_model/level.h"

namespace Velmora::GameStructure::Levels::Components {

namespace AbstractClasses = GameItems::Components::AbstractClasses;

class ShowLevelInfo final : public AbstractClasses::ShowGameItemInfo<ObjectModel::Level> {};
class ShowLevelTemplate final : public AbstractClasses::ShowGameItemTemplate<ObjectModel::Level> {};
class InstantiateLevelTemplate final
    : public AbstractClasses::InstantiateGameItemTemplate<ObjectModel::Level> {};
class SetImageToLevelSprite final
    : public AbstractClasses::SetGameItemSprite<ObjectModel::Level, Engine::Image> {};
class SetSpriteRendererToLevelSprite final
    : public AbstractClasses::SetGameItemSprite<ObjectModel::Level, Engine::SpriteRenderer> {};

}  // namespace Velmora::GameStructure::Levels::Components
