#pragma once
// Builds a level headless as the game builds it, on the Game scene's board (the rules measure
// in world units, so its size and scale matter), and reports what would keep a player from
// solving it by hand: the board's own inside and overlap tests on every hint place, holes, the
// silhouette's area against the pieces'. A designed level is built on a portrait and on a
// landscape screen, since its aspect factor differs; a generated one on one screen, since the
// generator does not read the screen.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/screen.h"
#include "puzzle/placement/board_check.h"

namespace Engine {
class Resources;
}

struct CheckScreen {
    const char* name;
    int width;
    int height;
    Engine::DeviceOrientation orientation;
};

inline constexpr CheckScreen kPortraitCheckScreen{"portrait", 1080, 1920,
                                                  Engine::DeviceOrientation::Portrait};
inline constexpr CheckScreen kLandscapeCheckScreen{"landscape", 1920, 1080,
                                                   Engine::DeviceOrientation::LandscapeLeft};

struct BuiltLevel {
    Polygon silhouette;             // the board's outline, world coordinates
    std::vector<HintPlace> places;  // in board child order
    std::vector<std::string> problems;
};

// `definition` is the level's definition, or none for a generated level of `pieces` pieces;
// the piece templates are those of `resources` ("Pieces/<name>Pivot").
[[nodiscard]] BuiltLevel BuildLevel(Engine::Resources& resources, int level, int pieces,
                                    const nlohmann::json* definition, const CheckScreen& screen);

// The problems of every screen the level is checked on, each led by the screen's name.
[[nodiscard]] std::vector<std::string> SolvabilityProblems(Engine::Resources& resources, int level,
                                                           int pieces,
                                                           const nlohmann::json* definition);
