/*
 * Runs the puzzle generator on a headless workbench and inspects the board it leaves behind. A
 * level comes either from a JSON definition, placed at once, or from random placement after a
 * short wait; both end in a finishing step that turns the pieces into one silhouette with outline,
 * line and mesh. The tests start generation through the fixture, advance frames where time
 * matters, then read the pieces and the board's components. Piece outlines are compared through
 * polygon intersection and union, and a sweep over piece counts and level numbers checks the
 * random path broadly.
 */
#include "puzzle/generation/generate_puzzle.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/rendering/line_renderer.h"
#include "platform/engine/rendering/mesh_renderer.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/geometry/polygon_area.h"
#include "puzzle/geometry/overlap_polygons.h"
#include "puzzle/geometry/piece_geometry.h"
#include "puzzle/geometry/polygon_clipper.h"
#include "puzzle/level_definition/all_pieces.h"
#include "puzzle/placement/board_check.h"
#include "tests/puzzle/generation/puzzle_fixture.h"

using Geometry::Vector2;

namespace {

class GeneratePuzzleTest : public PuzzleTest::BoardTest {
protected:
    [[nodiscard]] Engine::PolygonCollider& Outline() const {
        return *bench.board->GetComponent<Engine::PolygonCollider>();
    }
};

// The definition wins over the requested count: 4 pieces are asked for, but its single entry gives
// a board of one. The callback runs inside Generate, before a frame has passed, so callers must be
// ready for it by then.
TEST_F(GeneratePuzzleTest, DefinitionPathFinishesAtOnceWithOneCallback) {
    const nlohmann::json definition = nlohmann::json::parse(R"({"level": 3, "pieces": [
        {"name": "Square", "centerx": 0, "centery": 0, "angle": 0}]})");
    int callbacks = 0;
    bench.generator->Generate(3, 4, &definition, [&callbacks] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    // A second of further frames shows that no delayed callback follows the immediate one.
    Frames(60);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(AllPieces(*bench.board).size(), 1U);
}

TEST_F(GeneratePuzzleTest, RandomPathWaitsAQuarterSecondThenCallsBackOnce) {
    int callbacks = 0;
    bench.generator->Generate(20, 4, nullptr, [&callbacks] { ++callbacks; });
    // At 60 frames a second this is about 0.17 seconds, still inside the wait; the next 50 frames
    // bring it to one second.
    Frames(10);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(AllPieces(*bench.board).empty());
    Frames(50);
    EXPECT_EQ(callbacks, 1);
    Frames(60);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(AllPieces(*bench.board).size(), 4U);
}

class UnusableDefinition : public GeneratePuzzleTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(UnusableDefinition, IsGeneratedWithAWarning) {
    const nlohmann::json definition = nlohmann::json::parse(GetParam());
    // Must exist before generation starts, or the warning would be missed.
    Engine::LogCapture log;
    EXPECT_EQ(GenerateAndCount(2, &definition), 1);
    // Two pieces are asked for, while the definitions that list a piece list just one, so a count
    // of 2 shows that the definition was dropped as a whole.
    EXPECT_EQ(AllPieces(*bench.board).size(), 2U);
    EXPECT_TRUE(log.Contains("the level is generated"));
}

// The cases fail at different depths: not an object, no pieces, pieces that are not an array, a
// piece name without a template, and a coordinate given as text.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableDefinition,
    ::testing::Values(
        "[]", R"({"level": 1})", R"({"pieces": {}})",
        R"({"pieces": [{"name": "Unknown", "centerx": 0, "centery": 0, "angle": 0}]})",
        R"({"pieces": [{"name": "Square", "centerx": "0", "centery": 0, "angle": 0}]})"));

TEST_F(GeneratePuzzleTest, LevelOneAttachesTheSecondPieceToTheFirst) {
    ASSERT_EQ(GenerateAndCount(2, nullptr), 1);
    const std::vector<Engine::GameObject*> pieces = AllPieces(*bench.board);
    ASSERT_EQ(pieces.size(), 2U);
    const Polygon first = GetPolygonFromPiece(*pieces[0]);
    const Polygon second = GetPolygonFromPiece(*pieces[1]);
    // The two checks belong together: no overlap alone would also hold for pieces far apart, and a
    // single union part alone would also hold for pieces on top of each other.
    EXPECT_FALSE(
        OverlapPolygons(PolygonClipper::Polygons({first, second}, ClipperLib::ctIntersection)));
    EXPECT_EQ(PolygonClipper::Polygons({first, second}, ClipperLib::ctUnion).size(), 1U);
}

