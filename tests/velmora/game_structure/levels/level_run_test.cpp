/*
 * Drives a level run by hand against a fake host and checks both the run's own flags and what it
 * asked of the host. The run reads the time, clock speed and stars from the host, and writes back
 * the clock speed, the played count and the windows to show. Game time moves only through Update,
 * so durations and delays can be followed in steps of 0.1 s. Starting, pausing, ending and
 * resetting take effect at once, while the game-over dialog waits for a later step.
 */
#include "velmora/game_structure/levels/level_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

namespace Velmora::GameStructure::Levels {
namespace {

using namespace std::chrono_literals;

// The fields are public on purpose: tests set the time, clock speed and stars as input, and read
// the counters and dialogs as output.
class FakeHost final : public ILevelRunHost {
public:
    [[nodiscard]] std::chrono::system_clock::time_point Now() const override { return now; }
    [[nodiscard]] float TimeScale() const override { return timeScale; }
    // Writes the same field that RunFrames multiplies by, so a pause made by the run really slows
    // the steps that follow.
    void SetTimeScale(float value) override { timeScale = value; }
    [[nodiscard]] std::optional<int> SelectedLevelStarsWon() const override { return starsWon; }
    void CountLevelPlayed() override { ++levelsPlayed; }
    void ShowPauseWindow() override { ++pauseWindows; }
    void ShowGameOverDialog(bool isWon) override { gameOverDialogs.push_back(isWon); }

    std::chrono::system_clock::time_point now{std::chrono::sys_days{2018y / 3 / 7} + 14h};
    float timeScale = 1.0f;
    // Empty stands for no selected level, which differs from a level with 0 stars.
    std::optional<int> starsWon;
    int levelsPlayed = 0;
    int pauseWindows = 0;
    std::vector<bool> gameOverDialogs;
};

class LevelRunTest : public ::testing::Test {
protected:
    // The host must be declared before the run, which is constructed from it and destroyed first.
    FakeHost host;
    LevelRun run{host};

