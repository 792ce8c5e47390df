// What a finished play changes on the level and the player, in the order the results apply it.
#include <gtest/gtest.h>

#include "tests/progression/results/results_fixture.h"
#include "tests/support/recording_analytics.h"

namespace ResultsTest {
namespace {

// StarsWon is a bit mask with 1, 2 and 4 for the three stars, so 3 means the first two, while the
// two scores count stars and read 2.
TEST_F(ResultsTest, AFirstPlayInFiftySecondsWinsTwoStarsTwentyFiveCoinsAndCostsALife) {
    Level& level = Play(kFourPieceLevel);
    LevelCompleted& results = Results();
    // Taken before Show, because Show is what pays the player; the check below is then on the 25
    // coins added, whatever the player owned before.
    const int coins = Player().Coins();
    results.Show(true, 50.0f);

    EXPECT_EQ(level.StarsWon(), 3);
    EXPECT_EQ(results.Coins(), 25);
    EXPECT_EQ(level.Coins(), 25);
    EXPECT_EQ(Player().Coins(), coins + 25);
    EXPECT_EQ(Player().Lives(), 2);
    EXPECT_EQ(Player().Score(), 2);
    EXPECT_EQ(level.Score(), 2);
    EXPECT_EQ(TextOf(results, "TimeResult"), "00:50");
    EXPECT_EQ(TextOf(results, "CoinsResult"), "25");
    // The praise is one of three words, so the test accepts each of them and prints the text if it
    // is none.
    const std::string complete = TextOf(results, "CompleteText");
    EXPECT_TRUE(complete == "Nice" || complete == "Good" || complete == "Done") << complete;
    EXPECT_TRUE(Shows(results, "StarWon"));
    EXPECT_TRUE(run->IsLevelFinished());
    EXPECT_EQ(GameManager::Instance()->TimesLevelsPlayed, 1);
}

TEST_F(ResultsTest, TheAnalyticsHearOfTheCompletedLevelWithItsScoreCoinsTimeAndNumber) {
    TestSupport::RecordingAnalytics analytics;
    Program().UseAnalytics(&analytics);
    Play(kFourPieceLevel);
    Results().Show(true, 50.0f);
    // Detached before the ASSERT, which can leave the test early, so that the program does not
    // keep the address of a local recorder.
    Program().UseAnalytics(nullptr);

    ASSERT_EQ(analytics.numberEvents.size(), 1u);
    EXPECT_EQ(analytics.numberEvents[0].name, "LevelCompleted");
    EXPECT_EQ(analytics.numberEvents[0].numbers,
              (std::map<std::string, double>{
                  {"score", 2}, {"Coins", 25}, {"time", 50.0}, {"level", kFourPieceLevel}}));
}

// The mask goes from 3 to 7: only bit 4 is new, so the player's score rises by one, from 2 to 3,
// instead of by the three stars of this play.
TEST_F(ResultsTest, AReplayAddsOnlyTheNewStarPaysNothingAndKeepsTheBestTime) {
    Level& level = Play(kFourPieceLevel);
    Results().Show(true, 50.0f);
    const int coins = Player().Coins();

    Play(kFourPieceLevel);
    LevelCompleted& again = Results();
    again.Show(true, 20.0f);

    EXPECT_EQ(level.StarsWon(), 7);
    EXPECT_EQ(again.Coins(), 0) << "coins come only with the first stars of a level";
    EXPECT_EQ(Player().Coins(), coins);
    EXPECT_EQ(Player().Lives(), 2) << "the third star costs no life";
    EXPECT_EQ(Player().Score(), 3);
    EXPECT_FLOAT_EQ(level.TimeBest, 50.0f);
    EXPECT_FALSE(Shows(again, "Coins") && Shows(again, "DoubleButtonContainer"));
}

// The first play at 20 seconds already wins the full mask of 7, which leaves the faster second
// play no new star to score, pay or announce.
TEST_F(ResultsTest, AThreeStarReplayChangesNothingButTheLevelScore) {
    Level& level = Play(kFourPieceLevel);
    Results().Show(true, 20.0f);
    const int score = Player().Score();
    const int lives = Player().Lives();

    Play(kFourPieceLevel);
    LevelCompleted& again = Results();
    again.Show(true, 10.0f);

    EXPECT_EQ(level.StarsWon(), 7);
    EXPECT_EQ(Player().Score(), score);
    EXPECT_EQ(Player().Lives(), lives);
    EXPECT_EQ(again.Coins(), 0);
    EXPECT_FALSE(Shows(again, "StarWon"));
    // Stars from earlier plays must still be drawn as won, although no star is new.
    for (const char* star : {"Star1", "Star2", "Star3"})
        EXPECT_TRUE(Part(again, star).FindChild("Won")->ActiveSelf()) << star;
}

TEST_F(ResultsTest, ASlowPlayWinsNoStarCostsALifeAndUnlocksNothing) {
    Play(kFourPieceLevel);
    Results().Show(true, 200.0f);
    EXPECT_EQ(LevelNumber(kFourPieceLevel).StarsWon(), 0);
    EXPECT_EQ(Player().Lives(), 2);
    EXPECT_FALSE(LevelNumber(kFourPieceLevel + 1).IsUnlocked);
}

// A starless play costs a life, so starting from zero shows that the count stops there instead of
// reaching -1.
TEST_F(ResultsTest, LivesDoNotFallBelowZero) {
    Player().SetLives(0);
    Play(kFourPieceLevel);
    Results().Show(true, 200.0f);
    EXPECT_EQ(Player().Lives(), 0);
}

TEST_F(ResultsTest, AWonStarUnlocksTheNextLevelAndStoresTheResult) {
    Play(kFourPieceLevel);
    Results().Show(true, 100.0f);
    EXPECT_TRUE(LevelNumber(kFourPieceLevel + 1).IsUnlocked);
    // The restart makes the checks below read stored progress, not objects left in memory; the
    // levels are looked up again for the same reason.
    RestartGame(WithLevels(6));
    EXPECT_EQ(LevelNumber(kFourPieceLevel).StarsWon(), 1);
    EXPECT_TRUE(LevelNumber(kFourPieceLevel + 1).IsUnlocked);
    EXPECT_EQ(GameManager::Instance()->Player()->Lives(), 2);
}

struct BoyCase {
    int level;
    std::string picture;
};

// ResultsTest is already a fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class BoyStatesTest : public ResultsTest, public testing::WithParamInterface<BoyCase> {};

TEST_P(BoyStatesTest, TheStoryPictureFollowsTheLevelNumber) {
    // The highest case is level 96, so the game needs more levels than the other tests use.
    RestartGame(WithLevels(100));
    StartScene();
    Play(GetParam().level);
    LevelCompleted& results = Results();
    // Set before Show, which picks the picture from this list.
    results.BoyStates = {"Boy0", "Boy1", "Boy2", "Boy3"};
    results.Show(true, 100.0f);
    EXPECT_EQ(Part(results, "Boy").GetComponent<Engine::Image>()->Sprite(), GetParam().picture);
}

// The cases sit on both sides of each change: 9 and 10, 19 and 20, 95 and 96.
INSTANTIATE_TEST_SUITE_P(Levels, BoyStatesTest,
                         testing::Values(BoyCase{9, "Boy0"}, BoyCase{10, "Boy1"},
                                         BoyCase{19, "Boy1"}, BoyCase{20, "Boy2"},
                                         BoyCase{95, "Boy2"}, BoyCase{96, "Boy3"}));

}  // namespace
}  // namespace ResultsTest
