/*
 * Rates how two pieces touch, either by counting outline edges that run along a quad or by
 * intersecting two triangles and judging the kind of contact. Triangle contact splits by shape: an
 * overlap is judged by its area, a shared edge by its length and, for certain area ratios, by
 * whether it matches an edge of the placed triangle. The functions keep no state, so a verdict
 * depends only on the arguments.
 */
#include "puzzle/geometry/contact_verdict.h"

#include <cmath>
#include <cstddef>

#include "platform/geometry/intersection_result.h"
#include "platform/geometry/segment.h"
#include "platform/geometry/segment_intersection.h"
#include "platform/geometry/triangle_intersection.h"
#include "puzzle/geometry/rounding.h"

namespace {

using Geometry::IntersectionResult;
using Geometry::IntersectionType;
using Geometry::Segment;
using Geometry::Vector2;

// An absolute length in the points' units, not a fraction of the edge.
constexpr double kMinimumSharedStretch = 0.05;
constexpr float kShortestSharedEdge = 1.0f;
constexpr float kLargestSmallOverlap = 0.25f;

double PreciseLength(const Segment& segment) {
    return std::hypot(static_cast<double>(segment.end.x) - segment.start.x,
                      static_cast<double>(segment.end.y) - segment.start.y);
}

Segment SharedSegment(const IntersectionResult& contact) {
    return {contact.points[0], contact.points[1]};
}

bool SharesStretch(const Segment& edge, const Quad& quad) {
    const IntersectionResult shared = Geometry::IntersectSegmentConvexPolygon(edge, quad);
    // An edge that meets the quad only at a corner gives a Point, which doesn't count.
    return shared.type == IntersectionType::Segment &&
           PreciseLength(SharedSegment(shared)) > kMinimumSharedStretch;
}

// Overlaps of these exact sizes come from two congruent pieces laid onto each other.
bool IsCongruentOverlap(float area) {
    // Exact comparison can work here because the area was already rounded by RoundedArea.
    return area == 1.69f || area == 3.38f || area == 3.39f;
}

ContactVerdict VerdictForOverlap(float area) {
    // Tested first: 1.69 would otherwise end as NoContact, and zero would pass as a Candidate.
    if (IsCongruentOverlap(area) || area <= 0.0f) {
        return ContactVerdict::WrongWay;
    }
    // An overlap of 0.1 is still a candidate; 0.25 is already too much.
    return area < kLargestSmallOverlap ? ContactVerdict::Candidate : ContactVerdict::NoContact;
}

// Pieces whose areas are in these ratios can be laid edge to edge in ways that look wrong.
bool AreasNeedEdgeCheck(float a, float b) {
    return b == 4.0f * a || a == 4.0f * b || b == 2.0f * a || a == b || a == 2.0f * b;
}

float Tenths(float value) {
    return static_cast<float>(RoundHalfToEven(value, 1));
}

bool LengthsMatch(float shared, float edge) {
    // Accepts equal lengths, a shared stretch half as long as the edge, or one twice as long, each
    // compared to one decimal. A stretch of 2 on an edge of 4 passes the second test.
    return Tenths(shared / 2.0f) == Tenths(edge / 2.0f) || Tenths(shared) == Tenths(edge / 2.0f) ||
           Tenths(shared / 2.0f) == Tenths(edge);
}

bool MatchesAnEdge(const Segment& shared, const Geometry::Triangle& triangle) {
    const float sharedLength = Geometry::Distance(shared.start, shared.end);
    for (std::size_t k = 0; k < triangle.size(); ++k) {
        const Segment edge{triangle[k], triangle[(k + 1) % triangle.size()]};
        // The edge must itself run along the contact; an edge of fitting length elsewhere on the
        // triangle doesn't count.
        if (Geometry::IntersectSegments(shared, edge).type == IntersectionType::Segment &&
            LengthsMatch(sharedLength, Geometry::Distance(edge.start, edge.end))) {
            return true;
        }
    }
    return false;
}

ContactVerdict VerdictForSharedEdge(const Segment& shared, const Geometry::Triangle& triangle,
                                    float pieceArea, float lastPieceArea) {
    if (Geometry::Distance(shared.start, shared.end) <= kShortestSharedEdge) {
        return ContactVerdict::NoContact;
    }
    // Pieces with other area ratios, such as 1 to 3, are accepted without comparing lengths.
    if (!AreasNeedEdgeCheck(pieceArea, lastPieceArea) || MatchesAnEdge(shared, triangle)) {
        return ContactVerdict::Candidate;
    }
    return ContactVerdict::WrongWay;
}

}  // namespace

ContactVerdict ColliderPointsPolygon(std::span<const Vector2> points, const Quad& quad) {
    int sharedEdges = 0;
    for (std::size_t j = 0; j < points.size(); ++j) {
        // The remainder joins the last point to the first; an empty outline never enters the loop
        // and ends as NoContact.
        if (SharesStretch({points[j], points[(j + 1) % points.size()]}, quad)) {
            ++sharedEdges;
        }
    }
    if (sharedEdges == 0) {
        return ContactVerdict::NoContact;
    }
    return sharedEdges == 1 ? ContactVerdict::Candidate : ContactVerdict::WrongWay;
}

ContactVerdict ColliderPoints(const Geometry::Triangle& triangle,
                              const Geometry::Triangle& lastPieceTriangle, float pieceArea,
                              float lastPieceArea) {
    const IntersectionResult contact = Geometry::IntersectTriangles(triangle, lastPieceTriangle);
    switch (contact.type) {
        case IntersectionType::Empty:
            return ContactVerdict::NoContact;
        case IntersectionType::Point:
            return ContactVerdict::WrongWay;
        case IntersectionType::Polygon:
            return VerdictForOverlap(RoundedArea(contact.Points()));
        case IntersectionType::Segment:
            return VerdictForSharedEdge(SharedSegment(contact), triangle, pieceArea, lastPieceArea);
    }
    return ContactVerdict::NoContact;
}
