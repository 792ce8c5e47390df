#pragma once
// The framework's consequences of completing the selected level: winning the game after the
// last level, or unlocking the next level or world.
namespace Velmora::GameStructure::Game {

class GameHelper {
public:
    GameHelper() = delete;

    [[nodiscard]] static bool IsUsingWorlds();
    [[nodiscard]] static bool IsCurrentLevelLastInGame();
    [[nodiscard]] static bool IsCurrentLevelLastInWorld();
    [[nodiscard]] static bool IsNextWorldUnlocked();
    // Unlocking sets only IsUnlocked (the unlock animation is still to be shown); the store is
    // flushed in every case.
    static void ProcessCurrentLevelComplete();
};

}  // namespace Velmora::GameStructure::Game
