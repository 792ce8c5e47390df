// tangram-tool check-level builds a level as the game builds it and fails it for everything
// that keeps a player from solving it by hand.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/tool_run.h"

namespace {

using TestSupport::ToolRun;

namespace fs = std::filesystem;

class CheckLevelTool : public TestSupport::TangramToolTest {
protected:
    // Writes the definition beside the streams and checks it against the game's resources.
    ToolRun Check(const std::string& definition) const {
        const fs::path file =
            fs::temp_directory_path() / ("check-level-" + std::to_string(::getpid()) + ".json");
        std::ofstream(file) << definition;
        ToolRun run = Run("check-level " + file.string() + " --resources " + Resources().string());
        fs::remove(file);
        return run;
    }
    static fs::path Resources() { return fs::path(TANGRAM_SOURCE_DIR) / "resources"; }
};

struct FaultyLevel {
    const char* name;
    const char* definition;
    const char* problem;  // a line the report must hold
};

class FaultyLevelFails : public CheckLevelTool,
                         public ::testing::WithParamInterface<FaultyLevel> {};

TEST_P(FaultyLevelFails, WithTheProblemNamed) {
    const ToolRun run = Check(GetParam().definition);
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_THAT(report["problems"].get<std::vector<std::string>>(),
                ::testing::Contains(::testing::HasSubstr(GetParam().problem)))
        << report.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FaultyLevelFails,
    ::testing::Values(
        // The square of the classic set with the Square piece missing: outline and hole in one
        // self-crossing path.
        FaultyLevel{"Hole",
                    R"({"level": 11, "pieces": [
            {"name": "LargeTriangle1", "centerx": 0.0, "centery": 0.0, "angle": 0.0},
            {"name": "LargeTriangle2", "centerx": 0.0, "centery": 0.0, "angle": 270.0},
            {"name": "MediumTriangle", "centerx": 2.6, "centery": 2.6, "angle": 180.0},
            {"name": "SmallTriangle1", "centerx": 0.0, "centery": 0.0, "angle": 180.0},
            {"name": "SmallTriangle2", "centerx": 1.3, "centery": -1.3, "angle": 90.0},
            {"name": "Parallelogram", "centerx": 0.0, "centery": 2.6, "angle": 180.0}]})",
                    "portrait: the pieces' figure has 1 hole(s)"},
        // The same figure: its Medium triangle's place lies half outside the joined path.
        FaultyLevel{"PlaceOutsideTheSilhouette",
                    R"({"level": 11, "pieces": [
            {"name": "LargeTriangle1", "centerx": 0.0, "centery": 0.0, "angle": 0.0},
            {"name": "LargeTriangle2", "centerx": 0.0, "centery": 0.0, "angle": 270.0},
            {"name": "MediumTriangle", "centerx": 2.6, "centery": 2.6, "angle": 180.0},
            {"name": "SmallTriangle1", "centerx": 0.0, "centery": 0.0, "angle": 180.0},
            {"name": "SmallTriangle2", "centerx": 1.3, "centery": -1.3, "angle": 90.0},
            {"name": "Parallelogram", "centerx": 0.0, "centery": 2.6, "angle": 180.0}]})",
                    "portrait: the place of MediumTriangle fails the inside test (50 % inside)"},
        // A fish whose tail triangles meet the body at a corner: the silhouette closes a wedge
        // over the gap.
        FaultyLevel{"Wedge",
                    R"({"level": 3, "pieces": [
            {"name": "LargeTriangle1", "centerx": 0.0, "centery": 2.6, "angle": 0.0},
            {"name": "LargeTriangle2", "centerx": 0.0, "centery": -2.6, "angle": 180.0},
            {"name": "SmallTriangle1", "centerx": 2.6, "centery": 0.0, "angle": 90.0},
            {"name": "SmallTriangle2", "centerx": 0.0, "centery": 2.6, "angle": 90.0}]})",
                    "landscape: the silhouette's area is 1.200 times the pieces'"}),
    [](const ::testing::TestParamInfo<FaultyLevel>& level) {
        return std::string(level.param.name);
    });

class ShippedLevel : public CheckLevelTool, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevel, PassesOnBothOrientations) {
    const fs::path file = Resources() / "Level" / ("Level_" + std::to_string(GetParam()) + ".json");
    const ToolRun run =
        Run("check-level " + file.string() + " --resources " + Resources().string());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["problems"], nlohmann::json::array()) << run.out;
}

// Every definition shipped in the resources; a new one joins the range.
INSTANTIATE_TEST_SUITE_P(Resources, ShippedLevel, ::testing::Range(1, 49));

TEST_F(CheckLevelTool, EveryShippedDefinitionIsInTheTable) {
    int definitions = 0;
    for (const auto& entry : fs::directory_iterator(Resources() / "Level"))
        if (entry.path().extension() == ".json") ++definitions;
    EXPECT_EQ(definitions, 48);
}

}  // namespace
