/*
 * Decides whether pieces fit the puzzle by comparing polygon outlines. LoadPuzzle gathers the
 * hints and the shared piece list; CheckPiece tests a piece against the board silhouette, may snap
 * or nudge it, and records a fit in correctPieces. That list serves both as the obstacles for
 * later pieces and as the count that CheckComplete compares with hints. RestartGame empties the
 * hint pieces and correct pieces, which LoadPuzzle does not, so it belongs before loading another
 * puzzle.
 */
#include "puzzle/placement/drag_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/game_object.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/geometry/segment_distance.h"
#include "puzzle/geometry/piece_geometry.h"
#include "puzzle/pieces/area.h"
#include "puzzle/pieces/piece.h"
#include "puzzle/pieces/piece_messages.h"
#include "puzzle/placement/placement_rules.h"
#include "velmora/game_structure/game_manager.h"

namespace {

// Vertices this close on both axes mark the exact place of a piece.
constexpr double kSnapDistance = 0.2;
// Parallel edges this far apart are closed by the nudge (both exclusive).
constexpr float kNudgeMinimumGap = 0.02f;
constexpr float kNudgeMaximumGap = 0.2f;
constexpr float kParallelDegrees = 1.0f;
constexpr float kNoHintNearerThan = 1000.0f;

float AreaOf(const Engine::GameObject& object) {
    const auto* area = object.GetComponent<Area>();
    return area != nullptr ? area->area : 0.0f;
}

void MoveBy(Engine::GameObject& object, Engine::Vector2 move) {
    const Engine::Vector3 position = object.Position();
    object.SetPosition({position.x + move.x, position.y + move.y, position.z});
}

float DirectionDegrees(const Geometry::Segment& segment) {
    return std::atan2(segment.start.y - segment.end.y, segment.start.x - segment.end.x) * 180.0f /
           std::numbers::pi_v<float>;
}

// How far two edge directions are from lying on parallel lines, 0 to 90 degrees. Directions
// either side of the ±180 seam (179.5 and -179.5) are 1 degree apart, not 359.
float DegreesFromParallel(float first, float second) {
    // The remainder treats opposite directions as parallel: 45 and -135 are 180 apart, which folds
    // to 0. Two outlines that share a border may run along it in opposite directions.
    const float apart = std::fmod(std::abs(first - second), 180.0f);
    return std::min(apart, 180.0f - apart);
}

Geometry::Segment Edge(const Polygon& polygon, std::size_t index) {
    return {polygon[index], polygon[(index + 1) % polygon.size()]};
}

// Tests a square, not a circle: a vertex off by 0.15 on both axes is about 0.21 away and still
// matches.
bool WithinSnap(Engine::Vector2 hint, Engine::Vector2 piece) {
    const auto near = [](double h, double v) {
        return v - kSnapDistance <= h && h <= v + kSnapDistance;
    };
    return near(hint.x, piece.x) && near(hint.y, piece.y);
}

}  // namespace

void DragController::DeclareSettings(Engine::Settings<DragController>& s) {
    s.Field("pieceZoomLevel", &DragController::pieceZoomLevel);
}

void DragController::LoadPuzzle(std::shared_ptr<PieceList> activePieces) {
    hints.clear();
    history_ = {};
    if (hintContainer)
        for (Piece* hint :
             hintContainer->GetComponentsInChildren<Piece>(Engine::Inactive::Include)) {
            hints.emplace_back(hint);
            hintPieces.emplace_back(hint->Owner());
        }
    // A null list becomes an empty one, because CheckComplete and others dereference pieces
    // without a check.
    pieces = activePieces ? std::move(activePieces) : std::make_shared<PieceList>();
}

// With fixPosition false the piece is judged where it lies; CheckComplete relies on this to
// re-examine the board without moving anything. A piece that fails the silhouette test is neither
// moved nor recorded.
void DragController::CheckPiece(Engine::GameObject& piece, bool fixPosition) {
    if (!hintContainer) return;
    const Polygon silhouette = GetPolygonFromPiece(*hintContainer);
    if (!LiesInside(silhouette, GetPolygonFromPiece(piece))) return;

    // An exact hint match places the piece outright. Otherwise it is drawn to the silhouette
    // first, and to the correct pieces only if it still overlaps one of them.
    if (fixPosition && !CheckOverlapAndMoveToHintPiece(piece)) {
        NudgeTowards(piece, silhouette);
        if (!CorrectPiece(piece))
            for (const auto& correct : correctPieces)
                if (correct) NudgeTowards(piece, GetPolygonFromPiece(*correct));
    }
    if (CorrectPiece(piece)) SetAsCorrectPiece(piece);
}

// Takes one step per outline vertex, reading the piece's polygon anew each time since the previous
// step may have moved it. Several steps can close gaps on more than one side.
void DragController::NudgeTowards(Engine::GameObject& piece, const Polygon& outline) {
    for (std::size_t step = 0; step < outline.size(); ++step)
        MoveBy(piece, ClosestPointInSegment(outline, GetPolygonFromPiece(piece)));
}

