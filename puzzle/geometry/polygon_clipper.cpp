/*
 * Combines polygons by way of Clipper's integer coordinates. Polygons checks that the points can
 * be converted, clips, grows the result slightly, converts it back and removes points that lie too
 * close together. FilledArea shares the check and the clipping but skips the growth, which would
 * inflate the measure. No state is kept between calls.
 */
#include "puzzle/geometry/polygon_clipper.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "puzzle/geometry/clipper_conversion.h"

namespace {

using ClipperLib::ClipType;
using Geometry::Vector2;

// Clipper units; 0.01 and 0.0005 world units.
constexpr double kUnionGrowth = 100.0;
// Much smaller than the union's growth, so that pieces which only touch do not gain a noticeable
// common area.
constexpr double kIntersectionGrowth = 5.0;
// A corner whose mitre would reach more than twice the growth distance is squared off instead of
// ending in a long spike.
constexpr double kMiterLimit = 2.0;
// Clipper uses this for round joins only, so it has no effect on the mitred joins made here.
constexpr double kArcTolerance = 0.25;

// Points of one polygon closer than this on both axes are one point too many.
constexpr float kClosePointDistance = 0.1f;

// A single unusable point rejects the whole input, because ToClipperPoint may only be given points
// that pass this test.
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

// For an intersection the second polygon is the clip and the others are subjects; for a union they
// are all subjects. The positive fill rule makes direction matter: an area counts only where the
// windings around it sum to more than zero.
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

// The offset also merges parts that its growth makes overlap. In a union, facing edges less than
// 0.02 world units apart therefore fuse, since each side moves out by 0.01.
ClipperLib::Paths Grow(const ClipperLib::Paths& paths, double delta) {
    ClipperLib::ClipperOffset offset(kMiterLimit, kArcTolerance);
    offset.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths grown;
    offset.Execute(grown, delta);
    return grown;
}

// Tests a box, not a distance: points 0.09 apart on both axes are close although they lie about
// 0.127 apart.
bool AreClose(Vector2 a, Vector2 b) {
    return std::abs(a.x - b.x) < kClosePointDistance && std::abs(a.y - b.y) < kClosePointDistance;
}

// A point's exact value as a key; -0 and +0 are one value, as they compare equal.
std::uint64_t ValueKey(Vector2 point) {
    return (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(point.x + 0.0f)) << 32U) |
           std::bit_cast<std::uint32_t>(point.y + 0.0f);
}

// The points of one polygon in square cells as wide as the close distance: a point's close
// partners lie in its own cell or the eight around it. Without it every point would be compared
// with every other, and a polygon of many points would take quadratic time.
class CloseGrid {
public:
    explicit CloseGrid(const Polygon& polygon) {
        for (const Vector2 point : polygon) cells_[CellOf(point)].push_back(point);
    }

    // The nine cells can hold points almost 0.2 away on an axis, so the predicate must still test
    // the closeness itself.
    template <class Predicate>
    [[nodiscard]] bool AnyNear(Vector2 point, Predicate predicate) const {
        const auto [column, row] = CellOf(point);
        for (std::int64_t x = column - 1; x <= column + 1; ++x)
            for (std::int64_t y = row - 1; y <= row + 1; ++y) {
                const auto cell = cells_.find({x, y});
                if (cell != cells_.end() &&
                    std::any_of(cell->second.begin(), cell->second.end(), predicate))
                    return true;
            }
        return false;
    }

private:
    using Cell = std::pair<std::int64_t, std::int64_t>;
    struct CellHash {
        // Different cells may share a hash; the map still compares the full pair, so that costs
        // time but never mixes cells.
        std::size_t operator()(const Cell& cell) const {
            return std::hash<std::int64_t>{}(cell.first * 73856093 ^ cell.second * 19349663);
        }
    };

    static Cell CellOf(Vector2 point) {
        // Floor keeps the cells equally wide across zero: -0.05 falls in cell -1 and 0.05 in cell
        // 0, where truncation would put both in 0.
        return {static_cast<std::int64_t>(std::floor(point.x / kClosePointDistance)),
                static_cast<std::int64_t>(std::floor(point.y / kClosePointDistance))};
    }

    std::unordered_map<Cell, Polygon, CellHash> cells_;
};

// The values of the points that have a close partner whose value is not itself marked, in the
// polygon's order.
std::unordered_set<std::uint64_t> MarkClosePoints(const Polygon& polygon) {
    // The grid keeps its points while marks are added, which is why the test below asks about
    // marks. With points at x = 0, 0.05 and 0.08 on one line, the first two are marked in turn,
    // and the third stays because both its partners are marked.
    const CloseGrid grid(polygon);
    std::unordered_set<std::uint64_t> marked;
    for (const Vector2 current : polygon) {
        const bool hasPartner = grid.AnyNear(current, [&](Vector2 other) {
            // Leaves out the point itself, which the grid also returns, and its duplicates, so
            // equal points alone never mark each other.
            return !Geometry::ApproximatelyEqual(other, current) &&
                   !marked.contains(ValueKey(other)) && AreClose(other, current);
        });
        if (hasPartner) {
            marked.insert(ValueKey(current));
        }
    }
    return marked;
}

// Removal goes by value, so repeated points are kept together or dropped together.
Polygon RemoveClosePoints(const Polygon& polygon) {
    const std::unordered_set<std::uint64_t> marked = MarkClosePoints(polygon);
    Polygon kept;
    std::copy_if(polygon.begin(), polygon.end(), std::back_inserter(kept),
                 [&marked](Vector2 point) { return !marked.contains(ValueKey(point)); });
    return kept;
}

}  // namespace

PolygonList PolygonClipper::Polygons(const PolygonList& polygons, ClipType clipType) {
    assert(clipType == ClipType::ctUnion || clipType == ClipType::ctIntersection);
    if (!IsRepresentable(polygons)) {
        return {};
    }
    const double growth = clipType == ClipType::ctUnion ? kUnionGrowth : kIntersectionGrowth;
    // Growing comes after clipping; growing the inputs first would make touching pieces intersect.
    const ClipperLib::Paths grown = Grow(Clip(polygons, clipType), growth);
    PolygonList result;
    result.reserve(grown.size());
    std::transform(grown.begin(), grown.end(), std::back_inserter(result), FromClipperPath);
    return RemoveClosePointsInPolygons(result);
}

// Overlapping parts count once, because the union merges them first. Holes come out of Clipper
// with negative area and so reduce the sum.
double PolygonClipper::FilledArea(const PolygonList& paths) {
    if (!IsRepresentable(paths)) {
        return 0.0;
    }
    double area = 0.0;
    for (const ClipperLib::Path& part : Clip(paths, ClipType::ctUnion)) {
        area += ClipperLib::Area(part);
    }
    // Areas scale with the square of the unit: a 2 by 3 rectangle measures 600,000,000 in Clipper
    // units and 6 after the division.
    return area / (static_cast<double>(kClipperUnitsPerWorldUnit) * kClipperUnitsPerWorldUnit);
}

PolygonList PolygonClipper::RemoveClosePointsInPolygons(const PolygonList& polygons) {
    PolygonList cleaned;
    for (const Polygon& polygon : polygons) {
        Polygon kept = RemoveClosePoints(polygon);
        // Only empty polygons are dropped. One left with one or two points stays in the list, so
        // callers must allow for it.
        if (!kept.empty()) {
            cleaned.push_back(std::move(kept));
        }
    }
    return cleaned;
}
