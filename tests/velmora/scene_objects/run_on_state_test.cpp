// Components that run at a chosen moment, and the object switch built on them.
#include "velmora/scene_objects/run_on_state.h"

#include <gtest/gtest.h>

#include "tests/velmora/game_fixture.h"
#include "velmora/scene_objects/enable_disable_object.h"

namespace VelmoraTest {
namespace {

using Velmora::SceneObjects::RunOnState;

// Counts its runs, so a test can tell how often the chosen moment came.
class Counter final : public RunOnState {
public:
    void RunMethod() override { ++runs; }
    int runs = 0;
};

// Lets a test turn the condition by hand between frames.
class Switch final : public Velmora::SceneObjects::EnableDisableObject {
public:
    bool condition = false;

protected:
    [[nodiscard]] bool IsConditionMet() const override { return condition; }
};

class RunOnStateTest : public GameTest {
protected:
    // The object is inactive while the component is added, so that Run and RunFrequency are set
    // before the component wakes. On an active object the WhenCreated and WhenEnabled moments
    // could pass with the default settings.
    Counter& AddCounter(RunOnState::RunType run, float frequency = 1.0f) {
        Engine::GameObject& holder = world->CreateObject("Counter");
        holder.SetActive(false);
        auto& counter = holder.AddComponent<Counter>();
        counter.Run = run;
        counter.RunFrequency = frequency;
        holder.SetActive(true);
        return counter;
    }
};

TEST_F(RunOnStateTest, EachMomentRunsAsOften) {
    using Run = RunOnState::RunType;
    struct Case {
        Run Moment;
        int AfterCreation;
        int AfterThreeFrames;
        int AfterReenabling;  // disabled and enabled once more, then one frame
    };
    // The numbers are running totals. EveryFrame, for example, has 0 runs after creation, 3 after
    // three frames and 4 after the last one; WhenEnabled goes from 1 to 2 through re-enabling
    // alone.
    for (const Case& test :
         {Case{Run::WhenCreated, 1, 1, 1}, Case{Run::WhenEnabled, 1, 1, 2},
          Case{Run::BeforeFirstFrame, 0, 1, 1}, Case{Run::EveryFrame, 0, 3, 4}}) {
        Counter& counter = AddCounter(test.Moment);
        EXPECT_EQ(counter.runs, test.AfterCreation) << static_cast<int>(test.Moment);
        Frames(3);
        EXPECT_EQ(counter.runs, test.AfterThreeFrames) << static_cast<int>(test.Moment);
        counter.SetEnabled(false);
        counter.SetEnabled(true);
        Frames(1);
        EXPECT_EQ(counter.runs, test.AfterReenabling) << static_cast<int>(test.Moment);
    }
}

// Thirty frames make up the period of 0.5 s. Runs therefore fall on frames 1, 31, 61 and 91, and
// the 91 frames of this test give four.
TEST_F(RunOnStateTest, PeriodicallyRunsFromTheFirstFrameEveryPeriod) {
    Counter& counter = AddCounter(RunOnState::RunType::Periodically, 0.5f);
    EXPECT_EQ(counter.runs, 0);
    Frames(1);
    EXPECT_EQ(counter.runs, 1);
    Frames(29);  // 0.5 s after the first run's frame
    EXPECT_EQ(counter.runs, 1);
    Frames(1);
    EXPECT_EQ(counter.runs, 2);
    Frames(60);
    EXPECT_EQ(counter.runs, 4);
}

// Deactivating the object ends the routine, and reactivating it runs the method at once and starts
// a new period. Disabling the component leaves the routine going, so the final 30 frames add one
// run; a second routine would add more.
TEST_F(RunOnStateTest, PeriodicallyGoesOnAfterItsObjectWasInactive) {
    Counter& counter = AddCounter(RunOnState::RunType::Periodically, 0.5f);
    Frames(1);
    ASSERT_EQ(counter.runs, 1);
    counter.Owner().SetActive(false);
    Frames(60);
    EXPECT_EQ(counter.runs, 1) << "nothing runs while the object is inactive";
    counter.Owner().SetActive(true);
    EXPECT_EQ(counter.runs, 2) << "it starts again at once";
    Frames(30);
    EXPECT_EQ(counter.runs, 3);
    counter.SetEnabled(false);
    counter.SetEnabled(true);
    Frames(30);
    EXPECT_EQ(counter.runs, 4) << "re-enabling the component does not start a second routine";
}

// Activation before the first frame must not count as a restart, which would run at once. Frames 1
// and 31 give the two runs.
TEST_F(RunOnStateTest, PeriodicallyWaitsForTheFirstFrameEvenWhenActivatedTwiceBefore) {
    Counter& counter = AddCounter(RunOnState::RunType::Periodically, 0.5f);
    counter.Owner().SetActive(false);
    counter.Owner().SetActive(true);
    EXPECT_EQ(counter.runs, 0);
    Frames(31);
    EXPECT_EQ(counter.runs, 2);
}

// The holder stays inactive until both objects are assigned, so the switch does not run without
// them.
TEST_F(RunOnStateTest, TheSwitchShowsExactlyOneOfItsObjects) {
    Engine::GameObject& holder = world->CreateObject("Switch");
    holder.SetActive(false);
    auto& toggle = holder.AddComponent<Switch>();
    toggle.Run = RunOnState::RunType::EveryFrame;
    toggle.ConditionMetObject = &world->CreateObject("Met");
    toggle.ConditionNotMetObject = &world->CreateObject("NotMet");
    holder.SetActive(true);
    Frames(1);
    EXPECT_FALSE(toggle.ConditionMetObject->ActiveSelf());
    EXPECT_TRUE(toggle.ConditionNotMetObject->ActiveSelf());
    toggle.condition = true;
    Frames(1);
    EXPECT_TRUE(toggle.ConditionMetObject->ActiveSelf());
    EXPECT_FALSE(toggle.ConditionNotMetObject->ActiveSelf());

    world->Destroy(*toggle.ConditionNotMetObject);
    // The condition is still true in this frame, so the switch has to show one object while the
    // other is already destroyed.
    Frames(1);
    toggle.condition = false;
    Frames(1);  // one object gone: the other still follows the condition
    EXPECT_FALSE(toggle.ConditionMetObject->ActiveSelf());
}

}  // namespace
}  // namespace VelmoraTest
