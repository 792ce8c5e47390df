// The keys' focus on buttons: reading order, the arrows, Enter, and only the buttons in reach.
#include "platform/engine/ui/button_focus.h"

#include <gmock/gmock.h>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/view/navigation_input.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

using Engine::NavigationAction;
using ::testing::ElementsAre;

// Tests place buttons on one canvas, send actions through Key and compare the focus by the name of
// the button's object.
class ButtonFocusTest : public InterfaceTest {
protected:
    Engine::GameObject& canvas = MakeCanvas();

    // A 200 x 100 button centred on a fraction of the window; counts its clicks by name.
    Engine::Button& MakeButton(const std::string& name, Engine::GameObject& parent,
                               Engine::Vector2 at) {
        auto& object = Box(name, parent, at, {200, 100});
        object.AddComponent<Engine::Image>();
        auto& button = object.AddComponent<Engine::Button>();
        (void)button.OnClick().Add([this, name] { clicked.push_back(name); });
        return button;
    }
    // The action is pressed before the frame because the focus answers it within that frame. A
    // scene's own frame step can therefore still claim it in between, and the result can be read
    // as soon as Key returns.
    void Key(NavigationAction action) {
        world->Service<Engine::NavigationInput>().Press(action);
        world->Frame();
    }
    // Without a focus the pointer is null, so a word that no button here is called stands for it.
    [[nodiscard]] std::string FocusedName() const {
        const Engine::Button* button = world->Service<Engine::ButtonFocus>().Focused();
        return button != nullptr ? button->Owner().Name() : "(none)";
    }
    // Names in the order of the clicks, so a second click on the same button would show as a
    // second entry.
    std::vector<std::string> clicked;
};

// Window y grows downwards; anchors grow upwards: 0.8 is near the top.
TEST_F(ButtonFocusTest, TabGoesInReadingOrderAndRoundAndShiftTabBack) {
    // The buttons are made in an order that differs from the reading order; otherwise going by
    // creation would pass as well.
    MakeButton("BottomRight", canvas, {0.7f, 0.2f});
    MakeButton("TopRight", canvas, {0.7f, 0.8f});
    MakeButton("TopLeft", canvas, {0.3f, 0.8f});
    MakeButton("BottomLeft", canvas, {0.3f, 0.2f});
    Frames(1);
    std::vector<std::string> visited;
    // Five presses for four buttons: the fifth has to come round to the first again.
    for (int i = 0; i < 5; ++i) {
        Key(NavigationAction::Next);
        visited.push_back(FocusedName());
    }
    EXPECT_THAT(visited,
                ElementsAre("TopLeft", "TopRight", "BottomLeft", "BottomRight", "TopLeft"));
    // The focus is back on the first button, so one step backwards wraps to the last.
    Key(NavigationAction::Previous);
    EXPECT_EQ(FocusedName(), "BottomRight");
}

TEST_F(ButtonFocusTest, TheArrowsGoToTheNearestButtonThatWayAndStayAtTheEdge) {
    MakeButton("TopLeft", canvas, {0.3f, 0.8f});
    MakeButton("TopRight", canvas, {0.7f, 0.8f});
    MakeButton("BottomLeft", canvas, {0.3f, 0.2f});
    Frames(1);
    Key(NavigationAction::Right);  // without a focus the first button takes it
    EXPECT_EQ(FocusedName(), "TopLeft");
    Key(NavigationAction::Right);
    EXPECT_EQ(FocusedName(), "TopRight");
    Key(NavigationAction::Right);
    EXPECT_EQ(FocusedName(), "TopRight") << "nothing further right";
    // Nothing lies straight below TopRight, so the only button further down takes the focus
    // although it is off to the side.
    Key(NavigationAction::Down);
    EXPECT_EQ(FocusedName(), "BottomLeft");
    // Both top buttons lie above this one; TopLeft wins because it is closer than the one across.
    Key(NavigationAction::Up);
    EXPECT_EQ(FocusedName(), "TopLeft") << "the nearest straight up";
}

