#pragma once
// Level numbers as analytics reports them: coarser the higher they go, so that reports of far
// levels group together.

// 100–999 to the nearest hundred, 1000–9999 to the nearest thousand, 10000–99999 to the
// nearest ten thousand, halves to even; other numbers unchanged.
[[nodiscard]] int LevelBucket(int level);
