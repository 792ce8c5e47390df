/*
 * Keeps the board's states in one list with an index to the current one. Record cuts off what
 * follows the index and appends, while Undo and Redo only move the index. The pointers they return
 * lead into the list, so they must not be used after the next Start or Record.
 */
#include "puzzle/placement/board_history.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSamePlace = 1e-4f;

bool Near(Engine::Vector3 a, Engine::Vector3 b) {
    return std::abs(a.x - b.x) < kSamePlace && std::abs(a.y - b.y) < kSamePlace;
}

// Scale, sorting order, tray flag and z are not compared, so a change in those alone makes no
// step.
bool SamePlace(const PieceState& a, const PieceState& b) {
    return a.piece.Get() == b.piece.Get() && a.parent.Get() == b.parent.Get() &&
           Near(a.position, b.position) && a.targetRotation == b.targetRotation &&
           std::abs(a.rotation - b.rotation) < kSamePlace;
}

}  // namespace

bool BoardState::SamePlaces(const BoardState& other) const {
    if (pieces.size() != other.pieces.size() || correct.size() != other.correct.size())
        return false;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!SamePlace(pieces[i], other.pieces[i])) return false;
    for (std::size_t i = 0; i < correct.size(); ++i)
        if (correct[i].Get() != other.correct[i].Get()) return false;
    return true;
}

void BoardHistory::Start(BoardState initial) {
    states_.clear();
    states_.push_back(std::move(initial));
    current_ = 0;
}

bool BoardHistory::Record(BoardState after) {
    if (states_.empty()) {
        Start(std::move(after));
        return false;
    }
    if (states_[current_].SamePlaces(after)) return false;
    states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, states_.end());
    states_.push_back(std::move(after));
    // The list also holds the starting state, so 200 steps need 201 entries. Dropping the oldest
    // shifts the rest, hence `current_` is set afterwards.
    if (states_.size() > kMostSteps + 1) states_.erase(states_.begin());
    current_ = states_.size() - 1;
    return true;
}

const BoardState* BoardHistory::Undo() {
    if (!CanUndo()) return nullptr;
    return &states_[--current_];
}

const BoardState* BoardHistory::Redo() {
    if (!CanRedo()) return nullptr;
    return &states_[++current_];
}
