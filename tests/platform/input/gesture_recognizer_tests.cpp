/*
 * Feeds raw pointer, wheel and key events to a gesture recognizer and compares the gestures that
 * come out, in order. HitTest stands in for the scene and decides which target a press or wheel
 * turn belongs to. Feed passes the events on and then drains the queue, so each call returns only
 * what its own events caused, while fingers that are down stay down for the next call. The tests
 * move from taps and drags to two-finger twists, then to the wheel and the back key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/gesture_recognizer.h"

namespace Input {
namespace {

using Geometry::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;

// Distinct numbers, so that a pointer id mistaken for a target, or one finger for the other, shows
// up in a comparison.
constexpr TargetId kPiece = 11;
constexpr TargetId kBoard = 22;
constexpr PointerId kFinger = 3;
constexpr PointerId kSecondFinger = 4;

// A piece covers x < 100; the board is everywhere else but below y = 500, where nothing is.
TargetId HitTest(Vector2 point) {
    // Checked before x, so a point at (50, 600) hits nothing although its x lies in the piece's
    // range.
    if (point.y >= 500.0f) {
        return kNoTarget;
    }
    return point.x < 100.0f ? kPiece : kBoard;
}

// Leaving out `rotation` still checks it: the expected gesture then has a turn of exactly 0.
Gesture G(GestureKind kind, TargetId target, Vector2 position, float rotation = 0.0f) {
    return {kind, target, position, rotation};
}

class GestureTest : public testing::Test {
protected:
    // Draining at the end lets a test set up a state with one call and examine only the effect of
    // the next.
    std::vector<Gesture> Feed(const std::vector<RawEvent>& events) {
        for (const RawEvent& event : events) {
            recognizer.Handle(event);
        }
        return recognizer.TakeGestures();
    }

    // GoogleTest builds a new fixture for each test, so no pressed pointer carries over between
    // tests.
    GestureRecognizer recognizer{HitTest};
};

// The move of (3, 2) stays within the slop and reports nothing, yet Release and Tap carry the
// position of the lift, not of the press. Tap comes after Release.
TEST_F(GestureTest, QuickClickIsPressReleaseTap) {
    EXPECT_THAT(Feed({PointerDown{kMousePointer, {50, 50}, 1.0},
                      PointerMoved{kMousePointer, {53, 52}, 1.05},
                      PointerUp{kMousePointer, {53, 52}, 1.1}}),
                ElementsAre(G(GestureKind::Press, kPiece, {50, 50}),
                            G(GestureKind::Release, kPiece, {53, 52}),
                            G(GestureKind::Tap, kPiece, {53, 52})));
}

// Both limits are inclusive: 0.3 seconds and 8 pixels still make a tap, 0.31 seconds or 8.5 pixels
// don't.
TEST_F(GestureTest, TapRuleOfTimeAndDistance) {
    struct Case {
        const char* name;
        double heldSeconds;
        Vector2 upAt;
        bool tap;
    };
    const Case cases[] = {
        {"at the time limit", 0.3, {50, 50}, true},
        {"held too long", 0.31, {50, 50}, false},
        {"lifted at the slop", 0.1, {58, 50}, true},
        {"lifted beyond the slop", 0.1, {58.5f, 50}, false},
    };
    // The cases share one recognizer, so each lift must also leave it ready for a new press.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto gestures = Feed(
            {PointerDown{kFinger, {50, 50}, 2.0}, PointerUp{kFinger, c.upAt, 2.0 + c.heldSeconds}});
        // A tap is the last gesture of its sequence, so looking at the end of the list is enough.
        EXPECT_EQ(gestures.back().kind == GestureKind::Tap, c.tap);
    }
}

// A move of 14 pixels is beyond the default slop of 8 but within the 16 that apply at 320 dots per
// inch, so it remains a tap.
TEST_F(GestureTest, SlopScalesWithDotsPerInch) {
    recognizer.SetDotsPerInch(320.0f);  // slop 16 pixels
    EXPECT_THAT(Feed({PointerDown{kFinger, {50, 50}, 0.0}, PointerMoved{kFinger, {64, 50}, 0.1},
                      PointerUp{kFinger, {64, 50}, 0.2}}),
                ElementsAre(G(GestureKind::Press, kPiece, {50, 50}),
                            G(GestureKind::Release, kPiece, {64, 50}),
                            G(GestureKind::Tap, kPiece, {64, 50})));
}

// Once past the slop, the gesture stays a drag: the move to x = 52 is only 2 pixels from the start
// but is still reported, and the lift gives TransformCompleted instead of Tap.
TEST_F(GestureTest, DragReportsEveryMovePastTheSlopThenCompletes) {
    EXPECT_THAT(Feed({PointerDown{kFinger, {50, 50}, 0.0},
                      PointerMoved{kFinger, {55, 50}, 0.02},  // within the slop: nothing
                      PointerMoved{kFinger, {70, 50}, 0.04},
                      PointerMoved{kFinger, {52, 50}, 0.06},  // back near the start: still a drag
                      PointerUp{kFinger, {52, 50}, 0.08}}),
                ElementsAre(G(GestureKind::Press, kPiece, {50, 50}),
                            G(GestureKind::Transform, kPiece, {70, 50}),
                            G(GestureKind::Transform, kPiece, {52, 50}),
                            G(GestureKind::Release, kPiece, {52, 50}),
                            G(GestureKind::TransformCompleted, kPiece, {52, 50})));
}

// HitTest would return the board at x = 300. The target is fixed at the press, so an object
// dragged quickly isn't lost.
TEST_F(GestureTest, DragKeepsItsTargetWhenThePointerLeavesIt) {
    const auto gestures =
        Feed({PointerDown{kFinger, {50, 50}, 0.0}, PointerMoved{kFinger, {300, 50}, 0.1},
              PointerUp{kFinger, {300, 50}, 0.2}});
    for (const Gesture& g : gestures) {
        EXPECT_EQ(g.target, kPiece);
    }
}

// The later move to (50, 100) is over the piece, but a press that hit nothing must not pick up a
// target on the way.
TEST_F(GestureTest, PressOnNothingReportsNothing) {
    EXPECT_THAT(Feed({PointerDown{kFinger, {50, 600}, 0.0}, PointerMoved{kFinger, {50, 100}, 0.1},
                      PointerUp{kFinger, {50, 100}, 0.2}}),
                IsEmpty());
    EXPECT_FALSE(recognizer.IsTracking());
}

// With two fingers down the position is their midpoint: (200, 200) and (200, 100) give (200, 150).
// Rotation is the turn since the previous move, so going back reports -90 and not 0. Lifting the
// second finger reports nothing; Release and completion wait for the last one.
TEST_F(GestureTest, TwoFingerTwistReportsTurnsCounterClockwiseOnScreen) {
    // The second finger circles the first; on screen (y down) going from right to above is a
    // counter-clockwise quarter turn.
    EXPECT_THAT(
        Feed({PointerDown{kFinger, {200, 200}, 0.0}, PointerDown{kSecondFinger, {300, 200}, 0.01},
              PointerMoved{kSecondFinger, {200, 100}, 0.1},
              PointerMoved{kSecondFinger, {300, 200}, 0.2},
              PointerUp{kSecondFinger, {300, 200}, 0.3}, PointerUp{kFinger, {200, 200}, 0.31}}),
        ElementsAre(G(GestureKind::Press, kBoard, {200, 200}),
                    G(GestureKind::Transform, kBoard, {200, 150}, 90.0f),
                    G(GestureKind::Transform, kBoard, {250, 200}, -90.0f),
                    G(GestureKind::Release, kBoard, {200, 200}),
                    G(GestureKind::TransformCompleted, kBoard, {200, 200})));
}

// The new offset is about (-98.5, 17.4), which is 190 degrees with y turned upwards, or -170 in
// the range of atan2. The plain difference from 180 is then -350, which has to be wrapped to 10.
TEST_F(GestureTest, TwistAcrossTheHalfTurnIsASmallTurn) {
    // From pointing left (180 degrees) to a little below left on screen: 10 degrees
    // counter-clockwise, not 350 the other way.
    const auto gestures =
        Feed({PointerDown{kFinger, {200, 200}, 0.0}, PointerDown{kSecondFinger, {100, 200}, 0.0},
              PointerMoved{kSecondFinger, {101.519f, 217.365f}, 0.1}});
    ASSERT_EQ(gestures.size(), 2u);
    EXPECT_NEAR(gestures[1].rotationDelta, 10.0f, 0.01f);
}

// A second finger rules out a tap even though time and distance would allow one. No turn was
// reported either, so there is no TransformCompleted.
TEST_F(GestureTest, TwoFingersThatLiftWithoutMovingAreNoTap) {
    EXPECT_THAT(
        Feed({PointerDown{kFinger, {200, 200}, 0.0}, PointerDown{kSecondFinger, {250, 200}, 0.01},
              PointerUp{kSecondFinger, {250, 200}, 0.1}, PointerUp{kFinger, {200, 200}, 0.1}}),
        ElementsAre(G(GestureKind::Press, kBoard, {200, 200}),
                    G(GestureKind::Release, kBoard, {200, 200})));
}

// The finger that began the gesture lifts first, and the other takes over with the same target.
// Its move of 2 pixels is reported at once, with no new slop to overcome, and at its own position
// instead of a midpoint.
TEST_F(GestureTest, AfterATwistTheRemainingFingerDrags) {
    const auto gestures =
        Feed({PointerDown{kFinger, {200, 200}, 0.0}, PointerDown{kSecondFinger, {300, 200}, 0.0},
              PointerMoved{kSecondFinger, {300, 210}, 0.1}, PointerUp{kFinger, {200, 200}, 0.2},
              PointerMoved{kSecondFinger, {302, 210}, 0.3}});
    EXPECT_EQ(gestures.back(), G(GestureKind::Transform, kBoard, {302, 210}));
}

// The first Feed discards the Press. The second sends a whole press of a third pointer, a lift of
// one that was never down and a repeated down of the first finger; the gesture must survive them
// all.
TEST_F(GestureTest, ThirdFingerAndUnknownPointersAreIgnored) {
    Feed({PointerDown{kFinger, {200, 200}, 0.0}, PointerDown{kSecondFinger, {300, 200}, 0.0}});
    EXPECT_THAT(Feed({PointerDown{9, {250, 250}, 0.1}, PointerMoved{9, {260, 260}, 0.1},
                      PointerUp{9, {260, 260}, 0.1}, PointerUp{42, {0, 0}, 0.1},
                      PointerDown{kFinger, {0, 0}, 0.1}}),
                IsEmpty());
    EXPECT_TRUE(recognizer.IsTracking());
}

// A wheel has no lift to end its turn, so the completion follows directly. One notch is 45 degrees
// by default and keeps its sign. At y = 600 there is no target, hence no gesture.
TEST_F(GestureTest, WheelOverAnObjectIsATwistThenItsCompletion) {
    EXPECT_THAT(Feed({WheelTurned{{300, 100}, -1.0f, 0.0}}),
                ElementsAre(G(GestureKind::Transform, kBoard, {300, 100}, -45.0f),
                            G(GestureKind::TransformCompleted, kBoard, {300, 100})));
    EXPECT_THAT(Feed({WheelTurned{{300, 600}, 1.0f, 0.0}}), IsEmpty());
}

// The finger is still down from the first Feed, and a turn of the board must not mix with it.
TEST_F(GestureTest, WheelIsIgnoredDuringAGesture) {
    Feed({PointerDown{kFinger, {50, 50}, 0.0}});
    EXPECT_THAT(Feed({WheelTurned{{300, 100}, 2.0f, 0.0}}), IsEmpty());
}

// Settings go in through the constructor, hence a recognizer separate from the fixture's. Two
// notches of 15 degrees make 30.
TEST_F(GestureTest, WheelDegreesPerNotchIsASetting) {
    GestureSettings settings;
    settings.wheelDegreesPerNotch = 15.0f;
    GestureRecognizer fine(HitTest, settings);
    fine.Handle(WheelTurned{{50, 50}, 2.0f, 0.0});
    EXPECT_EQ(fine.TakeGestures().front().rotationDelta, 30.0f);
}

TEST_F(GestureTest, BackKeyNeedsNoTarget) {
    EXPECT_THAT(Feed({BackPressed{1.0}}), ElementsAre(G(GestureKind::Back, kNoTarget, {})));
}

// Feed has already taken the Back gesture, so a second take must not return it again.
TEST_F(GestureTest, TakeGesturesEmptiesTheQueue) {
    Feed({BackPressed{}});
    EXPECT_THAT(recognizer.TakeGestures(), IsEmpty());
}

}  // namespace
}  // namespace Input
