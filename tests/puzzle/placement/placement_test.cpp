/*
 * Checks what happens to a piece when it is dropped, and what the boosts do to the whole board.
 * Drops go through DropBeside, which turns the piece to a hint's angle and releases it at an
 * offset; the controller may then snap it, nudge it or leave it, and records a correct one in
 * correctPieces. The nudge is also tested on bare polygons. Boosts animate, so their tests call
 * Settle before reading final positions, and boosterUsing is set while one is running.
 */
#include <gmock/gmock.h>

#include "puzzle/pieces/fix_rotations.h"
#include "tests/puzzle/pieces/puzzle_fixture.h"

namespace PuzzleTest {
namespace {

using ::testing::ElementsAre;

// Quarter side of the solved square on the board, and its bottom-left corner.
constexpr float kQuarter = 1.3f;
// The x is minus two quarters, so the solved square, four quarters or 5.2 wide, is centred on x =
// 0.
constexpr Engine::Vector2 kCorner{-2.6f, 0.4f};

class Placement : public PuzzleScene {
protected:
    // Turns the piece to its hint's angle and drops it that far from the hint's position.
    void DropBeside(Engine::GameObject& piece, const std::string& hint, Engine::Vector2 by) {
        // The turn comes before the drag, so the piece already has its final angle when the
        // release is judged.
        TurnTo(piece, static_cast<int>(std::lround(Hint(hint).Rotation())));
        DragTo(piece, Hint(hint).Position().XY() + by);
    }
    void ExpectAt(const Engine::GameObject& piece, Engine::Vector2 at) const {
        EXPECT_NEAR(piece.Position().x, at.x, 1e-3f) << piece.Name();
        EXPECT_NEAR(piece.Position().y, at.y, 1e-3f) << piece.Name();
    }
};

TEST_F(Placement, APieceDroppedBesideItsPlaceSnapsOntoItAndIsCorrect) {
    Engine::GameObject& triangle = Player("SmallTriangle1");
    DropBeside(triangle, "SmallTriangle1", {0.1f, -0.1f});
    // The tolerance of 1e-3 in ExpectAt is far below the offset of 0.1, so only a snap can satisfy
    // this.
    ExpectAt(triangle, Hint("SmallTriangle1").Position().XY());
    EXPECT_TRUE(IsCorrect(triangle));
    EXPECT_EQ(controller->lastSelectedPiece.Get(), nullptr) << "a correct piece is let go";
    Frames(1);
    EXPECT_EQ(recorder.Texts.back(), "PieceCorrectPositionMessage: Piece SmallTriangle1");
}

// The piece takes the angle and the place of the other triangle's hint: a place belongs to a
// shape, not to a piece's name.
TEST_F(Placement, APieceCountsInThePlaceOfAnotherPieceOfItsShape) {
    Engine::GameObject& first = Player("LargeTriangle1");
    DropBeside(first, "LargeTriangle2", {-0.15f, 0.1f});
    ExpectAt(first, Hint("LargeTriangle2").Position().XY());
    EXPECT_TRUE(IsCorrect(first));
}

TEST_F(Placement, ASecondPieceOnTheSamePlaceIsNotCorrect) {
    Engine::GameObject& first = Player("LargeTriangle1");
    Engine::GameObject& second = Player("LargeTriangle2");
    DropBeside(first, "LargeTriangle1", {0.05f, 0.05f});
    DropBeside(second, "LargeTriangle1", {-0.05f, 0.1f});
    // The second piece still snaps onto the place; only the counting is refused, because the first
    // one already fills it.
    ExpectAt(second, Hint("LargeTriangle1").Position().XY());
    EXPECT_TRUE(IsCorrect(first));
    EXPECT_FALSE(IsCorrect(second));
    EXPECT_THAT(controller->correctPieces, ElementsAre(Engine::Ref<Engine::GameObject>(first)));
}

TEST_F(Placement, APieceMostlyOutsideTheSilhouetteStaysWhereItWasDropped) {
    Engine::GameObject& triangle = Player("SmallTriangle2");
    // About 60 % stays inside, short of the share above 80 % that IsInsideShare accepts, and the
    // offset is too large for a snap.
    DropBeside(triangle, "SmallTriangle2", {0.0f, 1.8f});  // 40 % of it over the top edge
    ExpectAt(triangle, Hint("SmallTriangle2").Position().XY() + Engine::Vector2{0.0f, 1.8f});
    EXPECT_FALSE(IsCorrect(triangle));
}

TEST_F(Placement, PickingACorrectPieceUpUncountsIt) {
    Engine::GameObject& triangle = Player("SmallTriangle1");
    DropBeside(triangle, "SmallTriangle1", {0.0f, 0.0f});
    ASSERT_TRUE(IsCorrect(triangle));
    // Only pressed, not released: the piece stops counting when it is picked up, not at the next
    // drop.
    Press(triangle.Position().XY());
    EXPECT_FALSE(IsCorrect(triangle));
    EXPECT_TRUE(controller->correctPieces.empty());
}

struct NudgeCase {
    float gap;  // between the piece's edges and the silhouette's bottom and left edges
    bool closes;
};

class Nudge : public Placement, public ::testing::WithParamInterface<NudgeCase> {};

// The square turned by 45 degrees is axis-aligned: laid into the silhouette's bottom-left
// corner it matches no hint's vertices, so only the nudge can move it.
TEST_P(Nudge, ClosesGapsOfMoreThan002AndLessThan02) {
    Engine::GameObject& square = Player("Square");
    TurnTo(square, 45);
    // The square's diagonal is two quarters, 2.6, so its half side is 1.3 / 1.414, about 0.919.
    // Its centre lies flush in the corner at about (-1.681, 1.319).
    const float halfSide = kQuarter / std::sqrt(2.0f);
    const Engine::Vector2 flush = kCorner + Engine::Vector2{halfSide, halfSide};
    // The gap is the same on both axes, so the bottom and the left edge both have to be closed.
    DragTo(square, flush + Engine::Vector2{GetParam().gap, GetParam().gap});
    const float expected = GetParam().closes ? 0.0f : GetParam().gap;
    ExpectAt(square, flush + Engine::Vector2{expected, expected});
    EXPECT_TRUE(IsCorrect(square)) << "wholly inside either way";
}

// The values 0.03 and 0.19 lie just within the range that closes, 0.01 and 0.3 outside it. A tiny
// gap is left alone as well as a wide one.
INSTANTIATE_TEST_SUITE_P(Gaps, Nudge,
                         ::testing::Values(NudgeCase{0.1f, true}, NudgeCase{0.19f, true},
                                           NudgeCase{0.03f, true}, NudgeCase{0.01f, false},
                                           NudgeCase{0.3f, false}));

// Two outlines and the move that brings the second against the first; a zero move means that no
// pair of edges qualifies.
struct EdgePairCase {
    const char* name;
    Polygon first;
    Polygon second;
    Engine::Vector2 move;
};

class NudgeVector : public ::testing::TestWithParam<EdgePairCase> {};

TEST_P(NudgeVector, ClosesTheGapBetweenParallelEdges) {
    // The result is the shift for the second polygon. In GapAbove its lower edge lies at y = 1.1
    // over the first one's top edge at 1, so the move is -0.1 in y.
    const Engine::Vector2 move =
        DragController::ClosestPointInSegment(GetParam().first, GetParam().second);
    EXPECT_NEAR(move.x, GetParam().move.x, 1e-4f);
    EXPECT_NEAR(move.y, GetParam().move.y, 1e-4f);
}

// The corners run counter-clockwise, so the bottom edge points along +x and the top edge along -x.
const Polygon kUnitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Edges may run in opposite directions, as in GapAbove, or in the same one, as in
// SameDirectionInside. There the inner square is 0.1 from each of the four sides, yet the move
// closes a single gap, the left one. TooClose and TooFar have gaps of 0.01 and 0.3, on either side
// of the accepted range.
INSTANTIATE_TEST_SUITE_P(
    EdgePairs, NudgeVector,
    ::testing::Values(
        EdgePairCase{"GapAbove", kUnitSquare, {{0, 1.1f}, {1, 1.1f}, {1, 2}, {0, 2}}, {0, -0.1f}},
        EdgePairCase{"SameDirectionInside",
                     kUnitSquare,
                     {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}},
                     {-0.1f, 0.0f}},
        // Both edges run along +x: their directions read +180 and -179.9999 degrees.
        EdgePairCase{"AcrossTheAngleSeam",
                     kUnitSquare,
                     {{0.2f, -0.100001f}, {0.8f, -0.1f}, {0.5f, -0.6f}},
                     {0.0f, 0.1f}},
        EdgePairCase{"TooClose", kUnitSquare, {{0, 1.01f}, {1, 1.01f}, {1, 2}, {0, 2}}, {0, 0}},
        EdgePairCase{"TooFar", kUnitSquare, {{0, 1.3f}, {1, 1.3f}, {1, 2}, {0, 2}}, {0, 0}},
        EdgePairCase{"NotParallel",
                     {{0, 0}, {1, 0}, {0.5f, 1}},
                     {{0.5f, 1.1f}, {1.5f, 1.15f}, {1, 2}},
                     {0, 0}}),
    [](const ::testing::TestParamInfo<EdgePairCase>& pair) {
        // GoogleTest puts this into the test's name in place of an index, so each name must be
        // unique and made of letters, digits or underscores.
        return std::string(pair.param.name);
    });

using Boosts = Placement;

TEST_F(Boosts, PyramidPlacesEveryPieceAndSolvesThePuzzle) {
    // The call returns once the boost has started; the pieces arrive during Settle, which is why
    // boosterUsing is checked before and after it.
    EXPECT_TRUE(controller->ResolvePuzzle());
    EXPECT_TRUE(controller->boosterUsing);
    Settle();
    EXPECT_FALSE(controller->boosterUsing);
    EXPECT_EQ(controller->correctPieces.size(), 7U);
    EXPECT_GE(solvedReports, 1);
    EXPECT_TRUE(Object("Solved").ActiveSelf()) << "the stand-alone board shows it";
    for (const auto& piece : *controller->pieces) {
        ExpectAt(*piece, Hint(piece->Name()).Position().XY());
        EXPECT_TRUE(Drag(*piece).Enabled());
        // Both sides are reduced to one turn, so a target of 360 matches a hint at 0.
        EXPECT_EQ(Drag(*piece).targetRotation % 360,
                  static_cast<int>(std::lround(Hint(piece->Name()).Rotation())) % 360);
    }
}

TEST_F(Boosts, RaPlacesOneUnusedPiece) {
    EXPECT_TRUE(controller->SetUnusedPieceInCorrectPlace());
    Settle();
    // Fatal on purpose: front() on an empty list would be undefined. Which piece was chosen is
    // left open, so its hint is looked up by its name.
    ASSERT_EQ(controller->correctPieces.size(), 1U);
    const Engine::GameObject& placed = *controller->correctPieces.front();
    ExpectAt(placed, Hint(placed.Name()).Position().XY());
    EXPECT_EQ(solvedReports, 0);
}

TEST_F(Boosts, NoBoostStartsWhileAnotherAnimates) {
    // There is no Settle after this call, so the boost is still animating when the next four are
    // tried.
    ASSERT_TRUE(controller->SetUnusedPieceInCorrectPlace());
    EXPECT_FALSE(controller->ResolvePuzzle());
    EXPECT_FALSE(controller->SetUnusedPieceInCorrectPlace());
    EXPECT_FALSE(controller->MoveOutAndRotateCorrectPieces());
    EXPECT_FALSE(controller->ResetWrongPieces());
    Settle();
    // The refused calls must leave nothing locked: after the first boost ends, a new one can
    // start.
    EXPECT_TRUE(controller->ResolvePuzzle());
}

TEST_F(Boosts, BoostsThatNeedUnusedPiecesRefuseASolvedBoard) {
    ASSERT_TRUE(controller->ResolvePuzzle());
    Settle();
    EXPECT_FALSE(controller->SetUnusedPieceInCorrectPlace());
    EXPECT_FALSE(controller->MoveOutAndRotateCorrectPieces());
    EXPECT_FALSE(controller->ResetWrongPieces());
    // A refusal must not leave the flag set, or later boosts would be turned away too.
    EXPECT_FALSE(controller->boosterUsing);
}

TEST_F(Boosts, PyramidRefusesWithoutPiecesInPlay) {
    // Loads an empty list, which leaves nothing for the boost to place.
    controller->LoadPuzzle(std::make_shared<PieceList>());
    EXPECT_FALSE(controller->ResolvePuzzle());
    EXPECT_FALSE(controller->boosterUsing);
}

TEST_F(Boosts, ScarabTurnsPiecesRightAndBringsTrayPiecesOntoTheBoardUncounted) {
    Engine::GameObject& onBoard = Player("Parallelogram");
    DragTo(onBoard, kBesideTheBoard);
    // Noted after the drop, because a piece already on the board must be turned on the spot and
    // not moved.
    const Engine::Vector3 boardSpot = onBoard.Position();
    EXPECT_TRUE(controller->MoveOutAndRotateCorrectPieces());
    Settle();
    // The pieces now have their hints' angles, but the player still has to place them, so none
    // counts.
    EXPECT_TRUE(controller->correctPieces.empty());
    for (const auto& piece : *controller->pieces) {
        EXPECT_EQ(piece->Parent(), &Object("Hint")) << piece->Name();
        EXPECT_NEAR(piece->Rotation(), Hint(piece->Name()).Rotation(), 0.01f) << piece->Name();
        EXPECT_LE(std::abs(piece->Position().x), 2.6f) << "within the board's rectangle";
        EXPECT_LE(std::abs(piece->Position().y), 2.6f);
    }
    ExpectAt(onBoard, boardSpot.XY());
}

TEST_F(Boosts, TimeMachineTakesAMinuteOffWhenALevelClockIsThere) {
    // The hook has not been set yet, so there is no clock and the boost reports that it did
    // nothing.
    EXPECT_FALSE(controller->TimeMachine()) << "nothing to take time from";
    float taken = 0.0f;
    // The lambda refers to a local variable, so the hook may be called only while this test runs.
    controller->hooks.RemoveSecondsFromTime = [&taken](float seconds) { taken += seconds; };
    EXPECT_TRUE(controller->TimeMachine());
    EXPECT_FLOAT_EQ(taken, 60.0f);
}

TEST_F(Boosts, ResetSendsTheWrongPiecesBackToTheirSlots) {
    Engine::GameObject& right = Player("SmallTriangle1");
    Engine::GameObject& wrong = Player("Square");
    DropBeside(right, "SmallTriangle1", {0.0f, 0.0f});
    DragTo(wrong, kBesideTheBoard);
    Settle();
    // Gives the slot a scale that can be recognised, so the check below shows that the piece takes
    // it from the slot.
    Object("SquareHint").SetLocalScale({150.0f, 150.0f, 150.0f});
    EXPECT_TRUE(controller->ResetWrongPieces());
    Settle();
    EXPECT_EQ(wrong.Parent(), &Object("PiecesContainer"));
    ExpectAt(wrong, Object("SquareHint").Position().XY());
    EXPECT_FLOAT_EQ(wrong.LocalScale().x, 150.0f) << "the slot's scale";
    // Back in the tray the piece has FixRotations enabled again.
    EXPECT_TRUE(wrong.GetComponent<FixRotations>()->Enabled());
    // The correct piece must come through untouched: still on the board and still counted.
    EXPECT_EQ(right.Parent(), &Object("Hint"));
    EXPECT_TRUE(IsCorrect(right));
}

}  // namespace
}  // namespace PuzzleTest
