/*
 * Stateless lookups keyed by the star bits of LevelController, not by star numbers 1 to 3.
 */
#include "progression/results/star_display.h"

#include "progression/levels/level_controller.h"

namespace StarDisplay {

// A bit that matches neither case gets the first star's delay.
float DelaySeconds(int starBit) {
    switch (starBit) {
        case LevelController::ThirdStar:
            return 2.0f;
        case LevelController::SecondStar:
            return 1.5f;
        default:
            return 1.0f;
    }
}

bool ShowsCoinEffect(int starBit, int starsWon, int coins) {
    return coins != 0 && LevelController::StarGiveCoins(starsWon, starBit);
}

}  // namespace StarDisplay
