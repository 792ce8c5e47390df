// The tutorial's opening step in the game's real menu scene: the first "Play" of an installation
// shows the mummy and its bubble over the menu, and continuing leads on to the level selection.
#include <gtest/gtest.h>

#include "platform/engine/ui/interface_layout.h"
#include "shell/tutorial/tutorial_controller.h"
#include "tests/shell/menu/menu_scene_fixture.h"

namespace ShellTest {
namespace {

// Takes the menu scene through Play in an upright and in a wide window and checks where the
// tutorial's overlay ends up. Each test measures objects with CanvasRect before Play, lets the
// scene run, then measures the same objects again, so it compares places rather than fixed
// coordinates. OpenMenu has to come first, because CanvasRect looks the objects up in the opened
// scene.
class OpeningStepTest : public MenuSceneTest {
protected:
    [[nodiscard]] static TutorialController& Tutorial() { return *TutorialController::Instance(); }
    [[nodiscard]] Engine::Rect CanvasRect(const char* path) const {
        // The path starts below the Tutorial object and must name an existing child, since the
        // result is dereferenced right away.
        const Engine::GameObject* part = Object("Tutorial").FindChild(path);
        return *world->Service<Engine::InterfaceLayout>().CanvasRectOf(*part);
    }
};

TEST_F(OpeningStepTest, TheFirstPlayShowsTheMummyOverTheMenuAndContinuingLeadsOn) {
    OpenMenu(720, 1280);
    // Both are measured before Play, because the step itself moves them and their starting places
    // would be lost.
    const Engine::Rect figure = CanvasRect("Content/PortraitMummy/Boy");
    const Engine::Rect bubble = CanvasRect("Content/PortraitMummy/Dialog");
    Menu().Play();
    Frames(1);
    EXPECT_EQ(Tutorial().step, 1);
    EXPECT_TRUE(Tutorial().active);
    EXPECT_TRUE(Object("Tutorial").FindChild("Content")->ActiveSelf());
    EXPECT_TRUE(Object("Tutorial").FindChild("Tutorial1")->ActiveSelf());
    EXPECT_TRUE(Object("Tutorial").FindChild("Content/PortraitMummy/Boy")->ActiveInHierarchy());
    EXPECT_FALSE(Object("Tutorial").FindChild("Content/LandscapeMummy")->ActiveSelf());
    // Waits until the bubble's delay and growth are over, with a tenth of a second to spare, so
    // that the widths and heights below are the final ones.
    Seconds(TutorialController::kBubbleDelay + TutorialController::kBubbleSeconds + 0.1f);
    // Held upright, the figure and its bubble (grown in) move up and right, keeping their sizes.
    for (const auto& [before, path] : {std::pair{figure, "Content/PortraitMummy/Boy"},
                                       std::pair{bubble, "Content/PortraitMummy/Dialog"}}) {
        const Engine::Rect after = CanvasRect(path);
        EXPECT_NEAR(after.x - before.x, TutorialController::kOpeningShift, 0.01) << path;
        EXPECT_NEAR(after.y - before.y, TutorialController::kOpeningShift, 0.01) << path;
        EXPECT_NEAR(after.width, before.width, 0.01) << path;
        EXPECT_NEAR(after.height, before.height, 0.01) << path;
    }
    Seconds(1.0f);
    EXPECT_EQ(world->SceneName(), "Menu") << "the step holds the menu";

    // The back key continues the step; the scene change then gets three frames before the name is
    // read.
    PressBack();
    Frames(3);
    EXPECT_EQ(world->SceneName(), "Levels");
}

TEST_F(OpeningStepTest, HeldWideTheFigureStaysInItsPlace) {
    OpenMenu(1920, 1080);
    const Engine::Rect figure = CanvasRect("Content/LandscapeMummy/Boy");
    Menu().Play();
    Frames(1);
    EXPECT_TRUE(Object("Tutorial").FindChild("Content/LandscapeMummy")->ActiveSelf());
    EXPECT_FALSE(Object("Tutorial").FindChild("Content/PortraitMummy")->ActiveSelf());
    // The shift of the upright layout would show up here on both axes.
    const Engine::Rect after = CanvasRect("Content/LandscapeMummy/Boy");
    EXPECT_NEAR(after.x, figure.x, 0.01);
    EXPECT_NEAR(after.y, figure.y, 0.01);
}

}  // namespace
}  // namespace ShellTest
