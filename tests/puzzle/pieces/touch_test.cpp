/*
 * Checks how presses, drags, taps, the wheel and two-finger twists select, move and turn the
 * puzzle pieces. The scene tests send raw pointer events to the running Puzzle scene, then read
 * the pieces, the drag controller and the recorded messages. Tests that turn a piece first lay it
 * outside the tray, because a piece in the tray does not turn. Draggable's targetRotation changes
 * with the input, while the shown rotation and the scale follow as frames run, so some checks need
 * Frames or Settle first. The rotation arithmetic is tested on a bare Draggable without a scene.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "puzzle/pieces/fix_rotations.h"
#include "tests/puzzle/pieces/puzzle_fixture.h"

namespace PuzzleTest {
namespace {

using ::testing::ElementsAre;

// A piece released here belongs to the board and stays selected, but is not judged against the
// hint places, so these tests can turn and move it freely.
constexpr Engine::Vector2 kBoardSpot = kBesideTheBoard;

using Selection = PuzzleScene;

TEST_F(Selection, APieceLaidOnTheBoardStaysSelectedAndHighlighted) {
    Engine::GameObject& square = Player("Square");
    const Engine::Color normal = Colour(square);
    DragTo(square, kBoardSpot);
    EXPECT_EQ(controller->lastSelectedPiece.Get(), &square);
    EXPECT_TRUE(square.IsChildOf(Object("Hint")));
    // FixRotations holds a piece at its tray rotation, so it has to be off once the piece has left
    // the tray, or no turn would show.
    EXPECT_FALSE(square.GetComponent<FixRotations>()->Enabled());
    EXPECT_NE(Colour(square), normal);
    // The drag is made of many pointer moves but gives one message, for the release.
    EXPECT_THAT(recorder.Texts, ElementsAre("PieceMovedMessage: Piece Square"));
}

TEST_F(Selection, TheFirstTapOnAPieceSelectsItAndTheSecondTurnsIt) {
    Engine::GameObject& square = Player("Square");
    Engine::GameObject& triangle = Player("SmallTriangle1");
    const Engine::Color normal = Colour(square);
    // The two pieces are laid 3.6 units apart, so that a tap on one does not reach the other.
    DragTo(square, kBoardSpot + Engine::Vector2{-1.8f, 0.0f});
    DragTo(triangle, kBoardSpot + Engine::Vector2{1.8f, 0.0f});
    EXPECT_EQ(Colour(square), normal) << "the highlight went with the selection";
    // Drops the messages of the two drags, leaving the list to the taps below.
    recorder.Texts.clear();

    Tap(square.Position().XY());
    EXPECT_EQ(controller->lastSelectedPiece.Get(), &square);
    EXPECT_EQ(Drag(square).targetRotation, 0) << "the first tap only selects";
    // The square is still selected from the first tap, so this one turns it by 45 degrees.
    Tap(square.Position().XY());
    EXPECT_EQ(Drag(square).targetRotation, 45);
    // The tap sets targetRotation at once; the object itself takes the angle in the next frame.
    Frames(1);
    EXPECT_FLOAT_EQ(square.Rotation(), 45.0f) << "the piece shows its turn";
    EXPECT_EQ(Drag(triangle).targetRotation, 0);
    // Each tap is also a pick-up and a release, so each reports a move. The turn of the second tap
    // comes on top of that.
    EXPECT_THAT(recorder.Texts,
                ElementsAre("PieceMovedMessage: Piece Square", "PieceMovedMessage: Piece Square",
                            "PieceRotatedMessage: Piece Square"));
}

TEST_F(Selection, ATapInTheTrayPicksThePieceUpAndPutsItBack) {
    Engine::GameObject& square = Player("Square");
    // The press takes the piece out and the release over the tray puts it back and ends the
    // selection. The second tap therefore starts from nothing selected again and does not turn the
    // piece.
    Tap(square.Position().XY());
    Tap(square.Position().XY());
    EXPECT_EQ(controller->lastSelectedPiece.Get(), nullptr);
    EXPECT_EQ(square.Parent(), &Object("PiecesContainer"));
    EXPECT_EQ(Drag(square).targetRotation, 0);
}

TEST_F(Selection, ATapOnTheBoardTurnsTheSelectedPieceAndWithoutOneDoesNothing) {
    // This point is on the board and away from the spot where the square is laid later, so the tap
    // meets no piece.
    Tap({0.0f, 3.0f});
    EXPECT_TRUE(recorder.Texts.empty());
    Engine::GameObject& square = Player("Square");
    DragTo(square, kBoardSpot);
    Tap({0.0f, 3.0f});
    // Unlike a tap on an unselected piece, both taps turn: the drag left the square selected, so 2
    // x 45 = 90.
    Tap({0.0f, 3.0f});
    EXPECT_EQ(Drag(square).targetRotation, 90);
}

TEST_F(Selection, WhilePausedTouchesDoNothing) {
    Engine::GameObject& square = Player("Square");
    const Engine::Vector3 home = square.Position();
    // The controller's IsPaused hook reads this flag, so it holds from the next event on.
    paused = true;
    Tap(square.Position().XY());
    DragTo(square, kBoardSpot);
    Wheel(kBoardSpot, 1.0f);
    Tap(kBoardSpot);
    EXPECT_EQ(controller->lastSelectedPiece.Get(), nullptr);
    EXPECT_TRUE(square.IsChildOf(Object("PiecesContainer")));
    // Compared exactly, because a paused touch must not even start a movement.
    EXPECT_EQ(square.Position(), home);
    EXPECT_EQ(Drag(square).targetRotation, 0);
    EXPECT_TRUE(recorder.Texts.empty());
}

TEST_F(Selection, ATwistTurnsFreelyAndSnapsWhenItEnds) {
    Engine::GameObject& square = Player("Square");
    DragTo(square, kBoardSpot);
    // The wheel turns at a point away from the square, so it is the selected piece that takes the
    // twist. 27 degrees is 18 from 45 and 27 from 0, hence the snap upwards.
    Wheel({3.0f, 1.0f}, 0.6f);  // 27 degrees, snapped to 45 at the end
    EXPECT_EQ(Drag(square).targetRotation, 45);
    Frames(1);
    EXPECT_FLOAT_EQ(square.Rotation(), 45.0f);
}

struct WheelCase {
    const char* name;
    // Each entry is sent as a wheel event of its own, with one frame after it.
    std::vector<float> notches;  // positive: the wheel turned away from the player
    int rotation;
};

// WithParamInterface is used because PuzzleScene is already a gtest fixture; TestWithParam would
// bring in a second Test base.
class WheelOverAPiece : public PuzzleScene, public ::testing::WithParamInterface<WheelCase> {};

// Up turns the piece counter-clockwise, down clockwise, a step a notch, and the piece stays put.
TEST_P(WheelOverAPiece, TurnsItInStepsWithoutMovingIt) {
    Engine::GameObject& square = Player("Square");
    DragTo(square, kBoardSpot);
    // Lets the animations of the drop end, so that the position taken below is the resting one.
    Settle();
    ASSERT_EQ(Drag(square).targetRotation, 0);
    const Engine::Vector3 laid = square.Position();
    recorder.Texts.clear();
    // The pointer is a little off the piece's centre. A wheel turn that pulled the piece to the
    // pointer would fail the position check below.
    for (const float notches : GetParam().notches)
        Wheel(laid.XY() + Engine::Vector2{0.1f, -0.1f}, notches);
    Frames(1);
    EXPECT_EQ(Drag(square).targetRotation, GetParam().rotation);
    EXPECT_FLOAT_EQ(square.Rotation(), static_cast<float>(GetParam().rotation));
    EXPECT_EQ(square.Position(), laid);
    EXPECT_FALSE(Drag(square).isDragging);
    // The loop also passes with no messages at all, as less than a step may give none. What it
    // rules out is a report that the piece was moved.
    for (const std::string& text : recorder.Texts)
        EXPECT_EQ(text, "PieceRotatedMessage: Piece Square");
}

// One step down from 0 wraps to 315. Fractions have to add up across events: 0.4 three times is
// 1.2 notches and gives one step, although each 0.4 alone is only 18 degrees and would snap back
// to 0. 0.4 - 0.3 leaves 0.1 notch, which is no step.
INSTANTIATE_TEST_SUITE_P(
    UpAndDown, WheelOverAPiece,
    ::testing::Values(WheelCase{"Up", {1.0f}, 45}, WheelCase{"Down", {-1.0f}, 315},
                      WheelCase{"DownTwice", {-1.0f, -1.0f}, 270},
                      WheelCase{"UpUpDown", {1.0f, 1.0f, -1.0f}, 45},
                      WheelCase{"ThreeNotchesAtOnce", {3.0f}, 135},
                      WheelCase{"TouchpadScrollsAddUp", {0.4f, 0.4f, 0.4f}, 45},
                      WheelCase{"LessThanAStep", {0.4f, -0.3f}, 0}),
    [](const ::testing::TestParamInfo<WheelCase>& wheel) { return std::string(wheel.param.name); });

using Turning = PuzzleScene;

TEST_F(Turning, TheWheelOverATrayPieceLeavesItInTheTray) {
    Engine::GameObject& square = Player("Square");
    const Engine::Vector3 home = square.Position();
    // The tray rotation is read from the piece rather than taken as 0, so the check holds for
    // whatever angle the tray gives it.
    const float trayRotation = square.Rotation();
    Wheel(home.XY(), 1.0f);
    Frames(1);
    EXPECT_TRUE(square.IsChildOf(Object("PiecesContainer")));
    EXPECT_EQ(square.Position(), home);
    EXPECT_FLOAT_EQ(square.Rotation(), trayRotation);
    EXPECT_TRUE(recorder.Texts.empty());
}

TEST_F(Turning, TwoFingersOnAHeldPieceTurnItFreelyAndLettingGoSnapsIt) {
    Engine::GameObject& square = Player("Square");
    DragTo(square, kBoardSpot);
    const Engine::Vector2 held = square.Position().XY();
    const Engine::Vector2 second = held + Engine::Vector2{1.0f, 0.0f};
    Press(held);
    // Pointer 2 is the second finger. The mouse pointer acts as the first and stays down on the
    // piece, one unit to the left.
    Send(Input::PointerDown{2, Window(second), now});
    // The second finger goes 50 degrees round the first, counter-clockwise.
    const float radians = 50.0f * 3.14159265f / 180.0f;
    Send(Input::PointerMoved{
        2, Window(held + Engine::Vector2{std::cos(radians), std::sin(radians)}), now});
    // While both fingers are down the angle is free: 50 is not a multiple of 45 and must show as
    // it is, within a degree.
    EXPECT_NEAR(square.Rotation(), 50.0f, 1.0f);
    // The second finger goes up first, which ends the twist; the first then lets go of the piece.
    // 50 degrees is 5 from 45, so it snaps there.
    Send(Input::PointerUp{2, Window(held + Engine::Vector2{std::cos(radians), std::sin(radians)}),
                          now});
    Release(held);
    Frames(1);
    EXPECT_EQ(Drag(square).targetRotation, 45);
    EXPECT_FLOAT_EQ(square.Rotation(), 45.0f);
}

// A turn that ends is judged as a drop is. The second large triangle lies on its place, so a
// first one turned on the place beside it overlaps it and does not count.
class TurnedPieces : public PuzzleScene {
protected:
    void SetUp() override {
        PuzzleScene::SetUp();
        // If the neighbour does not count, this fatal failure in SetUp makes gtest skip the test
        // body, which would prove nothing without it.
        ASSERT_TRUE(IsCorrect(LayOnItsPlace("LargeTriangle2", 0)));
    }
    // Lays the piece on the place of its hint, turned that far from the hint's angle.
    Engine::GameObject& LayOnItsPlace(const std::string& name, int turnedBy) {
        Engine::GameObject& piece = Player(name);
        // The piece is turned beside the board, where nothing is judged, and only then dropped on
        // its place. The added 360 keeps the remainder from going negative: hint angle 0 turned by
        // -45 gives 315.
        TurnTo(piece, (HintAngle(name) + turnedBy + 360) % 360);
        DragTo(piece, Hint(name).Position().XY());
        // Callers read the position straight away, so the animations of the drop have to be over.
        Settle();
        return piece;
    }
    [[nodiscard]] int HintAngle(const std::string& name) const {
        // Rounded rather than cut, so that 44.99 reads as 45. A full turn reads as 0, which is why
        // the tests compare targetRotation modulo 360.
        return static_cast<int>(std::lround(Hint(name).Rotation())) % 360;
    }
};

enum class TurnWay { WheelUp, WheelDown, TapOnThePiece, TapOnTheBoard };

struct OntoCase {
    TurnWay way;
    int turnedBy;  // how far from its place the piece lies before the turn
};

class TurnedOntoItsPlace : public TurnedPieces, public ::testing::WithParamInterface<OntoCase> {};

TEST_P(TurnedOntoItsPlace, APieceCountsOnceItsTurnEnds) {
    Engine::GameObject& triangle = LayOnItsPlace("LargeTriangle1", GetParam().turnedBy);
    // Without this the test could pass for a piece that had counted since its drop.
    ASSERT_FALSE(IsCorrect(triangle)) << "turned off its place it overlaps its neighbour";
    const Engine::Vector2 on = triangle.Position().XY();
    switch (GetParam().way) {
        case TurnWay::WheelUp:
            Wheel(on, 1.0f);
            break;
        case TurnWay::WheelDown:
            Wheel(on, -1.0f);
            break;
        case TurnWay::TapOnThePiece:
            // One tap is enough, since the drop left the piece selected.
            Tap(on);
            break;
        case TurnWay::TapOnTheBoard:
            // A free point of the board: the tap turns the selected piece without touching it.
            Tap({3.5f, 3.5f});
            break;
    }
    EXPECT_EQ(Drag(triangle).targetRotation % 360, HintAngle("LargeTriangle1"));
    EXPECT_TRUE(IsCorrect(triangle));
    // Being counted also puts the piece exactly on its hint, not just near it.
    EXPECT_NEAR(triangle.Position().x, Hint("LargeTriangle1").Position().x, 1e-3f);
    EXPECT_NEAR(triangle.Position().y, Hint("LargeTriangle1").Position().y, 1e-3f);
}

// Each piece starts one step off in the direction that its turn makes good. Wheel up and both taps
// add 45, so they start at -45; wheel down takes 45 away and starts at 45.
INSTANTIATE_TEST_SUITE_P(EachWay, TurnedOntoItsPlace,
                         ::testing::Values(OntoCase{TurnWay::WheelUp, -45},
                                           OntoCase{TurnWay::WheelDown, 45},
                                           OntoCase{TurnWay::TapOnThePiece, -45},
                                           OntoCase{TurnWay::TapOnTheBoard, -45}));

// The parameter is the number of wheel notches, so the piece is turned off its place in both
// directions.
class TurnedOffItsPlace : public TurnedPieces, public ::testing::WithParamInterface<float> {};

// A tap cannot turn a counted piece (its release counts it again and lets it go); the wheel can.
TEST_P(TurnedOffItsPlace, ByTheWheelAPieceIsNoLongerCounted) {
    Engine::GameObject& triangle = LayOnItsPlace("LargeTriangle1", 0);
    ASSERT_TRUE(IsCorrect(triangle));
    Wheel(triangle.Position().XY(), GetParam());
    EXPECT_NE(Drag(triangle).targetRotation % 360, HintAngle("LargeTriangle1"));
    EXPECT_FALSE(IsCorrect(triangle));
    // Only the turned piece leaves the list; the neighbour laid in SetUp keeps its place in it.
    EXPECT_THAT(controller->correctPieces,
                ElementsAre(Engine::Ref<Engine::GameObject>(Player("LargeTriangle2"))));
}

INSTANTIATE_TEST_SUITE_P(UpAndDown, TurnedOffItsPlace, ::testing::Values(1.0f, -1.0f));

struct TurnCase {
    int from;
    int clockwise;         // RotateClockwise and the controller's turn
    int counterClockwise;  // RotateCounterClockwise
};

class Turns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(Turns, StepBy45AndStayWithin0To360) {
    Draggable draggable;
    draggable.targetRotation = GetParam().from;
    DragController::RotatePiecesClockwise(draggable);
    EXPECT_EQ(draggable.targetRotation, GetParam().clockwise);
    // Set back to the start angle, so that the second direction does not go on from the result of
    // the first.
    draggable.targetRotation = GetParam().from;
    draggable.RotateCounterClockwise();
    EXPECT_EQ(draggable.targetRotation, GetParam().counterClockwise);
}

// A turn goes to the next multiple of 45, not 45 further: 20 becomes 45 or 0, never 65. 315 turns
// on to 360 and not to 0, and from 360 the next step is 45, so 0 and 360 behave alike.
INSTANTIATE_TEST_SUITE_P(FromEachSide, Turns,
                         ::testing::Values(TurnCase{0, 45, 315}, TurnCase{315, 360, 270},
                                           TurnCase{360, 45, 315}, TurnCase{45, 90, 0},
                                           TurnCase{20, 45, 0}));

struct TwistCase {
    int rotation;
    float delta;
    int expected;
};

class Twists : public ::testing::TestWithParam<TwistCase> {};

// A twist turns on across the full turn either way; a full turn reads 360.
TEST_P(Twists, TurnByTheWholeDegreesAroundTheCircle) {
    // The free function and the method have to agree. The false passed to RotateInAngles leaves
    // the angle unsnapped.
    EXPECT_EQ(TwistedRotation(GetParam().rotation, GetParam().delta), GetParam().expected);
    Draggable draggable;
    draggable.targetRotation = GetParam().rotation;
    draggable.RotateInAngles(GetParam().delta, false);
    EXPECT_EQ(draggable.targetRotation, GetParam().expected);
}

// 10 - 20 is -10 and reads 350; 350 + 30 is 380 and reads 20. The fraction of a twist is dropped
// towards zero, so 10.9 turns by 10 and -0.7 by nothing. A result of 0 reads 360, even when
// nothing was turned.
INSTANTIATE_TEST_SUITE_P(AcrossTheSeam, Twists,
                         ::testing::Values(TwistCase{10, -20.0f, 350}, TwistCase{350, 30.0f, 20},
                                           TwistCase{355, 5.0f, 360}, TwistCase{360, 10.9f, 10},
                                           TwistCase{0, 0.0f, 360}, TwistCase{45, -45.0f, 360},
                                           TwistCase{90, -0.7f, 90}));

// With snapping on, the angle given is the new angle and not a twist added to the old one, so one
// Draggable can serve all cases. 22.5 lies halfway between 0 and 45 and goes up. 400 ends at 360,
// neither at 405 nor wrapped round to 45.
TEST(FixedAngles, SnapToTheNearestStepWithTiesUpwards) {
    Draggable draggable;
    for (const auto& [angle, expected] : std::vector<std::pair<float, int>>{
             {352.0f, 360}, {22.5f, 45}, {22.4f, 0}, {-10.0f, 0}, {400.0f, 360}}) {
        draggable.RotateInAngles(angle, true);
        EXPECT_EQ(draggable.targetRotation, expected) << angle;
    }
}

using Dragging = PuzzleScene;

TEST_F(Dragging, APieceFollowsTheFingerFromWhereItWasGrabbed) {
    Engine::GameObject& square = Player("Square");
    // Grabbed off the centre by (0.2, 0.1), and the piece keeps that offset. After a move of (1,
    // 2) its centre is 1 - 0.2 = 0.8 and 2 - 0.1 = 1.9 away from the grab point.
    const Engine::Vector2 grab = square.Position().XY() + Engine::Vector2{0.2f, 0.1f};
    Press(grab);
    Move(grab + Engine::Vector2{0.5f, 1.0f});
    Move(grab + Engine::Vector2{1.0f, 2.0f});
    EXPECT_NEAR(square.Position().x - grab.x, 0.8f, 0.02f);
    EXPECT_NEAR(square.Position().y - grab.y, 1.9f, 0.02f);
    EXPECT_EQ(Order(square), Draggable::kDraggingSortingOrder + 1)
        << "above every piece while dragged";
    Release(grab + Engine::Vector2{1.0f, 2.0f});
    EXPECT_FALSE(Drag(square).isDragging);
}

struct EdgeCase {
    const char* name;
    Engine::Vector2 push;  // far beyond one edge of the screen
};

class KeptOnScreen : public PuzzleScene, public ::testing::WithParamInterface<EdgeCase> {};

// The square shows as a diamond: its outermost vertex towards the edge ends on the edge.
TEST_P(KeptOnScreen, TheOutermostPointStopsAtTheEdge) {
    Engine::GameObject& square = Player("Square");
    const Engine::Vector2 start = square.Position().XY();
    Press(start);
    Frames(30);  // the jump to the board size is over
    Move(start + GetParam().push * 0.5f);
    Move(start + GetParam().push);
    const Engine::CameraView camera = Engine::CameraView::Of(*world);
    float lowX = 1e9f, highX = -1e9f, lowY = 1e9f, highY = -1e9f;
    // Measured on the collider's outline in screen pixels, so the test sees the turned and scaled
    // shape and not just the piece's centre.
    for (const Engine::Vector2 point :
         square.GetComponent<Engine::PolygonCollider>()->WorldPath(0)) {
        const Engine::Vector2 screen = camera.WorldToScreen(point);
        lowX = std::min(lowX, screen.x);
        highX = std::max(highX, screen.x);
        lowY = std::min(lowY, screen.y);
        highY = std::max(highY, screen.y);
    }
    // Half a pixel is allowed on each side of the 720 x 1280 screen.
    EXPECT_GE(lowX, -0.5f);
    EXPECT_LE(highX, 720.5f);
    EXPECT_GE(lowY, -0.5f);
    EXPECT_LE(highY, 1280.5f);
    // The distance to the nearest edge. The four checks above would also pass for a piece stopped
    // well inside the screen; this one demands that it got all the way.
    const float touching = std::min(
        {std::abs(lowX), std::abs(highX - 720.0f), std::abs(lowY), std::abs(highY - 1280.0f)});
    EXPECT_LT(touching, 0.5f) << "the piece rests against the edge";
}

// TopRight pushes past two edges at once, so each axis has to be limited by itself.
INSTANTIATE_TEST_SUITE_P(
    EachEdge, KeptOnScreen,
    ::testing::Values(EdgeCase{"Right", {20.0f, 0.0f}}, EdgeCase{"Left", {-20.0f, 0.0f}},
                      EdgeCase{"Top", {0.0f, 30.0f}}, EdgeCase{"Bottom", {0.0f, -30.0f}},
                      EdgeCase{"TopRight", {20.0f, 30.0f}}),
    [](const ::testing::TestParamInfo<EdgeCase>& edge) { return std::string(edge.param.name); });

TEST_F(Dragging, PickingUpSwellsThePieceBy15PercentAndSettlesAtTheBoardScale) {
    Engine::GameObject& square = Player("Square");
    Press(square.Position().XY());
    // Press already runs one frame, so scales[0] is the size after frame 1 and scales[8] the size
    // after frame 9. The swollen size is 200 x 1.15 = 230.
    std::vector<float> scales{square.LocalScale().x};
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        scales.push_back(square.LocalScale().x);
    }
    // 9 frames of 1/60 s end the swell exactly at its size; the back ease overshoots on the way.
    EXPECT_FLOAT_EQ(scales[8], 230.0f);
    EXPECT_FLOAT_EQ(scales.back(), 200.0f);
}

TEST_F(Dragging, ReleasedPiecesLieAboveTheOthersOnTheBoard) {
    Engine::GameObject& square = Player("Square");
    Engine::GameObject& triangle = Player("SmallTriangle1");
    DragTo(square, kBoardSpot + Engine::Vector2{-1.8f, 0.0f});
    DragTo(triangle, kBoardSpot + Engine::Vector2{1.8f, 0.0f});
    EXPECT_EQ(Order(square), 21);
    EXPECT_EQ(Order(triangle), 22);
    // Dropping the square again gives it a new highest order, 23. It does not go back to its old
    // 21, which would leave it under the triangle.
    DragTo(square, kBoardSpot + Engine::Vector2{-1.8f, -0.2f});
    EXPECT_EQ(Order(square), 23);
    EXPECT_THAT(recorder.Texts, ElementsAre("PieceMovedMessage: Piece Square",
                                            "PieceMovedMessage: Piece SmallTriangle1",
                                            "PieceMovedMessage: Piece Square"));
}

TEST_F(Dragging, ReleasingOverTheTrayReturnsThePieceToItsSlotWithTheSlotsScale) {
    Engine::GameObject& square = Player("Square");
    Engine::GameObject& slot = Object("SquareHint");
    DragTo(square, kBoardSpot);
    Settle();
    // The slot's scale is changed while the piece is away, so the piece has to read it on its
    // return and cannot use one remembered from before.
    slot.SetLocalScale({150.0f, 150.0f, 150.0f});
    recorder.Texts.clear();
    DragTo(square, {2.5f, -5.5f});
    Settle();
    EXPECT_EQ(square.Parent(), &Object("PiecesContainer"));
    EXPECT_NEAR(square.Position().x, slot.Position().x, 1e-4f);
    EXPECT_NEAR(square.Position().y, slot.Position().y, 1e-4f);
    EXPECT_FLOAT_EQ(square.LocalScale().x, 150.0f);
    // On again, so that the piece is held at its tray rotation once more.
    EXPECT_TRUE(square.GetComponent<FixRotations>()->Enabled());
    EXPECT_EQ(controller->lastSelectedPiece.Get(), nullptr);
    EXPECT_TRUE(recorder.Texts.empty()) << "a piece put back is not moved";
}

TEST_F(Dragging, ATrayPieceKeepsItsTrayRotation) {
    Engine::GameObject& triangle = Player("SmallTriangle2");
    const float trayRotation = 30.0f;
    triangle.SetLocalRotation(trayRotation);
    // Both the shown rotation and the one that FixRotations keeps are set to 30. The
    // targetRotation of 90 below must then have no effect while the piece is in the tray.
    triangle.GetComponent<FixRotations>()->rotation = trayRotation;
    Drag(triangle).targetRotation = 90;
    Frames(2);
    EXPECT_FLOAT_EQ(triangle.LocalRotation(), trayRotation);
}

TEST_F(Dragging, AResetPieceGlidesBackToWhereItWasCreated) {
    Engine::GameObject& square = Player("Square");
    const Piece& piece = *square.GetComponent<Piece>();
    DragTo(square, kBoardSpot);
    Settle();
    square.GetComponent<Piece>()->Reset();
    // Reset only starts the way back; the piece moves in the frames that follow.
    EXPECT_TRUE(Drag(square).isResetting);
    float distance = Geometry::Distance(square.Position().XY(), piece.startPosition.XY());
    // The cap of 30 frames makes a reset that does not end fail the check below instead of looping
    // for ever.
    for (int frame = 0; frame < 30 && Drag(square).isResetting; ++frame) {
        world->Frame(1.0);
        const float left = Geometry::Distance(square.Position().XY(), piece.startPosition.XY());
        // Strictly nearer after each frame: the glide may neither stall nor overshoot before it
        // ends.
        EXPECT_LT(left, distance);
        distance = left;
    }
    EXPECT_FALSE(Drag(square).isResetting);
    EXPECT_LT(distance, 1e-4f);
}

}  // namespace
}  // namespace PuzzleTest
