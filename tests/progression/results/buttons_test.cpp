// Continue, retry, close and the double-coins reward of the results dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/video_ads.h"
#include "tests/progression/results/results_fixture.h"

namespace ResultsTest {
namespace {

// Presses the buttons of a finished level's results dialog and checks the scene, the selected
// level, the press counters and the coins that follow. ButtonsTest writes two small scenes, loads
// Game and calls StartScene again, so the controllers and the run pointer belong to the loaded
// scene. Its tests finish a level, press, then let the frames of a scene change pass before
// looking. DoubleCoinsTest needs no scene files: it swaps in an ads service that only records
// requests, and the tests report the end of the video themselves through the program's video
// endings.
class ButtonsTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        content.Write("Scenes/Game.json", R"({"name": "Game"})");
        content.Write("Scenes/Levels.json", R"({"name": "Levels"})");
        world->LoadScene("Game");
        StartScene();
    }
    // Finished in 100 s: one star, the next level unlocked, a life spent.
    LevelCompleted& Finish(int number) {
        Play(number);
        LevelCompleted& results = Results();
        results.Show(true, 100.0f);
        return results;
    }
    // Long enough for the screen fade before a scene loads.
    void SceneChange() { Frames(40); }
    // Reads the selection from the game manager rather than from the dialog, so it still answers
    // after the scene change has destroyed the dialog.
    [[nodiscard]] static int Selected() {
        return GameManager::Instance()->Levels->Selected()->Number();
    }
};

// One button press: the method to call, the preference that counts it, the state set up beforehand
// and the outcome. With reloads true the Game scene is expected afterwards, otherwise Levels.
struct ButtonCase {
    std::string name;
    void (LevelCompleted::*press)();
    std::string_view counter;
    int lives;
    bool nextLocked;
    bool reloads;
    int selectedAfter;
};

class ButtonCases : public ButtonsTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonCases, CountThePressAndGoWhereTheLivesAndLevelsAllow) {
    const ButtonCase& button = GetParam();
    LevelCompleted& results = Finish(kFourPieceLevel);
    // Lives and the lock are set after Finish, because showing a won level spends a life and
    // unlocks the next one. Set earlier, they would be changed again before the press.
    Player().SetLives(button.lives);
    if (button.nextLocked) LevelNumber(kFourPieceLevel + 1).IsUnlocked = false;
    Engine::Ref<LevelCompleted> shown(&results);

    (results.*button.press)();
    (results.*button.press)();  // a second press of the closing dialog does nothing more
    SceneChange();

    // Two presses and a count of 1 show that the second was ignored.
    EXPECT_EQ(PreferencesFactory::GetInt(button.counter, 0), 1);
    EXPECT_EQ(world->SceneName(), button.reloads ? "Game" : "Levels");
    // The test begins in Game, so the scene's name alone can't tell a reload from no change at
    // all. The emptied reference proves that the old scene was torn down.
    EXPECT_FALSE(shown) << "the dialog went with the scene";
    EXPECT_EQ(Selected(), button.selectedAfter);
}

// Continue moves the selection from 2 to 3 only when there are lives and level 3 is open. Lacking
// either, it leads to Levels with level 2 still selected, as Retry does without lives.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonCases,
    testing::Values(ButtonCase{"ContinueToTheNextLevel", &LevelCompleted::Continue,
                               "CountNextLevelClicks", 2, false, true, kFourPieceLevel + 1},
                    ButtonCase{"ContinueWithoutLives", &LevelCompleted::Continue,
                               "CountNextLevelClicks", 0, false, false, kFourPieceLevel},
                    ButtonCase{"ContinueToALockedLevel", &LevelCompleted::Continue,
                               "CountNextLevelClicks", 2, true, false, kFourPieceLevel},
                    ButtonCase{"Retry", &LevelCompleted::Retry, "CountRetryLevelClicks", 2, false,
                               true, kFourPieceLevel},
                    ButtonCase{"RetryWithoutLives", &LevelCompleted::Retry, "CountRetryLevelClicks",
                               0, false, false, kFourPieceLevel},
                    ButtonCase{"Close", &LevelCompleted::Close, "CountCloseLevelClicks", 2, false,
                               false, kFourPieceLevel}),
    [](const testing::TestParamInfo<ButtonCase>& param) { return param.param.name; });

