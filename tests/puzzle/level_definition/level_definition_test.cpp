/*
 * Covers the way from a level's JSON text to its piece entries. ParseLevelDefinition turns text
 * into JSON, DefinitionProblem tells whether that JSON has the shape of a definition, and
 * ReadPieceEntries turns its pieces into typed entries. FindLevelData picks one level out of a
 * list, and PlacedAngle snaps an entry's angle. Bad data gives an empty result, with a warning
 * where the tests capture the log, and not an exception.
 */
#include "puzzle/level_definition/level_definition.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "puzzle/level_definition/find_level_data.h"

namespace {

// 22.4 rounds up to 23, which is nearer to 45 than to 0, while 22.0 stays 22 and snaps to 0.
// Results stay between 0 and 360: -30 gives 0, 400 gives 360 although 405 is the nearest step, and
// 350 gives 360, not 0.
TEST(PlacedAngle, RoundsUpThenSnapsTo45Degrees) {
    const std::vector<std::pair<float, int>> cases{{44.2f, 45},  {22.0f, 0},    {22.4f, 45},
                                                   {-30.0f, 0},  {350.0f, 360}, {67.5f, 90},
                                                   {400.0f, 360}};
    for (const auto& [angle, placed] : cases) EXPECT_EQ(PlacedAngle(angle), placed) << angle;
}

TEST(ParseLevelDefinition, TextThatIsNotJsonIsMissingWithAWarning) {
    // The capture must exist before the call whose warning it is to hold.
    Engine::LogCapture log;
    EXPECT_FALSE(ParseLevelDefinition("{\"pieces\": [", "Level\\Level_3"));
    EXPECT_TRUE(log.Contains("Level\\Level_3"));
    EXPECT_TRUE(ParseLevelDefinition(R"({"pieces": []})", "Level\\Level_4"));
}

TEST(ReadPieceEntries, ReadsEveryFieldAndTheOptionalLocalPosition) {
    const nlohmann::json definition = nlohmann::json::parse(R"({"level": 2, "pieces": [
        {"name": "Square", "centerx": 1.5, "centery": -2, "angle": 44.2, "other": true},
        {"name": "SmallTriangle1", "centerx": 0, "centery": 0, "angle": 0, "localx": 0.25}]})");
    const auto entries = ReadPieceEntries(definition);
    ASSERT_EQ(entries.size(), 2U);
    // The entries are optionals, so both must be present before they are dereferenced below.
    ASSERT_TRUE(entries[0] && entries[1]);
    EXPECT_EQ(entries[0]->name, "Square");
    EXPECT_FLOAT_EQ(entries[0]->centerX, 1.5f);
    EXPECT_FLOAT_EQ(entries[0]->centerY, -2.0f);
    EXPECT_FLOAT_EQ(entries[0]->angle, 44.2f);
    EXPECT_FALSE(entries[0]->localX || entries[0]->localY);
    // The two local coordinates are independent: one may be given without the other.
    EXPECT_EQ(entries[1]->localX, 0.25f);
    EXPECT_FALSE(entries[1]->localY);
}

class BrokenEntry : public ::testing::TestWithParam<const char*> {};

TEST_P(BrokenEntry, IsAGapWithAWarning) {
    const nlohmann::json definition = nlohmann::json::parse(
        std::string(R"({"pieces": [{"name": "Square", "centerx": 0, "centery": 0, "angle": 0}, )") +
        GetParam() + "]}");
    Engine::LogCapture log;
    const auto entries = ReadPieceEntries(definition);
    // The broken entry keeps its place as an empty optional, so the index of an entry still
    // matches its position in the JSON.
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_TRUE(entries[0]);
    EXPECT_FALSE(entries[1]);
    EXPECT_TRUE(log.Contains("entry 1 is skipped"));
}

// A missing or wrongly typed field spoils the whole entry, and so does a bad optional one such as
// "localy". The angle 1e300 is a number but does not fit a float.
INSTANTIATE_TEST_SUITE_P(
    Entries, BrokenEntry,
    ::testing::Values(
        R"({"centerx": 0, "centery": 0, "angle": 0})",
        R"({"name": 7, "centerx": 0, "centery": 0, "angle": 0})",
        R"({"name": "Square", "centery": 0, "angle": 0})",
        R"({"name": "Square", "centerx": "1", "centery": 0, "angle": 0})",
        R"({"name": "Square", "centerx": 0, "centery": null, "angle": 0})",
        R"({"name": "Square", "centerx": 0, "centery": 0})",
        R"({"name": "Square", "centerx": 0, "centery": 0, "angle": 1e300})",
        R"({"name": "Square", "centerx": 0, "centery": 0, "angle": 0, "localy": "2"})",
        R"("Square")"));

// A true result means that a problem was found. An empty list of pieces is still a definition.
TEST(DefinitionProblem, NamesWhatIsNotADefinition) {
    EXPECT_TRUE(DefinitionProblem(nlohmann::json::array()));
    EXPECT_TRUE(DefinitionProblem(nlohmann::json::parse(R"({"level": 1})")));
    EXPECT_TRUE(DefinitionProblem(nlohmann::json::parse(R"({"pieces": 3})")));
    EXPECT_FALSE(DefinitionProblem(nlohmann::json::parse(R"({"pieces": []})")));
    EXPECT_TRUE(ReadPieceEntries(nlohmann::json::parse(R"({"pieces": 3})")).empty());
}

TEST(FindLevelData, TakesTheFirstEntryOfTheLevel) {
    // The text "junk" and the object without a level stand before level 2, so the search has to
    // pass over both.
    const nlohmann::json levels = nlohmann::json::parse(R"([
        {"level": 1, "pieces": []}, "junk", {"pieces": []}, {"level": 2, "tag": "first"},
        {"level": 2, "tag": "second"}])");
    const nlohmann::json* found = FindLevelData(2, levels);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ((*found)["tag"], "first");
    // Comparing addresses shows that the result points into the given list and is no copy, so it
    // is valid only as long as that list is.
    EXPECT_EQ(FindLevelData(1, levels), &levels[0]);
    EXPECT_EQ(FindLevelData(3, levels), nullptr);
    // levels[0] is a single level and not a list; it gives null even though its own number
    // matches.
    EXPECT_EQ(FindLevelData(1, levels[0]), nullptr);
}

}  // namespace
