#pragma once
// How a component refers to a game item: the selected one, one by number, or the one an
// enumeration of the manager currently stands on.
#include "platform/engine/object.h"
#include "velmora/game_structure/game_items/object_model/game_item.h"

namespace Velmora::GameStructure::GameItems::ObjectModel {

struct GameItemContext {
    enum class ContextModeType { Selected = 0, ByNumber = 1, FromLoop = 2 };

    ContextModeType ContextMode = ContextModeType::Selected;
    int Number = 0;
    bool ReactToChanges = true;
    Engine::Ref<ObjectModel::GameItem> GameItem;  // the item last resolved

    [[nodiscard]] bool ReactToSelectionChanges() const {
        return ContextMode == ContextModeType::Selected && ReactToChanges;
    }
};

}  // namespace Velmora::GameStructure::GameItems::ObjectModel
