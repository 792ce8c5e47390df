// Fusing the hint pieces into the board's silhouette, drawing it, fitting and centring it.
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "puzzle/generation/generate_puzzle.h"
#include "puzzle/generation/silhouette.h"
#include "puzzle/geometry/collider_to_mesh.h"
#include "puzzle/geometry/piece_geometry.h"
#include "puzzle/geometry/polygon_clipper.h"
#include "puzzle/geometry/polygon_renderer.h"

namespace {

constexpr float kAssemblyScale = 0.5f;

// Keeps the order and number of the points, so the outline's winding survives the change of frame;
// an empty polygon gives an empty list.
std::vector<Geometry::Vector2> ToLocal(const Engine::GameObject& board, const Polygon& world) {
    std::vector<Geometry::Vector2> local;
    local.reserve(world.size());
    for (const Geometry::Vector2 point : world)
        local.push_back(board.InverseTransformPoint(point).XY());
    return local;
}

// A world size seen in the board's frame: its rotation and scale undone, its position not,
// since a size has no place.
Geometry::Vector2 LocalSize(const Engine::GameObject& board, Geometry::Vector2 worldSize) {
    // The rotation can turn a width negative or swap it with the height, hence the absolute values
    // below. Without rotation, a world width of 3 on a board scaled 0.5 is 6 in the board's frame.
    const Geometry::Vector2 turned = board.InverseTransformDirection(worldSize);
    const Engine::Vector3 scale = board.LossyScale();
    return {std::abs(turned.x / scale.x), std::abs(turned.y / scale.y)};
}

void Redraw(Engine::GameObject& board) {
    if (auto* line = board.GetComponent<PolygonRenderer>()) line->AddLines();
    if (auto* fill = board.GetComponent<ColliderToMesh>()) fill->Draw();
}

// Changes only the board's transform, so the local outline points and the pieces below the board
// scale and move together.
void FitAndCentre(Engine::GameObject& board, const Engine::PolygonCollider& outline) {
    const Engine::RectTransform* rectangle = board.Rect();
    if (rectangle == nullptr) {
        Engine::Log().warn("board {} has no rectangle to fit the silhouette into", board.Name());
        return;
    }
    const Engine::Rect bounds = outline.Bounds();
    const std::optional<float> scale =
        BoardFitScale(rectangle->SizeDelta(), LocalSize(board, {bounds.width, bounds.height}));
    // Without a scale the board keeps both its assembly scale and its position.
    if (!scale) return;
    board.SetLocalScale({*scale, *scale, *scale});
    // The bounds are read again because the new scale has moved the outline's centre in the world.
    // Subtracting that centre puts it on the world origin: a board at (2, 1) with its centre at
    // (1.2, -0.4) goes to (0.8, 1.4). The depth stays.
    const Geometry::Vector2 centre = outline.Bounds().Center();
    board.SetPosition(board.Position() - Engine::Vector3{centre.x, centre.y, 0.0f});
}

}  // namespace

// The scale is set before any outline is read, so all pieces are measured at one size; scaling the
// parent keeps their layout in proportion.
void GeneratePuzzle::FinishGenerating(Engine::GameObject& hint, const PlacedPieces& placedPieces) {
    hint.SetLocalScale({kAssemblyScale, kAssemblyScale, kAssemblyScale});
    PolygonList outlines;
    Polygon pieceVertices;
    for (const Engine::Ref<Engine::GameObject>& placed : placedPieces) {
        // Slots of skipped level entries are empty.
        if (!placed) continue;
        outlines.push_back(GetPolygonFromPiece(*placed));
        pieceVertices.insert(pieceVertices.end(), outlines.back().begin(), outlines.back().end());
    }
    Polygon silhouette;
    for (const Polygon& part : PolygonClipper::Polygons(outlines, ClipperLib::ctUnion)) {
        silhouette.insert(silhouette.end(), part.begin(), part.end());
    }
    auto* outline = hint.GetComponent<Engine::PolygonCollider>();
    if (outline == nullptr) {
        Engine::Log().warn("board {} has no polygon outline for the silhouette", hint.Name());
        return;
    }
    // Both lists go through the same transform first, so silhouette and piece points are compared
    // in one frame.
    outline->SetPoints(
        SnapSilhouettePoints(ToLocal(hint, silhouette), ToLocal(hint, pieceVertices)));
    Redraw(hint);
    FitAndCentre(hint, *outline);
}
