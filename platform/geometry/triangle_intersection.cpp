/*
 * Decides how two triangles meet by first separating those without area, then clipping one solid
 * triangle against the other. The first clip grows the second triangle by kIntersectionTolerance,
 * so shapes that merely touch still leave something to measure. The size of what remains selects
 * the answer: nothing, a point, a stretch or an overlap. Just the overlap case clips again without
 * growth, so the tolerance affects the kind of result but does not enlarge the polygon. Clipping
 * works on PreciseVector, and points become Vector2 again once an outline is finished.
 */
#include "platform/geometry/triangle_intersection.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/geometry/internal/precise_vector.h"
#include "platform/geometry/internal/shapes.h"
#include "platform/geometry/polygon_area.h"
#include "platform/geometry/segment_intersection.h"
#include "platform/geometry/tolerance.h"

namespace Geometry {

using Internal::PreciseVector;
using Internal::ToPrecise;

namespace {

using Outline = std::vector<PreciseVector>;

Outline CounterClockwise(const Triangle& triangle) {
    Outline outline{ToPrecise(triangle[0]), ToPrecise(triangle[1]), ToPrecise(triangle[2])};
    if (SignedArea(triangle) < 0.0f) {
        // The clipper takes the left of each edge as the inside, so a clockwise triangle has to be
        // reversed: corners 0, 1, 2 become 2, 1, 0.
        std::reverse(outline.begin(), outline.end());
    }
    return outline;
}

// How far a point lies on the inner side of the directed line (negative: outside).
struct InnerSide {
    PreciseVector origin;
    // Must have length 1, or Depth would no longer be a distance that can be added to allowance.
    PreciseVector unit;
    // How far the line is shifted outward; 0 leaves it in place.
    double allowance;

    [[nodiscard]] double Depth(PreciseVector point) const {
        return Cross(unit, point - origin) + allowance;
    }
};

// Sutherland-Hodgman step: keeps the part of a convex outline on the inner side.
Outline ClipByLine(const Outline& subject, const InnerSide& side) {
    Outline kept;
    for (std::size_t i = 0; i < subject.size(); ++i) {
        const PreciseVector previous = subject[(i + subject.size() - 1) % subject.size()];
        const PreciseVector current = subject[i];
        const double previousDepth = side.Depth(previous);
        const double currentDepth = side.Depth(current);
        if ((previousDepth >= 0.0) != (currentDepth >= 0.0)) {
            // One depth is negative and the other is not, so the divisor is not zero. Depths 3 and
            // -1 give t = 0.75, three quarters of the way to the current point. A previous depth
            // of exactly 0 gives t = 0 and repeats that point, which ClipTriangle merges later.
            const double t = previousDepth / (previousDepth - currentDepth);
            kept.push_back(previous + (current - previous) * t);
        }
        // The crossing is added before the current point, which keeps the outline in order when it
        // re-enters the inner side.
        if (currentDepth >= 0.0) {
            kept.push_back(current);
        }
    }
    return kept;
}

// The part of `subject` inside `clip` grown by `allowance`; counter-clockwise, no repeated points.
std::vector<Vector2> ClipTriangle(const Outline& subject, const Outline& clip, double allowance) {
    Outline outline = subject;
    for (std::size_t i = 0; i < clip.size() && !outline.empty(); ++i) {
        // Needs clip corners that are apart, since a zero-length edge has no direction to scale;
        // flat triangles are therefore handled before this is reached.
        const PreciseVector edge = clip[(i + 1) % clip.size()] - clip[i];
        outline = ClipByLine(outline, {clip[i], edge * (1.0 / Length(edge)), allowance});
    }
    std::vector<Vector2> points;
    for (const PreciseVector point : outline) {
        const Vector2 candidate = Internal::ToVector2(point);
        if (points.empty() || Distance(points.back(), candidate) > kIntersectionTolerance) {
            points.push_back(candidate);
        }
    }
    // The outline is closed, so its last point can also repeat the first, a pair the loop above
    // does not compare.
    if (points.size() > 1 && Distance(points.front(), points.back()) <= kIntersectionTolerance) {
        points.pop_back();
    }
    return points;
}

bool IsThinAlong(std::span<const Vector2> points, const Segment& extent) {
    return std::all_of(points.begin(), points.end(), [&extent](Vector2 point) {
        return Internal::DistanceFromLine(point, extent) <= kPointExtent;
    });
}

// Touching triangles share their stretch along a pair of edges; its ends are exact there, where
// the grown sliver blurs them. A sliver that follows no edge pair keeps its own extent.
Segment SharedStretch(const Triangle& first, const Triangle& second, const Segment& extent) {
    Segment longest = extent;
    // Starting from zero rather than the length of extent lets a shared edge stretch win even when
    // it is shorter than the blurred sliver.
    float longestLength = 0.0f;
    for (std::size_t i = 0; i < first.size(); ++i) {
        for (std::size_t j = 0; j < second.size(); ++j) {
            const IntersectionResult shared =
                IntersectSegments({first[i], first[(i + 1) % first.size()]},
                                  {second[j], second[(j + 1) % second.size()]});
            if (shared.type == IntersectionType::Segment &&
                Distance(shared.points[0], shared.points[1]) > longestLength) {
                longestLength = Distance(shared.points[0], shared.points[1]);
                longest = {shared.points[0], shared.points[1]};
            }
        }
    }
    return longest;
}

IntersectionResult IntersectSolidTriangles(const Triangle& first, const Triangle& second) {
    const Outline subject = CounterClockwise(first);
    const Outline clip = CounterClockwise(second);
    // Grown by the tolerance, touching triangles keep a thin sliver that tells how they touch.
    const std::vector<Vector2> touching = ClipTriangle(subject, clip, kIntersectionTolerance);
    if (touching.empty()) {
        return {};
    }
    const Segment extent = Internal::FarthestPair(touching);
    // Triangles meeting at a corner leave a speck of about the tolerance's size, and its middle
    // stands for the contact.
    if (Distance(extent.start, extent.end) <= kPointExtent) {
        return Internal::PointResult((extent.start + extent.end) * 0.5f);
    }
    // Two triangles on opposite sides of a common edge of length 1 leave a sliver 1 long and about
    // 0.0001 thick, below kPointExtent of 0.001, so they share a stretch and not a polygon.
    if (IsThinAlong(touching, extent)) {
        const Segment stretch = SharedStretch(first, second, extent);
        return Internal::PointOrSegmentResult(stretch.start, stretch.end);
    }
    const std::vector<Vector2> overlap = ClipTriangle(subject, clip, 0.0);
    assert(overlap.size() >= 3);
    return Internal::PolygonResult(overlap);
}

}  // namespace

IntersectionResult IntersectTriangles(const Triangle& first, const Triangle& second) {
    const bool firstIsFlat = Internal::IsFlat(first);
    const bool secondIsFlat = Internal::IsFlat(second);
    if (firstIsFlat && secondIsFlat) {
        return IntersectSegments(Internal::FarthestPair(first), Internal::FarthestPair(second));
    }
    if (firstIsFlat) {
        return IntersectSegmentConvexPolygon(Internal::FarthestPair(first), second);
    }
    // Swapping the roles is harmless because the common part does not depend on the order of the
    // two shapes.
    if (secondIsFlat) {
        return IntersectSegmentConvexPolygon(Internal::FarthestPair(second), first);
    }
    return IntersectSolidTriangles(first, second);
}

}  // namespace Geometry
