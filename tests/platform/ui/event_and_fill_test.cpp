/*
 * Checks how an event treats listeners that change its list while it runs, and which outline
 * points a radial image fill yields. The event test logs calls into a vector, so their order
 * counts as well as their number. The fill test reuses one outline vector for three fills.
 */
#include <gmock/gmock.h>

#include <vector>

#include "platform/engine/ui/event.h"
#include "platform/engine/ui/image_fill.h"

namespace UiTest {
namespace {

using ::testing::ElementsAre;

TEST(Events, ListenersMayRemoveThemselvesAndAddOthersWhileTheEventRuns) {
    Engine::Event<int> event;
    std::vector<std::string> calls;
    // Declared before Add because the lambda captures it by reference and reads it when the event
    // runs, after Add has returned the token.
    Engine::ListenerToken first{};
    first = event.Add([&](int value) {
        calls.push_back("first " + std::to_string(value));
        EXPECT_TRUE(event.Remove(first));
        (void)event.Add([&](int v) { calls.push_back("added " + std::to_string(v)); });
    });
    (void)event.Add([&](int value) { calls.push_back("second " + std::to_string(value)); });
    event.Invoke(1);
    // The listener added during the first run takes part from here on, after the older one.
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("first 1", "second 1", "second 2", "added 2"));
    EXPECT_FALSE(event.Remove(first)) << "already gone";
    EXPECT_EQ(event.Count(), 2U);
    event.RemoveAll();
    event.Invoke(3);
    EXPECT_EQ(calls.size(), 4U);
}

TEST(RadialFill, AQuarterFromTheTopClockwiseIsTheTopRightQuarter) {
    std::vector<Engine::Vector2> outline;
    Engine::FillOutline({Engine::FillMethod::Radial360, 0.25f, 2, true}, outline);
    ASSERT_EQ(outline.size(), 4U);  // centre, top middle, top-right corner, right middle
    const std::vector<Engine::Vector2> expected{
        {0.5f, 0.5f}, {0.5f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(outline[i].x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(outline[i].y, expected[i].y, 1e-5) << i;
    }
    // 0.6 of a turn is 216 degrees, which passes the corners at 45 and 135 degrees but not the one
    // at 225. Five points after the earlier four also show that old points are replaced, not
    // appended to.
    Engine::FillOutline({Engine::FillMethod::Radial360, 0.6f, 0, false}, outline);
    EXPECT_EQ(outline.size(), 2U + 3U)
        << "centre, start, the two corners passed counter-clockwise from the bottom, end";
    Engine::FillOutline({Engine::FillMethod::Radial360, 0.0f, 0, true}, outline);
    EXPECT_TRUE(outline.empty());
}

}  // namespace
}  // namespace UiTest
