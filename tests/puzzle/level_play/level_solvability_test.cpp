// Generated boards, built on the Game scene's board with the game's own piece templates, pass
// the same check that tangram-tool check-level runs on designed levels.
#include "puzzle/level_play/level_solvability.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/game_resources_folder.h"
#include "platform/engine/resources.h"

namespace {

class GeneratedBoard : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    Engine::Resources resources{Engine::GameResourcesFolder()};
};

TEST_P(GeneratedBoard, PassesTheLevelCheck) {
    const auto [pieces, level] = GetParam();
    const BuiltLevel built = BuildLevel(resources, level, pieces, nullptr, kPortraitCheckScreen);
    EXPECT_EQ(built.places.size(), static_cast<std::size_t>(pieces));
    EXPECT_THAT(built.problems, ::testing::IsEmpty());
}

// Every piece count a level can ask for, over level numbers from the first generated one.
INSTANTIATE_TEST_SUITE_P(Levels, GeneratedBoard,
                         ::testing::Combine(::testing::Values(2, 4, 5, 6, 7),
                                            ::testing::Range(17, 57)));

TEST(GeneratedLevelCheck, TheSameLevelNumberBuildsTheSameFigure) {
    Engine::Resources resources{Engine::GameResourcesFolder()};
    const auto places = [&resources](int level) {
        return BuildLevel(resources, level, 7, nullptr, kPortraitCheckScreen).places;
    };
    const std::vector<HintPlace> first = places(70);
    ASSERT_EQ(first.size(), 7U);
    const std::vector<HintPlace> again = places(70);
    const std::vector<HintPlace> next = places(71);
    const auto same = [](const std::vector<HintPlace>& a, const std::vector<HintPlace>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const HintPlace& x, const HintPlace& y) {
                              return x.name == y.name && x.outline == y.outline;
                          });
    };
    EXPECT_TRUE(same(first, again));
    EXPECT_FALSE(same(first, next));
}

TEST(GeneratedLevelCheck, ADesignedLevelIsCheckedOnBothOrientations) {
    Engine::Resources resources{Engine::GameResourcesFolder()};
    // The tail's small triangles meet the body at a corner: a wedge on every screen.
    const auto fish = nlohmann::json::parse(R"({"level": 3, "pieces": [
        {"name": "LargeTriangle1", "centerx": 0.0, "centery": 2.6, "angle": 0.0},
        {"name": "LargeTriangle2", "centerx": 0.0, "centery": -2.6, "angle": 180.0},
        {"name": "SmallTriangle1", "centerx": 2.6, "centery": 0.0, "angle": 90.0},
        {"name": "SmallTriangle2", "centerx": 0.0, "centery": 2.6, "angle": 90.0}]})");
    const std::vector<std::string> problems = SolvabilityProblems(resources, 3, 4, &fish);
    EXPECT_THAT(problems,
                ::testing::Contains(::testing::StartsWith("portrait: the silhouette's area")));
    EXPECT_THAT(problems,
                ::testing::Contains(::testing::StartsWith("landscape: the silhouette's area")));
    EXPECT_THAT(SolvabilityProblems(resources, 17, 4, nullptr), ::testing::IsEmpty());
}

}  // namespace