TEST_F(GeneratePuzzleTest, SeparatePartsMakeOnePathHoldingBothOutlinesOneAfterTheOther) {
    // Two small triangles whose right angles face each other across a gap the union's offset
    // does not bridge.
    const nlohmann::json definition = nlohmann::json::parse(R"({"pieces": [
        {"name": "SmallTriangle1", "centerx": 0, "centery": 0, "angle": 0},
        {"name": "SmallTriangle2", "centerx": -0.05, "centery": -0.05, "angle": 180}]})");
    ASSERT_EQ(GenerateAndCount(2, &definition), 1);
    // Even a silhouette in two parts is stored as one path, so the number of paths says nothing
    // about whether the pieces touch; the six points are three for each triangle.
    ASSERT_EQ(Outline().PathCount(), 1);
    const std::vector<Vector2>& points = Outline().Points();
    ASSERT_EQ(points.size(), 6U);
    // The first triangle lies at or above zero on both axes and the turned one below; the small
    // margin keeps a corner at the origin on the first triangle's side.
    const auto isFirst = [](Vector2 p) { return p.x >= -0.01f && p.y >= -0.01f; };
    // Either triangle may come first, but its three points must stay together; the fourth point
    // then has to belong to the other one.
    EXPECT_TRUE(std::all_of(points.begin(), points.begin() + 3, isFirst) ||
                std::none_of(points.begin(), points.begin() + 3, isFirst));
    EXPECT_NE(isFirst(points[0]), isFirst(points[3]));
}

TEST_F(GeneratePuzzleTest, FinishingFitsTheSilhouetteIntoTheBoardAndCentresIt) {
    // Placed off centre on purpose, so the centring has something to move.
    const nlohmann::json definition = nlohmann::json::parse(R"({"pieces": [
        {"name": "LargeTriangle1", "centerx": 3, "centery": -2, "angle": 0}]})");
    ASSERT_EQ(GenerateAndCount(1, &definition), 1);
    // The triangle's legs are 3.68 world units: 367.7 board pixels at scale 1, so the fit
    // (800 / 367.7) is capped.
    EXPECT_FLOAT_EQ(bench.board->LocalScale().x, 0.7f);
    const Engine::Rect bounds = Outline().Bounds();
    EXPECT_NEAR(bounds.Center().x, 0.0f, 1e-4f);
    EXPECT_NEAR(bounds.Center().y, 0.0f, 1e-4f);
    // The bounds include the board's scale: 3.677 times 0.7 gives a width of about 2.574.
    EXPECT_NEAR(bounds.width, PuzzleTest::kLargeLeg * 0.7f, 0.01f);
}

TEST_F(GeneratePuzzleTest, FinishingSnapsTheOffsetOutlineBackToPieceVertices) {
    const nlohmann::json definition = nlohmann::json::parse(R"({"pieces": [
        {"name": "Square", "centerx": 0, "centery": 0, "angle": 0}]})");
    ASSERT_EQ(GenerateAndCount(1, &definition), 1);
    // Board-local units: the square is 1.838 world units wide, 183.8 pixels at board scale 1.
    const float side = PuzzleTest::kSmallLeg / kWorkbenchUnitsPerPixel;
    const std::set<std::pair<float, float>> corners{{0, 0}, {side, 0}, {side, side}, {0, side}};
    // A set drops exact repeats, so an outline may visit a corner twice and still count as four
    // points.
    std::set<std::pair<float, float>> snapped;
    for (const Vector2 point : Outline().Points()) snapped.insert({point.x, point.y});
    ASSERT_EQ(snapped.size(), 4U);
    for (const auto& [x, y] : snapped) {
        // The init captures copy x and y because structured bindings cannot be captured by name in
        // C++17. The tolerance of 0.01 pixels is far below the union's offset of 0.01 world units,
        // so an outline that was not snapped back fails.
        const bool isCorner =
            std::any_of(corners.begin(), corners.end(), [x = x, y = y](const auto& c) {
                return std::abs(c.first - x) < 0.01f && std::abs(c.second - y) < 0.01f;
            });
        EXPECT_TRUE(isCorner) << x << ", " << y;
    }
}

// With four outline points the line has six positions, 0 1 2 3 0 1. Going over the first edge
// again makes the closing corner an inner corner of the line instead of two loose ends.
TEST_F(GeneratePuzzleTest, FinishingDrawsTheOutlineRetracingItsFirstEdgeAndFillsIt) {
    ASSERT_EQ(GenerateAndCount(3, nullptr), 1);
    const std::vector<Vector2>& points = Outline().Points();
    ASSERT_GE(points.size(), 3U);
    const auto& line = *bench.board->GetComponent<Engine::LineRenderer>();
    ASSERT_EQ(line.PositionCount(), static_cast<int>(points.size()) + 2);
    // The outline points are local to the board, so the line has to be local too in order to
    // follow the board's scale and position.
    EXPECT_FALSE(line.UseWorldSpace());
    EXPECT_EQ(line.GetPosition(0).XY(), points[0]);
    EXPECT_EQ(line.GetPosition(line.PositionCount() - 2).XY(), points[0]);
    EXPECT_EQ(line.GetPosition(line.PositionCount() - 1).XY(), points[1]);
    const Engine::Mesh& mesh = bench.board->GetComponent<Engine::MeshRenderer>()->GetMesh();
    // The mesh uses the outline points as its vertices, without extra ones, and repeats them as
    // texture coordinates; the triangle list holds three indices for each triangle.
    ASSERT_EQ(mesh.vertices.size(), points.size());
    EXPECT_EQ(mesh.uv, points);
    EXPECT_FALSE(mesh.triangles.empty());
    EXPECT_EQ(mesh.triangles.size() % 3, 0U);
}

