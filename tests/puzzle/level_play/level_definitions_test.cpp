// Every designed level of the first three packs passes the level check that tangram-tool runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/game_resources_folder.h"
#include "platform/engine/resources.h"
#include "progression/levels/level_controller.h"
#include "puzzle/level_definition/level_definition.h"
#include "puzzle/level_play/level_design_check.h"

namespace {

// The parameter is the number of the level, from which the test makes the resource name of its
// definition.
class DesignedLevel : public ::testing::TestWithParam<int> {};

TEST_P(DesignedLevel, IsSoundAndHasTheRulesPieceCount) {
    Engine::Resources resources(Engine::GameResourcesFolder());
    const int level = GetParam();
    const auto text = resources.Text("Level\\Level_" + std::to_string(level));
    ASSERT_TRUE(text) << "no definition of level " << level;
    const auto definition = ParseLevelDefinition(*text, "level");
    ASSERT_TRUE(definition);
    const LevelDesignReport report = CheckLevelDesign(*definition, resources);
    // On failure the whole report is printed, so the log says what is wrong with the level and not
    // just that something is.
    EXPECT_TRUE(report.Sound()) << report.ToJson().dump();
    EXPECT_EQ(report.level, level);
    EXPECT_EQ(report.pieces, LevelController::PiecesForLevel(level));
    EXPECT_EQ(report.silhouetteParts, 1);
}

// Range leaves out its end, so this runs levels 1 to 48.
INSTANTIATE_TEST_SUITE_P(FirstThreePacks, DesignedLevel, ::testing::Range(1, 49));

TEST(LevelDesignCheck, NamesEveryProblemOfABadDefinition) {
    Engine::Resources resources(Engine::GameResourcesFolder());
    // Entry 1 lies half a unit from entry 0 and overlaps it. Entry 2 repeats a name and stands at
    // x = 20, apart from the rest. Entry 3 names a piece without a template, and entry 4 has no
    // centerx. One call must report them all, so the check has to go on after a bad entry.
    const auto definition = nlohmann::json::parse(R"({"level": 2, "pieces": [
        {"name": "LargeTriangle1", "centerx": 0, "centery": 0, "angle": 0},
        {"name": "LargeTriangle2", "centerx": 0.5, "centery": 0, "angle": 0},
        {"name": "LargeTriangle1", "centerx": 20, "centery": 0, "angle": 0},
        {"name": "Circle", "centerx": 0, "centery": 0, "angle": 0},
        {"name": "Square", "centery": 0, "angle": 0}]})");
    const LevelDesignReport report = CheckLevelDesign(definition, resources);
    // The list is searched as one text, so the order of the problems does not matter.
    const std::string problems = report.ToJson()["problems"].dump();
    EXPECT_NE(problems.find("overlaps"), std::string::npos) << problems;
    EXPECT_NE(problems.find("used twice"), std::string::npos) << problems;
    EXPECT_NE(problems.find("CirclePivot"), std::string::npos) << problems;
    // Pieces are counted from 0: this is the fifth entry, the Square.
    EXPECT_NE(problems.find("piece 4"), std::string::npos) << problems;
    EXPECT_NE(problems.find("level 2 has 4"), std::string::npos) << problems;
    EXPECT_NE(problems.find("parts"), std::string::npos) << problems;
}

TEST(LevelDesignCheck, ADocumentThatIsNoDefinitionStopsTheCheck) {
    Engine::Resources resources(Engine::GameResourcesFolder());
    const LevelDesignReport report = CheckLevelDesign(nlohmann::json::array(), resources);
    // Exactly one problem: a document of the wrong kind must not bring a trail of further messages
    // about missing pieces.
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.pieces, 0);
}

}  // namespace
