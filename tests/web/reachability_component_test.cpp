/*
 * Tests the two components that tell a scene whether the network is there, with a probe that is
 * just a flag in the fixture. Reachability is checked for its static instance and for passing the
 * probe's answer on. EnableIfInternetAvailable is checked for switching two objects as the flag
 * changes between its periodic runs.
 */
#include <gtest/gtest.h>

#include "platform/services/program_services.h"
#include "shell/reachability/reachability.h"
#include "shell/register_shell.h"
#include "tests/velmora/localisation/components/localised_game_fixture.h"
#include "velmora/scene_objects/run_on_state.h"

namespace {

using RunType = Velmora::SceneObjects::RunOnState::RunType;

class ReachabilityComponents : public VelmoraTest::LocalisedGameTest {
protected:
    ReachabilityComponents() { RegisterShellComponents(registry); }
    void SetUp() override {
        LocalisedGameTest::SetUp();
        // The function reads the flag at each call, so a test changes the network simply by
        // setting online, without installing a new probe.
        world->Service<ProgramServices>().UseReachability([this] { return online; });
    }
    bool online = false;
};

TEST_F(ReachabilityComponents, InstanceIsTheLastCreatedAndAnswersAsTheProbe) {
    Engine::GameObject& first = world->CreateObject("First");
    first.AddComponent<Reachability>();
    Engine::GameObject& second = world->CreateObject("Second");
    auto& last = second.AddComponent<Reachability>();
    ASSERT_EQ(Reachability::Instance(), &last);
    EXPECT_FALSE(last.IsReachable());
    online = true;
    EXPECT_TRUE(last.IsReachable());
    world->Destroy(second);
    Frames(1);
    // The first object still has its Reachability, but the instance does not fall back to it: it
    // becomes null once the last created is destroyed.
    EXPECT_EQ(Reachability::Instance(), nullptr) << "gone with its object, never dangling";
}

TEST_F(ReachabilityComponents, EnableIfInternetAvailableFollowsTheNetworkAtEachRun) {
    Engine::GameObject& holder = world->CreateObject("Holder");
    // Kept inactive while the fields are set, so the component does not start running with null
    // objects and a default schedule.
    holder.SetActive(false);
    Engine::GameObject& met = world->CreateObject("Online", &holder);
    Engine::GameObject& notMet = world->CreateObject("Offline", &holder);
    auto& condition = holder.AddComponent<EnableIfInternetAvailable>();
    condition.Run = RunType::Periodically;
    condition.RunFrequency = 0.5f;
    condition.ConditionMetObject = &met;
    condition.ConditionNotMetObject = &notMet;
    holder.SetActive(true);
    Frames(2);
    EXPECT_FALSE(met.ActiveSelf());
    EXPECT_TRUE(notMet.ActiveSelf());
    online = true;
    // Enough frames to cover at least one RunFrequency period; the flag alone changes nothing
    // until the next run.
    Frames(40);
    EXPECT_TRUE(met.ActiveSelf()) << "the next run sees the network back";
    EXPECT_FALSE(notMet.ActiveSelf());
}

}  // namespace
