#pragma once
// Definitions kept together in one list, looked up by their "level" number.
#include <nlohmann/json.hpp>

// The first object of the array whose "level" number equals `level`; none when no entry
// matches or `levelData` is no array.
[[nodiscard]] const nlohmann::json* FindLevelData(int level, const nlohmann::json& levelData);
