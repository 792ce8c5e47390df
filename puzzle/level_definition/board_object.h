#pragma once
// The scene object that carries the silhouette; its children are the pivots of the hint pieces.
inline constexpr const char* kBoardObjectName = "Hint";