    // Frames of 1/10 s at the host's clock speed, as the engine would step them.
    void RunFrames(int count) {
        // At a clock speed of 0 Update is still called, with a step of 0.
        for (int i = 0; i < count; ++i) run.Update(0.1f * host.timeScale);
    }
};

TEST_F(LevelRunTest, StartingRecordsTheStartAndTheLevelsStars) {
    host.starsWon = 3;
    run.StartLevel();
    EXPECT_EQ(run.StartTime(), host.now);
    EXPECT_EQ(run.StartStarsWon(), 3);
    EXPECT_TRUE(run.IsLevelStarted());
    EXPECT_TRUE(run.IsLevelRunning());
    EXPECT_EQ(run.SecondsRunning(), 0.0f);
}

// Ten steps give 1.0 s, the step during the pause adds nothing, five more give 1.5 s, and steps
// after the end are ignored. The tolerance is for the rounding of repeated 0.1f.
TEST_F(LevelRunTest, CountsGameTimeOnlyWhileRunning) {
    RunFrames(5);
    EXPECT_EQ(run.SecondsRunning(), 0.0f) << "not started";
    run.StartLevel();
    RunFrames(10);
    EXPECT_NEAR(run.SecondsRunning(), 1.0f, 1e-5f);
    run.PauseLevel(false, 0.5f);
    run.Update(0.1f);  // a slowed clock still steps, but a paused run does not count it
    EXPECT_NEAR(run.SecondsRunning(), 1.0f, 1e-5f);
    run.ResumeLevel();
    RunFrames(5);
    EXPECT_NEAR(run.SecondsRunning(), 1.5f, 1e-5f);
    run.EndLevel();
    RunFrames(5);
    EXPECT_NEAR(run.SecondsRunning(), 1.5f, 1e-5f);
}

TEST_F(LevelRunTest, PausingTwiceKeepsTheFirstSavedClockSpeed) {
    host.timeScale = 0.8f;
    run.StartLevel();
    run.PauseLevel();
    EXPECT_EQ(host.timeScale, 0.0f);
    EXPECT_EQ(host.pauseWindows, 1);
    // Saving the speed again here would store 0 in place of 0.8, and resuming would then leave the
    // clock stopped.
    run.PauseLevel(true, 0.3f);
    EXPECT_EQ(host.timeScale, 0.0f) << "a second pause changes nothing";
    EXPECT_EQ(host.pauseWindows, 1);
    EXPECT_FALSE(run.IsLevelRunning());

    run.ResumeLevel();
    EXPECT_EQ(host.timeScale, 0.8f);
    EXPECT_FALSE(run.IsLevelPaused());
    host.timeScale = 0.6f;
    run.ResumeLevel();
    EXPECT_EQ(host.timeScale, 0.6f) << "resuming when not paused changes nothing";
}

TEST_F(LevelRunTest, PausingWithoutTheWindowOnlyStopsTheClock) {
    // The run has not been started, yet pausing still sets the clock.
    run.PauseLevel(false, 0.25f);
    EXPECT_EQ(host.timeScale, 0.25f);
    EXPECT_EQ(host.pauseWindows, 0);
}

TEST_F(LevelRunTest, EveryEndCountsAPlayedLevel) {
    run.StartLevel();
    run.EndLevel();
    // EndLevel has no guard against a finished run, so a caller that ends twice counts two played
    // levels. GameOver does have one.
    run.EndLevel();
    EXPECT_EQ(host.levelsPlayed, 2);
    EXPECT_TRUE(run.IsLevelFinished());
    EXPECT_FALSE(run.IsLevelRunning());
}

TEST_F(LevelRunTest, RestartingAFinishedRunGoesThroughReset) {
    run.StartLevel();
    run.EndLevel();
    run.StartLevel();
    EXPECT_TRUE(run.IsLevelFinished()) << "starting does not clear the end";
    host.starsWon = 1;
    run.Reset();
    EXPECT_FALSE(run.IsLevelStarted());
    EXPECT_FALSE(run.IsLevelFinished());
    // Reset itself reads the stars again, before the next start.
    EXPECT_EQ(run.StartStarsWon(), 1);
    run.StartLevel();
    EXPECT_TRUE(run.IsLevelRunning());
}

TEST_F(LevelRunTest, WithoutALevelTheStartStarsStayAsTheyWere) {
    host.starsWon = 5;
    run.Reset();
    host.starsWon.reset();
    run.StartLevel();
    EXPECT_EQ(run.StartStarsWon(), 5);
}

TEST_F(LevelRunTest, GameOverEndsTheRunAndShowsTheDialogAfterTheDelayOfGameTime) {
    run.StartLevel();
    // The run ends and is counted at once; only the dialog waits. Three steps make 0.3 s, short of
    // 0.35 s, and the fourth reaches 0.4 s.
    run.GameOver(true, 0.35f);
    EXPECT_TRUE(run.IsLevelFinished());
    EXPECT_EQ(host.levelsPlayed, 1);
    RunFrames(3);
    EXPECT_TRUE(host.gameOverDialogs.empty());
    RunFrames(1);
    EXPECT_EQ(host.gameOverDialogs, std::vector<bool>{true});
    RunFrames(10);
    EXPECT_EQ(host.gameOverDialogs.size(), 1u);
}

TEST_F(LevelRunTest, TheGameOverDialogWaitsWhileTheClockIsStopped) {
    run.StartLevel();
    run.GameOver(false, 0.0f);
    host.timeScale = 0.0f;
    // Even a step of 0 shows a dialog that has no delay left.
    run.Update(0.0f);
    EXPECT_EQ(host.gameOverDialogs, std::vector<bool>{false}) << "no delay: the next frame step";

    // Without the reset the run would still be finished, and the second game over would be
    // ignored.
    run.Reset();
    run.StartLevel();
    run.GameOver(false, 1.0f);
    // The clock is still at 0, so fifty steps take nothing off the delay of 1 s. At full speed ten
    // steps use it up.
    RunFrames(50);
    EXPECT_EQ(host.gameOverDialogs.size(), 1u);
    host.timeScale = 1.0f;
    RunFrames(10);
    EXPECT_EQ(host.gameOverDialogs, (std::vector<bool>{false, false}));
}

TEST_F(LevelRunTest, GameOverDoesNothingUnlessTheRunIsRunning) {
    run.GameOver(true, 0.0f);  // not started
    run.StartLevel();
    run.PauseLevel(false, 0.0f);
    run.GameOver(true, 0.0f);  // paused
    EXPECT_FALSE(run.IsLevelFinished());
    run.ResumeLevel();
    run.EndLevel();
    run.GameOver(true, 0.0f);  // finished
    RunFrames(2);
    EXPECT_TRUE(host.gameOverDialogs.empty());
    // The one played level comes from EndLevel; the three refused game overs count nothing.
    EXPECT_EQ(host.levelsPlayed, 1);
}

}  // namespace
}  // namespace Velmora::GameStructure::Levels