void DragController::CheckComplete() {
    for (const auto& piece : *pieces)
        if (piece) CheckPiece(*piece, false);
    // A board without hints has not been built yet: there is nothing to solve.
    if (!hints.empty() && correctPieces.size() == hints.size() && hooks.PuzzleSolved)
        hooks.PuzzleSolved();
}

// Purely geometric: true when the outline overlaps no recorded piece, so with an empty list it
// passes. Whether the piece is itself on the list is IsCorrectPiece's question.
bool DragController::CorrectPiece(const Engine::GameObject& piece) const {
    const Polygon outline = GetPolygonFromPiece(piece);
    const auto overlaps = [&outline](const Engine::Ref<Engine::GameObject>& correct) {
        return correct && OverlapsCorrectPiece(GetPolygonFromPiece(*correct), outline);
    };
    return std::none_of(correctPieces.begin(), correctPieces.end(), overlaps);
}

void DragController::SetAsCorrectPiece(Engine::GameObject& piece) {
    // Keeps each piece on the list once; a duplicate would raise the count that CheckComplete
    // compares with hints.
    if (IsCorrectPiece(piece)) return;
    correctPieces.emplace_back(piece);
    Velmora::GameStructure::GameManager::SafeQueueMessage(PieceCorrectPositionMessage(piece));
    if (lastSelectedPiece) Select(nullptr);
}

bool DragController::IsCorrectPiece(const Engine::GameObject& piece) const {
    return std::any_of(correctPieces.begin(), correctPieces.end(),
                       [&piece](const Engine::Ref<Engine::GameObject>& correct) {
                           return correct.Get() == &piece;
                       });
}

void DragController::RemoveFromCorrectPieceIfNeedle(const Engine::GameObject& piece) {
    const auto found = std::find_if(correctPieces.begin(), correctPieces.end(),
                                    [&piece](const Engine::Ref<Engine::GameObject>& correct) {
                                        return correct.Get() == &piece;
                                    });
    if (found != correctPieces.end()) correctPieces.erase(found);
}

Engine::GameObject* DragController::GetClosestPiece(const PieceList& hintPieces,
                                                    const Engine::GameObject& piece) {
    const float area = AreaOf(piece);
    const Engine::Vector2 position = piece.Position().XY();
    Engine::GameObject* closest = nullptr;
    float best = kNoHintNearerThan;
    for (const auto& hint : hintPieces) {
        // Areas are compared exactly, so hint and piece need the same stored value, not just a
        // similar size.
        if (!hint || AreaOf(*hint) != area) continue;
        const float distance = Geometry::Distance(hint->Position().XY(), position);
        // Equal distances keep the earlier hint, and one 1000 units away or farther is not chosen.
        if (distance < best) {
            best = distance;
            closest = hint.Get();
        }
    }
    return closest;
}

bool DragController::CheckOverlapAndMoveToHintPiece(Engine::GameObject& piece) {
    const Engine::GameObject* hint = GetClosestPiece(hintPieces, piece);
    if (hint == nullptr) return false;
    const Polygon hintOutline = GetPolygonFromPiece(*hint);
    const Polygon outline = GetPolygonFromPiece(piece);
    if (hintOutline.size() != outline.size()) return false;
    std::size_t matches = 0;
    for (const Engine::Vector2 h : hintOutline)
        for (const Engine::Vector2 v : outline)
            if (WithinSnap(h, v)) ++matches;
    // Vertex order does not matter, only the number of close pairs: a triangle needs exactly 3
    // hits among its 9 pairs. Vertices of one outline lying very near each other can score extra
    // hits, and then the match fails.
    if (matches != outline.size()) return false;
    const Engine::Vector3 target = hint->Position();
    piece.SetPosition({target.x, target.y, piece.Position().z});
    return true;
}

// The result is a shift for points1, towards points0. When several edge pairs qualify, the last
// one found decides, not the nearest.
Engine::Vector2 DragController::ClosestPointInSegment(const Polygon& points0,
                                                      const Polygon& points1) {
    Engine::Vector2 move;
    for (std::size_t i = 0; i < points0.size(); ++i) {
        const Geometry::Segment a = Edge(points0, i);
        for (std::size_t j = 0; j < points1.size(); ++j) {
            const Geometry::Segment b = Edge(points1, j);
            const Geometry::SegmentDistance d = Geometry::DistanceBetweenSegments(a, b);
            const float fold = DegreesFromParallel(DirectionDegrees(a), DirectionDegrees(b));
            // At 0.02 or less the edges count as touching, so a closed gap is not nudged again.
            if (d.distance < kNudgeMaximumGap && d.distance > kNudgeMinimumGap &&
                fold < kParallelDegrees)
                move = d.closestOnFirst - d.closestOnSecond;
        }
    }
    return move;
}

std::vector<Engine::GameObject*> DragController::UnusedPieces() const {
    std::vector<Engine::GameObject*> unused;
    for (const auto& piece : *pieces)
        if (piece && !IsCorrectPiece(*piece)) unused.push_back(piece.Get());
    return unused;
}

void DragController::RestartGame() {
    Select(nullptr);
    Focus(nullptr);
    keyHeld_.Reset();
    history_ = {};
    hintPieces.clear();
    correctPieces.clear();
}
