/*
 * Scans the array from the front and returns a pointer into it, so the result lives only as long
 * as levelData does.
 */
#include "puzzle/level_definition/find_level_data.h"

namespace {

bool IsDefinitionOf(const nlohmann::json& entry, int level) {
    if (!entry.is_object()) return false;
    const auto number = entry.find("level");
    // Compared as a double: 3.0 matches level 3, 3.5 matches none.
    return number != entry.end() && number->is_number() && number->get<double>() == level;
}

}  // namespace

const nlohmann::json* FindLevelData(int level, const nlohmann::json& levelData) {
    if (!levelData.is_array()) return nullptr;
    for (const nlohmann::json& entry : levelData) {
        if (IsDefinitionOf(entry, level)) return &entry;
    }
    return nullptr;
}
