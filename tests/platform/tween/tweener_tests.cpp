/*
 * Drives a Tweener by hand and compares plain values with the ones worked out for chosen moments.
 * Tests hand it tracks made of a getter, a setter, an end value and a duration, either alone or
 * lined up in a Sequence, and time passes only through Step. The fixture's getters and setters
 * work on its own floats, while callbacks leave their names in a log, so both values and order can
 * be checked. Later tests kill or start tweens from inside callbacks and setters, while a Step is
 * still running. The last ones cover angles and paths.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/tweener.h"

namespace Tween {
namespace {

using testing::ElementsAre;

// Two kinds of value the tween library does not know: anything with +, - and * by a float
// tweens.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Compares the floats exactly, which suits the tests because their halfway values have exact
    // float forms.
    friend constexpr bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    // Together with + and * this allows start + (end - start) * progress: from 1 to 3 at half way
    // gives 1 + 2 * 0.5 = 2.
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator*(Vector3 v, float f) { return {v.x * f, v.y * f, v.z * f}; }
};

struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend constexpr bool operator==(Colour, Colour) = default;
    friend constexpr Colour operator+(Colour p, Colour q) {
        return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
    }
    // A difference of colours may have negative parts, as 0 - 1 for red in the test below, so
    // nothing is clamped here.
    friend constexpr Colour operator-(Colour p, Colour q) {
        return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
    }
    friend constexpr Colour operator*(Colour c, float f) {
        return {c.r * f, c.g * f, c.b * f, c.a * f};
    }
};

// Two targets, so that a test can kill the tweens of one and see the other go on.
constexpr TargetId kPiece = 7;
constexpr TargetId kOtherPiece = 8;

// A few animated values and a log of what happened, in order.
class TweenerTest : public testing::Test {
protected:
    // The getter reads the member when it is called, not when the track is built, so the start
    // value can still change after Play.
    Track ScaleTo(float end, float duration, Ease ease = Ease::Linear) {
        return To<float>([this] { return scale; }, [this](float v) { scale = v; }, end, duration,
                         ease);
    }
    Track AlphaTo(float end, float duration) {
        return To<float>([this] { return alpha; }, [this](float v) { alpha = v; }, end, duration);
    }
    // The text is captured by copy because the callback runs long after the argument is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    Tweener tweens;
    float scale = 200.0f;
    float alpha = 0.0f;
    std::vector<std::string> log;
};

// The steps reach 0.075, 0.125 and 0.15 seconds, which is half, five sixths and all of the way.
// The last comparison is exact: the end value itself must be written, not a result of the easing
// that comes close to it.
TEST_F(TweenerTest, ValueAtGivenTimesEndsExactlyOnTheEndValue) {
    tweens.Play(kPiece, ScaleTo(230.0f, 0.15f, Ease::OutBack));
    tweens.Step(0.075f);
    EXPECT_NEAR(scale, 200.0f + 30.0f * Evaluate(Ease::OutBack, 0.5f), 1e-3f);
    tweens.Step(0.05f);
    EXPECT_GT(scale, 230.0f);  // the overshoot
    tweens.Step(0.025f);
    EXPECT_EQ(scale, 230.0f);
    EXPECT_EQ(tweens.Count(), 0u);
}

// Nine steps of 1/60 make 0.15 seconds, eight only about 0.133. The sum of rounded floats need not
// hit 0.15 exactly, yet the ninth step must finish the tween.
TEST_F(TweenerTest, FixedStepsAddingUpToTheDurationFinishIt) {
    const TweenId id = tweens.Play(kPiece, ScaleTo(230.0f, 0.15f));
    for (int i = 0; i < 8; ++i) {
        tweens.Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(tweens.IsPlaying(id));
    EXPECT_LT(scale, 230.0f);
    tweens.Step(1.0f / 60.0f);
    EXPECT_EQ(scale, 230.0f);
    EXPECT_FALSE(tweens.IsPlaying(id));
}

// After one second of delay, half of the track has run: from 0 to 100 that is 50. A start value
// read in Play would give 150 instead.
TEST_F(TweenerTest, StartValueIsReadWhenTheTrackBegins) {
    tweens.Play(Sequence(kPiece).Append(ScaleTo(100.0f, 1.0f)).SetDelay(1.0f));
    scale = 0.0f;  // changed after playing, before the delay is over
    tweens.Step(1.5f);
    EXPECT_FLOAT_EQ(scale, 50.0f);
}

// The second step brings the time to 0.75, of which the delay uses 0.5. The remaining 0.25 must
// move the value in that same step: 200 + 100 * 0.25 = 225.
TEST_F(TweenerTest, DelayLeftoverGoesToTheTimeline) {
    tweens.Play(Sequence(kPiece).Append(ScaleTo(300.0f, 1.0f)).SetDelay(0.5f));
    tweens.Step(0.25f);
    EXPECT_EQ(scale, 200.0f);
    tweens.Step(0.5f);
    EXPECT_FLOAT_EQ(scale, 225.0f);
}

// Both joined tracks begin with the first, so one step of half the duration puts all three values
// half way. The setters refer to locals, so no Step may follow once the test body has ended.
TEST_F(TweenerTest, FromToTweensEveryValueKind) {
    Geometry::Vector2 position;
    Vector3 scale3;
    Colour colour;
    tweens.Play(Sequence(kPiece)
                    .Append(FromTo<Geometry::Vector2>(
                        {0, 0}, {10, -20}, [&](Geometry::Vector2 v) { position = v; }, 1))
                    .Join(FromTo<Vector3>(
                        {1, 1, 1}, {3, 5, 1}, [&](Vector3 v) { scale3 = v; }, 1))
                    .Join(FromTo<Colour>(
                        {1, 1, 1, 0}, {0, 0.5f, 1, 1}, [&](Colour c) { colour = c; }, 1)));
    tweens.Step(0.5f);
    EXPECT_EQ(position, (Geometry::Vector2{5, -10}));
    EXPECT_EQ(scale3, (Vector3{2, 3, 1}));
    EXPECT_EQ(colour, (Colour{0.5f, 0.75f, 1, 0.5f}));
}

// The first track fills 0 to 0.15 and the second 0.15 to 0.3. The joined one starts with the
// second and runs on to 0.45, so at 0.225 the scale is half way back and alpha has done 0.075 of
// 0.3, a quarter.
TEST_F(TweenerTest, AppendRunsAfterJoinRunsWith) {
    tweens.Play(Sequence(kPiece)
                    .Append(ScaleTo(230.0f, 0.15f))
                    .Append(ScaleTo(200.0f, 0.15f))
                    .Join(AlphaTo(1.0f, 0.3f)));
    tweens.Step(0.15f);
    EXPECT_EQ(scale, 230.0f);
    EXPECT_EQ(alpha, 0.0f);  // joined to the second track, not begun yet
    tweens.Step(0.075f);
    EXPECT_FLOAT_EQ(scale, 215.0f);
    EXPECT_FLOAT_EQ(alpha, 0.25f);
    tweens.Step(0.075f);
    EXPECT_EQ(scale, 200.0f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    tweens.Step(0.15f);
    EXPECT_EQ(alpha, 1.0f);
}

// The timeline is 0.8 seconds long and one step passes over it all. The first callback must still
// see 230, which fails if the later track writes its end value before the callback runs.
TEST_F(TweenerTest, OneLongStepRunsEverythingInTimelineOrder) {
    std::vector<float> seen;
    tweens.Play(Sequence(kPiece)
                    .Append(ScaleTo(230.0f, 0.15f))
                    .AppendCallback([&] { seen.push_back(scale); })
                    .AppendInterval(0.5f)
                    .AppendCallback(Note("after interval"))
                    .Append(ScaleTo(100.0f, 0.15f))
                    .OnComplete([&] {
                        seen.push_back(scale);
                        log.push_back("complete");
                    }));
    tweens.Step(10.0f);
    EXPECT_THAT(seen, ElementsAre(230.0f, 100.0f));
    EXPECT_THAT(log, ElementsAre("after interval", "complete"));
}

// Callback and completion fall on the same moment, so their order in the log matters. The extra
// second at the end shows that neither fires twice.
TEST_F(TweenerTest, IntervalDelaysTheCallbacksAfterIt) {
    tweens.Play(Sequence(kPiece)
                    .AppendInterval(1.0f)
                    .AppendCallback(Note("callback"))
                    .OnComplete(Note("complete")));
    tweens.Step(0.9f);
    EXPECT_TRUE(log.empty());
    tweens.Step(0.1f);
    EXPECT_THAT(log, ElementsAre("callback", "complete"));
    tweens.Step(1.0f);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenerTest, TrackWithoutMotionOnlyTakesTime) {
    tweens.Play(Sequence(kPiece)
                    .Append(Track{0.5f, Ease::Linear, nullptr})
                    .AppendCallback(Note("callback")));
    tweens.Step(0.4f);
    EXPECT_TRUE(log.empty());
    tweens.Step(0.1f);
    EXPECT_THAT(log, ElementsAre("callback"));
}

// At 0.6 the track is over but the timeline lasts 1.0, so completion depends on the whole length
// and not on the last motion.
TEST_F(TweenerTest, TrailingIntervalPostponesCompletion) {
    tweens.Play(Sequence(kPiece)
                    .Append(ScaleTo(0.0f, 0.5f))
                    .AppendInterval(0.5f)
                    .OnComplete(Note("complete")));
    tweens.Step(0.6f);
    EXPECT_EQ(scale, 0.0f);
    EXPECT_TRUE(log.empty());
    tweens.Step(0.4f);
    EXPECT_THAT(log, ElementsAre("complete"));
}

// A duration of zero must not be divided by, and even a step of zero time has to carry the track
// to its end.
TEST_F(TweenerTest, ZeroDurationTrackEndsInTheFirstStep) {
    tweens.Play(Sequence(kPiece).Append(ScaleTo(5.0f, 0.0f)).OnComplete(Note("complete")));
    tweens.Step(0.0f);
    EXPECT_EQ(scale, 5.0f);
    EXPECT_THAT(log, ElementsAre("complete"));
}

// Killing leaves values where they are, at half way: 250 and 0.5, neither put back nor moved to
// the end. The other target's tween reaches 1 as if nothing had happened.
TEST_F(TweenerTest, KillByTargetStopsOnlyThatTargetsTweens) {
    float other = 0.0f;
    tweens.Play(kPiece, ScaleTo(300.0f, 1.0f));
    tweens.Play(Sequence(kPiece).Append(AlphaTo(1.0f, 1.0f)).OnComplete(Note("complete")));
    tweens.Play(kOtherPiece, To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1));
    tweens.Step(0.5f);
    tweens.Kill(kPiece);
    EXPECT_FALSE(tweens.HasTweens(kPiece));
    EXPECT_TRUE(tweens.HasTweens(kOtherPiece));
    tweens.Step(1.0f);
    EXPECT_FLOAT_EQ(scale, 250.0f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_TRUE(log.empty());  // killed tweens never complete
}

// Both tweens share a target, so only the id returned by Play can tell them apart.
TEST_F(TweenerTest, KillByIdStopsOneTween) {
    const TweenId first = tweens.Play(kPiece, ScaleTo(300.0f, 1.0f));
    tweens.Play(kPiece, AlphaTo(1.0f, 1.0f));
    tweens.Kill(first);
    tweens.Step(1.0f);
    EXPECT_EQ(scale, 200.0f);
    EXPECT_EQ(alpha, 1.0f);
}

// The track has no duration and is due at the same moment as the callback. Time alone would let it
// run in this step, so only the kill keeps the scale at 200.
TEST_F(TweenerTest, KillingItsOwnTargetFromACallbackStopsTheRestOfTheSequence) {
    tweens.Play(Sequence(kPiece)
                    .AppendCallback([this] { tweens.Kill(kPiece); })
                    .Append(ScaleTo(0.0f, 0.0f))
                    .OnComplete(Note("complete")));
    tweens.Step(1.0f);
    EXPECT_EQ(scale, 200.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tweens.Count(), 0u);
}

// The killer is played first so that its callback comes before the other tween's turn. Without the
// kill, half a second would bring the scale to 100.
TEST_F(TweenerTest, KillingAnotherTweenFromACallbackSkipsItInTheSameStep) {
    tweens.Play(Sequence(kOtherPiece).AppendCallback([this] { tweens.Kill(kPiece); }));
    tweens.Play(kPiece, ScaleTo(0.0f, 1.0f));
    tweens.Step(0.5f);
    EXPECT_EQ(scale, 200.0f);
}

// The setter empties the tweener while Step is still busy with the tween that called it. The value
// written before the kill stays, and the second tween, which would have reached 0.5, must not be
// touched.
TEST_F(TweenerTest, KillAllFromASetterIsSafe) {
    tweens.Play(kPiece, To<float>([] { return 0.0f; },
                                  [this](float v) {
                                      scale = v;
                                      tweens.KillAll();
                                  },
                                  1.0f, 1.0f));
    tweens.Play(kOtherPiece, AlphaTo(1.0f, 1.0f));
    tweens.Step(0.5f);
    EXPECT_FLOAT_EQ(scale, 0.5f);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(tweens.Count(), 0u);
}

// The new tween is already listed after the first step but has not moved. It begins from 230, the
// finished value, so 0.05 of its 0.1 seconds leads to 215.
TEST_F(TweenerTest, TweenPlayedFromOnCompleteStartsInTheNextStep) {
    tweens.Play(Sequence(kPiece).Append(ScaleTo(230.0f, 0.1f)).OnComplete([this] {
        tweens.Play(kPiece, ScaleTo(200.0f, 0.1f));
    }));
    tweens.Step(0.1f);
    EXPECT_EQ(scale, 230.0f);
    EXPECT_TRUE(tweens.HasTweens(kPiece));
    tweens.Step(0.05f);
    EXPECT_FLOAT_EQ(scale, 215.0f);
}

// Running back by 0.25 would give 225; the tween must stay at 250.
TEST_F(TweenerTest, NegativeDeltaChangesNothing) {
    tweens.Play(kPiece, ScaleTo(300.0f, 1.0f));
    tweens.Step(0.5f);
    tweens.Step(-0.25f);
    EXPECT_FLOAT_EQ(scale, 250.0f);
}

// Angles in degrees; expected is the signed amount to add to from.
struct Turn {
    float from;
    float to;
    float expected;
};

TEST(ShortestTurn, TurnsTheShortWayRound) {
    // From 350 to 10 the plain difference is -340, and a full turn more makes it 20. 720 to 45
    // drops two turns. An exact half turn could go either way and counts as +180 in both
    // directions.
    const Turn turns[] = {
        {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {180, 0, 180}, {0, 90, 90},    {720, 45, 45},
        {-30, 30, 60}, {45, -45, -90}, {359, 1, 2},   {90, 90, 0},   {0, 190, -170},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(testing::Message() << t.from << " to " << t.to);
        EXPECT_FLOAT_EQ(ShortestTurn(t.from, t.to), t.expected);
    }
}

// The short way adds 20 degrees and passes 360 at half time. It would end on 370, the same
// direction as 10, but the last step must write the 10 that was asked for.
TEST_F(TweenerTest, RotateShortestPassesTheShortWayAndEndsOnTheAngleAsked) {
    float angle = 350.0f;
    tweens.Play(kPiece,
                RotateShortest([&] { return angle; }, [&](float v) { angle = v; }, 10.0f, 1.0f));
    tweens.Step(0.5f);
    EXPECT_FLOAT_EQ(angle, 360.0f);
    tweens.Step(0.5f);
    EXPECT_EQ(angle, 10.0f);
}

// The path has two legs of 10 from the current position, so two seconds means 10 units each
// second. After 1.5 seconds that is 15 units: the whole first leg and 5 of the second. Facing is
// reported once a step as the angle of the leg, 0 along x and 90 along y, and keeps its last value
// at the end.
TEST_F(TweenerTest, MoveAlongPathStartsFromTheCurrentPositionAndCanFaceTheWay) {
    Geometry::Vector2 position{0, 0};
    std::vector<float> facing;
    tweens.Play(kPiece,
                MoveAlongPath([&] { return position; }, [&](Geometry::Vector2 p) { position = p; },
                              {{10, 0}, {10, 10}}, 2.0f, Ease::Linear,
                              [&](float degrees) { facing.push_back(degrees); }));
    tweens.Step(0.5f);
    EXPECT_EQ(position, (Geometry::Vector2{5, 0}));
    tweens.Step(1.0f);
    EXPECT_EQ(position, (Geometry::Vector2{10, 5}));
    tweens.Step(0.5f);
    EXPECT_EQ(position, (Geometry::Vector2{10, 10}));
    EXPECT_THAT(facing, ElementsAre(0.0f, 90.0f, 90.0f));
}

}  // namespace
}  // namespace Tween
