#pragma once
// The hint pieces on the board object, as the authoring operation and the placement checks
// walk them.
#include <vector>

#include "platform/engine/game_object.h"

// For every direct child of the board whose name contains "Pivot", in child order, its first
// child. Pivots already being destroyed are left out.
[[nodiscard]] std::vector<Engine::GameObject*> AllPieces(const Engine::GameObject& board);
