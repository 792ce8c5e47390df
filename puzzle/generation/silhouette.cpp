/*
 * Cleans up the corners of a fused outline and computes how far the board must shrink to fit its
 * rectangle. The functions keep no state and touch no scene object, so the caller applies their
 * results.
 */
#include "puzzle/generation/silhouette.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr float kFarthestSnap = 1000.0f;
constexpr float kStraightening = 5.0f;
constexpr float kLargestBoardScale = 0.7f;

Geometry::Vector2 NearestVertex(Geometry::Vector2 point,
                                std::span<const Geometry::Vector2> vertices) {
    float best = kFarthestSnap;
    Geometry::Vector2 nearest{};
    for (const Geometry::Vector2 vertex : vertices) {
        const float distance = Geometry::Distance(point, vertex);
        // Strictly less, so a later vertex at the same distance does not replace the first.
        if (distance < best) {
            best = distance;
            nearest = vertex;
        }
    }
    return nearest;
}

// Each axis is treated on its own: after (100, 40), the point (103, 90) becomes (100, 90).
Geometry::Vector2 Straightened(Geometry::Vector2 point, Geometry::Vector2 previous) {
    if (std::abs(point.x - previous.x) < kStraightening) point.x = previous.x;
    if (std::abs(point.y - previous.y) < kStraightening) point.y = previous.y;
    return point;
}

}  // namespace

std::vector<Geometry::Vector2> SnapSilhouettePoints(
    std::span<const Geometry::Vector2> points, std::span<const Geometry::Vector2> pieceVertices) {
    std::vector<Geometry::Vector2> snapped;
    snapped.reserve(points.size());
    for (const Geometry::Vector2 point : points) {
        const Geometry::Vector2 nearest = NearestVertex(point, pieceVertices);
        // The comparison is with the point already straightened, so a run of points stays on one
        // line. The last point is not compared with the first.
        snapped.push_back(snapped.empty() ? nearest : Straightened(nearest, snapped.back()));
    }
    return snapped;
}

std::optional<float> BoardFitScale(Geometry::Vector2 rectangleSize, Geometry::Vector2 localSize) {
    const float longer = std::max(localSize.x, localSize.y);
    // Written as a negation so that a longer side that is not a number is refused along with zero.
    if (!(longer > 0.0f)) return std::nullopt;
    const float ratio =
        localSize.x >= localSize.y ? rectangleSize.x / localSize.x : rectangleSize.y / localSize.y;
    // In an 800 by 800 rectangle, a silhouette 2000 wide and 500 high gets 0.4; one 1000 wide
    // would get 0.8 and is held at 0.7.
    return std::min(ratio, kLargestBoardScale);
}