// The fixture's game has six levels, so level 6 has no successor to select.
TEST_F(ButtonsTest, TheLastLevelContinuesToTheLevelList) {
    LevelCompleted& results = Finish(6);
    results.Continue();
    SceneChange();
    EXPECT_EQ(world->SceneName(), "Levels");
}

// Keeps each request as reason/coins and never reports an ending, so a test decides when and how
// the video ends.
class RecordingAds final : public VideoAds::IRewardedVideoAds {
public:
    void RequestRewardedVideo(std::string_view rewardReason, int coins) override {
        requests.push_back(std::string(rewardReason) + "/" + std::to_string(coins));
    }
    std::vector<std::string> requests;
};

class DoubleCoinsTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        Program().UseRewardedVideoAds(&ads);
    }
    LevelCompleted& FirstPlay() {
        Play(kFourPieceLevel);
        LevelCompleted& results = Results();
        results.Show(true, 50.0f);
        return results;
    }
    void VideoEnds(VideoAds::ShowResult result) {
        // Goes out on the same notifier the dialog listens to, under the rewarded placement.
        Program().VideoEndings().Notify(VideoAds::RewardedPlacement, result);
    }

    RecordingAds ads;
};

TEST_F(DoubleCoinsTest, AFinishedVideoDoublesTheCoinsOnce) {
    // Set before the dialog is shown, since the button is checked without a frame in between.
    Program().UseReachability([] { return true; });
    LevelCompleted& results = FirstPlay();
    EXPECT_TRUE(Shows(results, "DoubleButton"));
    // Taken after Show, so the later difference is the reward alone and not the play's own 25
    // coins.
    const int coins = Player().Coins();

    results.DoubleCoins();
    EXPECT_EQ(ads.requests, (std::vector<std::string>{"DC/0"}));
    VideoEnds(VideoAds::ShowResult::Finished);
    // A repeated ending must find the reward already paid: 25 coins become 50 once, and neither
    // this call nor the next adds to them.
    VideoEnds(VideoAds::ShowResult::Finished);
    results.CompleteReward();  // the ads manager's own pay-out of the same video

    EXPECT_EQ(Player().Coins(), coins + 25);
    EXPECT_EQ(LevelNumber(kFourPieceLevel).Coins(), 50);
    EXPECT_EQ(TextOf(results, "CoinsResult"), "50");
    EXPECT_FALSE(Shows(results, "DoubleButtonContainer"));
    // Starting the game afresh shows that the reward was saved and not just held by the running
    // player object.
    RestartGame(WithLevels(6));
    EXPECT_EQ(GameManager::Instance()->Player()->Coins(), coins + 25) << "stored";
}

TEST_F(DoubleCoinsTest, AVideoThatDoesNotFinishOrWasNotAskedForPaysNothing) {
    Program().UseReachability([] { return true; });
    LevelCompleted& results = FirstPlay();
    const int coins = Player().Coins();

    VideoEnds(VideoAds::ShowResult::Finished);  // another dialog's video
    results.DoubleCoins();
    VideoEnds(VideoAds::ShowResult::Skipped);
    VideoEnds(VideoAds::ShowResult::Failed);

    EXPECT_EQ(Player().Coins(), coins);
    EXPECT_EQ(TextOf(results, "CoinsResult"), "25");
    EXPECT_TRUE(Shows(results, "DoubleButtonContainer")) << "the offer stays";
}

TEST_F(DoubleCoinsTest, WithoutANetworkNoVideoIsAskedForAndNothingIsPaid) {
    LevelCompleted& results = FirstPlay();
    EXPECT_FALSE(Shows(results, "DoubleButton"));
    const int coins = Player().Coins();
    // Called directly although the button is hidden, so the operation's own network check is what
    // is tested.
    results.DoubleCoins();
    VideoEnds(VideoAds::ShowResult::Finished);
    EXPECT_TRUE(ads.requests.empty());
    EXPECT_EQ(Player().Coins(), coins);
}

TEST_F(DoubleCoinsTest, WithoutVideoAdvertisingNothingIsPaid) {
    // Replaces the recorder from SetUp. The network is reported as present, which leaves the
    // absent ads service as the one reason for paying nothing.
    Program().UseRewardedVideoAds(nullptr);
    Program().UseReachability([] { return true; });
    LevelCompleted& results = FirstPlay();
    const int coins = Player().Coins();
    results.DoubleCoins();
    VideoEnds(VideoAds::ShowResult::Finished);
    EXPECT_EQ(Player().Coins(), coins);
}

}  // namespace
}  // namespace ResultsTest
