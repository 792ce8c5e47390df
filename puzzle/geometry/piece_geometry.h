#pragma once
// The geometry of a piece on the scene: its outline component's points in world coordinates.
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/geometry/vector2.h"
#include "puzzle/geometry/collider_shapes.h"
#include "puzzle/geometry/polygon.h"

// The piece outline's points in world coordinates, in outline order; empty for an object
// without an outline.
[[nodiscard]] Polygon GetPolygonFromPiece(const Engine::GameObject& piece);

// One of the piece outline's world points, drawn from `random`.
[[nodiscard]] Geometry::Vector2 RandomColliderPoint(const Engine::GameObject& piece,
                                                    Engine::Random& random);

// The outline's world points split into the triangles and quad the contact verdicts compare.
[[nodiscard]] ColliderTriangles TriangleFromCollider(const Engine::PolygonCollider& outline);
