// Keys and pad buttons as actions, read during the one frame after they arrive.
#include "platform/engine/view/navigation_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

namespace {

using Engine::NavigationAction;
using Engine::NavigationForKey;
using Engine::NavigationForPadButton;

// One row of the key table: the three arguments of NavigationForKey and what must come back. An
// action of nullopt means the key gives no press at all, and then the value of large is not looked
// at, because the test returns before it.
struct KeyCase {
    const char* key;
    bool shift;
    bool ctrl;
    std::optional<NavigationAction> action;
    bool large;
};

class Keys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Keys, MeanTheirAction) {
    const auto press = NavigationForKey(GetParam().key, GetParam().shift, GetParam().ctrl);
    // Whether there is a press is compared first, and with ASSERT, so both optionals are known to
    // hold a value or both to be empty. The dereferences below would be undefined on an empty one.
    ASSERT_EQ(press.has_value(), GetParam().action.has_value());
    if (!press) return;
    EXPECT_EQ(press->action, *GetParam().action);
    EXPECT_EQ(press->large, GetParam().large);
}

// Shift means different things by key: with tab it turns Next into Previous, with up and down it
// keeps the action and sets large, and with Ctrl and z it turns Undo into Redo. A new key needs a
// row for each combination that changes its meaning.
INSTANTIATE_TEST_SUITE_P(
    Table, Keys,
    ::testing::Values(KeyCase{"tab", false, false, NavigationAction::Next, false},
                      KeyCase{"tab", true, false, NavigationAction::Previous, false},
                      KeyCase{"left", false, false, NavigationAction::Left, false},
                      KeyCase{"up", true, false, NavigationAction::Up, true},
                      KeyCase{"down", true, false, NavigationAction::Down, true},
                      KeyCase{"q", false, false, NavigationAction::TurnCounterClockwise, false},
                      KeyCase{"pageup", false, false, NavigationAction::TurnCounterClockwise,
                              false},
                      KeyCase{"e", false, false, NavigationAction::TurnClockwise, false},
                      KeyCase{"pagedown", false, false, NavigationAction::TurnClockwise, false},
                      KeyCase{"space", false, false, NavigationAction::Press, false},
                      KeyCase{"return", false, false, NavigationAction::Press, false},
                      KeyCase{"keypad enter", false, false, NavigationAction::Press, false},
                      KeyCase{"z", false, true, NavigationAction::Undo, false},
                      KeyCase{"z", true, true, NavigationAction::Redo, false},
                      KeyCase{"y", false, true, NavigationAction::Redo, false},
                      KeyCase{"r", false, true, NavigationAction::Reset, false},
                      // Letters without Ctrl are typing, Ctrl with a key of play is nothing.
                      KeyCase{"z", false, false, std::nullopt, false},
                      KeyCase{"r", false, false, std::nullopt, false},
                      KeyCase{"tab", false, true, std::nullopt, false},
                      KeyCase{"escape", false, false, std::nullopt, false}));

// The result is an optional, so a button without an action compares equal to nullopt, as "b" and
// "guide" do.
TEST(PadButtons, MeanTheKeyboardsActionsAndBIsLeftToTheBackKey) {
    EXPECT_EQ(NavigationForPadButton("a"), NavigationAction::Press);
    EXPECT_EQ(NavigationForPadButton("x"), NavigationAction::TurnCounterClockwise);
    EXPECT_EQ(NavigationForPadButton("y"), NavigationAction::TurnClockwise);
    EXPECT_EQ(NavigationForPadButton("leftshoulder"), NavigationAction::Previous);
    EXPECT_EQ(NavigationForPadButton("rightshoulder"), NavigationAction::Next);
    EXPECT_EQ(NavigationForPadButton("dpup"), NavigationAction::Up);
    EXPECT_EQ(NavigationForPadButton("back"), NavigationAction::Undo);
    EXPECT_EQ(NavigationForPadButton("start"), NavigationAction::Pause);
    EXPECT_EQ(NavigationForPadButton("b"), std::nullopt);
    EXPECT_EQ(NavigationForPadButton("guide"), std::nullopt);
}

class NavigationFrames : public ::testing::Test {
protected:
    // The order of these members matters, since they are constructed as declared: world is built
    // from resources and registry, and input is a reference obtained from world. Moving one above
    // what it needs would use an object before its lifetime starts.
    Engine::Resources resources{"."};
    Engine::ComponentRegistry registry;
    Engine::World world{resources, registry, 1};
    Engine::NavigationInput& input = world.Service<Engine::NavigationInput>();
};

TEST_F(NavigationFrames, APressIsReadDuringTheNextFrameOnly) {
    input.Press(NavigationAction::Next);
    input.Press(NavigationAction::Up, true);
    EXPECT_FALSE(input.WasPressed(NavigationAction::Next)) << "not before the frame";
    std::size_t seen = 0;
    bool large = false;
    // The step stays in place for both frames and overwrites seen and large through its captures,
    // so the second frame reports its own count of 0 instead of leaving the 2 of the first.
    world.AddFrameStep(Engine::FramePhase::AfterUpdate, [&] {
        seen = input.Pressed().size();
        // The check for emptiness guards back(), which is undefined on an empty list and would be
        // reached in the second frame. The last press is Up, the one made with large set.
        large = !input.Pressed().empty() && input.Pressed().back().large;
    });
    world.Frame();
    EXPECT_EQ(seen, 2u);
    EXPECT_TRUE(large);
    world.Frame();
    EXPECT_EQ(seen, 0u) << "gone the frame after";
}

TEST_F(NavigationFrames, TheStickHoldsItsDeflectionWithADeadZone) {
    input.SetStickX(0.2f);
    input.SetStickY(-0.8f);
    // Two frames pass to show that a deflection, unlike a press, stays until it is set again.
    world.Frame();
    world.Frame();
    EXPECT_FLOAT_EQ(input.Stick().x, 0.0f) << "a stick at rest never sits at exactly zero";
    EXPECT_FLOAT_EQ(input.Stick().y, -0.8f);
    // NaN must read as rest, because it compares false with every bound and so slips through a
    // plain range check. The value 3.0 is cut to 1.0. Both are read straight after being set, with
    // no frame between.
    input.SetStickX(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(input.Stick().x, 0.0f);
    input.SetStickY(3.0f);
    EXPECT_FLOAT_EQ(input.Stick().y, 1.0f);
}

}  // namespace
