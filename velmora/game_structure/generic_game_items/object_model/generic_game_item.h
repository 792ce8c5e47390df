/*
 * Defines the item type that the generic manager and buttons are built on, adding type names and
 * identifier strings to GameItem.
 */
#pragma once
#include <string>
#include <string_view>

#include "velmora/game_structure/game_items/object_model/game_item.h"

namespace Velmora::GameStructure::GenericGameItems::ObjectModel {

class GenericGameItem : public GameItems::ObjectModel::GameItem {
public:
    static constexpr std::string_view TypeName = "GenericGameItem";
    static constexpr std::string_view TypeNameFull =
        "Velmora::GameStructure::GenericGameItems::ObjectModel::GenericGameItem";

    [[nodiscard]] std::string IdentifierBase() const override { return "GenericGameItem"; }
    // Differs from IdentifierBase, so changing one string does not change the other.
    [[nodiscard]] std::string IdentifierBasePrefs() const override { return "GGI"; }
};

}  // namespace Velmora::GameStructure::GenericGameItems::ObjectModel
