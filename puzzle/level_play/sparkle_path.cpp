/*
 * Splits the line at its middle: 7 positions give start 3, first 3, 2, 1 and second 3, 4, 5, 6.
 */
#include "puzzle/level_play/sparkle_path.h"

SparklePath SparklePathFor(int positions) {
    SparklePath path;
    if (positions < 2) return path;
    path.start = positions / 2;
    for (int index = path.start; index >= 1; --index) path.first.push_back(index);
    for (int index = path.start; index <= 2 * path.start - 1; ++index) path.second.push_back(index);
    // With an odd count the loop above stops one short of the last position.
    if (positions % 2 == 1) path.second.push_back(positions - 1);
    return path;
}
