// tangram-tool overlap judges two polygons with the game's overlap test.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/tool_run.h"

namespace {

using TestSupport::ToolRun;

// The area is the figure printed by the tool, in hundredths, and the verdict is true only where it
// exceeds 0.02.
struct OverlapCase {
    const char* name;
    const char* polygons;
    bool overlap;
    double area;
};

class TangramToolOverlap : public TestSupport::TangramToolTest,
                           public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(TangramToolOverlap, PrintsTheVerdictAndTheAreaThatDecidesIt) {
    const ToolRun run = Run("overlap", GetParam().polygons);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["overlap"], GetParam().overlap);
    // The comparison allows no more than rounding noise of a double, so the printed area must
    // already be rounded. HalfCovered shares 1 × 2; with the intersection's growth of 0.0005 a
    // side that is about 1.001 × 2.001 = 2.003, printed as 2.0.
    EXPECT_DOUBLE_EQ(result["area"].get<double>(), GetParam().area);
}

// The last case repeats the shapes of FigureWithArmIntoTheSquare and TwoByTwoSquare as JSON, so a
// change to those fixtures has to be made here too. Its area is 2 × 1.7 = 3.4.
INSTANTIATE_TEST_SUITE_P(
    Cases, TangramToolOverlap,
    ::testing::Values(
        OverlapCase{"HalfCovered", "[[[0,0],[2,0],[2,2],[0,2]],[[1,0],[3,0],[3,2],[1,2]]]", true,
                    2.0},
        OverlapCase{"SharingAnEdge", "[[[0,0],[2,0],[2,2],[0,2]],[[2,0],[3,0],[3,2],[2,2]]]", false,
                    0.0},
        OverlapCase{"ApartFromEachOther", "[[[0,0],[1,0],[1,1],[0,1]],[[5,5],[6,5],[6,6],[5,6]]]",
                    false, 0.0},
        // 0.1 × 0.3: just above the 0.02 that counts.
        OverlapCase{"ASliver", "[[[0,0],[1,0],[1,1],[0,1]],[[0.9,0],[2,0],[2,0.3],[0.9,0.3]]]",
                    true, 0.03},
        // The clipper lists the arm's tip, a single point after its clean-up, before the rest.
        OverlapCase{
            "APointFirstInTheResult",
            "[[[-1,-1],[3,-1],[3,1.7],[-0.45,1.7],[-0.45,1.8],[0.04,1.8],[0.04,1.85],[-0.5,1.85],"
            "[-0.5,1.7],[-1,1.7]],[[0,0],[2,0],[2,2],[0,2]]]",
            true, 3.4}),
    [](const ::testing::TestParamInfo<OverlapCase>& c) { return std::string(c.param.name); });

class TangramToolOverlapInput : public TestSupport::TangramToolTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(TangramToolOverlapInput, RefusesAnythingButTwoPolygons) {
    const ToolRun run = Run("overlap", GetParam());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    // The prefix names the subcommand, so the test holds for each kind of bad input without fixing
    // the rest of the message.
    EXPECT_NE(run.err.find("tangram-tool overlap: "), std::string::npos) << run.err;
}

// In order: no input, text that is not JSON, one polygon, three polygons, and two polygons with a
// text as coordinate. Without a name generator the tests are numbered by position, so inserting a
// value renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    BadInput, TangramToolOverlapInput,
    ::testing::Values("", "not json", "[[[0,0],[1,0],[1,1]]]",
                      "[[[0,0],[1,0],[1,1]],[[0,0],[1,0],[1,1]],[[0,0],[1,0],[1,1]]]",
                      "[[[0,0],[1,0],[1,\"a\"]],[[0,0],[1,0],[1,1]]]"));

}  // namespace
