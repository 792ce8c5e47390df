/*
 * Collects one piece from each live pivot directly under the board.
 */
#include "puzzle/level_definition/all_pieces.h"

#include <cstddef>

std::vector<Engine::GameObject*> AllPieces(const Engine::GameObject& board) {
    std::vector<Engine::GameObject*> pieces;
    for (std::size_t i = 0; i < board.ChildCount(); ++i) {
        const Engine::GameObject& pivot = *board.Child(i);
        if (pivot.IsDestroyRequested() || pivot.Name().find("Pivot") == std::string::npos) continue;
        // A pivot without children adds nothing, so the result can be shorter than the number of
        // pivots.
        if (Engine::GameObject* piece = pivot.FirstChild()) pieces.push_back(piece);
    }
    return pieces;
}
