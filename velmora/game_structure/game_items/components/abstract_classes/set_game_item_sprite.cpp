/*
 * Chooses a picture for the selected item as the object awakes and hands it to the derived class's
 * Apply, logging a warning when Apply refuses it.
 */
#include "velmora/game_structure/game_items/components/abstract_classes/set_game_item_sprite.h"

#include "platform/engine/log.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

std::optional<std::string> SetGameItemSpriteBase::Picture() const {
    const ObjectModel::GameItem* item = SelectedItem();
    if (item == nullptr) return std::nullopt;
    const bool byType = Type == SpriteType::SelectionMenu || Type == SpriteType::InGame;
    std::optional<std::string> picture = byType ? item->GetSprite(Type) : item->GetSprite(Name);
    // The lookup by type or by name may come back empty; the item's own picture then stands in,
    // and the result is none if that is missing too.
    return picture ? picture : item->Sprite();
}

void SetGameItemSpriteBase::Awake() {
    std::optional<std::string> picture = Picture();
    if (picture && !Apply(std::move(*picture)))
        Engine::Log().warn("{} on '{}': the object has nothing to show the picture in", TypeName(),
                           Owner().PathFromRoot());
}

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
