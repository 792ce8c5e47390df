#pragma once
// How a piece being attached touches its anchor, by the shapes of their world outlines.
#include "puzzle/geometry/contact_verdict.h"
#include "puzzle/geometry/polygon.h"

// Triangles against triangles compare areas (`pieceArea` of the piece being placed,
// `lastPieceArea` of the one placed before it); wherever a quad takes part its edges are
// counted against the other shape's points.
[[nodiscard]] ContactVerdict AttachmentContact(const Polygon& newPiece, const Polygon& anchor,
                                               float pieceArea, float lastPieceArea);
