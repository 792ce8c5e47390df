#include "puzzle/geometry/polygon_clipper.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

#include "puzzle/geometry/clipper_conversion.h"

namespace {

using ClipperLib::ClipType;
using Geometry::Vector2;

// Clipper units; 0.01 and 0.0005 world units.
constexpr double kUnionGrowth = 100.0;
constexpr double kIntersectionGrowth = 5.0;
constexpr double kMiterLimit = 2.0;
constexpr double kArcTolerance = 0.25;

// Points of one polygon closer than this on both axes are one point too many.
constexpr float kClosePointDistance = 0.1f;

bool IsRepresentable(const PolygonList& polygons) {
    return std::all_of(polygons.begin(), polygons.end(), [](const Polygon& polygon) {
        return std::all_of(polygon.begin(), polygon.end(),
                           [](Vector2 point) { return IsClipperRepresentable(point); });
    });
}

ClipperLib::Path ToClipperPath(const Polygon& polygon) {
    ClipperLib::Path path;
    path.reserve(polygon.size());
    std::transform(polygon.begin(), polygon.end(), std::back_inserter(path), ToClipperPoint);
    return path;
}

Polygon FromClipperPath(const ClipperLib::Path& path) {
    Polygon polygon;
    polygon.reserve(path.size());
    std::transform(path.begin(), path.end(), std::back_inserter(polygon), FromClipperPoint);
    return polygon;
}

ClipperLib::Paths Clip(const PolygonList& polygons, ClipType clipType) {
    ClipperLib::Clipper clipper(0);
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        const bool isClip = clipType == ClipType::ctIntersection && i == 1;
        clipper.AddPath(ToClipperPath(polygons[i]),
                        isClip ? ClipperLib::ptClip : ClipperLib::ptSubject, true);
    }
    ClipperLib::Paths solution;
    clipper.Execute(clipType, solution, ClipperLib::pftPositive, ClipperLib::pftPositive);
    return solution;
}

ClipperLib::Paths Grow(const ClipperLib::Paths& paths, double delta) {
    ClipperLib::ClipperOffset offset(kMiterLimit, kArcTolerance);
    offset.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths grown;
    offset.Execute(grown, delta);
    return grown;
}

bool AreClose(Vector2 a, Vector2 b) {
    return std::abs(a.x - b.x) < kClosePointDistance && std::abs(a.y - b.y) < kClosePointDistance;
}

bool Contains(const Polygon& points, Vector2 point) {
    return std::find(points.begin(), points.end(), point) != points.end();
}

// The points that have a close partner that is not itself marked.
Polygon MarkClosePoints(const Polygon& polygon) {
    Polygon marked;
    for (const Vector2 current : polygon) {
        const bool hasPartner = std::any_of(polygon.begin(), polygon.end(), [&](Vector2 other) {
            return !Geometry::ApproximatelyEqual(other, current) && !Contains(marked, other) &&
                   AreClose(other, current);
        });
        if (hasPartner) {
            marked.push_back(current);
        }
    }
    return marked;
}

Polygon RemoveClosePoints(const Polygon& polygon) {
    const Polygon marked = MarkClosePoints(polygon);
    Polygon kept;
    std::copy_if(polygon.begin(), polygon.end(), std::back_inserter(kept),
                 [&marked](Vector2 point) { return !Contains(marked, point); });
    return kept;
}

}  // namespace

PolygonList PolygonClipper::Polygons(const PolygonList& polygons, ClipType clipType) {
    assert(clipType == ClipType::ctUnion || clipType == ClipType::ctIntersection);
    if (!IsRepresentable(polygons)) {
        return {};
    }
    const double growth = clipType == ClipType::ctUnion ? kUnionGrowth : kIntersectionGrowth;
    const ClipperLib::Paths grown = Grow(Clip(polygons, clipType), growth);
    PolygonList result;
    result.reserve(grown.size());
    std::transform(grown.begin(), grown.end(), std::back_inserter(result), FromClipperPath);
    return RemoveClosePointsInPolygons(result);
}

double PolygonClipper::FilledArea(const PolygonList& paths) {
    if (!IsRepresentable(paths)) {
        return 0.0;
    }
    double area = 0.0;
    for (const ClipperLib::Path& part : Clip(paths, ClipType::ctUnion)) {
        area += ClipperLib::Area(part);
    }
    return area / (static_cast<double>(kClipperUnitsPerWorldUnit) * kClipperUnitsPerWorldUnit);
}

PolygonList PolygonClipper::RemoveClosePointsInPolygons(const PolygonList& polygons) {
    PolygonList cleaned;
    for (const Polygon& polygon : polygons) {
        Polygon kept = RemoveClosePoints(polygon);
        if (!kept.empty()) {
            cleaned.push_back(std::move(kept));
        }
    }
    return cleaned;
}
