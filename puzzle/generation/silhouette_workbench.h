#pragma once
// A board and a generator set up without the Game scene, for tools and tests that build
// silhouettes headless: a canvas-like parent of 100 pixels per world unit holding the board
// object "Hint" with its 800 × 800 rectangle, outline, line and fill, and beside it the
// generator with the piece templates found under "Pieces/" in the resources.
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "puzzle/generation/generate_puzzle.h"

inline constexpr float kWorkbenchUnitsPerPixel = 0.01f;
inline constexpr float kWorkbenchBoardSize = 800.0f;

struct SilhouetteWorkbench {
    Engine::GameObject* board = nullptr;
    GeneratePuzzle* generator = nullptr;
};

// Template resource names "Pieces/<name>Pivot", in name order.
[[nodiscard]] std::vector<std::string> PieceTemplatesIn(const Engine::Resources& resources);

[[nodiscard]] SilhouetteWorkbench MakeSilhouetteWorkbench(Engine::World& world,
                                                          std::vector<std::string> templates);
