#pragma once
// Writes the selected item of a kind into the text on its own object when created: `Key` (its
// localised text when the localisation has one) as a composite format of {0} the number, {1}
// the name and {2} the description. Without a selected item the text stays as it was.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "velmora/game_structure/game_items/components/abstract_classes/selected_item_of_kind.h"
#include "velmora/game_structure/game_items/object_model/game_item.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

class ShowGameItemInfoBase : public Engine::Component {
public:
    std::string Key = "{1}";

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        s.Field("Key", &ShowGameItemInfoBase::Key);
    }

protected:
    ShowGameItemInfoBase() = default;

    void Awake() override;
    [[nodiscard]] virtual ObjectModel::GameItem* SelectedItem() const = 0;
};

template <class T>
using ShowGameItemInfo = SelectedItemOfKind<T, ShowGameItemInfoBase>;

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
