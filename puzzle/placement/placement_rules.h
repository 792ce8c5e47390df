#pragma once
// The rules that judge a piece on the board: whether it lies in the silhouette and whether it
// overlaps a piece already correct. The board's controller judges releases with them and the
// level checks prove with them that every hint place can be judged correct.
#include "puzzle/geometry/polygon.h"

// The share of the piece's area that lies inside the silhouette (both rounded to hundredths);
// 0 when nothing does or the piece has no area.
[[nodiscard]] float InsideShare(const Polygon& silhouette, const Polygon& piece);

// A piece counts as lying in the silhouette when its share is strictly between 0.8 and 1.05:
// the clip's small offset makes a piece wholly inside read a little over 1.
[[nodiscard]] bool IsInsideShare(float share);

[[nodiscard]] bool LiesInside(const Polygon& silhouette, const Polygon& piece);

// Whether the piece overlaps the correct piece by more than 0.01 (touching pieces share a sliver).
[[nodiscard]] bool OverlapsCorrectPiece(const Polygon& correct, const Polygon& piece);
