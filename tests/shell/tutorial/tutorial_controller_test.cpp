// The tutorial over a level: the first level's course step by step, the story scenes, the boost
// explanations, continuing by button or back key, and turning the device while a step shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/view/camera.h"
#include "tests/shell/tutorial/tutorial_fixture.h"
#include "velmora/preferences/preferences_factory.h"

namespace TutorialTest {
namespace {

using Velmora::Preferences::PreferencesFactory;

// Plays levels through the fixture and follows the tutorial by its step number, its active flag,
// the text and figure on screen and the controller's pause. Game messages move the course from
// step to step, Continue or the back key closes the step on screen, and a solved puzzle leads to
// the level-done step or a story scene, which holds back the results. A test calls PlayLevel
// first, and WalkTo then brings level 1 to a chosen step. The parameterized classes below inherit
// all this and run one scenario over several steps or levels.
class TutorialControllerTest : public TutorialFixture {
protected:
    // The course as a player walks it: each step continued, then the action it asks for.
    void WalkTo(int step) {
        WaitForTheCourse();
        // The entry at index i leads from step i + 2 to step i + 3, so the four entries cover
        // targets from 2 to 6. A larger target would read past the end of the list.
        const std::vector<std::function<void()>> actions = {
            [this] { Post<PieceMovedMessage>(); },            // step 2 → 3
            [this] { Post<PieceRotatedMessage>(); },          // step 3 → 4
            [this] { Post<PieceCorrectPositionMessage>(); },  // step 4 → 5
            [this] { Post<PieceMovedMessage>(); },            // step 5 → 6
        };
        // The target step is left on screen, not continued. WalkTo(4), for example, continues step
        // 2 and posts a move, continues step 3 and posts a turn, then stops with step 4 showing;
        // WalkTo(2) skips the loop.
        for (int reached = 2; reached < step; ++reached) {
            // A failed ASSERT here leaves WalkTo but not the calling test, which goes on with its
            // own checks.
            ASSERT_EQ(tutorial->step, reached);
            tutorial->Continue();
            actions[static_cast<std::size_t>(reached - 2)]();
        }
        ASSERT_EQ(tutorial->step, step);
    }
};

TEST_F(TutorialControllerTest, TheCourseShowsEachStepPausedWithItsTextAndSpotlight) {
    PlayLevel(1);
    WaitForTheCourse();
    EXPECT_EQ(tutorial->step, 2);
    EXPECT_TRUE(tutorial->active);
    EXPECT_TRUE(controller->isPaused()) << "the level waits while a step shows";
    // Compares addresses, so it has to be the very piece on the board and not an equal one.
    EXPECT_EQ(tutorial->activePiece.Get(), &PlayerPiece());
    EXPECT_EQ(Said(), "Tutorial.DragPiece");
    EXPECT_EQ(Figure(), "Boy");
    EXPECT_TRUE(Shown("Content/Hole")) << "the spotlight is on the piece";
    EXPECT_TRUE(Shown("Tutorial2/Portrait")) << "held upright: the tall half";
    EXPECT_FALSE(Shown("Tutorial2/Landscape"));
    EXPECT_TRUE(Shown("Content/PortraitMummy"));
    EXPECT_FALSE(Shown("Content/LandscapeMummy"));

    // Continuing hides the step but keeps its number; the course moves on when the message for the
    // asked action arrives.
    tutorial->Continue();
    EXPECT_FALSE(tutorial->active);
    EXPECT_FALSE(controller->isPaused()) << "the player may drag now";
    EXPECT_FALSE(Shown("Content")) << "the overlay goes";
    EXPECT_FALSE(Shown("Content/Hole"));
    EXPECT_FALSE(Shown("Tutorial2"));

    Post<PieceMovedMessage>();
    EXPECT_EQ(tutorial->step, 3);
    EXPECT_EQ(Said(), "Tutorial.RotatePiece");
    EXPECT_TRUE(Shown("Tutorial3"));
    EXPECT_TRUE(controller->isPaused());

    struct Next {
        std::function<void()> action;
        int step;
        std::string text;
    };
    // Each entry holds the action that ends one step, then the number and text of the step that
    // must follow. The first entry is posted while the course stands at step 3.
    const std::vector<Next> rest = {
        {[this] {
             // The step number does not depend on this selection: WalkTo posts the same message
             // without it and still reaches step 4.
             DragController::Instance()->lastSelectedPiece = PlayerPiece();  // a tap selects it
             Post<PieceRotatedMessage>();
         },
         4, "Tutorial.CorrectPosition"},
        {[this] { Post<PieceCorrectPositionMessage>(); }, 5, "Tutorial.TimerIndicator"},
        {[this] { Post<PieceMovedMessage>(); }, 6, "Tutorial.Bonuses"},
    };
    for (const Next& next : rest) {
        // The step left by the previous pass is still on screen and pauses the level, so it is
        // closed before the player's action is posted.
        tutorial->Continue();
        next.action();
        EXPECT_EQ(tutorial->step, next.step);
        EXPECT_TRUE(tutorial->active) << next.text;
        EXPECT_EQ(Said(), next.text);
        EXPECT_TRUE(Shown("Content/Hole")) << next.text << ": the spotlight shows the place";
    }
    EXPECT_FLOAT_EQ(tutorial->hole->LocalScale().x, TutorialController::kBoostSpotlight)
        << "on the scarab's button";
}

// Whatever the player reached, solving level 1 shows the level-done step, and the results wait
// for the player to continue it.
class StepReachedTest : public TutorialControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(StepReachedTest, ASolvedFirstLevelShowsTheLevelDoneStepBeforeTheResults) {
    PlayLevel(1);
    const int reached = GetParam();
    // WalkTo would wait for the course even with a low target, so 0 skips it altogether and the
    // puzzle is solved before step 2 has appeared.
    if (reached > 0) WalkTo(reached);
    Solve();
    EXPECT_EQ(tutorial->step, TutorialController::kLevelDoneStep);
    EXPECT_TRUE(tutorial->active);
    EXPECT_EQ(Said(), "Tutorial.ItsWorking");
    EXPECT_EQ(Figure(), "Boy");
    Solve();  // found solved once more, as after a boost's last move
    EXPECT_EQ(tutorial->step, TutorialController::kLevelDoneStep);
    // Longer than both delays together, so results that did not wait, or a course start that still
    // took effect, would show in the next two checks.
    Seconds(GameController::kFinishingDelay + GameController::kTutorialDelay + 1.0);
    EXPECT_EQ(results, 0) << "the results wait for the step";
    EXPECT_EQ(tutorial->step, TutorialController::kLevelDoneStep)
        << "the course's delayed start does not take the step back";

