// Completing the selected level: the game is won after the last level, otherwise the next level
// or world unlocks when it unlocks by completion.
#include "velmora/game_structure/game/game_helper.h"

#include <gtest/gtest.h>

#include "tests/velmora/game_fixture.h"
#include "velmora/game_structure/players/messages/game_won_message.h"

namespace VelmoraTest {
namespace {

using Velmora::GameStructure::Game::GameHelper;

// Selects a level, completes it through GameHelper and checks what was won or unlocked. The helper
// takes no arguments: it works on the running game manager and its current selection, so each test
// starts a game and selects a level before asking. Completing flushes the preferences whatever the
// outcome, which lets the tests look for the result in the file's text.
class GameHelperTest : public GameTest {
protected:
    // Both ends of a range belong to its world: levels 1 to 3 make world 1 and levels 4 to 6 make
    // world 2.
    GameManager& WithWorlds() {
        return StartGame([](GameManager& manager) {
            manager.AutoCreateWorlds = true;
            manager.NumberOfAutoCreatedWorlds = 2;
            manager.AutoCreateLevels = true;
            manager.WorldLevelNumbers = {{1, 3}, {4, 6}};
        });
    }
};

TEST_F(GameHelperTest, CompletingTheLastLevelWinsTheGame) {
    GameManager& game = StartGame(WithLevels(10));
    recorder.Listen<Velmora::GameStructure::Players::Messages::GameWonMessage>();
    game.Levels->SetSelected(10);
    EXPECT_TRUE(GameHelper::IsCurrentLevelLastInGame());
    EXPECT_FALSE(GameHelper::IsCurrentLevelLastInWorld()) << "no worlds";
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_TRUE(game.GetPlayer()->IsGameWon());
    // The win is announced exactly once, and the flag checked next is on disk without a pause or a
    // quit.
    EXPECT_EQ(recorder.Texts.size(), 1u);
    EXPECT_NE(FileText().find(R"("P0.IsGameWon":1)"), std::string::npos) << FileText();
}

TEST_F(GameHelperTest, CompletingALevelUnlocksTheNextOnlyWhenItUnlocksByCompletion) {
    GameManager& game = StartGame(WithLevels(10));
    game.Levels->SetSelected(4);
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_FALSE(game.Levels->GetItem(5)->IsUnlocked);
    EXPECT_NE(FileText().find(R"("P0.SelectedLevel":4)"), std::string::npos)
        << "the store is flushed all the same";

    // The same level 4 is completed again with this flag as the one change, so the flag alone
    // accounts for level 5 opening now.
    game.Levels->GetItem(5)->UnlockWithCompletion = true;
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_TRUE(game.Levels->GetItem(5)->IsUnlocked);
    // Unlocking leaves the animation marked as not yet shown, so it can still be played later.
    EXPECT_FALSE(game.Levels->GetItem(5)->IsUnlockedAnimationShown);
    EXPECT_NE(FileText().find(R"("P0.L5.IsU":1)"), std::string::npos) << FileText();
}

TEST_F(GameHelperTest, WithWorldsTheLastLevelOfAWorldUnlocksTheNextWorld) {
    GameManager& game = WithWorlds();
    EXPECT_TRUE(GameHelper::IsUsingWorlds());
    // Level 3 ends world 1 but not the game, so completing it must open world 2 without counting
    // as a win.
    game.Levels->SetSelected(3);
    EXPECT_TRUE(GameHelper::IsCurrentLevelLastInWorld());
    EXPECT_FALSE(GameHelper::IsCurrentLevelLastInGame()) << "world 2 follows";
    EXPECT_FALSE(GameHelper::IsNextWorldUnlocked());

    game.Worlds->GetItem(2)->UnlockWithCompletion = true;
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_TRUE(GameHelper::IsNextWorldUnlocked());
    EXPECT_FALSE(game.GetPlayer()->IsGameWon());

    game.Worlds->SetSelected(2);
    // Selecting a world does not by itself switch the level list used here; the test points it at
    // world 2's levels before selecting 6, the last level of the last world.
    game.Levels = game.Worlds->Selected()->Levels;
    game.Levels->SetSelected(6);
    EXPECT_TRUE(GameHelper::IsCurrentLevelLastInGame());
}

TEST_F(GameHelperTest, WithoutLevelsNothingIsCompleted) {
    // An unconfigured manager has neither levels nor worlds, and completing must cope with that:
    // no win, no unlocking, just the flush.
    StartGame();
    EXPECT_FALSE(GameHelper::IsUsingWorlds());
    EXPECT_FALSE(GameHelper::IsCurrentLevelLastInGame());
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_FALSE(GameManager::Instance()->GetPlayer()->IsGameWon());
    EXPECT_NE(FileText(), "<no file>") << "still flushed";
}

}  // namespace
}  // namespace VelmoraTest
