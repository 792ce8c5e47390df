#pragma once
// Writing a designed level from the board as it stands.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/engine/game_object.h"

// A board is built at this scale in the world: a definition unit is 100 units of the board.
inline constexpr float kDefinitionUnitsPerBoardUnit = 0.01f;

// Describes every hint piece as it lies with the board at the world origin, unturned, at its
// building scale (the frame definitions are read in): its name, its pivot's world position and
// z rotation, and its local position inside the pivot where that differs from its
// `Area.originalLocalPosition`. The board is left where it was.
[[nodiscard]] nlohmann::ordered_json DefinitionFromBoard(int level, Engine::GameObject& board);

// The definition with the figure name ("figure") of the definition at `path` carried over, so
// that a named figure laid out anew keeps its name; unchanged when there is none to carry.
[[nodiscard]] nlohmann::ordered_json WithFigureNameOf(const std::filesystem::path& path,
                                                      nlohmann::ordered_json definition);

// Level/Level_<level>.json under the resources folder.
[[nodiscard]] std::filesystem::path LevelDefinitionPath(const std::filesystem::path& resources,
                                                        int level);
// Level/screencshots/Level_<level>.png under the resources folder.
[[nodiscard]] std::filesystem::path LevelScreenshotPath(const std::filesystem::path& resources,
                                                        int level);

// Replaces the file's content (made with its folders when missing) through a temporary file,
// so a failed write keeps the old definition. False, with a warning, on failure.
bool WriteLevelDefinition(const std::filesystem::path& path,
                          const nlohmann::ordered_json& definition);
