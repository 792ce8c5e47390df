// Runs `tangram-tool rules` the way a script would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/tool_run.h"

namespace {

using TestSupport::ToolRun;

class TangramToolRules : public TestSupport::TangramToolTest {
protected:
    // This hides the base class's Run, so the inner call names TangramToolTest explicitly;
    // unqualified, it would call itself without end.
    ToolRun Run(const std::string& arguments) const {
        return TangramToolTest::Run("rules " + arguments);
    }

    // ASSERT macros need a void function, so a failed run is only recorded here with the tool's
    // error text. Parsing still goes ahead, and output that is not JSON throws and ends the test.
    nlohmann::json RunAndParse(const std::string& arguments) const {
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return nlohmann::json::parse(run.out);
    }
};

TEST_F(TangramToolRules, LevelAloneGivesPackPiecesAndLimitsInOrder) {
    const ToolRun run = Run("100");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Compared as raw text, because a parsed object sorts its keys and would hide the order and
    // the final newline.
    EXPECT_EQ(run.out, "{\"level\":100,\"pack\":7,\"pieces\":4,\"limits\":[92,43,23]}\n");
}

TEST_F(TangramToolRules, TimeAddsFillStarsAndCoins) {
    const nlohmann::json result = RunAndParse("2 42.9996");
    EXPECT_EQ(result["stars"], 3);
    EXPECT_EQ(result["coins"], 32);
    EXPECT_NEAR(result["fill"].get<double>(), 0.84, 1e-5);
    EXPECT_FALSE(result.contains("play_coins"));
}

TEST_F(TangramToolRules, FillPrintsAsTheSinglePrecisionValue) {
    const ToolRun run = Run("2 43");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Widened to double, the float 0.84 would print as 0.83999997..., and the comma in the search
    // rules out further digits after 0.84.
    EXPECT_NE(run.out.find("\"fill\":0.84,"), std::string::npos) << run.out;
}

TEST_F(TangramToolRules, OldStarsAddTheCoinsOfThePlay) {
    // Level and time are the same in both calls, so the drop from 22 to 0 comes from the old mask
    // alone.
    EXPECT_EQ(RunAndParse("49 20.5 --old-stars 0")["play_coins"], 22);
    EXPECT_EQ(RunAndParse("49 20.5 --old-stars 1")["play_coins"], 0);
    // The old bitmask joins the play's stars: a slow first play wins only star 1 and pays nothing.
    EXPECT_EQ(RunAndParse("49 60 --old-stars 0")["play_coins"], 0);
}

struct BadInputCase {
    const char* name;
    const char* arguments;
    // A fragment that must occur somewhere in the error text, not the whole message.
    const char* message;
};

class TangramToolRulesBadInput : public TangramToolRules,
                                 public testing::WithParamInterface<BadInputCase> {};

TEST_P(TangramToolRulesBadInput, ExplainsAndExitsWithTwo) {
    const ToolRun run = Run(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// 3000000000 is above 2147483647, the largest signed 32-bit value, and 8 is the first mask beyond
// the three star bits (0 to 7). "nan", "inf" and "12s" are texts that the standard number parsers
// accept in full or in part. The names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, TangramToolRulesBadInput,
    testing::Values(BadInputCase{"NoLevel", "", "level"}, BadInputCase{"LevelZero", "0", "level"},
                    BadInputCase{"LevelNotANumber", "seven", "level"},
                    BadInputCase{"LevelTooLarge", "3000000000", "level"},
                    BadInputCase{"NegativeTime", "2 -- -1", "time"},
                    BadInputCase{"TimeNotANumber", "2 soon", "time"},
                    BadInputCase{"TimeNaN", "2 nan", "time"},
                    BadInputCase{"TimeInfinite", "2 inf", "time"},
                    BadInputCase{"TimeWithText", "2 12s", "time"},
                    BadInputCase{"OldStarsWithoutTime", "2 --old-stars 1", "time"},
                    BadInputCase{"OldStarsOutOfRange", "2 10 --old-stars 8", "old-stars"},
                    BadInputCase{"ExtraArgument", "2 10 11", "11"}),
    [](const testing::TestParamInfo<BadInputCase>& param) { return param.param.name; });

}  // namespace
