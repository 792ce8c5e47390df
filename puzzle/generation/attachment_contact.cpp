/*
 * Reduces both outlines to triangles or a quad and picks the contact test by which of them is a
 * quad.
 */
#include "puzzle/generation/attachment_contact.h"

#include "puzzle/geometry/collider_shapes.h"

ContactVerdict AttachmentContact(const Polygon& newPiece, const Polygon& anchor, float pieceArea,
                                 float lastPieceArea) {
    const ColliderTriangles placed = TriangleFromCollider(newPiece);
    const ColliderTriangles fixed = TriangleFromCollider(anchor);
    // Between two quads the anchor gives the points and the new piece the edges.
    if (placed.quad && fixed.quad) {
        return ColliderPointsPolygon(ColliderToPoints(*fixed.quad), *placed.quad);
    }
    if (placed.quad) return ColliderPointsPolygon(ColliderToPoints(fixed.first), *placed.quad);
    if (fixed.quad) return ColliderPointsPolygon(ColliderToPoints(placed.first), *fixed.quad);
    return ColliderPoints(placed.first, fixed.first, pieceArea, lastPieceArea);
}
