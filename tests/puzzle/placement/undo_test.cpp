/*
 * Plays moves on a puzzle scene and checks that the controller's undo history brings back earlier
 * boards. A test takes a snapshot of the pieces, acts through drags, taps, keys or boosts, then
 * steps back or forth and compares the board with that snapshot. Snapshots are matched by index in
 * the controller's piece list, so that list has to keep its order during a test. Moves that go on
 * over several frames must settle before their snapshot is worth comparing. The last test drives
 * the history class alone, without a scene.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/engine/view/navigation_input.h"
#include "puzzle/pieces/fix_rotations.h"
#include "tests/puzzle/pieces/puzzle_fixture.h"

namespace PuzzleTest {
namespace {

using Engine::NavigationAction;

// Where every player piece is, as the player sees it, and which pieces count as correct.
struct Seen {
    // The braces in Look() and the structured binding in ExpectSeen() go by the order of these
    // fields. Position and scale share a type, so swapping them in one spot would still compile.
    struct Place {
        const Engine::GameObject* parent;
        Engine::Vector3 position;
        float rotation;
        Engine::Vector3 scale;
    };
    std::vector<Place> places;
    std::vector<const Engine::GameObject*> correct;
};

class Undo : public PuzzleScene {
protected:
    // Runs a frame after the press, so that the scene has had an update with the action before the
    // caller looks at the board.
    void Key(NavigationAction action) {
        world->Service<Engine::NavigationInput>().Press(action);
        world->Frame();
    }
    [[nodiscard]] Seen Look() const {
        Seen seen;
        for (const auto& piece : *controller->pieces)
            seen.places.push_back(
                {piece->Parent(), piece->Position(), piece->Rotation(), piece->LocalScale()});
        for (const auto& piece : controller->correctPieces) seen.correct.push_back(piece.Get());
        return seen;
    }
    void ExpectSeen(const Seen& expected, const std::string& when) const {
        const Seen shown = Look();
        // Guards the indexing below. A failed ASSERT leaves just this helper; the calling test
        // goes on.
        ASSERT_EQ(shown.places.size(), expected.places.size());
        for (std::size_t i = 0; i < shown.places.size(); ++i) {
            const auto& [parent, position, rotation, scale] = shown.places[i];
            const std::string name = (*controller->pieces)[i]->Name() + " " + when;
            EXPECT_EQ(parent, expected.places[i].parent) << name;
            EXPECT_NEAR(position.x, expected.places[i].position.x, 1e-4f) << name;
            EXPECT_NEAR(position.y, expected.places[i].position.y, 1e-4f) << name;
            // fmod keeps the sign of its first argument, so a turn is added first: -45 and 315
            // both come out as 315 and count as the same angle.
            EXPECT_NEAR(std::fmod(rotation + 360.0f, 360.0f),
                        std::fmod(expected.places[i].rotation + 360.0f, 360.0f), 1e-3f)
                << name;
            EXPECT_NEAR(scale.x, expected.places[i].scale.x, 1e-4f) << name;
        }
        // Compares the lists in order, so a piece that counts as correct again must also return to
        // its old position among the correct ones.
        EXPECT_EQ(shown.correct, expected.correct) << when;
    }
    // Turns the piece to its hint's angle and drops it onto its place.
    void PlaceOnItsHint(Engine::GameObject& piece) {
        TurnTo(piece, static_cast<int>(std::lround(Hint(piece.Name()).Rotation())));
        // The drop lands a little off the hint, so counting as correct can't hinge on an exact
        // hit.
        DragTo(piece, Hint(piece.Name()).Position().XY() + Engine::Vector2{0.05f, 0.05f});
        Settle();
    }
};

// A drop, a turn, a drop that places a piece and a boost, each one step: undone one by one the
// board goes back through every state it was in, and redone forth again.
TEST_F(Undo, EachDropTurnAndBoostIsOneStepBackAndForth) {
    std::vector<Seen> states{Look()};
    // The first entry is the untouched board, hence the minus one: after the first drop there are
    // two states and one step.
    const auto stepped = [&](const char* what) {
        Settle();
        states.push_back(Look());
        EXPECT_EQ(controller->History().Steps(), states.size() - 1) << what << " is one step";
    };
    Engine::GameObject& square = Player("Square");
    DragTo(square, kBesideTheBoard);
    stepped("a drop");
    Tap(square.Position().XY());
    ASSERT_EQ(Drag(square).targetRotation, 45);
    stepped("a turn");
    Engine::GameObject& triangle = Player("SmallTriangle1");
    const Engine::GameObject& hint = Hint("SmallTriangle1");
    while (controller->FocusedPiece() != &triangle) Key(NavigationAction::Next);
    Key(NavigationAction::Press);
    while (Drag(triangle).targetRotation % 360 != std::lround(hint.Rotation()) % 360)
        Key(NavigationAction::TurnCounterClockwise);
    Frames(1);
    DragTo(triangle, hint.Position().XY() + Engine::Vector2{0.05f, 0.05f});
    ASSERT_TRUE(IsCorrect(triangle));
    stepped("lifting, turning and dropping onto the place");
    ASSERT_TRUE(controller->MoveOutAndRotateCorrectPieces());
    stepped("the scarab");

    // The condition tests before it decrements, so with five states the body sees 3, 2, 1 and 0.
    // State 4 is skipped because the board is already in it.
    for (std::size_t back = states.size() - 1; back-- > 0;) {
        ASSERT_TRUE(controller->Undo());
        Frames(2);
        ExpectSeen(states[back], "undone to state " + std::to_string(back));
    }
    EXPECT_FALSE(controller->Undo()) << "nothing before the start";
    for (std::size_t forth = 1; forth < states.size(); ++forth) {
        Key(NavigationAction::Redo);
        Frames(2);
        ExpectSeen(states[forth], "redone to state " + std::to_string(forth));
    }
    EXPECT_FALSE(controller->Redo());
}

TEST_F(Undo, UndoingBackToAPlacedPieceCountsItCorrectAgain) {
    Engine::GameObject& square = Player("Square");
    PlaceOnItsHint(square);
    // The snapshot holds the list of correct pieces too, so matching it after the undo needs more
    // than the right position.
    const Seen placed = Look();
    DragTo(square, kBesideTheBoard);
    ASSERT_FALSE(IsCorrect(square));
    Key(NavigationAction::Undo);
    ExpectSeen(placed, "after the undo");
    EXPECT_TRUE(IsCorrect(square));
}

TEST_F(Undo, ANewStepAfterAnUndoLeavesNothingToRedo) {
    Engine::GameObject& square = Player("Square");
    DragTo(square, kBesideTheBoard);
    DragTo(square, kBesideTheBoard + Engine::Vector2{1.0f, 0.0f});
    Key(NavigationAction::Undo);
    // The undo left the second drop open to redo; this third one must discard it. The x checked at
    // the end shows that the refused redo moved nothing.
    DragTo(square, kBesideTheBoard + Engine::Vector2{-1.0f, 0.0f});
    EXPECT_FALSE(controller->Redo());
    EXPECT_NEAR(square.Position().x, kBesideTheBoard.x - 1.0f, 1e-4f);
}

TEST_F(Undo, APickUpWithoutAMoveIsNoStep) {
    Engine::GameObject& square = Player("Square");
    DragTo(square, kBesideTheBoard + Engine::Vector2{-1.8f, 0.0f});
    // Makes the triangle the last piece selected, so that the tap on the square selects instead of
    // turning. The two recorded steps are the two drops.
    DragTo(Player("SmallTriangle1"), kBesideTheBoard + Engine::Vector2{1.8f, 0.0f});
    Tap(square.Position().XY());  // selects, does not turn
    ASSERT_EQ(controller->lastSelectedPiece.Get(), &square);
    EXPECT_EQ(controller->History().Steps(), 2u);
}

TEST_F(Undo, UndoWhileTheKeysHoldAPiecePutsItBackWhereItWasLifted) {
    Engine::GameObject& square = Player("Square");
    const Seen before = Look();
    Key(NavigationAction::Next);
    while (controller->FocusedPiece() != &square) Key(NavigationAction::Next);
    Key(NavigationAction::Up);
    Key(NavigationAction::TurnClockwise);
    ASSERT_EQ(controller->KeyHeldPiece(), &square);
    // The piece is still held and nothing was dropped, so there is no recorded step to take back:
    // the undo has to cancel the lift itself.
    Key(NavigationAction::Undo);
    EXPECT_EQ(controller->KeyHeldPiece(), nullptr);
    Frames(2);
    ExpectSeen(before, "after the undo");
    EXPECT_FALSE(Drag(square).isDragging);
}

TEST_F(Undo, NothingIsUndoneWhileABoostMovesPiecesOrWhilePaused) {
    Engine::GameObject& square = Player("Square");
    DragTo(square, kBesideTheBoard);
    ASSERT_TRUE(controller->SetUnusedPieceInCorrectPlace());
    EXPECT_FALSE(controller->Undo()) << "the boost is still moving its piece";
    Settle();
    paused = true;
    EXPECT_FALSE(controller->Undo());
    EXPECT_FALSE(controller->ResetToTray());
    paused = false;
    // The same call succeeds once the pause is over, so the refusals above came from the boost and
    // the pause, not from an empty history.
    EXPECT_TRUE(controller->Undo());
}

TEST_F(Undo, ResetSendsEveryPieceBackToItsTraySlotAsOneStep) {
    const Seen start = Look();
    Engine::GameObject& square = Player("Square");
    PlaceOnItsHint(square);
    Engine::GameObject& triangle = Player("LargeTriangle1");
    DragTo(triangle, kBesideTheBoard);
    Tap(triangle.Position().XY());
    Tap(triangle.Position().XY());
    Settle();
    const Seen played = Look();
    Key(NavigationAction::Reset);
    Frames(2);
    ExpectSeen(start, "after the reset");
    // The snapshots don't cover this component, so its state after the reset is checked
    // separately.
    for (const auto& piece : *controller->pieces)
        EXPECT_TRUE(piece->GetComponent<FixRotations>()->Enabled()) << piece->Name();
    Key(NavigationAction::Undo);
    Frames(2);
    ExpectSeen(played, "after undoing the reset");
    EXPECT_TRUE(IsCorrect(square));
}

TEST(BoardHistory, KeepsTheLatestStepsOnly) {
    BoardHistory history;
    history.Start({});
    for (std::size_t step = 0; step < BoardHistory::kMostSteps + 50; ++step) {
        BoardState state;
        PieceState piece;
        // The x tells later which step a state came from.
        piece.position = {static_cast<float>(step), 0.0f, 0.0f};
        state.pieces.push_back(piece);
        EXPECT_TRUE(history.Record(std::move(state)));
    }
    EXPECT_EQ(history.Steps(), BoardHistory::kMostSteps);
    std::size_t undone = 0;
    const BoardState* oldest = nullptr;
    // Undo() returns null at the start of the history, so the last pointer before that is the
    // oldest board kept.
    for (const BoardState* state; (state = history.Undo()) != nullptr; ++undone) oldest = state;
    EXPECT_EQ(undone, BoardHistory::kMostSteps);
    ASSERT_NE(oldest, nullptr);
    // The newest x is kMostSteps + 49; going back kMostSteps times leaves 49. The 50 oldest
    // boards, the empty one and x = 0 to 48, have been dropped.
    EXPECT_FLOAT_EQ(oldest->pieces[0].position.x, 49.0f);
}

}  // namespace
}  // namespace PuzzleTest
