#pragma once
// The selected generic game item in the scene: its number, name and description in a text
// (ShowGenericGameItemInfo), its object templates (ShowGenericGameItemTemplate follows its context,
// InstantiateGenericGameItemTemplate copies one once).
#include "velmora/game_structure/game_items/components/abstract_classes/game_item_template.h"
#include "velmora/game_structure/game_items/components/abstract_classes/show_game_item_info.h"
#include "velmora/game_structure/game_items/components/abstract_classes/show_game_item_template.h"
#include "velmora/game_structure/generic_game_items/object_model/generic_game_item.h"

namespace Velmora::GameStructure::GenericGameItems::Components {

namespace AbstractClasses = GameItems::Components::AbstractClasses;

class ShowGenericGameItemInfo final
    : public AbstractClasses::ShowGameItemInfo<ObjectModel::GenericGameItem> {};
class ShowGenericGameItemTemplate final
    : public AbstractClasses::ShowGameItemTemplate<ObjectModel::GenericGameItem> {};
class InstantiateGenericGameItemTemplate final
    : public AbstractClasses::InstantiateGameItemTemplate<ObjectModel::GenericGameItem> {};

}  // namespace Velmora::GameStructure::GenericGameItems::Components
