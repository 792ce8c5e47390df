/*
 * Reads a piece's world outline from its collider, path 0 only, and passes it to the functions
 * that work on plain points.
 */
#include "puzzle/geometry/piece_geometry.h"

#include "puzzle/geometry/random_collider_point.h"

Polygon GetPolygonFromPiece(const Engine::GameObject& piece) {
    const auto* outline = piece.GetComponent<Engine::PolygonCollider>();
    return outline != nullptr ? outline->WorldPath(0) : Polygon{};
}

Geometry::Vector2 RandomColliderPoint(const Engine::GameObject& piece, Engine::Random& random) {
    // Wrapping the caller's source keeps the draw in its sequence, so a seeded run picks the same
    // points again.
    return RandomColliderPoint(GetPolygonFromPiece(piece), [&random](int minimum, int maximum) {
        return random.Range(minimum, maximum);
    });
}

ColliderTriangles TriangleFromCollider(const Engine::PolygonCollider& outline) {
    return TriangleFromCollider(outline.WorldPath(0));
}
