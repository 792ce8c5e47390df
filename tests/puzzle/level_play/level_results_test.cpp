// A finished level opens its results over the scene when no test watches the end itself.
#include <gtest/gtest.h>

#include "progression/results/level_completed.h"
#include "tests/puzzle/level_play/game_controller_fixture.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace LevelPlayTest {
namespace {

class LevelResultsTest : public GameControllerTest {
protected:
    // Registered under the name that the dialog template below uses as its component type.
    LevelResultsTest() { registry.Register<LevelCompleted>("LevelCompleted"); }

    void SetUp() override {
        // The base set-up comes first; the template and the dialog manager are then added to what
        // it prepared.
        GameControllerTest::SetUp();
        content.Write("Dialog/LevelCompleted.json", R"({
            "name": "LevelCompleted",
            "components": [ { "type": "DialogInstance" }, { "type": "LevelCompleted", "PeriodicUpdateDelay": 0 } ],
            "children": [ { "name": "Dialog", "active": false } ] })");
        world->CreateObject("Dialogs")
            .AddComponent<Velmora::UI::Dialogs::Components::DialogManager>();
    }
};

TEST_F(LevelResultsTest, TheEndShowsTheResultsOfThePlayOnce) {
    Play();
    Seconds(3.0);
    controller->LevelFinishing();
    // Waits past the finishing delay, so the level's end has already run by itself before the next
    // call.
    Seconds(GameController::kFinishingDelay + 0.5);
    // An extra call after the end: it must not open a second dialog, which the child count below
    // checks.
    controller->Finishing();

    const LevelCompleted* results = LevelCompleted::Instance();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->Dialog()->IsShown);
    const auto& level = *GameManager::Instance()->Levels->Selected();
    EXPECT_NEAR(level.TimeBest, controller->time, 1e-4) << "shown with the play's time";
    // More than 3 s have gone by here, with the finishing delay and another half second on top.
    // The best time still has to be the 3 s of play.
    EXPECT_NEAR(level.TimeBest, 3.0, 0.05) << "the clock stopped when the level began to end";
    EXPECT_NE(level.StarsWon(), 0);
    EXPECT_EQ(results->Owner().Parent()->ChildCount(), 1u) << "one results dialog";
}

TEST_F(LevelResultsTest, ATestWatchingTheEndKeepsTheDialogClosed) {
    int shown = 0;
    // Replaces the step that would open the dialog and counts its calls. LevelCompleted therefore
    // never gets an instance, although the end runs exactly once.
    controller->seams.ShowLevelResults = [&shown](bool, float) { ++shown; };
    Play();
    controller->LevelFinishing();
    Seconds(GameController::kFinishingDelay + 0.5);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(LevelCompleted::Instance(), nullptr);
}

}  // namespace
}  // namespace LevelPlayTest
