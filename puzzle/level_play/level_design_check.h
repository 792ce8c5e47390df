#pragma once
// Checks a designed level the way the game will build it: the definition must read, name known
// piece templates once each, have as many pieces as the rules give its level, and the pieces
// must form one silhouette without overlapping.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "puzzle/geometry/polygon.h"

namespace Engine {
class Resources;
}

struct LevelDesignReport {
    int level = 0;
    int pieces = 0;           // hint pieces placed
    int expectedPieces = 0;   // the rules' count for the level
    int silhouetteParts = 0;  // separate regions of the built silhouette
    std::vector<std::string> problems;

    [[nodiscard]] bool Sound() const { return problems.empty(); }
    [[nodiscard]] nlohmann::json ToJson() const;
};

// Builds the level headless on a 1080 × 1920 portrait screen with the piece templates of
// `resources` ("Pieces/<name>Pivot").
[[nodiscard]] LevelDesignReport CheckLevelDesign(const nlohmann::json& definition,
                                                 Engine::Resources& resources);

// One hint piece of a designed level as it is built for the check: its name and its outline in
// world units, at the scale a silhouette is assembled at.
struct DesignedPiece {
    std::string name;
    Polygon outline;
};

// The hint pieces of a definition, built as CheckLevelDesign builds them; entries that place no
// piece are left out.
[[nodiscard]] std::vector<DesignedPiece> BuildDesignedPieces(const nlohmann::json& definition,
                                                             Engine::Resources& resources);
