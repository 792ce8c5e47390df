// The level run as a scene component: bound to the selected level and player, stepping with
// the game clock and ending the run by its configured conditions.
#include "velmora/game_structure/levels/level_manager.h"

#include <gtest/gtest.h>

#include "tests/velmora/game_fixture.h"

namespace VelmoraTest {
namespace {

using Velmora::GameStructure::Levels::LevelManager;
using Velmora::GameStructure::Levels::ObjectModel::Level;

// Holds a game of five levels and records what the run asks to show: each game-over dialog with
// its won flag, and the number of pause windows.
class LevelManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame(WithLevels(5));
    }

    // The holder stays inactive while the run is added, so the settings and both handlers are in
    // place before SetActive(true) wakes the component. Waking already binds the run to the
    // selected level, without a frame being stepped.
    LevelManager& AddRun(const std::function<void(LevelManager&)>& configure = {}) {
        Engine::GameObject& holder = world->CreateObject("LevelManager");
        holder.SetActive(false);
        auto& run = holder.AddComponent<LevelManager>();
        if (configure) configure(run);
        run.ShowGameOverDialogHandler = [this](bool isWon) { dialogs.push_back(isWon); };
        run.ShowPauseWindowHandler = [this] { ++pauseWindows; };
        holder.SetActive(true);
        return run;
    }
    // Looks the level up again on each call, because the world and its game manager can be
    // replaced within a test. It needs a started game with a selected level, as the result is
    // dereferenced.
    [[nodiscard]] Level& Selected() const { return *GameManager::Instance()->Levels->Selected(); }

    std::vector<bool> dialogs;
    int pauseWindows = 0;
};

TEST_F(LevelManagerTest, SetUpClearsTheLevelsRunValues) {
    Selected().SetCoins(4);
    Selected().SetScore(9);
    Selected().SetStarsWon(3);
    LevelManager& run = AddRun();
    EXPECT_EQ(LevelManager::Instance(), &run);
    EXPECT_EQ(run.Level(), &Selected());
    EXPECT_EQ(Selected().Coins(), 0);
    EXPECT_EQ(Selected().Score(), 0);
    // The stars won before are kept as the start value, while coins and score go back to zero.
    EXPECT_EQ(run.StartStarsWon(), 3);
    EXPECT_FALSE(run.IsLevelStarted());
}

TEST_F(LevelManagerTest, AutoStartStartsOnTheFirstFrameAndCountsGameTime) {
    LevelManager& run = AddRun([](LevelManager& r) { r.AutoStart = true; });
    EXPECT_FALSE(run.IsLevelStarted());
    Frames(1);
    EXPECT_TRUE(run.IsLevelRunning());
    Frames(60);
    // Sixty frames make about one second. The tolerance of 0.02 s leaves room for one frame of
    // 1/60 s, about 0.017 s, around the start.
    EXPECT_NEAR(run.SecondsRunning(), 1.0f, 0.02f);
}

TEST_F(LevelManagerTest, PausingStopsTheGameClockAndOpensThePauseWindow) {
    LevelManager& run = AddRun();
    run.StartLevel();
    run.PauseLevel();
    EXPECT_EQ(world->Clock().Speed(), 0.0f);
    EXPECT_EQ(pauseWindows, 1);
    Frames(30);
    // Exactly zero, since no frame passed between start and pause and the 30 frames after it ran
    // on a stopped clock.
    EXPECT_EQ(run.SecondsRunning(), 0.0f);
    run.ResumeLevel();
    EXPECT_EQ(world->Clock().Speed(), 1.0f);
}

TEST_F(LevelManagerTest, EndingCountsPlayedLevelsOnTheGameManager) {
    LevelManager& run = AddRun();
    // The counters are compared with their values before the run, so the test does not depend on
    // where they begin.
    const int played = GameManager::Instance()->TimesLevelsPlayed;
    const int forRating = GameManager::Instance()->TimesPlayedForRatingPrompt;
    run.EndLevel();
    run.EndLevel();
    EXPECT_EQ(GameManager::Instance()->TimesLevelsPlayed, played + 2);
    EXPECT_EQ(GameManager::Instance()->TimesPlayedForRatingPrompt, forRating + 2);
}

