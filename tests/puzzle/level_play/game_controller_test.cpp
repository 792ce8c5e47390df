// The level play controller: its clock, the star marks, lives, the end, idle time and layout.
#include <gtest/gtest.h>

#include "platform/engine/view/gesture_system.h"
#include "platform/engine/view/navigation_input.h"
#include "progression/levels/level_controller.h"
#include "puzzle/level_play/settings_state_changed.h"
#include "tests/puzzle/level_play/game_controller_fixture.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace LevelPlayTest {
namespace {

// Level 1 loses its third star at 43 s.
constexpr float kThirdStarLimit = 43.0f;

// Takes the key through three states: before the puzzle is ready, in play with a dialog open, and
// in play with none. Only the last may pause the run, so each earlier condition is shown to hold
// the key back by itself.
TEST_F(GameControllerTest, TheBackKeyPausesTheLevelInPlayOnlyWhenNoDialogHoldsIt) {
    auto& run =
        world->CreateObject("Run").AddComponent<Velmora::GameStructure::Levels::LevelManager>();
    auto& dialogs = world->CreateObject("Dialogs")
                        .AddComponent<Velmora::UI::Dialogs::Components::DialogManager>();
    auto pressBack = [this] {
        // Handling the event only hands the press over, and the frame after it gives the game its
        // turn to act.
        world->Service<Engine::GestureSystem>().Handle(Input::BackPressed{});
        Frames(1);
    };
    pressBack();
    EXPECT_FALSE(run.IsLevelPaused()) << "not while the puzzle is being built";
    Play();
    // The count is set by hand in place of opening a real dialog, as it is what decides who owns
    // the key.
    dialogs.Count = 1;  // a dialog is open: the key is its own
    pressBack();
    EXPECT_FALSE(run.IsLevelPaused());
    dialogs.Count = 0;
    pressBack();
    EXPECT_TRUE(run.IsLevelPaused());
    EXPECT_FLOAT_EQ(world->Clock().Speed(), 0.0f) << "the clock stops";
}

// One action works both ways, so the press must still be heard while the run is paused or the
// second one could never resume it.
TEST_F(GameControllerTest, TheGamepadsStartPausesAndResumesAsTheBackKeyDoes) {
    auto& run =
        world->CreateObject("Run").AddComponent<Velmora::GameStructure::Levels::LevelManager>();
    Play();
    auto pressStart = [this] {
        world->Service<Engine::NavigationInput>().Press(Engine::NavigationAction::Pause);
        Frames(1);
    };
    pressStart();
    EXPECT_TRUE(run.IsLevelPaused());
    pressStart();
    EXPECT_FALSE(run.IsLevelPaused());
}

TEST_F(GameControllerTest, TheBoardWaitsWhileTheRunIsPausedBehindThePauseWindow) {
    auto& run =
        world->CreateObject("Run").AddComponent<Velmora::GameStructure::Levels::LevelManager>();
    Play();
    // A reference to the drag controller's own hooks, so each call below asks for the state at
    // that moment.
    const LevelPlayHooks& hooks = DragController::Instance()->hooks;
    EXPECT_FALSE(hooks.IsPaused());
    // The run is paused here, not the controller, and the hook has to report that pause as well.
    run.PauseLevel(false, 0.0f);
    EXPECT_TRUE(hooks.IsPaused()) << "no key or touch moves a piece behind the window";
    run.ResumeLevel();
    EXPECT_FALSE(hooks.IsPaused());
}

TEST_F(GameControllerTest, TheClockStopsWhileTheSettingsPanelIsOpen) {
    Play();
    Seconds(1);
    // Kept to compare exactly: two seconds of frames with the panel open must not add even one
    // frame's time.
    const float before = controller->time;
    ASSERT_GT(before, 0.0f);
    // Delivered at once: the clock stops in the frame the panel starts to slide.
    Velmora::GameStructure::GameManager::SafeTriggerMessage(SettingsStateChanged(true));
    EXPECT_TRUE(controller->isPaused());
    Seconds(2);
    EXPECT_FLOAT_EQ(controller->time, before);
    // Closing the panel is enough to set the clock going again, with no call to Resume.
    Velmora::GameStructure::GameManager::SafeTriggerMessage(SettingsStateChanged(false));
    Seconds(1);
    EXPECT_GT(controller->time, before);
}

// Frames run before the puzzle is ready don't count: after two seconds the time is still 0. Play
// then brings out one tray piece for the single hint piece, and that piece is switched on where it
// is, still a child of the tray.
TEST_F(GameControllerTest, WaitsPausedUntilThePuzzleIsReady) {
    Seconds(2);
    EXPECT_TRUE(controller->isPaused());
    EXPECT_FLOAT_EQ(controller->time, 0.0f);
    Play();
    Engine::GameObject& tray = *world->Find("PiecesContainer");
    ASSERT_EQ(controller->activePieces().size(), 1u);
    EXPECT_EQ(controller->activePieces().front()->Parent(), &tray);
    EXPECT_TRUE(controller->activePieces().front()->ActiveSelf())
        << "the tray piece of each hint piece comes into play";
    EXPECT_FALSE(controller->hintPieces.front()->ActiveSelf()) << "hint pieces are hidden";
}

TEST_F(GameControllerTest, ClockRedrawsAtMostOnceASecond) {
    Play();
    // 59 s plus 1.1 s is 60.1 s, so a redraw that comes at the end of that span already shows a
    // full minute.
    controller->time = 59.0f;
    Seconds(1.1);
    EXPECT_EQ(Clock(*portrait), "01:00");
    controller->time = 61.0f;  // the next redraw is still most of a second away
    Seconds(0.5);
    EXPECT_EQ(Clock(*portrait), "01:00");
    // The next redraw falls about 0.9 s after the time was set to 61, at roughly 61.9 s. Parts of
    // a second are cut off, not rounded, so it reads 01:01.
    Seconds(0.6);
    EXPECT_EQ(Clock(*portrait), "01:01");
}

TEST_F(GameControllerTest, ClockAndBarStandStillWhilePaused) {
    Play();
    // Stopping between two redraws leaves one half due, which must not come through during the
    // pause.
    Seconds(1.5);
    const std::string shown = Clock(*portrait);
    const float fill = portrait->FindChild("sand")->GetComponent<Engine::Image>()->FillAmount();
    controller->Pause();
    Seconds(3);
    EXPECT_NEAR(controller->time, 1.5f, 0.001f);
    EXPECT_EQ(Clock(*portrait), shown);
    EXPECT_FLOAT_EQ(portrait->FindChild("sand")->GetComponent<Engine::Image>()->FillAmount(), fill);
    controller->Resume();
    // Play goes on from the kept 1.5 s, so 1.1 s more makes about 2.6 s. A clock started afresh
    // would stay below the bound.
    Seconds(1.1);
    EXPECT_GT(controller->time, 2.5f);
}

// 45 - 60 would be -15 and is held at 0, while 100 - 60 gives a plain 40. The level needn't be in
// play for this.
TEST_F(GameControllerTest, TakingTimeOffStopsAtZero) {
    controller->time = 45.0f;
    controller->RemoveSecondsFromTime(60.0f);
    EXPECT_FLOAT_EQ(controller->time, 0.0f);
    controller->time = 100.0f;
    controller->RemoveSecondsFromTime(60.0f);
    EXPECT_FLOAT_EQ(controller->time, 40.0f);
}

// The stars are worked out from the current time and can go up as well as down. At 44 s the third
// is lost, and taking off 60 s puts the clock back to 0, well under its limit.
TEST_F(GameControllerTest, ALostStarMarkComesBackWhenTimeIsTakenOff) {
    Play();
    controller->time = kThirdStarLimit + 1.0f;
    Seconds(1.1);
    EXPECT_EQ(controller->currentStars, 2);
    EXPECT_FLOAT_EQ(MarkScale(*landscape, 3), GameController::kLostStarScale)
        << "the hidden layout shows it lost";
    EXPECT_FLOAT_EQ(MarkScale(*landscape, 2), 1.0f);

    controller->RemoveSecondsFromTime(60.0f);
    // The marks follow at a later update, not within the call that took the time off, so a little
    // over a second is run.
    Seconds(1.1);
    EXPECT_EQ(controller->currentStars, 3);
    EXPECT_FLOAT_EQ(MarkScale(*landscape, 3), 1.0f);
    EXPECT_FLOAT_EQ(MarkScale(*portrait, 3), 1.0f);
}

// All three marks must shrink within the same short span, so the controller can't stop at the
// first limit it finds passed.
TEST_F(GameControllerTest, StarsLostTogetherAllGo) {
    Play();
    controller->time = 200.0f;  // past every limit of level 1 at once
    Seconds(1.1);
    EXPECT_EQ(controller->currentStars, 0);
    for (int star = 1; star <= 3; ++star)
        EXPECT_FLOAT_EQ(MarkScale(*landscape, star), GameController::kLostStarScale);
}

// A step may be larger than one: 1 - 3 is held at 0, not -2. Steps upwards go through unchanged, 2
// + 1 = 3.
TEST_F(GameControllerTest, LivesNeverGoBelowZero) {
    struct Case {
        int lives;
        int step;
        int after;
    };
    for (const Case& c : {Case{0, -1, 0}, Case{2, -1, 1}, Case{1, -3, 0}, Case{2, 1, 3}}) {
        Player().SetLives(c.lives);
        controller->UpdateLives(c.step);
        EXPECT_EQ(Player().Lives(), c.after) << c.lives << " lives, step " << c.step;
    }
}

// The end is reached three ways: by a direct call, by the timer that LevelFinishing began, and by
// another call after that. The seam counts results, and finished has to keep the later two from
// showing a second one.
TEST_F(GameControllerTest, OnlyTheFirstFinishingCounts) {
    int results = 0;
    controller->seams.ShowLevelResults = [&results](bool won, float) {
        EXPECT_TRUE(won);
        ++results;
    };
    Play();
    controller->LevelFinishing();
    EXPECT_TRUE(controller->isPaused());
    controller->Finishing();                         // as the sparkle points meet
    Seconds(GameController::kFinishingDelay + 0.5);  // and the timer after them
    controller->Finishing();
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(controller->finished);
}

// Without an analytics seam the level reports to the program's analytics.
TEST_F(GameControllerTest, TheLevelIsReportedWhenItStartsAndEnds) {
    using Reported = TestSupport::RecordingAnalytics::Reported;
    // Checked before Play, since both events are sent while SetUp starts the level and not when
    // the puzzle is ready.
    EXPECT_EQ(
        analytics.events,
        (std::vector<Reported>{{"Level_1", {}, {}}, {"LevelStart", {}, {{"level", "Level_1"}}}}));
    EXPECT_EQ(analytics.screenViews, std::vector<std::string>{"Game/Screen"});
    // An empty seam takes the result, so the end of the level can be watched through its events
    // alone.
    controller->seams.ShowLevelResults = [](bool, float) {};
    Play();
    Seconds(2);
    controller->LevelFinishing();
    Seconds(GameController::kFinishingDelay + 0.5);
    // The two events from the start plus one for the end.
    ASSERT_EQ(analytics.events.size(), 3u);
    const Reported& end = analytics.events.back();
    EXPECT_EQ(end.name, "LevelEnd");
    EXPECT_EQ(end.texts.at("level"), "Level_1");
    EXPECT_EQ(end.texts.at("success"), "true");
    // The score sent is the clock's time in seconds, written as text.
    EXPECT_NEAR(std::stof(end.texts.at("score")), controller->time, 1e-3f);
    // Shows that the time compared above is the real playing time of about 2 s and not two zeros.
    EXPECT_GT(controller->time, 1.9f);

    controller->AskFriends();
    EXPECT_EQ(analytics.events.back().name, "AskFriends");
}

// Finishing is never called here, so only the timer can bring the result: there is none half a
// second before the delay is over, and exactly one half a second after it.
TEST_F(GameControllerTest, TheTimerEndsALevelWithoutASparkle) {
    int results = 0;
    controller->seams.ShowLevelResults = [&results](bool, float) { ++results; };
    Play();
    controller->LevelFinishing();
    controller->LevelFinishing();  // the board may report the solved puzzle again
    Seconds(GameController::kFinishingDelay - 0.5);
    EXPECT_EQ(results, 0);
    Seconds(1);
    EXPECT_EQ(results, 1);
}

// Touch and pause act differently. A finger sets the idle time to 0 and holds it there, so after
// lifting it counts from 0 again. A pause only freezes the value, here at about 1 s.
TEST_F(GameControllerTest, IdleTimeStandsStillWhileAFingerIsDownOrPaused) {
    Play();
    Seconds(2);
    EXPECT_NEAR(controller->IdleSeconds(), 2.0f, 0.05f);
    controller->TouchBegan();
    Seconds(2);
    EXPECT_FLOAT_EQ(controller->IdleSeconds(), 0.0f);
    controller->TouchEnded();
    Seconds(1);
    EXPECT_NEAR(controller->IdleSeconds(), 1.0f, 0.05f);
    controller->Pause();
    Seconds(2);
    EXPECT_NEAR(controller->IdleSeconds(), 1.0f, 0.05f);
}

// Running one second past the reminder leaves about 1 s on the counter if the reminder set it back
// to 0. The bound of 1.5 leaves room for a few frames.
TEST_F(GameControllerTest, IdleTimeStartsAgainAfterTheReminder) {
    Play();
    Seconds(GameController::kIdleReminderSeconds + 1.0);
    EXPECT_LT(controller->IdleSeconds(), 1.5f);
}

TEST_F(GameControllerTest, LayoutFollowsTheDeviceButNotAFlatOne) {
    Engine::GameObject& tray = *world->Find("PiecesContainer");
    EXPECT_TRUE(portrait->ActiveSelf());
    EXPECT_EQ(tray.Parent(), portrait->FindChild("PiecesContainerPortraitCenter"));
    EXPECT_FLOAT_EQ(tray.LocalRotation(), 90.0f);

    // The window is already wide here, but the device reports lying flat, and that report has to
    // win: the controller keeps its last upright or sideways orientation.
    world->GetScreen().Resize(1920, 1080);
    world->GetScreen().SetOrientation(Engine::DeviceOrientation::FaceUp);
    Frames(2);
    EXPECT_TRUE(portrait->ActiveSelf()) << "a device lying flat keeps the layout";
    EXPECT_EQ(controller->orientation(), Engine::DeviceOrientation::Portrait);

    // Only the reported orientation changes now, the size being the same as before, so this alone
    // sets off the switch.
    world->GetScreen().SetOrientation(Engine::DeviceOrientation::LandscapeRight);
    Frames(1);
    EXPECT_TRUE(landscape->ActiveSelf());
    EXPECT_FALSE(portrait->ActiveSelf());
    // There is one tray for both layouts. It is moved under the new layout's centre and turned,
    // from 90 degrees in portrait to 0 in landscape.
    EXPECT_EQ(tray.Parent(), landscape->FindChild("PiecesContainerLandscapeCenter"));
    EXPECT_FLOAT_EQ(tray.LocalRotation(), 0.0f);
}

TEST_F(GameControllerTest, TheNewLayoutShowsTheClockAtOnce) {
    Play();
    controller->time = 75.0f;
    Seconds(1.1);
    world->GetScreen().Resize(1920, 1080);
    // A single frame is far shorter than the time between two redraws, so the landscape text can't
    // wait for the next one. The portrait layout is hidden by now but keeps the text it last
    // showed.
    Frames(1);
    EXPECT_EQ(Clock(*landscape), Clock(*portrait));
}

}  // namespace
}  // namespace LevelPlayTest
