/*
 * Rounds level numbers in integer arithmetic, with a step that grows tenfold from one range to the
 * next.
 */
#include "puzzle/level_play/level_bucket.h"

namespace {

int RoundHalfToEven(int value, int step) {
    const int lower = value / step * step;
    const int rest = value - lower;
    if (rest * 2 < step) return lower;
    if (rest * 2 > step) return lower + step;
    // A tie goes to the even multiple: 250 gives 200 (2 is even), 350 gives 400 (3 is odd).
    return (lower / step) % 2 == 0 ? lower : lower + step;
}

}  // namespace

int LevelBucket(int level) {
    if (level >= 100 && level <= 999) return RoundHalfToEven(level, 100);
    if (level >= 1000 && level <= 9999) return RoundHalfToEven(level, 1000);
    if (level >= 10000 && level <= 99999) return RoundHalfToEven(level, 10000);
    return level;
}
