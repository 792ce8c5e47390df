/*
 * Checks that a random outline point is chosen by one index draw, using scripted number sources in
 * place of real randomness.
 */
#include "puzzle/geometry/random_collider_point.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Geometry::Vector2;

namespace {

TEST(RandomColliderPoint, DrawsAnIndexOverAllThePoints) {
    const std::vector<Vector2> outline{{0, 0}, {2, 0}, {3, 1}, {1, 1}};
    std::vector<std::pair<int, int>> ranges;
    int next = 0;
    // Captures next by reference, so the loop below decides what each draw returns.
    const RandomIntRange script = [&](int minimum, int maximum) {
        ranges.emplace_back(minimum, maximum);
        return next;
    };
    for (next = 0; next < 4; ++next) {
        EXPECT_EQ(RandomColliderPoint(outline, script), outline[static_cast<std::size_t>(next)]);
    }
    // Four points give the range 0 to 4, so the upper bound is exclusive.
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>(4, {0, 4})));
}

TEST(RandomColliderPoint, EmptyOutlineGivesTheOriginWithoutDrawing) {
    bool drew = false;
    const RandomIntRange source = [&drew](int, int) {
        drew = true;
        return 0;
    };
    EXPECT_EQ(RandomColliderPoint({}, source), Vector2{});
    // An empty outline must not use up a random number.
    EXPECT_FALSE(drew);
}

}  // namespace
