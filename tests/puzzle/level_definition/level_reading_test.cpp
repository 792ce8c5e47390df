// Reading a definition into pivots and hint pieces on the board, and writing one back.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/data_folder.h"
#include "platform/engine/log.h"
#include "puzzle/level_definition/all_pieces.h"
#include "puzzle/level_definition/level_definition.h"
#include "puzzle/level_definition/level_writer.h"
#include "tests/puzzle/generation/puzzle_fixture.h"

namespace {

// Definitions are read by the bench's generator, and the tests look at the pieces that then stand
// on the bench's board rather than at the generator's own state.
class LevelReading : public PuzzleTest::BoardTest {
protected:
    // The callback count is a local captured by reference and checked straight after the call, so
    // the generator has to report completion exactly once and before PopulateDataFromJson returns.
    // The result is whatever AllPieces finds on the board, so pieces left by an earlier Read in
    // the same test would be counted too.
    std::vector<Engine::GameObject*> Read(const std::string& text) {
        const nlohmann::json definition = nlohmann::json::parse(text);
        int callbacks = 0;
        bench.generator->PopulateDataFromJson(definition, [&callbacks] { ++callbacks; });
        EXPECT_EQ(callbacks, 1);
        return AllPieces(*bench.board);
    }
    // The pivot positions in the frame definitions are written in.
    static Engine::Vector3 PivotAtOrigin(const Engine::GameObject& piece,
                                         const Engine::GameObject& board) {
        // A piece hangs under its pivot, so the parent's world position is the pivot's. Taking it
        // back through the board's transform cancels the board's own scale, and the factor turns
        // board units into those of centerx and centery.
        return board.InverseTransformPoint(piece.Parent()->Position()) * kWorkbenchUnitsPerPixel;
    }
};

// On a wide screen the aspect factor is 16/9: the whole figure grows by it, pieces and the
// spaces between them alike, so in board units every pivot keeps its stored place and the
// silhouette stays one piece.
TEST_F(LevelReading, PlacesPivotsAtTheSnappedAngleKeepingTheFigureWholeOnAWideScreen) {
    world->GetScreen().Resize(1920, 1080);
    // 44.2 is rounded up to 45, which is already a step of 45 degrees. 350 lies 10 below 360 and
    // 35 above 315, so it goes to 360.
    const auto pieces = Read(R"({"pieces": [
        {"name": "Square", "centerx": 1, "centery": 0.5, "angle": 44.2},
        {"name": "MediumTriangle", "centerx": -1, "centery": 0, "angle": 350}]})");
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(pieces[0]->Name(), "Square");
    EXPECT_EQ(pieces[0]->Layer(), "Hints");
    EXPECT_EQ(pieces[0]->Parent()->Name(), "SquarePivot(Clone)");
    EXPECT_FLOAT_EQ(pieces[0]->Parent()->LocalRotation(), 45.0f);
    // A full turn stays 360 and is not folded back to 0.
    EXPECT_FLOAT_EQ(pieces[1]->Parent()->LocalRotation(), 360.0f);
    EXPECT_FLOAT_EQ(pieces[0]->Parent()->LocalScale().x, 200.0f);
    const Engine::Vector3 square = PivotAtOrigin(*pieces[0], *bench.board);
    EXPECT_NEAR(square.x, 1.0f, 1e-4f);
    EXPECT_NEAR(square.y, 0.5f, 1e-4f);
    const Engine::Vector3 triangle = PivotAtOrigin(*pieces[1], *bench.board);
    EXPECT_NEAR(triangle.x, -1.0f, 1e-4f);
}

// localx and localy are optional on their own: each entry gives one of them, and the other axis
// must come out as 0. Centre and angle are 0 in both, so only the local offset can move the shape.
TEST_F(LevelReading, LocalPositionsMoveTheShapeInsideItsPivot) {
    const auto pieces = Read(R"({"pieces": [
        {"name": "Square", "centerx": 0, "centery": 0, "angle": 0, "localx": 0.5},
        {"name": "SmallTriangle1", "centerx": 0, "centery": 0, "angle": 0, "localy": -0.25}]})");
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(pieces[0]->LocalPosition(), (Engine::Vector3{0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(pieces[1]->LocalPosition(), (Engine::Vector3{0.0f, -0.25f, 0.0f}));
}

TEST_F(LevelReading, AnUnknownNameLeavesAGapInTheSilhouette) {
    // The capture has to exist before the read, since it is the read that logs the name.
    Engine::LogCapture log;
    const auto pieces = Read(R"({"pieces": [
        {"name": "Square", "centerx": 0, "centery": 0, "angle": 0},
        {"name": "Hexagon", "centerx": 3, "centery": 0, "angle": 0},
        {"name": "SmallTriangle1", "centerx": 0, "centery": 0, "angle": 180}]})");
    EXPECT_EQ(pieces.size(), 2U);
    EXPECT_TRUE(log.Contains("Hexagon"));
}

