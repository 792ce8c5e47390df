#pragma once
// Components that place an item's object template in the scene: the template for a place by
// type, or a custom one by its name, copied under `Parent` (by default their own object).
// InstantiateGameItemTemplate<T> makes one copy for the selected item just before its first
// frame.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "velmora/game_structure/game_items/components/abstract_classes/selected_item_of_kind.h"
#include "velmora/game_structure/game_items/object_model/game_item.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

class GameItemTemplateBase : public Engine::Component {
public:
    using TemplateType = ObjectModel::GameItem::LocalisableTemplateType;

    TemplateType Type = TemplateType::InGame;
    // For the Custom type.
    std::string Name;
    Engine::Ref<Engine::GameObject> Parent;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        s.Field("Type", &GameItemTemplateBase::Type)
            .Field("Name", &GameItemTemplateBase::Name)
            .Field("Parent", &GameItemTemplateBase::Parent);
    }

protected:
    GameItemTemplateBase() = default;

    // None, with a warning, when the item has no such template or it cannot be built.
    Engine::GameObject* CreateCopy(const ObjectModel::GameItem& item);
};

class InstantiateGameItemTemplateBase : public GameItemTemplateBase {
protected:
    InstantiateGameItemTemplateBase() = default;

    void Start() override;
    [[nodiscard]] virtual ObjectModel::GameItem* SelectedItem() const = 0;
};

template <class T>
using InstantiateGameItemTemplate = SelectedItemOfKind<T, InstantiateGameItemTemplateBase>;

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
