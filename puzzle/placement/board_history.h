#pragma once
// The board's moves, one step each (a drop, a turn, a boost's effect, a reset), for undo and
// redo. A step keeps where every player piece lay and which pieces counted as correct, so that
// going back restores the board's judged state as it was; nothing else of the level (its time,
// stars, lives or boosts) is kept, so nothing else comes back.
#include <cstddef>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

struct PieceState {
    Engine::Ref<Engine::GameObject> piece;
    Engine::Ref<Engine::GameObject> parent;  // the board or the tray
    // Local to the parent, so that a board laid out anew (the window turned) keeps its pieces.
    Engine::Vector3 position;
    float rotation = 0.0f;
    Engine::Vector3 scale;
    int targetRotation = 0;  // the piece's own 45-degree step
    bool trayRotation = false;
    int sortingOrder = 0;
};

struct BoardState {
    std::vector<PieceState> pieces;
    std::vector<Engine::Ref<Engine::GameObject>> correct;  // in the order they became correct

    // The same pieces on the same parents at the same places and angles, the same correct.
    [[nodiscard]] bool SamePlaces(const BoardState& other) const;
};

class BoardHistory {
public:
    // Forgets every step; the board starts from `initial`.
    void Start(BoardState initial);
    [[nodiscard]] bool Started() const { return !states_.empty(); }
    // A step ended in `after`; the steps undone before it are gone. A step that changed nothing
    // is not one.
    bool Record(BoardState after);
    // The state to restore, or none when there is nothing to take back / to do again.
    [[nodiscard]] const BoardState* Undo();
    [[nodiscard]] const BoardState* Redo();
    // The state the board is in after the last step (or undo), none before the start.
    [[nodiscard]] const BoardState* Current() const {
        return states_.empty() ? nullptr : &states_[current_];
    }
    [[nodiscard]] bool CanUndo() const { return current_ > 0; }
    [[nodiscard]] bool CanRedo() const { return current_ + 1 < states_.size(); }
    [[nodiscard]] std::size_t Steps() const { return states_.empty() ? 0 : states_.size() - 1; }

    // The longest history kept; the oldest steps go first.
    static constexpr std::size_t kMostSteps = 200;

private:
    std::vector<BoardState> states_;
    std::size_t current_ = 0;
};
