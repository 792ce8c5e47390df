#pragma once
// The seven pieces of a classic tangram laid out as their square, 5.2 units wide, in world
// units and counter-clockwise.
#include <vector>

#include "puzzle/geometry/polygon.h"

namespace PuzzleTest {

inline constexpr float kClassicSquareSide = 5.2f;

inline PolygonList ClassicSquare() {
    const Geometry::Vector2 a{0, 0}, b{5.2f, 0}, c{5.2f, 5.2f}, d{0, 5.2f}, o{2.6f, 2.6f};
    const Geometry::Vector2 midTop{2.6f, 5.2f}, midRight{5.2f, 2.6f};
    const Geometry::Vector2 midOB{3.9f, 1.3f}, midOC{3.9f, 3.9f}, midOD{1.3f, 3.9f};
    return {
        {a, b, o},                    // large triangle
        {a, o, d},                    // large triangle
        {midRight, c, midTop},        // medium triangle
        {midOB, b, midRight},         // small triangle
        {o, midOC, midOD},            // small triangle
        {o, midOB, midRight, midOC},  // square
        {d, midOD, midOC, midTop},    // parallelogram
    };
}

}  // namespace PuzzleTest
