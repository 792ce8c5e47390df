/*
 * Cuts a polygon into triangles by repeatedly taking one corner off a shrinking ring of vertex
 * indices. Each pass of Run first drops a corner with no turn, and otherwise emits a triangle for
 * an ear and removes its tip. One vertex leaves per pass, so the loop ends for any input, and n
 * vertices give at most n - 2 triangles. The coordinates stay untouched in the caller's span,
 * which must outlive the clipper.
 */
#include "platform/geometry/triangulation.h"

#include <cstddef>
#include <numeric>
#include <optional>

#include "platform/geometry/internal/precise_vector.h"
#include "platform/geometry/polygon_area.h"

namespace Geometry {

using Internal::PreciseVector;
using Internal::ToPrecise;

namespace {

class EarClipper {
public:
    explicit EarClipper(std::span<const Vector2> polygon)
        : polygon_(polygon),
          remaining_(polygon.size()),
          winding_(SignedArea(polygon) < 0.0f ? -1.0 : 1.0) {
        std::iota(remaining_.begin(), remaining_.end(), 0);
    }

    // Uses up remaining_, so a second call on the same object returns nothing. For the square
    // (0,0), (1,0), (1,1), (0,1) it emits 3, 0, 1 and then 3, 1, 2.
    std::vector<int> Run() {
        std::vector<int> triangles;
        while (remaining_.size() >= 3) {
            if (const std::optional<std::size_t> flat = FindFlatCorner()) {
                // Removing a vertex gives its neighbours new turns and can flatten them, so the
                // search starts over before any ear is cut.
                Remove(*flat);
                continue;
            }
            // Without an ear the polygon is not simple; clipping any corner still ends the walk.
            const std::size_t corner = FindEar().value_or(0);
            triangles.insert(triangles.end(), {remaining_[Previous(corner)], remaining_[corner],
                                               remaining_[Next(corner)]});
            Remove(corner);
        }
        return triangles;
    }

private:
    [[nodiscard]] std::size_t Previous(std::size_t i) const {
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero
        // at i = 0.
        return (i + remaining_.size() - 1) % remaining_.size();
    }
    [[nodiscard]] std::size_t Next(std::size_t i) const { return (i + 1) % remaining_.size(); }
    [[nodiscard]] PreciseVector At(std::size_t i) const {
        return ToPrecise(polygon_[static_cast<std::size_t>(remaining_[i])]);
    }

    // Positive at a convex corner, whatever the polygon's winding.
    [[nodiscard]] double Turn(PreciseVector a, PreciseVector b, PreciseVector c) const {
        return Cross(b - a, c - b) * winding_;
    }
    [[nodiscard]] double TurnAt(std::size_t i) const {
        return Turn(At(Previous(i)), At(i), At(Next(i)));
    }

    [[nodiscard]] std::optional<std::size_t> FindFlatCorner() const {
        for (std::size_t i = 0; i < remaining_.size(); ++i) {
            // A repeated vertex or a spike that doubles straight back also has a turn of exactly
            // zero, so it is dropped here too.
            if (TurnAt(i) == 0.0) {
                return i;
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<std::size_t> FindEar() const {
        for (std::size_t i = 0; i < remaining_.size(); ++i) {
            if (IsEar(i)) {
                return i;
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] bool IsEar(std::size_t i) const {
        const PreciseVector a = At(Previous(i));
        const PreciseVector b = At(i);
        const PreciseVector c = At(Next(i));
        // A reflex corner points into the polygon, so the triangle across it would lie outside.
        if (Turn(a, b, c) <= 0.0) {
            return false;
        }
        for (std::size_t j = 0; j < remaining_.size(); ++j) {
            const PreciseVector p = At(j);
            // Turns of zero count as inside: a vertex lying on the ear's border blocks it as well.
            if (!IsCornerOf(p, a, b, c) && Turn(a, b, p) >= 0.0 && Turn(b, c, p) >= 0.0 &&
                Turn(c, a, p) >= 0.0) {
                return false;
            }
        }
        return true;
    }

    // Vertices at the ear's own corners (itself or duplicates of it) do not block it.
    static bool IsCornerOf(PreciseVector p, PreciseVector a, PreciseVector b, PreciseVector c) {
        const auto same = [p](PreciseVector q) { return p.x == q.x && p.y == q.y; };
        return same(a) || same(b) || same(c);
    }

    void Remove(std::size_t i) {
        remaining_.erase(remaining_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    std::span<const Vector2> polygon_;
    // Indices into polygon_ in their original order; methods taking a std::size_t expect a
    // position in this list, not a polygon index.
    std::vector<int> remaining_;
    double winding_;
};

}  // namespace

std::vector<int> Triangulate(std::span<const Vector2> polygon) {
    return EarClipper(polygon).Run();
}

}  // namespace Geometry
