// Runs the built tangram-tool the way a script would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/tool_run.h"

namespace {

using TangramToolClip = TestSupport::TangramToolTest;
using TestSupport::ToolRun;

// The first square spans 0 to 1 and the second 0.5 to 2 on both axes, so they share the square
// from 0.5 to 1.
constexpr const char* kTwoOverlappingSquares =
    "[[[0,0],[1,0],[1,1],[0,1]],[[0.5,0.5],[2,0.5],[2,2],[0.5,2]]]";

TEST_F(TangramToolClip, UnionPrintsTheMergedOutline) {
    const ToolRun run = Run("clip union", kTwoOverlappingSquares);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    ASSERT_EQ(result.size(), 1u);
    // Each square keeps three of its corners, and the outlines cross at two new points: 3 + 3 + 2
    // = 8.
    EXPECT_EQ(result[0].size(), 8u);
    // This is one of the crossings: the first square's right edge grown to 1 + 0.01 meets the
    // second's bottom edge grown to 0.5 - 0.01.
    EXPECT_EQ(result[0][0], nlohmann::json::parse("[1.01, 0.49]"));
}

TEST_F(TangramToolClip, IntersectionPrintsTheOverlap) {
    const ToolRun run = Run("clip intersection", kTwoOverlappingSquares);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The shared square from 0.5 to 1 grows by 0.0005 on each side. The JSON comparison is exact
    // and includes the order of the points, so a different starting corner or extra digits in the
    // output fail here.
    EXPECT_EQ(nlohmann::json::parse(run.out),
              nlohmann::json::parse(
                  "[[[1.0005,1.0005],[0.4995,1.0005],[0.4995,0.4995],[1.0005,0.4995]]]"));
}

// An empty result is a success with exit code 0, which a script can tell from refused input by the
// code alone.
TEST_F(TangramToolClip, NothingInCommonPrintsAnEmptyArray) {
    const ToolRun run = Run("clip intersection", "[[[0,0],[1,0],[0,1]],[[5,5],[6,5],[5,6]]]");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::array());
}

// The message is a part of the error text, not the whole of it, so the wording around it may
// change.
struct BadInputCase {
    const char* name;
    const char* arguments;
    const char* input;
    const char* message;
};

class TangramToolBadInput : public TangramToolClip,
                            public testing::WithParamInterface<BadInputCase> {};

// Refused input leaves standard output empty; the explanation goes to the error stream only.
TEST_P(TangramToolBadInput, ExplainsAndExitsWithTwo) {
    const ToolRun run = Run(GetParam().arguments, GetParam().input);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// Positions in the messages count from 0, so "polygon 1" is the 7 in second place. The value 1e300
// is valid JSON and fits a double, yet it is refused. The intersection of three includes two empty
// polygons, which shows that empty ones are counted too.
INSTANTIATE_TEST_SUITE_P(
    Cases, TangramToolBadInput,
    testing::Values(
        BadInputCase{"NotJson", "clip union", "[[", "not JSON"},
        BadInputCase{"NotAnArray", "clip union", "{\"a\": 1}", "expected an array of polygons"},
        BadInputCase{"PolygonNotAnArray", "clip union", "[[[0,0],[1,0],[0,1]], 7]", "polygon 1"},
        BadInputCase{"PointWithOneNumber", "clip union", "[[[0,0],[1],[0,1]]]",
                     "polygon 0, point 1"},
        BadInputCase{"PointWithText", "clip union", "[[[0,0],[1,\"a\"],[0,1]]]",
                     "polygon 0, point 1"},
        BadInputCase{"HugeCoordinate", "clip union", "[[[0,0],[1e300,0],[0,1]]]", "out of range"},
        BadInputCase{"IntersectionOfThree", "clip intersection", "[[[0,0],[1,0],[0,1]],[],[]]",
                     "takes exactly 2 polygons, not 3"},
        BadInputCase{"UnknownOperation", "clip xor", "[]", "xor"},
        BadInputCase{"NoOperation", "clip", "[]", "operation"}),
    [](const testing::TestParamInfo<BadInputCase>& param) { return param.param.name; });

// The clipper's time grows with the square of edges lying on one another: more than the
// documented limit is refused at once instead of left without an answer.
TEST_F(TangramToolClip, RefusesInputAboveTheLimit) {
    const std::string triangle = "[[0,0],[1,0],[0,1]]";
    std::string tooMany = "[" + triangle;
    // The text already holds one triangle, so 10,000 more make 10,001, one above the limit.
    for (int i = 1; i <= 10000; ++i) tooMany += "," + triangle;
    tooMany += "]";
    const ToolRun polygons = Run("clip union", tooMany);
    EXPECT_EQ(polygons.exitCode, 2);
    EXPECT_NE(polygons.err.find("10001 polygons: at most 10000 are taken"), std::string::npos)
        << polygons.err;

    std::string longPolygon = "[[[0,0]";
    // One starting point and 100,000 more make 100,001. They all belong to a single polygon, so
    // only the limit on points can refuse this input.
    for (int i = 1; i <= 100000; ++i) longPolygon += ",[" + std::to_string(i) + ",0]";
    longPolygon += "]]";
    const ToolRun points = Run("clip union", longPolygon);
    EXPECT_EQ(points.exitCode, 2);
    EXPECT_NE(points.err.find("100001 points: at most 100000 are taken"), std::string::npos)
        << points.err;
}

TEST_F(TangramToolClip, AnswersAtTheLimitOfIdenticalTriangles) {
    const std::string triangle = "[[0,0],[1,0],[0,1]]";
    std::string identical = "[" + triangle;
    // The loop stops one step earlier than in the test above, giving exactly 10,000 triangles,
    // which must still be accepted.
    for (int i = 1; i < 10000; ++i) identical += "," + triangle;
    identical += "]";
    const ToolRun run = Run("clip union", identical);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Identical outlines all lie on one another and merge into one. This is the costly arrangement
    // for the clipper, since every edge coincides with those of all the other triangles.
    EXPECT_EQ(nlohmann::json::parse(run.out).size(), 1U);
}

}  // namespace