// Nine entries meet seven places: the first limit reached is the number of entries, as all of them
// carry the same name, and the last two are reported in the log instead of failing the read.
TEST_F(LevelReading, EntriesBeyondTheTemplatesAreSkipped) {
    nlohmann::json definition{{"pieces", nlohmann::json::array()}};
    for (int i = 0; i < 9; ++i) {
        definition["pieces"].push_back(
            {{"name", "Square"}, {"centerx", 3 * i}, {"centery", 0}, {"angle", 0}});
    }
    Engine::LogCapture log;
    const auto pieces = Read(definition.dump());
    EXPECT_EQ(pieces.size(), 7U);
    EXPECT_TRUE(log.Contains("the rest is skipped"));
}

// Goes full circle: text to board, board to definition, definition to file, and the file's text to
// a rebuilt board. Both the JSON in the file and the second board are compared, so an error in
// writing can't be hidden by a matching one in reading.
TEST_F(LevelReading, WritingTheBoardAndReadingItBackReproducesPivotsAndAngles) {
    const auto written = Read(R"({"pieces": [
        {"name": "LargeTriangle1", "centerx": 0.5, "centery": 1.25, "angle": 225},
        {"name": "Square", "centerx": -2, "centery": 0.75, "angle": 90, "localx": 0.1},
        {"name": "Parallelogram", "centerx": 1, "centery": -3, "angle": 44}]})");
    ASSERT_EQ(written.size(), 3U);
    // The names are copied out now because the pieces in written are not to be used once the
    // fixture is torn down below.
    std::vector<std::string> names;
    for (const Engine::GameObject* piece : written) names.push_back(piece->Name());
    // The number 12 is needed twice, for the "level" entry and for the file name, and the two have
    // to agree.
    const auto definition = DefinitionFromBoard(12, *bench.board);
    const std::filesystem::path path = LevelDefinitionPath(resources.Root(), 12);
    ASSERT_TRUE(WriteLevelDefinition(path, definition));
    EXPECT_EQ(path, folder.Path() / "Level" / "Level_12.json");

    const auto text = Engine::ReadWholeFile(path);
    ASSERT_TRUE(text);
    const nlohmann::json reread = nlohmann::json::parse(*text);
    // nlohmann::json holds object keys in sorted order, and "level" sorts before "pieces".
    EXPECT_EQ(reread.begin().key(), "level");
    EXPECT_EQ(reread["level"], 12);
    const auto& entries = reread["pieces"];
    ASSERT_EQ(entries.size(), 3U);
    // An offset of 0 is left out of the file. Of the three pieces only the square was given one,
    // and only along x, so its localy is missing as well.
    EXPECT_FALSE(entries[0].contains("localx") || entries[0].contains("localy"));
    EXPECT_FLOAT_EQ(entries[1]["localx"].get<float>(), 0.1f);
    EXPECT_FALSE(entries[1].contains("localy"));

    // Rebuilds the fixture by hand so that the second read doesn't add to the first one's pieces.
    // The order matters: the framework calls TearDown once more after the test, and that call
    // pairs with this SetUp.
    TearDown();
    SetUp();
    const auto read = Read(*text);
    ASSERT_EQ(read.size(), 3U);
    // The third angle was written as 44 and comes back as 45, because the board holds the snapped
    // angle and the definition is made from the board. 225 and 90 are steps already and stay as
    // they were.
    const std::vector<std::tuple<float, float, float>> expected{
        {0.5f, 1.25f, 225}, {-2, 0.75f, 90}, {1, -3, 45}};
    for (std::size_t i = 0; i < read.size(); ++i) {
        const auto [x, y, angle] = expected[i];
        EXPECT_EQ(read[i]->Name(), names[i]);
        EXPECT_FLOAT_EQ(read[i]->Parent()->LocalRotation(), angle);
        EXPECT_FLOAT_EQ(entries[i]["angle"].get<float>(), angle);
        EXPECT_NEAR(entries[i]["centerx"].get<float>(), x, 1e-4f);
        EXPECT_NEAR(entries[i]["centery"].get<float>(), y, 1e-4f);
    }
    EXPECT_FLOAT_EQ(read[1]->LocalPosition().x, 0.1f);
}

}  // namespace