TEST_F(GeneratePuzzleTest, ShuffleKeepsEveryTemplate) {
    std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "g"};
    std::vector<std::string> shuffled = names;
    bench.generator->Shuffle(shuffled);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), names.begin()));
    std::vector<std::string> again = names;
    int unchanged = 0;
    // The list is not reset between rounds, so the shuffles build on each other. Seven names have
    // 5040 orders, so a round may by chance return to the start, and only 20 such rounds in a row
    // count as failure.
    for (int i = 0; i < 20; ++i) {
        bench.generator->Shuffle(again);
        unchanged += again == names ? 1 : 0;
    }
    EXPECT_LT(unchanged, 20);
}

// Many levels for every piece count a level can ask for: generation ends, hint pieces never
// overlap, the silhouette is one connected outline, and the board can be solved by hand.
class GenerationProperty : public PuzzleTest::BoardTest,
                           public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(GenerationProperty, EndsWithoutOverlapInOneOutlineThatCanBeSolved) {
    const int count = std::get<0>(GetParam());
    ASSERT_EQ(GenerateAndCount(count, nullptr, std::get<1>(GetParam())), 1);
    const std::vector<Engine::GameObject*> pieces = AllPieces(*bench.board);
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(count));
    PolygonList outlines;
    for (const Engine::GameObject* piece : pieces) outlines.push_back(GetPolygonFromPiece(*piece));
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        // Starting at i + 1 visits each pair once: 21 pairs for seven pieces.
        for (std::size_t j = i + 1; j < outlines.size(); ++j) {
            EXPECT_FALSE(OverlapPolygons(
                PolygonClipper::Polygons({outlines[i], outlines[j]}, ClipperLib::ctIntersection)))
                << "pieces " << i << " and " << j;
        }
    }
    const PolygonList fused = PolygonClipper::Polygons(outlines, ClipperLib::ctUnion);
    // Outer outlines have positive signed area and holes negative, so a figure that encloses a gap
    // still counts as one part. This is the check for connection, since the path count below is 1
    // for separate parts as well.
    EXPECT_EQ(std::count_if(fused.begin(), fused.end(),
                            [](const Polygon& part) { return Geometry::SignedArea(part) > 0.0f; }),
              1);
    EXPECT_EQ(bench.board->GetComponent<Engine::PolygonCollider>()->PathCount(), 1);
    // A vector of mutable pointers does not convert to one of const pointers, hence the copy.
    const std::vector<const Engine::GameObject*> hints(pieces.begin(), pieces.end());
    EXPECT_THAT(BoardProblems(GetPolygonFromPiece(*bench.board), HintPlacesOf(hints)),
                ::testing::IsEmpty());
}

// Range leaves out its end, so levels 17 to 56 are each tried with five piece counts, 200 boards
// in all.
INSTANTIATE_TEST_SUITE_P(Seeds, GenerationProperty,
                         ::testing::Combine(::testing::Values(2, 4, 5, 6, 7),
                                            ::testing::Range(17, 57)));

// A generated level is its number's figure: the engine's own seed (another run, another
// device) changes nothing.
TEST_F(GeneratePuzzleTest, AGeneratedLevelIsTheSameFigureForTheSameLevelNumber) {
    // Returns names and outlines by value, because the next call replaces the world and the pieces
    // go with it. The order of the pieces is part of the comparison.
    const auto figure = [this](int level, std::uint64_t engineSeed) {
        StartWorld(engineSeed);
        EXPECT_EQ(GenerateAndCount(7, nullptr, level), 1);
        std::vector<std::pair<std::string, Polygon>> places;
        for (const Engine::GameObject* piece : AllPieces(*bench.board))
            places.emplace_back(piece->Name(), GetPolygonFromPiece(*piece));
        return places;
    };
    const auto level40 = figure(40, 1);
    ASSERT_EQ(level40.size(), 7U);
    EXPECT_EQ(figure(40, 99), level40);
    EXPECT_EQ(figure(40, 12345), level40);
    // Without this, a generator that ignored the level number would pass too; the piece count is 7
    // in both, so the difference comes from the level.
    EXPECT_NE(figure(41, 1), level40);
}

}  // namespace
