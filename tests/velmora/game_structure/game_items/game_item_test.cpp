// Values of game items: their stored keys, announcements and names.
#include <gtest/gtest.h>

#include "tests/velmora/game_fixture.h"
#include "velmora/game_structure/game_items/messages/coins_changed_message.h"
#include "velmora/game_structure/game_items/messages/high_score_changed_message.h"
#include "velmora/game_structure/game_items/messages/score_changed_message.h"
#include "velmora/game_structure/levels/messages/level_coins_changed_message.h"
#include "velmora/game_structure/levels/messages/level_high_score_changed_message.h"
#include "velmora/game_structure/levels/messages/level_score_changed_message.h"
#include "velmora/game_structure/levels/messages/stars_won_message.h"
#include "velmora/game_structure/players/messages/custom_name_changed_message.h"
#include "velmora/game_structure/players/messages/game_won_message.h"
#include "velmora/game_structure/players/messages/health_changed_message.h"
#include "velmora/game_structure/players/messages/lives_changed_message.h"
#include "velmora/game_structure/players/messages/player_coins_changed_message.h"
#include "velmora/game_structure/players/messages/player_score_changed_message.h"
#include "velmora/localisation/object_model/localisable_text.h"

namespace VelmoraTest {
namespace {

using namespace Velmora::GameStructure;
using Levels::ObjectModel::Level;
using Players::ObjectModel::Player;

// The usual pattern here is to change a value, then compare what Delivered returns with the exact
// list of messages, which also proves that nothing else was announced.
class GameItemTest : public GameTest {
protected:
    // The game has to be running before the manager can be fetched. Listening begins last, and
    // tests that restart the game have to register the listeners they need again.
    void SetUp() override {
        GameTest::SetUp();
        StartGame(WithLevels(12));
        game = GameManager::Instance();
        recorder.Listen<Levels::Messages::LevelScoreChangedMessage>();
        recorder.Listen<Levels::Messages::LevelHighScoreChangedMessage>();
        recorder.Listen<Levels::Messages::LevelCoinsChangedMessage>();
        recorder.Listen<Levels::Messages::StarsWonMessage>();
        recorder.Listen<Players::Messages::PlayerScoreChangedMessage>();
        recorder.Listen<Players::Messages::PlayerCoinsChangedMessage>();
        recorder.Listen<Players::Messages::LivesChangedMessage>();
        recorder.Listen<Players::Messages::HealthChangedMessage>();
        recorder.Listen<Players::Messages::CustomNameChangedMessage>();
        recorder.Listen<Players::Messages::GameWonMessage>();
    }
    // The result is dereferenced unchecked, so the number must be one of the twelve levels started
    // above.
    [[nodiscard]] Level& LevelNumber(int number) const { return *game->Levels->GetItem(number); }
    [[nodiscard]] Player& ThePlayer() const { return *game->GetPlayer(); }
    // What the bus delivered by the next frame.
    std::vector<std::string> Delivered() {
        // Messages are queued until a frame runs. Taking the list out leaves the recorder empty,
        // so each call returns just what happened since the previous one.
        Frames(1);
        return std::exchange(recorder.Texts, {});
    }

