#pragma once
// The fixed rules of progression: 16 levels to a pack, the piece count and the three star time
// limits of each level, and what a finishing time is worth in stars, coins and progress-bar fill.
// The scene's instance also keeps the record of unlocked packs, unlocks packs by the player's
// stars, and grows the level list as the player nears its end.
#include <array>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "velmora/scene_objects/singleton.h"

namespace Velmora::GameStructure::Levels::ObjectModel {
class Level;
}

// Star number (1, 2, 3) -> the time under which that star is won; limit 1 is the longest.
using TimeLimits = std::map<int, std::chrono::seconds>;

class LevelController : public Velmora::SceneObjects::Singleton<LevelController> {
public:
    using Level = Velmora::GameStructure::Levels::ObjectModel::Level;

    static constexpr std::string_view TypeNameFull = "LevelController";

    static constexpr int levelsPerPage = 16;
    static constexpr int packs = 6;
    // Entry i belongs to pack i + 1.
    static constexpr std::array<int, packs> packsScore{0, 15, 40, 90, 130, 180};
    static constexpr std::array<int, packs> packsCoins{0, 2600, 3300, 4300, 5400, 7000};

    // Star bits of a level's StarsWon.
    static constexpr int FirstStar = 1;
    static constexpr int SecondStar = 2;
    static constexpr int ThirdStar = 4;

    // Class-wide rules.
    [[nodiscard]] static int PackNumberForLevel(int level);
    [[nodiscard]] static int PiecesForLevel(int level);
    // Empty when pieces is outside 1..7.
    [[nodiscard]] static TimeLimits TimeForPieces(int pieces, int level);
    // 0, 1, 3 or 7.
    [[nodiscard]] static int StarsWonForTime(float time, int pieces, int level);
    // Falls from 1 at 0 s through the star marks to 0 at 240 s.
    [[nodiscard]] static float ProgressBarPercents(float time, int pieces, int level);
    // The seconds left on the two-star limit, halves to even; at least 0.
    [[nodiscard]] static int CoinsFromTime(float time, int pieces, int level);
    [[nodiscard]] static int GetCoins(const Level& level, float time);
    // Coins of a play, given the level's star bitmask before it and after the play's stars were
    // ORed in: only the first play that wins any star pays, and only when it beats the two-star
    // limit.
    [[nodiscard]] static int CoinsForLevel(int level, int oldStars, int starsWon, float time);
    [[nodiscard]] static int CoinsForLevel(const Level& level, int oldStars, float time);
    // Whether a won star (bit 1, 2 or 4) of a level with these stars comes with coins.
    [[nodiscard]] static bool StarGiveCoins(int starsWon, int bitMask);
    [[nodiscard]] static bool StarGiveCoins(const Level& level, int bitMask);

    // The game manager's level list.
    static void UnlockLevel(int index);
    [[nodiscard]] static bool NeedToGenerateMoreLevels();
    // One page more for good: the game manager's level count (the configured levels plus those
    // added on earlier starts, as its set-up counts them) and the stored number of added levels
    // both grow by a page, and the list is loaded again with that count.
    static void GenerateMoreLevels();
    [[nodiscard]] static int TotalLevels();

    // Packs.
    [[nodiscard]] static int PackScore(int pack);
    [[nodiscard]] static int PackCoins(int pack);
    [[nodiscard]] static bool ShouldUnlockPack(int pack);
    [[nodiscard]] bool PackUnlocked(int pack) const;
    [[nodiscard]] const nlohmann::json* PacketInfo(int pack) const;
    void UnlockPack(int pack);
    void CheckAndUnlockPacks();
    // False when all packs were unlocked already.
    bool UnlockNextPack();

    void GameSetup() override;
    void SaveState() override;
    // After the preferences were replaced (progress restored, signed out).
    void Reload();

private:
    // One {"number", "unlocked"} object per pack, in the order the packs were first unlocked.
    // None while the stored record is unreadable, so that saving does not overwrite it.
    std::optional<nlohmann::json> packets_;
};
