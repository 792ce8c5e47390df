/*
 * Compares a value with up to four targets and merges the stars reached into the level's star
 * bits.
 */
#include "velmora/game_structure/levels/components/stars_won_handler.h"

#include <algorithm>

namespace Velmora::GameStructure::Levels::Components {

void WinStarsReached(ObjectModel::Level& level, float value, bool targetsFromLevel,
                     const std::array<float, 4>& ownTargets) {
    const std::array<float, 4> levelTargets{level.Star1Target, level.Star2Target, level.Star3Target,
                                            level.Star4Target};
    const std::array<float, 4>& targets = targetsFromLevel ? levelTargets : ownTargets;
    // A level gives no more stars than it has, whatever the fourth target says.
    const int stars = std::clamp(level.StarTotalCount, 0, static_cast<int>(targets.size()));
    // Starting from the bits already won means the loop can add stars but not clear them.
    int won = level.StarsWon();
    // With targets 10, 20, 30 and 40, three stars and a value of 25, bits 0 and 1 are set, giving
    // 3 if none were won before.
    for (int star = 0; star < stars; ++star)
        if (value >= targets[static_cast<std::size_t>(star)]) won |= 1 << star;
    level.SetStarsWon(won);
}

}  // namespace Velmora::GameStructure::Levels::Components
