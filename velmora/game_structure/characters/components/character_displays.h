#pragma once
// The selected character in the scene: its number, name and description in a text
// (ShowCharacterInfo), its object templates (ShowCharacterTemplate follows its context,
// InstantiateCharacterTemplate copies one once) and its picture in an image or a sprite renderer.
#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/ui/image.h"
#include "velmora/game_structure/characters/object_model/character.h"
#include "velmora/game_structure/game_items/components/abstract_classes/game_item_template.h"
#include "velmora/game_structure/game_items/components/abstract_classes/set_game_item_sprite.h"
#include "velmora/game_structure/game_items/components/abstract_classes/show_game_item_info.h"
#include "velmora/game_structure/game_items/components/abstract_classes/show_game_item_template.h"

namespace Velmora::GameStructure::Characters::Components {

namespace AbstractClasses = GameItems::Components::AbstractClasses;

class ShowCharacterInfo final : public AbstractClasses::ShowGameItemInfo<ObjectModel::Character> {};
class ShowCharacterTemplate final
    : public AbstractClasses::ShowGameItemTemplate<ObjectModel::Character> {};
class InstantiateCharacterTemplate final
    : public AbstractClasses::InstantiateGameItemTemplate<ObjectModel::Character> {};
class SetImageToCharacterSprite final
    : public AbstractClasses::SetGameItemSprite<ObjectModel::Character, Engine::Image> {};
class SetSpriteRendererToCharacterSprite final
    : public AbstractClasses::SetGameItemSprite<ObjectModel::Character, Engine::SpriteRenderer> {};

}  // namespace Velmora::GameStructure::Characters::Components
