// The game manager's DebugLevel is the threshold of the engine log while the game runs.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "tests/velmora/game_fixture.h"

namespace VelmoraTest {
namespace {

using Level = Velmora::GameStructure::GameManager::DebugLevelType;

// Each parameter pairs a threshold with the number of lines, out of the three the test logs, that
// must get through it.
class DebugLevelTest : public GameTest,
                       public testing::WithParamInterface<std::pair<Level, int>> {};

TEST_P(DebugLevelTest, KeepsOnlyTheLinesAtItsThresholdOrAbove) {
    StartGame([](GameManager& game) { game.DebugLevel = GetParam().first; });
    // Capturing starts once the game is up, so the count covers just the three lines below.
    Engine::LogCapture log;
    Engine::Log().info("an information");
    Engine::Log().warn("a warning");
    Engine::Log().error("an error");
    EXPECT_EQ(static_cast<int>(log.Lines().size()), GetParam().second);
    // Destroying the world ends the game. The information line that follows must then be kept for
    // every parameter, even None, which let nothing through before.
    world.reset();
    Engine::LogCapture after;
    Engine::Log().info("after the game");
    EXPECT_EQ(after.Lines().size(), 1u)
        << "the engine's own threshold comes back with the game gone";
}

INSTANTIATE_TEST_SUITE_P(Thresholds, DebugLevelTest,
                         testing::Values(std::pair{Level::Information, 3},
                                         std::pair{Level::Warning, 2}, std::pair{Level::Error, 1},
                                         std::pair{Level::None, 0}));

}  // namespace
}  // namespace VelmoraTest
