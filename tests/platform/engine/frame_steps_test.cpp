// Engine systems' frame steps, and steps added while the steps of a frame run (a service made
// on first use during a tween's callback).
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

namespace {

TEST(FrameSteps, AStepThatAddsStepsKeepsRunningAndTheNewOnesRunInTheirPhase) {
    Engine::Resources resources{"."};
    Engine::ComponentRegistry registry;
    Engine::World world{resources, registry, 1};
    std::vector<int> ran;
    bool added = false;
    world.AddFrameStep(Engine::FramePhase::AfterUpdate, [&] {
        if (!added) {
            added = true;
            // Enough to move the steps to new storage many times over.
            for (int i = 0; i < 200; ++i)
                world.AddFrameStep(Engine::FramePhase::AfterLateUpdate,
                                   [&ran, i] { ran.push_back(i); });
        }
        ran.push_back(-1);  // still its own step after the additions
    });
    world.Frame();
    ASSERT_EQ(ran.size(), 201u);
    EXPECT_EQ(ran.front(), -1);
    EXPECT_EQ(ran.back(), 199);
    world.Frame();
    EXPECT_EQ(ran.size(), 402u);
}

}  // namespace
