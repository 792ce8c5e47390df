// tangram-tool level-angle and aspect tell how the game reads a level definition.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/tool_run.h"

namespace {

using TestSupport::ToolRun;

// Some of the table's rows, worked through: "22" is whole and nearer to 0 than to 45, while "22.4"
// first becomes 23, which is nearer to 45. "247.6" becomes 248, 23 away from 225 but 22 from 270.
// "-30" and "1000" end at the limits, 0 and 360.
struct AngleCase {
    // Passed to the tool as text, exactly as it stands here.
    const char* written;
    int placed;
};

class TangramToolLevelAngle : public TestSupport::TangramToolTest,
                              public ::testing::WithParamInterface<AngleCase> {};

TEST_P(TangramToolLevelAngle, PrintsTheSnappedAngle) {
    const ToolRun run = Run(std::string("level-angle ") + GetParam().written);
    // Asserted before the output is parsed, so a failed run shows the tool's error text and not a
    // JSON exception.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["angle"], GetParam().placed) << GetParam().written;
}

// Rounded up to a whole degree first, then to the nearest step; ties go to the larger step.
INSTANTIATE_TEST_SUITE_P(Table, TangramToolLevelAngle,
                         ::testing::Values(AngleCase{"44.2", 45}, AngleCase{"22", 0},
                                           AngleCase{"22.4", 45}, AngleCase{"-30", 0},
                                           AngleCase{"350", 360}, AngleCase{"180", 180},
                                           AngleCase{"247.6", 270}, AngleCase{"1000", 360}));

// The arguments are width, height and device orientation in one string, in the order the command
// takes them.
struct AspectCase {
    const char* arguments;
    double factor;
};

class TangramToolAspect : public TestSupport::TangramToolTest,
                          public ::testing::WithParamInterface<AspectCase> {};

TEST_P(TangramToolAspect, PrintsTheFactor) {
    const ToolRun run = Run(std::string("aspect ") + GetParam().arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NEAR(nlohmann::json::parse(run.out)["factor"].get<double>(), GetParam().factor, 1e-6)
        << GetParam().arguments;
}

// In landscape the factor is width over height, 1920 / 1080 = 16/9. In portrait it rises as the
// screen gets squarer: 1.0 at 1080 by 1920, 1.05 at 1000 by 1600, 1.09 at 1000 by 1450 and 1.15 at
// 1536 by 2048. A still slimmer screen, 1000 by 2000, stays at 1.0.
INSTANTIATE_TEST_SUITE_P(Screens, TangramToolAspect,
                         ::testing::Values(AspectCase{"1080 1920 portrait", 1.0},
                                           AspectCase{"1920 1080 landscape-left", 16.0 / 9.0},
                                           AspectCase{"1920 1080 landscape-right", 16.0 / 9.0},
                                           AspectCase{"1536 2048 portrait", 1.15},
                                           AspectCase{"1000 1600 portrait", 1.05},
                                           AspectCase{"1000 1450 portrait-upside-down", 1.09},
                                           AspectCase{"1000 2000 portrait", 1.0},
                                           // Lying flat, the screen's shape decides.
                                           AspectCase{"1920 1080 face-up", 16.0 / 9.0},
                                           AspectCase{"1080 1920 face-down", 1.0}));

// A plain TEST_F on the parameterised fixture: it runs once and has no parameter, so GetParam must
// not be called here. Bad arguments are told apart from success by exit code 2.
TEST_F(TangramToolAspect, RefusesAnUnknownOrientationAndAScreenWithoutSize) {
    EXPECT_EQ(Run("aspect 1080 1920 sideways").exitCode, 2);
    EXPECT_EQ(Run("aspect 0 1920 portrait").exitCode, 2);
    EXPECT_EQ(Run("level-angle north").exitCode, 2);
}

}  // namespace
