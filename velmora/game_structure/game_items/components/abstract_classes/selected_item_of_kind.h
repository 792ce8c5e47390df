#pragma once
// Gives a component that works on the selected item its kind: the base does the work on
// whatever item it is handed, the kind's manager hands it the selected one.
#include "velmora/game_structure/game_items/components/item_managers.h"
#include "velmora/game_structure/game_items/object_model/game_item.h"
#include "velmora/game_structure/game_items/object_model/game_item_manager.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

template <class T, class Base>
class SelectedItemOfKind : public Base {
public:
    using Manager = ObjectModel::GameItemManager<T>;

    // The game's manager of the kind; a member may name another.
    [[nodiscard]] virtual Manager* GetGameItemManager() const { return ManagerOf<T>(); }

protected:
    // None without a manager or a selection.
    [[nodiscard]] ObjectModel::GameItem* SelectedItem() const override {
        const Manager* manager = GetGameItemManager();
        return manager != nullptr ? manager->Selected() : nullptr;
    }
};

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
