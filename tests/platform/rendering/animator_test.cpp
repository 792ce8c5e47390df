/*
 * Runs animations read from JSON controllers and checks the scale, rotation, position and alpha
 * they leave on an object at chosen moments. One fixture plays the game's own example animations
 * and steps to absolute times, so a change to those resources can break its expectations. The
 * other covers controllers that are faulty or absent, where the outcome is a warning in the log. A
 * controller has to be set before a trigger or an animation name can find anything.
 */
#include "platform/engine/rendering/animator.h"

#include <gmock/gmock.h>

#include "platform/engine/game_resources_folder.h"
#include "platform/engine/log.h"
#include "platform/engine/rendering/sprite_renderer.h"
#include "tests/platform/rendering/rendering_fixture.h"

namespace RenderingTest {
namespace {

using Engine::Animator;

// Over the game's own resources, where the example animations live.
class AnimatorTest : public WorldFixture {
protected:
    AnimatorTest() : WorldFixture(Engine::GameResourcesFolder()) {}

    void SetUp() override {
        Engine::GameObject& star = Object("Star");
        sprite = &star.AddComponent<Engine::SpriteRenderer>();
        animator = &star.AddComponent<Animator>();
        animator->SetController("Animations/StarPop");
    }
    // Frames up to the given number of seconds since the animation started.
    void RunTo(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.125 s is 7.5 frames and becomes 8. Only the
        // frames not yet run are stepped, so RunTo(0.25f) and then RunTo(0.5f) run 15 frames each.
        // Times passed within one test must therefore not go backwards.
        const int frame = static_cast<int>(seconds * 60.0f + 0.5f);
        Frames(frame - framesRun);
        framesRun = frame;
    }
    [[nodiscard]] float Scale() const { return animator->Owner().LocalScale().x; }

    Engine::SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
    // Counts from the start of the test and is not reset when a second animation is played.
    int framesRun = 0;
};

TEST_F(AnimatorTest, ATriggerPlaysItsAnimationStepByStep) {
    animator->SetTrigger("Collect");
    EXPECT_TRUE(animator->IsPlaying());
    RunTo(0.25f);
    EXPECT_GT(Scale(), 0.5f);  // on its way up from 0
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);
    RunTo(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    RunTo(0.75f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);  // the joined fade waits for its delay
    RunTo(1.0f);
    // Halfway through the fade, which goes from 1 at 0.75 s to 0.25 at 1.25 s: (1 + 0.25) / 2 =
    // 0.625.
    EXPECT_NEAR(sprite->Alpha(), 0.625f, 1e-3f);
    RunTo(1.25f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.25f);
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimatorTest, WaitsAndJoinedStepsKeepTheirPlaceInTime) {
    animator->SetTrigger("Reminder");
    RunTo(0.25f);
    EXPECT_FLOAT_EQ(animator->Owner().LocalRotation(), 20.0f);
    RunTo(0.5f);
    // The wait holds the angle from 0.25 s to 0.5 s. The turn back and the joined move then start
    // together, but the move lasts until 1 s and the turn only until 0.75 s.
    EXPECT_FLOAT_EQ(animator->Owner().LocalRotation(), 20.0f);
    EXPECT_NEAR(animator->Owner().LocalPosition().y, 0.0f, 1e-4f);  // the joined move starts now
    RunTo(0.75f);
    EXPECT_NEAR(animator->Owner().LocalRotation(), 0.0f, 1e-4f);
    EXPECT_NEAR(animator->Owner().LocalPosition().y, 0.5f, 1e-3f);
    RunTo(1.0f);
    EXPECT_FLOAT_EQ(animator->Owner().LocalPosition().y, 1.0f);
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimatorTest, ANewAnimationStopsTheOneBeforeWhereItStands) {
    animator->Play("Wiggle");
    RunTo(0.125f);
    const float turned = animator->Owner().LocalRotation();
    EXPECT_GT(turned, 5.0f);
    animator->Play("Pop");
    // "Pop" began at frame 8, so it gets the remaining 82 of the 90 frames, about 1.37 s.
    RunTo(1.5f);
    EXPECT_FLOAT_EQ(animator->Owner().LocalRotation(), turned);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(AnimatorTest, DisablingStopsTheAnimation) {
    animator->Play("Pop");
    RunTo(0.25f);
    animator->SetEnabled(false);
    EXPECT_FALSE(animator->IsPlaying());
    const float scale = Scale();
    RunTo(1.0f);
    EXPECT_FLOAT_EQ(Scale(), scale);
}

TEST_F(AnimatorTest, UnknownNamesWarnAndPlayNothing) {
    Engine::LogCapture log;
    animator->SetTrigger("Nothing");
    EXPECT_FALSE(animator->Play("Nowhere"));
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(log.CountContaining("no trigger 'Nothing'"), 1);
    EXPECT_EQ(log.CountContaining("no animation 'Nowhere'"), 1);
}

class AnimationFileTest : public WorldFixture {};

TEST_F(AnimationFileTest, StepsThatDoNotFitAreReportedOnceAndTheRestKept) {
    // Only the first step is well formed. The file must be written before SetController reads it.
    folder.Write("Animations/Broken.json", R"({
        "triggers": { "Go": "Grow", "Lost": "Missing" },
        "animations": { "Grow": [
            { "scale": [2, 2], "duration": 0.5 },
            { "scale": 3, "duration": 0.5 },
            { "spin": 90 },
            { "fade": 0.5, "ease": "Bouncy" },
            { "move": [1, 0], "duration": -1 } ] } })");
    Engine::LogCapture log;
    auto& animator = Object("Thing").AddComponent<Animator>();
    animator.SetController("Animations/Broken");
    ASSERT_EQ(log.CountContaining("Animations 'Animations/Broken'"), 1);
    EXPECT_TRUE(log.Contains("trigger 'Lost'"));
    EXPECT_TRUE(log.Contains("'scale'"));
    EXPECT_TRUE(log.Contains("Bouncy"));
    animator.SetTrigger("Go");
    Frames(30);
    EXPECT_FLOAT_EQ(animator.Owner().LocalScale().x, 2.0f);
    // The good step lasts 0.5 s, or 30 frames, so nothing after it may still be running here.
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(AnimationFileTest, AMissingControllerWarnsAndHasNoAnimations) {
    Engine::LogCapture log;
    auto& animator = Object("Thing").AddComponent<Animator>();
    animator.SetController("Animations/Nowhere");
    EXPECT_EQ(log.CountContaining("Animations 'Animations/Nowhere'"), 1);
    EXPECT_FALSE(animator.HasAnimation("Pop"));
}

}  // namespace
}  // namespace RenderingTest
