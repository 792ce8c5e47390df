/*
 * Defines a world as a kind of game item that answers the base class's two identifier queries with
 * fixed strings and holds the manager of its levels. The manager is held through a shared pointer,
 * so it outlives the world while someone else keeps it.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "velmora/game_structure/game_items/object_model/game_item.h"
#include "velmora/game_structure/levels/object_model/level_game_item_manager.h"

namespace Velmora::GameStructure::Worlds::ObjectModel {

class World : public GameItems::ObjectModel::GameItem {
public:
    static constexpr std::string_view TypeName = "World";
    static constexpr std::string_view TypeNameFull =
        "Velmora::GameStructure::Worlds::ObjectModel::World";

    [[nodiscard]] std::string IdentifierBase() const override { return "World"; }
    [[nodiscard]] std::string IdentifierBasePrefs() const override { return "W"; }

    // The levels of this world; none until the game manager builds them.
    std::shared_ptr<::Velmora::GameStructure::Levels::ObjectModel::LevelGameItemManager> Levels;
};

}  // namespace Velmora::GameStructure::Worlds::ObjectModel
