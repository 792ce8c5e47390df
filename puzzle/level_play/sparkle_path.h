#pragma once
// The two halves of the silhouette's outline that the end-of-level sparkle points run along.
#include <vector>

struct SparklePath {
    // Where both points start: the middle position of the line.
    int start = 0;
    // Line positions, in the order each point visits them (the start first).
    std::vector<int> first;
    std::vector<int> second;
};

// For a closed outline line of `positions` points that repeats its first two points at its end,
// both halves end at the outline's second point, where the points meet. Empty paths for a line
// of fewer than two points.
[[nodiscard]] SparklePath SparklePathFor(int positions);