    // Set once in SetUp and not renewed by RestartGame. After a restart, tests use
    // GameManager::Instance() instead of this pointer and the two helpers above that rely on it.
    GameManager* game = nullptr;
};

// Star n is bit n - 1, so stars 1 and 3 give 1 + 4 = 5. The count is the number of bits set, here
// 2.
TEST_F(GameItemTest, StarsAreABitmaskStoredUnderThePlayersKey) {
    Level& level = LevelNumber(12);
    level.StarWon(1, true);
    level.StarWon(3, true);
    EXPECT_EQ(level.StarsWon(), 5);
    EXPECT_EQ(level.StarsWonCount(), 2);
    EXPECT_TRUE(level.IsStarWon(3));
    EXPECT_FALSE(level.IsStarWon(2));
    level.UpdatePlayerPrefs();
    EXPECT_EQ(StoredInt("P0.L12.SW"), 5);

    // Taking back star 1 leaves 4, and taking back star 3 leaves 0. A mask of 0 is saved by
    // deleting the key.
    level.StarWon(1, false);
    level.StarWon(3, false);
    level.UpdatePlayerPrefs();
    EXPECT_FALSE(Stored("P0.L12.SW"));
    // Each message carries the whole mask before and after the change, not the number of the star.
    EXPECT_EQ(Delivered(), (std::vector<std::string>{
                               "StarsWonMessage: Level 12, New Stars Won 1, Old Stars Won 0",
                               "StarsWonMessage: Level 12, New Stars Won 5, Old Stars Won 1",
                               "StarsWonMessage: Level 12, New Stars Won 4, Old Stars Won 5",
                               "StarsWonMessage: Level 12, New Stars Won 0, Old Stars Won 4"}));
}

// Bits above StarTotalCount are ignored: 0b1010 means stars 2 and 4, and with three stars in the
// level just star 2 counts. A total of zero or less gives 0.
TEST_F(GameItemTest, StarsWonCountOnlyCountsTheLevelsStars) {
    struct Case {
        int StarTotalCount;
        int StarsWon;
        int Count;
    };
    for (const Case& test : {Case{3, 0b1111, 3}, Case{3, 0b1010, 1}, Case{4, 0b1111, 4},
                             Case{0, 0b1111, 0}, Case{-1, 0b1, 0}}) {
        Level& level = LevelNumber(2);
        level.StarTotalCount = test.StarTotalCount;
        level.SetStarsWon(test.StarsWon);
        EXPECT_EQ(level.StarsWonCount(), test.Count)
            << test.StarTotalCount << " stars, won " << test.StarsWon;
    }
}

// A float is saved when it differs from its default and its key is deleted when it does not. A
// value as small as 1e-30 still counts as different from 0.
TEST_F(GameItemTest, FloatsAtTheirDefaultAreNotStored) {
    Level& level = LevelNumber(12);
    level.UpdatePlayerPrefs();
    EXPECT_FALSE(Stored("P0.L12.TimeBest"));
    EXPECT_FALSE(Stored("P0.L12.ProgressBest"));

    level.TimeBest = 42.5f;
    level.ProgressBest = 0.75f;
    level.UpdatePlayerPrefs();
    EXPECT_FLOAT_EQ(Velmora::Preferences::PreferencesFactory::GetFloat("P0.L12.TimeBest"), 42.5f);

    level.TimeBest = 1e-30f;  // approximately 0: deleted again
    level.UpdatePlayerPrefs();
    EXPECT_TRUE(Stored("P0.L12.TimeBest")) << "1e-30 is not within a millionth of 0";
    // An exact 0 is the default again, so this save removes the key.
    level.TimeBest = 0.0f;
    level.UpdatePlayerPrefs();
    EXPECT_FALSE(Stored("P0.L12.TimeBest"));
}

TEST_F(GameItemTest, AddingPointsRaisesTheHighScoresOnlyWhenPassed) {
    struct Case {
        // The state before the call, followed by the points and the number of the player who
        // scores them. The initialisers below are positional, so the order of the fields matters.
        int Score, HighScore, LocalBest, Points, PlayerNumber;
        // The state expected afterwards; a holder of -1 means that no player has taken the local
        // best.
        int NewScore, NewHighScore, NewLocalBest, NewLocalBestPlayer;
        std::vector<std::string> Messages;
    };
    // In the first case 10 + 5 = 15 passes both bests, and player 1 becomes the holder. In the
    // second it passes 12 but not the local 20. In the third, 4 is above the local best of 0, yet
    // that stays, because the level's own high score of 20 was not passed. Adding 0 points
    // announces nothing.
    const std::vector<Case> cases = {
        {10,
         12,
         0,
         5,
         1,
         15,
         15,
         15,
         1,
         {"LevelScoreChangedMessage: Level 3, New Score 15, Old Score 10",
          "LevelHighScoreChangedMessage: Level 3, New High Score 15, Old High Score 12"}},
        {10,
         12,
         20,
         5,
         1,
         15,
         15,
         20,
         -1,
         {"LevelScoreChangedMessage: Level 3, New Score 15, Old Score 10",
          "LevelHighScoreChangedMessage: Level 3, New High Score 15, Old High Score 12"}},
        {3,
         20,
         0,
         1,
         0,
         4,
         20,
         0,
         -1,
         {"LevelScoreChangedMessage: Level 3, New Score 4, Old Score 3"}},
        {3, 20, 0, 0, 0, 3, 20, 0, -1, {}},
    };
    for (const Case& test : cases) {
        Level& level = LevelNumber(3);
        // The same level serves each case, so all four values are set afresh.
        level.SetScore(test.Score);
        level.SetHighScore(test.HighScore);
        level.HighScoreLocalPlayers = test.LocalBest;
        level.HighScoreLocalPlayersPlayerNumber = -1;
        // The setters above announce their changes too; these messages are thrown away so that
        // just those of AddPoints are compared.
        Delivered();

        level.AddPoints(test.Points, test.PlayerNumber);
        EXPECT_EQ(level.Score(), test.NewScore);
        EXPECT_EQ(level.HighScore(), test.NewHighScore);
        EXPECT_EQ(level.HighScoreLocalPlayers, test.NewLocalBest);
        EXPECT_EQ(level.HighScoreLocalPlayersPlayerNumber, test.NewLocalBestPlayer);
        EXPECT_EQ(Delivered(), test.Messages) << "score " << test.Score << " + " << test.Points;
    }
}

TEST_F(GameItemTest, RemovingStopsAtZeroAndAnnouncesOnlyChanges) {
    Level& level = LevelNumber(4);
    level.SetCoins(4);
    level.SetScore(2);
    Delivered();
    // Taking 10 from 4 stops at 0 and is announced once, as 4 to 0. The single coin taken next
    // finds 0 already and stays silent. Points behave the same way.
    level.RemoveCoins(10);
    level.RemoveCoin();
    level.RemovePoints(5);
    level.RemovePoint();
    EXPECT_EQ(level.Coins(), 0);
    EXPECT_EQ(level.Score(), 0);
    EXPECT_EQ(Delivered(), (std::vector<std::string>{
                               "LevelCoinsChangedMessage: Level 4, New Coins 0, Old Coins 4",
                               "LevelScoreChangedMessage: Level 4, New Score 0, Old Score 2"}));
    level.AddCoin();
    // Adding nothing is not a change, so the list below holds one message for the two calls.
    level.AddCoins(0);
    EXPECT_EQ(
        Delivered(),
        (std::vector<std::string>{"LevelCoinsChangedMessage: Level 4, New Coins 1, Old Coins 0"}));
}

TEST_F(GameItemTest, PlayerSettersAnnounceOnlyChanges) {
    Player& player = ThePlayer();
    player.SetLives(player.Lives());
    // The factor is exactly 1 in float, as 1e-8 is smaller than the spacing of floats near 1. The
    // health therefore stays the same and nothing may be announced.
    player.SetHealth(player.Health() * (1.0f + 1e-8f));
    player.SetCustomName(player.CustomName());
    EXPECT_TRUE(Delivered().empty());

    player.SetLives(1);
    player.SetHealth(0.5f);
    player.SetCustomName("Ana");
    player.AddCoins(7);
    // Messages arrive in the order of the changes. The custom name was empty before, so the text
    // ends right after "Old Name ".
    EXPECT_EQ(Delivered(),
              (std::vector<std::string>{"LivesChangedMessage: New Lives 1, Old Lives 3",
                                        "HealthChangedMessage: New Health 0.5, Old Health 1",
                                        "CustomNameChangedMessage: New Name Ana, Old Name ",
                                        "PlayerCoinsChangedMessage: New Coins 7, Old Coins 0"}));
}

// This message skips the queue, so the test reads the recorder directly and runs no frame;
// Delivered would hide the difference.
TEST_F(GameItemTest, WinningTheGameIsDeliveredAtOnceAndOnlyOnce) {
    Player& player = ThePlayer();
    player.SetIsGameWon(true);
    EXPECT_EQ(recorder.Texts, std::vector<std::string>{"GameWonMessage: GameWonMessage"})
        << "delivered before any frame";
    // Setting the win again and taking it back are both silent. Taking it back does re-arm the
    // announcement, so the next win is a new one.
    player.SetIsGameWon(true);
    player.SetIsGameWon(false);
    EXPECT_EQ(recorder.Texts.size(), 1u);
    player.SetIsGameWon(true);
    EXPECT_EQ(recorder.Texts.size(), 2u) << "won again after losing the win";
}

TEST_F(GameItemTest, PlayerProgressSurvivesARestart) {
    Player& player = ThePlayer();
    player.SetCustomName("Ana");
    // Nine points from zero also raise the player's high score, which is why "P0.HS" is expected
    // to be 9 below.
    player.AddPoints(9, 0);
    player.AddCoins(120);
    player.SetLives(2);
    player.SetHealth(0.0f);
    player.SetIsGameWon(true);
    player.MaximumLevel = 7;
    player.SelectedWorld = 2;
    // Writes the player's values to the store; the restarted game has to rebuild the player from
    // there.
    player.UpdatePlayerPrefs();
    EXPECT_EQ(StoredInt("P0.TotalCoins"), 120);
    EXPECT_EQ(StoredInt("P0.HS"), 9);

    RestartGame(WithLevels(12));
    Player& again = *GameManager::Instance()->GetPlayer();
    EXPECT_EQ(again.CustomName(), "Ana");
    EXPECT_EQ(again.Score(), 9);
    EXPECT_EQ(again.HighScore(), 9);
    EXPECT_EQ(again.Coins(), 120);
    EXPECT_EQ(again.Lives(), 2);
    EXPECT_EQ(again.Health(), 0.0f) << "a player at zero health must not come back healed";
    EXPECT_TRUE(again.IsGameWon());
    EXPECT_EQ(again.MaximumLevel, 7);
    EXPECT_EQ(again.SelectedWorld, 2);
}

TEST_F(GameItemTest, StoredCountsAreHeldToWhatTheyCanMean) {
    // Inside this test the struct hides the fixture's Stored function of the same name.
    struct Stored {
        int coins, lives;
        int expectedCoins, expectedLives;
    };
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int as a
    // literal. Negative counts become 0, the largest coin count is kept, and lives are capped at
    // MostLives.
    for (const Stored& stored :
         {Stored{-5, -2147483647 - 1, 0, 0},
          Stored{2147483647, 2147483647, 2147483647, Player::MostLives}, Stored{40, 2, 40, 2}}) {
        // The values go straight into the store, past the player's setters, so it is the loading
        // that has to bring them into range.
        Velmora::Preferences::PreferencesFactory::SetInt("P0.TotalCoins", stored.coins);
        Velmora::Preferences::PreferencesFactory::SetInt("P0.Lives", stored.lives);
        Velmora::Preferences::PreferencesFactory::Save();
        RestartGame(WithLevels(12));
        const Player& player = *GameManager::Instance()->GetPlayer();
        EXPECT_EQ(player.Coins(), stored.expectedCoins) << stored.coins;
        EXPECT_EQ(player.Lives(), stored.expectedLives) << stored.lives;
    }
}

// The sum 2147483600 + 100 would be 53 above the largest int, so the purse stops at 2147483647.
// Negative amounts take coins away and stop at 0.
TEST_F(GameItemTest, CoinsAddUpWithoutOverflow) {
    Player& player = ThePlayer();
    player.AddCoins(2147483600);
    player.AddCoins(100);
    EXPECT_EQ(player.Coins(), 2147483647);
    player.AddCoins(-2147483647);
    player.AddCoins(-100);
    EXPECT_EQ(player.Coins(), 0);
}

// Zero lives are stored as the absence of the key, so saving has to delete the 3 that was written
// earlier.
TEST_F(GameItemTest, PlayerWithNoLivesLeftHasNoLivesKey) {
    Player& player = ThePlayer();
    player.SetLives(0);
    player.UpdatePlayerPrefs();
    EXPECT_FALSE(Stored("P0.Lives"));
    player.SetLives(3);
    player.UpdatePlayerPrefs();
    EXPECT_EQ(StoredInt("P0.Lives"), 3);
}

TEST_F(GameItemTest, AFreshPlayerHasTheDefaultLivesAndFullHealth) {
    EXPECT_EQ(ThePlayer().Lives(), 3);
    EXPECT_EQ(ThePlayer().Health(), 1.0f);
    EXPECT_EQ(StoredInt("P0.Lives"), 3) << "written when the first player was unlocked";

    // The store already holds 3 lives from the first start. Without clearing it, the restart would
    // load those instead of showing the new default of 5.
    Velmora::Preferences::PreferencesFactory::DeleteAll();
    Velmora::Preferences::PreferencesFactory::Save();
    RestartGame([](GameManager& manager) { manager.DefaultLives = 5; });
    EXPECT_EQ(GameManager::Instance()->GetPlayer()->Lives(), 5);
}

// Stored values reach the items through loading, and loading is not a change a listener should
// hear about.
TEST_F(GameItemTest, LoadingAnnouncesNothing) {
    LevelNumber(5).StarWon(2, true);
    LevelNumber(5).SetHighScore(8);
    LevelNumber(5).UpdatePlayerPrefs();
    ThePlayer().AddCoins(30);
    ThePlayer().UpdatePlayerPrefs();
    // Drops the messages caused by the preparation, so that the recorder is empty before the
    // restart.
    Delivered();

    RestartGame(WithLevels(12));
    recorder.Listen<Levels::Messages::StarsWonMessage>();
    recorder.Listen<Levels::Messages::LevelHighScoreChangedMessage>();
    recorder.Listen<Players::Messages::PlayerCoinsChangedMessage>();
    Frames(1);
    EXPECT_TRUE(recorder.Texts.empty());
    // Shows that the silence is meaningful: the values, star 2 as mask 2 and a high score of 8,
    // really were loaded.
    EXPECT_EQ(GameManager::Instance()->Levels->GetItem(5)->StarsWon(), 2);
    EXPECT_EQ(GameManager::Instance()->Levels->GetItem(5)->HighScore(), 8);
}

// Initialising a level that is already in use puts its values back and, unlike the loading at a
// start, announces each one that differs.
TEST_F(GameItemTest, ReinitialisingAnnouncesTheDifferences) {
    Level& level = LevelNumber(6);
    level.SetCoins(3);
    level.SetHighScore(9);  // not written, so the store still says 0
    Delivered();
    level.InitialiseRuntimeValues(nullptr, false);
    EXPECT_EQ(level.Coins(), 0);
    EXPECT_EQ(level.HighScore(), 0);
    EXPECT_EQ(Delivered(),
              (std::vector<std::string>{
                  "LevelCoinsChangedMessage: Level 6, New Coins 0, Old Coins 3",
                  "LevelHighScoreChangedMessage: Level 6, New High Score 0, Old High Score 9"}));
}

TEST_F(GameItemTest, LocalPlayersBestIsSharedAndNotRouted) {
    Level& level = LevelNumber(12);
    // Player 0 scores from zero, so the 4 points become the level's high score and the best among
    // the local players together.
    level.AddPoints(4, 0);
    level.UpdatePlayerPrefs();
    // These two keys have no player prefix, so they are shared by the local players, while "HS" is
    // kept per player. The holder's number is written although it is 0, because 0 is a real
    // player.
    EXPECT_EQ(StoredInt("L12.HSLP"), 4);
    EXPECT_EQ(StoredInt("L12.HSLPN"), 0);
    EXPECT_EQ(StoredInt("P0.L12.HS"), 4);
    // FullKey puts the item's prefix before the name, and PlayerKey adds the player's prefix in
    // front of that. For the player itself the prefix appears just once, as "P0.TotalCoins".
    EXPECT_EQ(level.FullKey("HS"), "L12.HS");
    EXPECT_EQ(level.PlayerKey("HS"), "P0.L12.HS");
    EXPECT_EQ(ThePlayer().PlayerKey("TotalCoins"), "P0.TotalCoins");
    EXPECT_EQ(level.PrefsPrefixPlayer(), "P0.L12.");
}

TEST_F(GameItemTest, NamesFallBackToTheKindAndNumber) {
    using Velmora::Localisation::ObjectModel::LocalisableText;
    EXPECT_EQ(LevelNumber(7).Name(), "Level 7") << "auto-created, no localisation entry L7.Name";
    EXPECT_EQ(LevelNumber(7).Description(), "");
    // A localised name is a key to look up, and with no entry the key itself is shown. A
    // non-localised name, as set next, is the text itself and needs no lookup.
    LevelNumber(8).LocalisableName = LocalisableText::CreateLocalised("Missing");
    EXPECT_EQ(LevelNumber(8).Name(), "Missing") << "a key without entry shows itself";
    LevelNumber(8).LocalisableName = LocalisableText::CreateNonLocalised("Fox");
    EXPECT_EQ(LevelNumber(8).Name(), "Fox");
}

// Levels and players have message types of their own. Other items use the general ones, which
// carry the kind as text so that listeners can tell them apart.
TEST_F(GameItemTest, ItemsOfOtherKindsAnnounceWithTheirKind) {
    recorder.Listen<GameItems::Messages::ScoreChangedMessage>();
    recorder.Listen<GameItems::Messages::CoinsChangedMessage>();
    recorder.Listen<GameItems::Messages::HighScoreChangedMessage>();
    GameItems::ObjectModel::GameItem item;
    // Sets up item number 2 of the kind "Gem" with the key prefix "G", which gives keys such as
    // "P0.G2.HS".
    item.Initialise(2, std::nullopt, std::nullopt, std::nullopt, 0, nullptr, "Gem", "G", false);
    item.AddPoints(3, 0);
    item.AddCoin();
    EXPECT_EQ(item.PlayerKey("HS"), "P0.G2.HS");
    EXPECT_EQ(Delivered(),
              (std::vector<std::string>{
                  "ScoreChangedMessage: GameItem Type Gem, GameItem Number 2, New Score 3, Old "
                  "Score 0",
                  "HighScoreChangedMessage: GameItem Type Gem, GameItem Number 2, New High Score "
                  "3, Old High Score 0",
                  "CoinsChangedMessage: GameItem Type Gem, GameItem Number 2, New Coins 1, Old "
                  "Coins 0"}));
}

TEST_F(GameItemTest, QueuedMessagesOutliveNoItem) {
    // Leaves one message waiting in the queue that refers to level 3.
    LevelNumber(3).AddCoin();
    // The level list is rebuilt before the queue is delivered: the message names the level as
    // gone instead of reading freed memory.
    game->Levels = std::make_shared<Levels::ObjectModel::LevelGameItemManager>();
    // The coin counts are still right because the message carries them itself; just the level's
    // name has to be replaced by "none".
    EXPECT_EQ(Delivered(), (std::vector<std::string>{
                               "LevelCoinsChangedMessage: Level none, New Coins 1, Old Coins 0"}));
}

}  // namespace
}  // namespace VelmoraTest
