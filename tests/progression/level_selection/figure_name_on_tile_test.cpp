// A level's tile names its figure once the level has been solved, never before.
#include <gtest/gtest.h>

#include "tests/progression/level_selection/level_selection_fixture.h"

namespace LevelSelectionTest {
namespace {

TEST_F(LevelSelection, ATileNamesItsFigureOnlyOnceTheLevelIsSolved) {
    Open(64, 0, 0);
    UnlockLevels(64);
    game->Levels->GetItem(1)->SetStarsWon(1);
    game->Levels->GetItem(17)->TimeBest = 200.0f;  // solved too slowly for a star
    game->Levels->GetItem(49)->SetStarsWon(7);  // a generated level: no figure to name
    for (int level : {1, 2, 17, 49}) Button(level).SetupDisplay();
    EXPECT_EQ(TextAt(Button(1).Owner(), "Figure"), "Diamond");
    EXPECT_EQ(TextAt(Button(2).Owner(), "Figure"), "");
    EXPECT_EQ(TextAt(Button(17).Owner(), "Figure"), "Sailboat");
    EXPECT_EQ(TextAt(Button(49).Owner(), "Figure"), "");
    EXPECT_EQ(TextAt(Button(1).Owner(), "Name"), "1");
}

}  // namespace
}  // namespace LevelSelectionTest