TEST_F(LevelManagerTest, ConditionsEndTheRunAndShowTheDialogAfterTheDelay) {
    // Configure runs before the component wakes, Happen once the run is under way.
    struct Case {
        std::string Name;
        std::function<void(LevelManager&)> Configure;
        std::function<void(GameManager&, Level&)> Happen;
        bool IsWon;
    };
    // Each row switches on one condition and then meets it. Health of -0.5 counts as empty, a time
    // target of 0.01 s is already passed after two frames of about 0.017 s, and 7 is 0b111, all
    // three stars.
    const std::vector<Case> cases = {
        {"no lives", [](LevelManager& r) { r.GameOverWhenLivesIsZero = true; },
         [](GameManager& g, Level&) { g.GetPlayer()->SetLives(0); }, false},
        {"no health", [](LevelManager& r) { r.GameOverWhenHealthIsZero = true; },
         [](GameManager& g, Level&) { g.GetPlayer()->SetHealth(-0.5f); }, false},
        {"time is up", [](LevelManager& r) { r.GameOverWhenTargetTimeReached = true; },
         [](GameManager&, Level& l) { l.TimeTarget = 0.01f; }, false},
        {"score reached", [](LevelManager& r) { r.GameWonWhenTargetScoreReached = true; },
         [](GameManager&, Level& l) {
             l.ScoreTarget = 3;
             l.AddPoints(3, 0);
         },
         true},
        {"coins reached", [](LevelManager& r) { r.GameWonWhenTargetCoinsReached = true; },
         [](GameManager&, Level& l) {
             l.CoinTarget = 2;
             l.AddCoins(2);
         },
         true},
        {"all stars", [](LevelManager& r) { r.GameWonWhenAllStarsGot = true; },
         [](GameManager&, Level& l) { l.SetStarsWon(7); }, true},
    };
    for (const Case& test : cases) {
        // Each case gets a new world, so no manager or level value carries over. References into
        // the old world end here, which is why the run is added inside the loop, and the fixture's
        // dialog record has to be emptied by hand.
        world = std::make_unique<Engine::World>(resources, registry, 7);
        StartGame(WithLevels(5));
        dialogs.clear();
        LevelManager& run = AddRun([&test](LevelManager& r) {
            test.Configure(r);
            r.ShowGameOverDialogDelay = 0.5f;
        });
        // Distant targets keep the run going through the first two frames, so the end that follows
        // comes from Happen.
        Selected().TimeTarget = 1000.0f;
        Selected().ScoreTarget = Selected().CoinTarget = 1000;
        run.StartLevel();
        Frames(2);
        EXPECT_TRUE(run.IsLevelRunning()) << test.Name << ": nothing happened yet";

        test.Happen(*GameManager::Instance(), Selected());
        Frames(1);
        EXPECT_TRUE(run.IsLevelFinished()) << test.Name;
        EXPECT_TRUE(dialogs.empty()) << test.Name << ": the dialog waits";
        // The delay of 0.5 s is 30 frames, and one more covers rounding. Comparing the whole list
        // also shows that the dialog came once.
        Frames(31);
        EXPECT_EQ(dialogs, std::vector<bool>{test.IsWon}) << test.Name;
    }
}

TEST_F(LevelManagerTest, StarsWonBeforeTheRunDoNotWinIt) {
    Selected().SetStarsWon(7);
    LevelManager& run = AddRun([](LevelManager& r) { r.GameWonWhenAllStarsGot = true; });
    // The level starts with 7, all three stars, and five frames pass without a win: the condition
    // needs a change after the start.
    run.StartLevel();
    Frames(5);
    EXPECT_TRUE(run.IsLevelRunning());
    Selected().SetStarsWon(15);  // a fourth star the level cannot give still changes the set
    Frames(1);
    EXPECT_TRUE(run.IsLevelFinished());
}

TEST_F(LevelManagerTest, GameOverWhilePausedDoesNothing) {
    LevelManager& run = AddRun();
    run.StartLevel();
    run.PauseLevel(false, 0.0f);
    run.GameOver(true, 0.0f);
    run.ResumeLevel();
    // The delay was zero, so a game over merely postponed by the pause would have shown its dialog
    // by now.
    Frames(2);
    EXPECT_FALSE(run.IsLevelFinished());
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(LevelManagerTest, TheRunGoesWithItsScene) {
    // The scene must exist in the test's content before LoadScene can find it by name. It holds no
    // objects, so whatever is still active afterwards came through the change.
    content.Write("Scenes/Levels.json", R"({"name": "Levels"})");
    AddRun();
    EXPECT_TRUE(LevelManager::IsActive());
    world->LoadScene("Levels");
    Frames(1);
    EXPECT_FALSE(LevelManager::IsActive());
    EXPECT_TRUE(GameManager::IsActive());
}

}  // namespace
}  // namespace VelmoraTest
