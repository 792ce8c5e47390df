#pragma once
// Puts a picture of the selected item of a kind into the image or sprite renderer on its own
// object when created: the picture for the menu or the game by type, any other by its name.
// Without such a picture the item's own picture serves.
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/settings.h"
#include "velmora/game_structure/game_items/components/abstract_classes/selected_item_of_kind.h"
#include "velmora/game_structure/game_items/object_model/game_item.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

class SetGameItemSpriteBase : public Engine::Component {
public:
    using SpriteType = ObjectModel::GameItem::LocalisableSpriteType;

    SpriteType Type = SpriteType::SelectionMenu;
    // For the types other than SelectionMenu and InGame.
    std::string Name;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        s.Field("Type", &SetGameItemSpriteBase::Type).Field("Name", &SetGameItemSpriteBase::Name);
    }

    // None without a selected item or any picture of it.
    [[nodiscard]] std::optional<std::string> Picture() const;

protected:
    SetGameItemSpriteBase() = default;

    void Awake() override;
    [[nodiscard]] virtual ObjectModel::GameItem* SelectedItem() const = 0;
    // False when the object lacks the target.
    virtual bool Apply(std::string sprite) = 0;
};

// TTarget: the image or the sprite renderer.
template <class T, class TTarget>
class SetGameItemSprite : public SelectedItemOfKind<T, SetGameItemSpriteBase> {
protected:
    bool Apply(std::string sprite) override {
        auto* target = this->Owner().template GetComponent<TTarget>();
        if (target != nullptr) target->SetSprite(std::move(sprite));
        return target != nullptr;
    }
};

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
