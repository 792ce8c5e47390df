#include "platform/geometry/seamless_triangles.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Geometry {
namespace {

// The first point already kept within `tolerance` of `point`, or `point` itself, newly kept.
Vector2 Shared(Vector2 point, float tolerance, std::vector<Vector2>& kept) {
    for (const Vector2 other : kept)
        if (Distance(point, other) <= tolerance) return other;
    kept.push_back(point);
    return point;
}

// The edge from `from` to `to` with the kept points that lie on it between its ends, in order.
void AddSplitEdge(Vector2 from, Vector2 to, std::span<const Vector2> kept, float tolerance,
                  std::vector<Vector2>& outline) {
    outline.push_back(from);
    const Vector2 along = to - from;
    const float length = Length(along);
    if (length <= tolerance) return;
    std::vector<std::pair<float, Vector2>> between;
    for (const Vector2 point : kept) {
        if (point == from || point == to) continue;
        const float position = Dot(point - from, along) / length;
        const float away = std::abs(Cross(along, point - from)) / length;
        if (position > tolerance && position < length - tolerance && away <= tolerance)
            between.emplace_back(position, point);
    }
    std::sort(between.begin(), between.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [position, point] : between) outline.push_back(point);
}

Vector2 Centroid(std::span<const Vector2> outline) {
    Vector2 sum;
    for (const Vector2 point : outline) sum += point;
    return sum / static_cast<float>(outline.size());
}

}  // namespace

std::vector<Vector2> SeamlessTriangles(std::span<const std::vector<Vector2>> outlines,
                                       float tolerance) {
    std::vector<Vector2> kept;
    std::vector<std::vector<Vector2>> shared;
    for (const std::vector<Vector2>& outline : outlines) {
        if (outline.size() < 3) continue;
        std::vector<Vector2>& points = shared.emplace_back();
        for (const Vector2 point : outline) points.push_back(Shared(point, tolerance, kept));
    }
    std::vector<Vector2> triangles;
    for (const std::vector<Vector2>& points : shared) {
        std::vector<Vector2> split;
        for (std::size_t i = 0; i < points.size(); ++i)
            AddSplitEdge(points[i], points[(i + 1) % points.size()], kept, tolerance, split);
        // A fan from the centre, not from a corner, keeps every piece of a split edge an edge
        // of its own triangle.
        const Vector2 centre = Centroid(points);
        for (std::size_t i = 0; i < split.size(); ++i)
            triangles.insert(triangles.end(), {centre, split[i], split[(i + 1) % split.size()]});
    }
    return triangles;
}

}  // namespace Geometry
