/*
 * Gives the generic game item its identity as a character, through type names and identifier
 * bases.
 */
#pragma once
#include <string>
#include <string_view>

#include "velmora/game_structure/game_items/object_model/game_item.h"

namespace Velmora::GameStructure::Characters::ObjectModel {

class Character : public GameItems::ObjectModel::GameItem {
public:
    static constexpr std::string_view TypeName = "Character";
    static constexpr std::string_view TypeNameFull =
        "Velmora::GameStructure::Characters::ObjectModel::Character";

    // Also starts a text key: clicking a locked character that cannot be bought shows
    // "Character.Buy.NotEnabled", so a change here needs matching texts.
    [[nodiscard]] std::string IdentifierBase() const override { return "Character"; }
    [[nodiscard]] std::string IdentifierBasePrefs() const override { return "C"; }
};

}  // namespace Velmora::GameStructure::Characters::ObjectModel
