#pragma once
// Whether a built board can be solved by hand: every hint place must pass the board's own
// inside test against the silhouette, no two places may overlap by the board's own overlap
// test, and the silhouette must be the pieces' figure: no hole, and its area theirs.
#include <string>
#include <vector>

#include "puzzle/geometry/polygon.h"

namespace Engine {
class GameObject;
}

struct HintPlace {
    std::string name;
    Polygon outline;  // world coordinates
};

// The hint pieces' world outlines.
[[nodiscard]] std::vector<HintPlace> HintPlacesOf(
    const std::vector<const Engine::GameObject*>& hintPieces);

// One line per problem; none for a board that can be solved. `silhouette` is the board's
// outline in world coordinates.
[[nodiscard]] std::vector<std::string> BoardProblems(const Polygon& silhouette,
                                                     const std::vector<HintPlace>& places);