TEST_F(ButtonFocusTest, EnterPressesTheFocusedButtonOnlyWhileItCanBePressed) {
    auto& first = MakeButton("First", canvas, {0.5f, 0.8f});
    MakeButton("Second", canvas, {0.5f, 0.2f});
    Frames(1);
    Key(NavigationAction::Press);
    EXPECT_TRUE(clicked.empty()) << "no focus, nothing pressed";
    Key(NavigationAction::Next);
    Key(NavigationAction::Press);
    EXPECT_THAT(clicked, ElementsAre("First"));
    // After this the list of clicks must stay as it was: Enter on a disabled button adds no second
    // entry.
    first.SetInteractable(false);
    Key(NavigationAction::Press);
    EXPECT_THAT(clicked, ElementsAre("First"));
}

// The backdrop fills the window on a higher canvas and covers the button behind it. Ok is a child
// of that backdrop and so lies on top of it, which keeps it in reach.
TEST_F(ButtonFocusTest, AButtonUnderADialogIsOutOfReach) {
    MakeButton("Behind", canvas, {0.5f, 0.5f});
    auto& dialog = MakeCanvas("Dialog", 10);
    Box("Backdrop", dialog, {0.5f, 0.5f}, {1080, 1920}).AddComponent<Engine::Image>();
    MakeButton("Ok", *world->Find("Backdrop"), {0.5f, 0.3f});
    Frames(1);
    std::vector<Engine::Button*> reachable = world->Service<Engine::ButtonFocus>().Reachable();
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_EQ(reachable[0]->Owner().Name(), "Ok");
    // No frame runs between this and the next question, so Reachable has to answer from the
    // present state and not from a list kept since the last frame.
    dialog.SetActive(false);
    EXPECT_EQ(world->Service<Engine::ButtonFocus>().Reachable().size(), 1u);
    EXPECT_EQ(world->Service<Engine::ButtonFocus>().Reachable()[0]->Owner().Name(), "Behind");
}

TEST_F(ButtonFocusTest, KeysASceneTookAreLeftAlone) {
    MakeButton("Only", canvas, {0.5f, 0.5f});
    Frames(1);
    auto& input = world->Service<Engine::NavigationInput>();
    bool sceneTakesKeys = true;
    // The step stays registered for the rest of the test, so the flag switches the claim off. It
    // refers to locals, which must outlive the last frame.
    world->AddFrameStep(Engine::FramePhase::BeforeUpdate, [&input, &sceneTakesKeys] {
        if (sceneTakesKeys) input.Claim();
    });
    Key(NavigationAction::Next);
    EXPECT_EQ(FocusedName(), "(none)");
    sceneTakesKeys = false;
    Key(NavigationAction::Next);
    EXPECT_EQ(FocusedName(), "Only");
}

TEST_F(ButtonFocusTest, TheFocusedButtonWearsTheRing) {
    auto& button = MakeButton("Only", canvas, {0.5f, 0.5f});
    Frames(1);
    Key(NavigationAction::Next);
    // The ring is no child the test made, so it can only be found by name once a button has the
    // focus.
    const Engine::GameObject* ring = world->Find("ButtonFocusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->Parent(), &button.Owner());
    EXPECT_TRUE(ring->ActiveInHierarchy());
    // The ring's first child is measured, and its left edge must lie further left than the
    // button's.
    const Engine::Rect around = ScreenRect(*ring->Child(0));
    EXPECT_LT(around.x, ScreenRect(button.Owner()).x) << "the ring lies outside the button";
    // The ring hangs under the button, and it must be hidden with it after the next frame while
    // its object still exists.
    button.Owner().SetActive(false);
    Frames(1);
    EXPECT_FALSE(ring->ActiveInHierarchy());
}

}  // namespace
}  // namespace UiTest
