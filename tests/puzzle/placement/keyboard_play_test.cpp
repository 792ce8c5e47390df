/*
 * Plays the puzzle through navigation keys and checks what the controller and the scene show
 * afterwards. Key sends a press and runs a frame, FocusOn tabs to a piece, and StepTo turns a
 * distance into arrow presses, so a test reads as focus, lift, turn, move, drop. Press or an arrow
 * lifts the focused piece; another Press, or Tab, drops it. The tests work on the controller's
 * focus and held piece, the fixture's paused flag and the recorder of messages, which is cleared
 * before an action whose messages are checked.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/engine/view/navigation_input.h"
#include "puzzle/pieces/fix_rotations.h"
#include "tests/puzzle/pieces/puzzle_fixture.h"

namespace PuzzleTest {
namespace {

using Engine::NavigationAction;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class KeyboardPlay : public PuzzleScene {
protected:
    // Runs a frame after each press, so the controller meets the presses one at a time and in
    // order. With times at 0 nothing is pressed and no frame passes, which StepTo and the turn
    // counts rely on.
    void Key(NavigationAction action, bool large = false, int times = 1) {
        for (int i = 0; i < times; ++i) {
            world->Service<Engine::NavigationInput>().Press(action, large);
            world->Frame();
        }
    }
    // Tabs until the piece has the focus.
    void FocusOn(const Engine::GameObject& piece) {
        // The bound of 16 is more than two rounds of the seven pieces. A piece that never gets the
        // focus therefore fails the assertion below instead of looping for ever.
        for (int i = 0; i < 16 && controller->FocusedPiece() != &piece; ++i)
            Key(NavigationAction::Next);
        // A fatal assertion leaves only this helper, so the calling test still runs on after a
        // failure here.
        ASSERT_EQ(controller->FocusedPiece(), &piece);
    }
    // Arrow steps, the large ones first, that bring the piece's position to `to`.
    void StepTo(const Engine::GameObject& piece, Engine::Vector2 to) {
        // Measured once, before any key is sent: both axes are planned from the same starting
        // position.
        const Engine::Vector2 distance = to - piece.Position().XY();
        const auto steps = [this](float along, NavigationAction less, NavigationAction more) {
            // The cast cuts towards zero, so the remainder keeps the sign of the distance. With
            // steps of 1 and 0.1, a distance of -2.34 gives 2 large steps and 3 small ones towards
            // `less`, ending at -2.3. Rounding the small count leaves at most half a small step of
            // error on each axis.
            const auto large = static_cast<int>(along / DragController::kLargeStep);
            const auto small = static_cast<int>(
                std::lround((along - static_cast<float>(large) * DragController::kLargeStep) /
                            DragController::kSmallStep));
            Key(large < 0 ? less : more, true, std::abs(large));
            Key(small < 0 ? less : more, false, std::abs(small));
        };
        steps(distance.x, NavigationAction::Left, NavigationAction::Right);
        steps(distance.y, NavigationAction::Down, NavigationAction::Up);
    }
};

TEST_F(KeyboardPlay, TabGoesThroughTheTrayInItsOrderThenTheBoardAndShiftTabGoesBack) {
    const std::vector<Engine::GameObject*> tray = controller->FocusOrder();
    ASSERT_EQ(tray.size(), 7u);
    for (std::size_t i = 1; i < tray.size(); ++i) {
        // Reading order: higher rows first, and from left to right within a row. Pieces of one row
        // must have exactly equal y, since the comparison has no tolerance.
        const Engine::Vector3 before = tray[i - 1]->Position();
        const Engine::Vector3 after = tray[i]->Position();
        EXPECT_TRUE(before.y > after.y || (before.y == after.y && before.x < after.x))
            << tray[i - 1]->Name() << " before " << tray[i]->Name();
    }
    std::vector<Engine::GameObject*> visited;
    // One Tab more than there are pieces, to show that the focus wraps from the last to the first.
    for (std::size_t i = 0; i < tray.size() + 1; ++i) {
        Key(NavigationAction::Next);
        visited.push_back(controller->FocusedPiece());
    }
    std::vector<Engine::GameObject*> expected = tray;
    expected.push_back(tray.front());  // round again
    EXPECT_THAT(visited, ElementsAreArray(expected));
    EXPECT_EQ(controller->lastSelectedPiece.Get(), tray.front()) << "shown with its highlight";

    Key(NavigationAction::Previous);
    EXPECT_EQ(controller->FocusedPiece(), tray.back()) << "back from the first is the last";

    // A piece laid on the board comes after every piece still in the tray.
    DragTo(*tray[2], kBesideTheBoard);
    // The third piece leaves its place in the order and joins the end; the other six keep their
    // sequence.
    std::vector<Engine::GameObject*> moved = tray;
    moved.erase(moved.begin() + 2);
    moved.push_back(tray[2]);
    EXPECT_THAT(controller->FocusOrder(), ElementsAreArray(moved));
}

// With no piece focused there is nothing to step back from, so the order is entered at its end.
TEST_F(KeyboardPlay, PreviousWithoutFocusStartsFromTheLastPiece) {
    Key(NavigationAction::Previous);
    EXPECT_EQ(controller->FocusedPiece(), controller->FocusOrder().back());
}

TEST_F(KeyboardPlay, TheFocusedPieceHasARingAndTheHighlight) {
    Engine::GameObject& square = Player("Square");
    // Taken before the focus arrives, as the highlight is proved only by a difference from this
    // colour.
    const Engine::Color normal = Colour(square);
    FocusOn(square);
    const Engine::GameObject* ring = world->Find("FocusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->ActiveInHierarchy());
    EXPECT_EQ(ring->Parent(), &square);
    EXPECT_NE(Colour(square), normal);
    // The ring is hidden by the next frame, not by setting the flag, hence the frame before the
    // check.
    paused = true;
    Frames(1);
    EXPECT_FALSE(ring->ActiveInHierarchy()) << "no ring while the level is paused";
}

// One arrow press and the world-space displacement it must cause, with y growing upwards.
struct StepCase {
    NavigationAction key;
    bool large;
    Engine::Vector2 move;
};

class Steps : public KeyboardPlay, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steps, AnArrowMovesTheFocusedPieceByItsStep) {
    Engine::GameObject& square = Player("Square");
    DragTo(square, kBesideTheBoard);  // room on every side
    FocusOn(square);
    // Read after the drag and the focusing, so that the difference below comes from the arrow
    // alone.
    const Engine::Vector2 before = square.Position().XY();
    Key(GetParam().key, GetParam().large);
    const Engine::Vector2 moved = square.Position().XY() - before;
    EXPECT_NEAR(moved.x, GetParam().move.x, 1e-4f);
    EXPECT_NEAR(moved.y, GetParam().move.y, 1e-4f);
    EXPECT_EQ(controller->KeyHeldPiece(), &square) << "held until it is dropped";
}

INSTANTIATE_TEST_SUITE_P(Arrows, Steps,
                         ::testing::Values(StepCase{NavigationAction::Left, false, {-0.1f, 0.0f}},
                                           StepCase{NavigationAction::Right, false, {0.1f, 0.0f}},
                                           StepCase{NavigationAction::Up, false, {0.0f, 0.1f}},
                                           StepCase{NavigationAction::Down, false, {0.0f, -0.1f}},
                                           StepCase{NavigationAction::Left, true, {-1.0f, 0.0f}},
                                           StepCase{NavigationAction::Up, true, {0.0f, 1.0f}}));

TEST_F(KeyboardPlay, AnArrowNeverTakesAPiecePastTheScreensEdge) {
    Engine::GameObject& square = Player("Square");
    FocusOn(square);
    // Twenty large steps ask for far more room than there is to the left, so the limit has to stop
    // the piece.
    Key(NavigationAction::Left, true, 20);
    Settle();
    // Only x of this screen corner is used: it is the world position of the left edge.
    const Engine::Vector2 left = Engine::CameraView::Of(*world).ScreenToWorld({0.0f, 0.0f});
    for (const Engine::Vector2 point : square.GetComponent<Engine::PolygonCollider>()->WorldPath(0))
        EXPECT_GE(point.x, left.x - 0.5f) << "at most the swell of the jump over the edge";
}

TEST_F(KeyboardPlay, ADropIsJudgedAsAReleasedDrag) {
    Engine::GameObject& triangle = Player("SmallTriangle1");
    const Engine::GameObject& hint = Hint("SmallTriangle1");
    FocusOn(triangle);
    Key(NavigationAction::Press);  // picked up
    EXPECT_TRUE(triangle.IsChildOf(Object("Hint")));
    // Angles are counted in eighths of a turn: a hint at 90 degrees gives 2. Rounding first keeps
    // an angle stored as 89.99 from being cut down to 1.
    const int turns = static_cast<int>(std::lround(hint.Rotation())) / 45;
    const int shown = Drag(triangle).targetRotation / 45;
    // C++ gives a remainder the sign of its left side, so 8 is added before the second remainder
    // to get 0 to 7. From 7 (315 degrees) to 1 (45 degrees): -6 + 8 = 2 turns counter-clockwise.
    Key(NavigationAction::TurnCounterClockwise, false, ((turns - shown) % 8 + 8) % 8);
    EXPECT_FALSE(IsCorrect(triangle)) << "a held piece is judged when it is dropped";
    // The offset leaves a real gap for the drop to close; arrow steps alone would not meet the
    // 1e-3 tolerance below.
    StepTo(triangle, hint.Position().XY() + Engine::Vector2{0.1f, -0.1f});
    // Drops the messages of picking up and turning, so the exact list at the end holds those of
    // the drop alone.
    recorder.Texts.clear();
    Key(NavigationAction::Press);
    EXPECT_NEAR(triangle.Position().x, hint.Position().x, 1e-3f) << "snapped";
    EXPECT_NEAR(triangle.Position().y, hint.Position().y, 1e-3f);
    EXPECT_TRUE(IsCorrect(triangle));
    EXPECT_EQ(controller->KeyHeldPiece(), nullptr);
    Frames(1);
    EXPECT_THAT(recorder.Texts, ElementsAre("PieceMovedMessage: Piece SmallTriangle1",
                                            "PieceCorrectPositionMessage: Piece SmallTriangle1"));
}

// An unheld piece turns where it lies, without a Press before or after. The angle wraps within a
// full turn: one turn clockwise from 0 gives 315, then two the other way pass 0 and reach 45. The
// three turns leave three messages.
TEST_F(KeyboardPlay, APieceLyingOnTheBoardTurnsAsATapTurnsItJudgedAtOnce) {
    Engine::GameObject& square = Player("Square");
    DragTo(square, kBesideTheBoard);
    FocusOn(square);
    recorder.Texts.clear();
    Key(NavigationAction::TurnClockwise);
    EXPECT_EQ(Drag(square).targetRotation, 315);
    EXPECT_EQ(controller->KeyHeldPiece(), nullptr) << "not lifted";
    Key(NavigationAction::TurnCounterClockwise, false, 2);
    EXPECT_EQ(Drag(square).targetRotation, 45);
    Frames(1);
    EXPECT_EQ(recorder.Texts.size(), 3u);
}

TEST_F(KeyboardPlay, APieceDroppedOverTheTrayGoesBackToItsSlot) {
    Engine::GameObject& square = Player("Square");
    // The slot is remembered while the piece still lies in it, before the arrow lifts it.
    const Engine::Vector3 slot = square.Position();
    FocusOn(square);
    // One small step lifts the piece but leaves it over the tray, so the Press that follows is a
    // drop there.
    Key(NavigationAction::Right);
    Key(NavigationAction::Press);
    EXPECT_EQ(square.Parent(), &Object("PiecesContainer"));
    EXPECT_NEAR(square.Position().x, slot.x, 1e-4f);
    EXPECT_NEAR(square.Position().y, slot.y, 1e-4f);
    EXPECT_EQ(controller->FocusedPiece(), &square) << "the focus stays for the next Tab";
}

TEST_F(KeyboardPlay, TabDropsTheHeldPieceBeforeMovingOn) {
    Engine::GameObject& square = Player("Square");
    DragTo(square, kBesideTheBoard);
    FocusOn(square);
    Key(NavigationAction::Up);
    // Without this check the test could pass with a piece that was never lifted.
    ASSERT_EQ(controller->KeyHeldPiece(), &square);
    Key(NavigationAction::Next);
    EXPECT_EQ(controller->KeyHeldPiece(), nullptr);
    EXPECT_FALSE(Drag(square).isDragging);
    EXPECT_NE(controller->FocusedPiece(), &square);
}

TEST_F(KeyboardPlay, KeysDoNothingWhilePaused) {
    paused = true;
    Key(NavigationAction::Next);
    Key(NavigationAction::Up, true);
    EXPECT_EQ(controller->FocusedPiece(), nullptr);
    // An arrow that got through would have moved a piece out of the tray container, so the parents
    // are checked as well as the focus.
    for (Engine::GameObject* piece : controller->FocusOrder())
        EXPECT_EQ(piece->Parent(), &Object("PiecesContainer"));
}

TEST_F(KeyboardPlay, TheWholePuzzleIsSolvedWithTheKeysAlone) {
    for (const char* name : {"LargeTriangle1", "LargeTriangle2", "MediumTriangle", "SmallTriangle1",
                             "SmallTriangle2", "Square", "Parallelogram"}) {
        Engine::GameObject& piece = Player(name);
        const Engine::GameObject& hint = Hint(name);
        FocusOn(piece);
        Key(NavigationAction::Press);
        const int turns = static_cast<int>(std::lround(hint.Rotation())) / 45;
        const int shown = Drag(piece).targetRotation / 45;
        Key(NavigationAction::TurnCounterClockwise, false, ((turns - shown) % 8 + 8) % 8);
        // Arrow steps end within half a small step of the hint on each axis; the drop has to
        // accept the piece from there.
        StepTo(piece, hint.Position().XY());
        Key(NavigationAction::Press);
        EXPECT_TRUE(IsCorrect(piece)) << name;
    }
    // Exactly one report: neither the first six drops nor a repeat after the seventh may add
    // another.
    EXPECT_EQ(solvedReports, 1);
}

}  // namespace
}  // namespace PuzzleTest