    tutorial->Continue();
    // Continuing the steps of the course clears the pause; after this one it has to stay, as the
    // level is already over.
    EXPECT_TRUE(controller->isPaused()) << "the level ends rather than resumes";
    Seconds(GameController::kFinishingDelay + 0.5);
    // Exactly one, although Solve ran twice: the second call must not bring a second set of
    // results.
    EXPECT_EQ(results, 1);
}

// 0: solved before the course began; 2: during the first step; 4 and 6: later steps continued.
INSTANTIATE_TEST_SUITE_P(Steps, StepReachedTest, ::testing::Values(0, 2, 4, 6));

TEST_F(TutorialControllerTest, StepsOnlyGoForwardEachOnItsOwnMessage) {
    PlayLevel(1);
    WalkTo(3);
    tutorial->Continue();
    // Neither of these two messages belongs to step 3, and the second would end step 4, so a
    // course that counted messages instead of matching them would have moved on.
    Post<PieceMovedMessage>();
    Post<PieceCorrectPositionMessage>();
    EXPECT_EQ(tutorial->step, 3) << "turning is what step 3 waits for";
    EXPECT_FALSE(tutorial->active);
    Post<PieceRotatedMessage>();
    EXPECT_EQ(tutorial->step, 4);
    tutorial->Continue();
    Post<PieceRotatedMessage>();
    Post<PieceMovedMessage>();
    EXPECT_EQ(tutorial->step, 4) << "step 4 waits for a piece in its place";
    Post<PieceCorrectPositionMessage>();
    EXPECT_EQ(tutorial->step, 5);
    tutorial->Continue();
    Post<PieceMovedMessage>();
    EXPECT_EQ(tutorial->step, 6);
    tutorial->Continue();
    // Three rounds of all three messages, each of which ended some earlier step, must neither
    // change the number nor bring an overlay or a pause back.
    for (int again = 0; again < 3; ++again) {
        Post<PieceMovedMessage>();
        Post<PieceRotatedMessage>();
        Post<PieceCorrectPositionMessage>();
    }
    EXPECT_EQ(tutorial->step, 6) << "the last step waits for the solved puzzle";
    EXPECT_FALSE(tutorial->active);
    EXPECT_FALSE(controller->isPaused());
}

TEST_F(TutorialControllerTest, TheCourseRunsOnTheFirstLevelOnly) {
    PlayLevel(2);
    WaitForTheCourse();
    // Still 0 after the wait that brings step 2 on level 1, so the course has not begun at all.
    EXPECT_EQ(tutorial->step, 0);
    EXPECT_FALSE(tutorial->active);
    EXPECT_FALSE(controller->isPaused());
    Solve();
    EXPECT_FALSE(tutorial->active);
    Seconds(GameController::kFinishingDelay + 0.5);
    EXPECT_EQ(results, 1) << "straight to the results";
}

// Each play of level 1 loads its scene again, with a tutorial that starts from nothing; the
// course walked to its end before does not keep it away.
TEST_F(TutorialControllerTest, EveryPlayOfTheFirstLevelWalksTheCourseFromItsFirstStep) {
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE(play);
        // The first pass uses the scene the fixture has already set up; the later one needs a
        // fresh load to get a tutorial without progress.
        if (play > 1) LoadTheLevelSceneAgain();
        PlayLevel(1);
        // WalkTo asserts step 2 before its first action, which is what proves that the second play
        // begins at the start again.
        WalkTo(6);
        EXPECT_EQ(Said(), "Tutorial.Bonuses");
        tutorial->Continue();
        Solve();
        ASSERT_EQ(tutorial->step, TutorialController::kLevelDoneStep);
        tutorial->Continue();
        Seconds(GameController::kFinishingDelay + 0.5);
        // The count runs on across the reload, so it is 1 after the first play and 2 after the
        // second.
        EXPECT_EQ(results, play);
    }
}

// One story level with the text key that Said must return and the object name that Figure must
// return. Levels may share a figure, as 10 and 15 do.
struct StoryCase {
    int level;
    const char* text;
    const char* figure;
};

class StoryTest : public TutorialControllerTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(StoryTest, ASolvedStoryLevelTellsItsSceneAndShowsTheResultsOnlyAfterIt) {
    PlayLevel(GetParam().level);
    WaitForTheCourse();
    // Checked after the course's waiting time, so a scene seen later can come only from solving.
    EXPECT_FALSE(tutorial->active) << "no course on a story level";
    Solve();
    EXPECT_TRUE(tutorial->active);
    EXPECT_TRUE(controller->isPaused());
    EXPECT_EQ(Said(), GetParam().text);
    EXPECT_EQ(Figure(), GetParam().figure);
    // Solving again while the scene is up must not let the results through; they stay at 0 for
    // longer than the finishing delay.
    Solve();
    Seconds(GameController::kFinishingDelay + 1.0);
    EXPECT_EQ(results, 0);
    // The back key stands in for Continue here and must release the results in the same way.
    PressBack();
    EXPECT_FALSE(tutorial->active);
    Seconds(GameController::kFinishingDelay + 0.5);
    EXPECT_EQ(results, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, StoryTest,
                         ::testing::Values(StoryCase{5, "Tutorial.GettingHarder", "Boy"},
                                           StoryCase{10, "Tutorial.ThankYou", "Boy-2"},
                                           StoryCase{15, "Tutorial.Princess", "Boy-2"},
                                           StoryCase{20, "Tutorial.AlmostBoy", "Boy-3"},
                                           StoryCase{96, "Tutorial.RealBoy", "Boy-4"}));

TEST_F(TutorialControllerTest, OnlyLevelsFiveTenFifteenTwentyAndNinetySixHaveStories) {
    for (int level = 1; level <= kLevels; ++level) {
        // Selecting a level is enough for this question, so each one is asked about without being
        // played or solved.
        GameManager::Instance()->Levels->SetSelected(level);
        const bool story = level == 5 || level == 10 || level == 15 || level == 20 || level == 96;
        EXPECT_EQ(tutorial->ShouldShowCutScenes(), story) << level;
    }
}

TEST_F(TutorialControllerTest, OtherLevelsEndAtOnce) {
    // 25 would come next if stories simply followed every fifth level, which makes it a telling
    // choice for a level without one.
    PlayLevel(25);
    Solve();
    EXPECT_FALSE(tutorial->active);
    Seconds(GameController::kFinishingDelay + 0.5);
    EXPECT_EQ(results, 1);
}

TEST_F(TutorialControllerTest, ABoostIsExplainedOnceAndRunsWhenThePlayerContinues) {
    PlayLevel(7);
    int ran = 0;
    // The same callback serves all three uses, so the counter keeps adding up: 1 after the first
    // explanation, 2 after the direct use, 3 after the pyramid's.
    const auto boost = [&ran] { ++ran; };
    controller->seams.ShowBooster("ra", boost);
    EXPECT_EQ(ran, 0) << "the explanation comes first";
    EXPECT_TRUE(tutorial->active);
    EXPECT_TRUE(controller->isPaused());
    EXPECT_EQ(Said(), "Tutorial.BoostRa");
    EXPECT_TRUE(Shown("Content/Hole")) << "on the tray";
    // The mark is set when the explanation appears, not when it is continued. The key contains the
    // boost's name, which lets each boost be explained separately.
    EXPECT_EQ(PreferencesFactory::GetInt("BoostTutorial-ra-Watched", 0), 1);
    EXPECT_NE(FileText().find("BoostTutorial-ra-Watched"), std::string::npos) << "saved at once";

    tutorial->Continue();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(controller->isPaused());
    EXPECT_FALSE(Shown("Content"));

    controller->seams.ShowBooster("ra", boost);
    EXPECT_EQ(ran, 2) << "the second use runs at once";
    EXPECT_FALSE(tutorial->active);
    EXPECT_FALSE(controller->isPaused());

    controller->seams.ShowBooster("pyramid", boost);
    EXPECT_EQ(ran, 2) << "each boost has its own explanation";
    EXPECT_EQ(Said(), "Tutorial.BoostPyramid");
    EXPECT_FALSE(Shown("Content/Hole")) << "the pyramid points at nothing";
    // Leaving the explanation with the back key still runs the boost; it does not cancel it.
    PressBack();
    EXPECT_EQ(ran, 3);
}

TEST_F(TutorialControllerTest, TheBackKeyClosesAStepOnlyWhileOneShows) {
    PlayLevel(1);
    PressBack();
    EXPECT_EQ(tutorial->step, 0);
    EXPECT_FALSE(controller->isPaused()) << "no step: the key is not the tutorial's";
    WaitForTheCourse();
    ASSERT_TRUE(tutorial->active);
    PressBack();
    EXPECT_FALSE(tutorial->active);
    EXPECT_FALSE(controller->isPaused());
    controller->Pause();  // paused by something else: the tutorial's key does not resume it
    PressBack();
    EXPECT_TRUE(controller->isPaused());
    EXPECT_EQ(tutorial->step, 2);

    int opened = 0;
    // The callback is what the opening step leads on to. The first press closes the step and calls
    // it, and the second finds no step showing.
    tutorial->TutorialStep1([&opened] { ++opened; });
    PressBack();
    PressBack();
    EXPECT_EQ(opened, 1) << "the opening leads on once";
}

// A course step to turn the device on, with the object that holds its two layouts and its text
// key. The panel is a std::string so that "/Portrait" or "/Landscape" can be appended to it.
struct TurnedStep {
    int step;
    std::string panel;
    const char* text;
};

class TurnedStepTest : public TutorialControllerTest,
                       public ::testing::WithParamInterface<TurnedStep> {};

TEST_P(TurnedStepTest, TurningDuringAStepShowsItAgainInTheOtherLayout) {
    const TurnedStep& shown = GetParam();
    PlayLevel(1);
    WalkTo(shown.step);
    ASSERT_TRUE(Shown((shown.panel + "/Portrait").c_str()));
    world->GetScreen().Resize(1280, 720);
    // Half a second lies before the one-second mark and the further 0.6 just after it, at 1.1
    // seconds in all. That is late enough for the new layout and early enough to catch the bubble
    // still growing.
    Seconds(0.5);
    EXPECT_TRUE(Shown((shown.panel + "/Portrait").c_str()))
        << "a second passes before the step comes again";
    Seconds(0.6);
    EXPECT_EQ(tutorial->step, shown.step);
    EXPECT_TRUE(tutorial->active);
    EXPECT_TRUE(Shown((shown.panel + "/Landscape").c_str()));
    EXPECT_FALSE(Shown((shown.panel + "/Portrait").c_str()));
    EXPECT_TRUE(Shown("Content/LandscapeMummy"));
    EXPECT_FALSE(Shown("Content/PortraitMummy"));
    EXPECT_EQ(Said(), shown.text);
    EXPECT_LT(tutorial->GetMummy()->FindChild("Dialog")->LocalScale().x, 1.0f)
        << "the bubble pops in again";

    // Continued and turned back: nothing is on screen, so nothing comes back.
    tutorial->Continue();
    world->GetScreen().Resize(720, 1280);
    // Past the second after which a step on screen would have come back, so an unwanted return
    // would be visible by now.
    Seconds(1.5);
    EXPECT_FALSE(tutorial->active);
    EXPECT_FALSE(controller->isPaused());
    EXPECT_EQ(tutorial->step, shown.step);
}

INSTANTIATE_TEST_SUITE_P(Steps, TurnedStepTest,
                         ::testing::Values(TurnedStep{2, "Tutorial2", "Tutorial.DragPiece"},
                                           TurnedStep{3, "Tutorial3", "Tutorial.RotatePiece"}));

TEST_F(TutorialControllerTest,
       ABoostExplanationOnScreenWhenTheDeviceTurnsComesAgainWithoutRunning) {
    PlayLevel(7);
    int ran = 0;
    controller->seams.ShowBooster("time-machine", [&ran] { ++ran; });
    // The first showing counts as the boost's explanation, so asking through ShowBooster again
    // would run the boost at once. The turn must bring back the step and keep its callback waiting
    // for Continue.
    world->GetScreen().Resize(1280, 720);
    Seconds(1.1);
    EXPECT_TRUE(tutorial->active);
    EXPECT_TRUE(Shown("Content/LandscapeMummy"));
    EXPECT_EQ(Said(), "Tutorial.BoostTimeMachine");
    EXPECT_EQ(ran, 0) << "shown again, not taken for a second use";
    tutorial->Continue();
    EXPECT_EQ(ran, 1);
}

TEST_F(TutorialControllerTest, TheTutorialCameraIsOnWhileAStepShows) {
    // The camera is created under the name the tutorial uses and before the level starts. It
    // begins switched off, so finding it on later shows that the step did it.
    auto& camera = world->CreateObject(std::string(TutorialController::kCamera))
                       .AddComponent<Engine::Camera>();
    camera.SetEnabled(false);
    PlayLevel(1);
    WaitForTheCourse();
    EXPECT_TRUE(camera.Enabled());
    tutorial->Continue();
    EXPECT_FALSE(camera.Enabled());
}

TEST_F(TutorialControllerTest, LyingFlatKeepsTheLayout) {
    PlayLevel(1);
    WaitForTheCourse();
    // Face up is neither upright nor sideways, so it gives no reason to change the layout, and the
    // tutorial keeps Portrait as its last orientation. The wait again outlasts the one-second
    // delay of a real turn.
    world->GetScreen().SetOrientation(Engine::DeviceOrientation::FaceUp);
    Seconds(1.5);
    EXPECT_TRUE(Shown("Tutorial2/Portrait"));
    EXPECT_EQ(tutorial->deviceOrientation, Engine::DeviceOrientation::Portrait);
}

}  // namespace
}  // namespace TutorialTest
