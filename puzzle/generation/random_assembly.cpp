// The random path: each new piece is attached edge to edge to one already placed, turned in
// 45-degree steps until it fits without overlap.
#include <algorithm>
#include <cstddef>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "puzzle/generation/attachment_contact.h"
#include "puzzle/generation/generate_puzzle.h"
#include "puzzle/geometry/overlap_polygons.h"
#include "puzzle/geometry/piece_geometry.h"
#include "puzzle/geometry/polygon_clipper.h"
#include "puzzle/pieces/area.h"
#include "puzzle/placement/board_check.h"

namespace {

// Counted in candidates rejected for overlapping a placed piece, not in search rounds; turning
// through bad contacts leaves this count alone.
constexpr int kTriesBeforeNewAnchor = 6;
// Tested before the count goes up, so a piece may have 40 candidates rejected and the 41st ends
// its search.
constexpr int kMostRejections = 40;
// Shapes that never reach a candidate contact would turn and move for ever; well-formed sets
// attach within a few hundred rounds, and starting afresh costs less than searching on.
constexpr int kMostSearchRounds = 600;
// Assemblies begun afresh, with a new shuffle, when a piece cannot be attached or the finished
// board cannot be solved by hand. The last one keeps the pieces attached so far rather than an
// overlapping one, and its board as it is.
constexpr int kMostAssemblies = 20;
constexpr float kTurnStep = 45.0f;
constexpr float kFullTurn = 360.0f;

bool Overlaps(const Polygon& a, const Polygon& b) {
    return OverlapPolygons(PolygonClipper::Polygons({a, b}, ClipperLib::ctIntersection));
}

bool OverlapsAny(const Polygon& outline, const GeneratePuzzle::PlacedPieces& placedPieces) {
    return std::any_of(placedPieces.begin(), placedPieces.end(),
                       [&outline](const Engine::Ref<Engine::GameObject>& placed) {
                           return placed && Overlaps(outline, GetPolygonFromPiece(*placed));
                       });
}

// The count can serve as an index bound only because TryAssembly fills the slots from the front
// without gaps.
std::size_t FilledSlots(const GeneratePuzzle::PlacedPieces& placedPieces) {
    return static_cast<std::size_t>(std::count_if(
        placedPieces.begin(), placedPieces.end(),
        [](const Engine::Ref<Engine::GameObject>& placed) { return static_cast<bool>(placed); }));
}

}  // namespace

// Each round assembles, finishes and checks a board, and a failed one is undone before the next.
// The loop has no end condition of its own: in the last round, attempt 19, TryAssembly returns a
// result even if a piece would not attach, and the check then returns with or without problems.
// The first round takes the templates in the order it finds them.
void GeneratePuzzle::BuildRandomBoard(Engine::GameObject& board, int puzzlePieces) {
    // Finishing fits and centres the board; a new assembly starts from the board as it was.
    const Engine::Vector3 startPosition = board.LocalPosition();
    const Engine::Vector3 startScale = board.LocalScale();
    for (int attempt = 0;; ++attempt) {
        if (attempt > 0) Shuffle(pieces);
        const bool lastAttempt = attempt + 1 >= kMostAssemblies;
        const std::optional<PlacedPieces> placed = TryAssembly(board, puzzlePieces, lastAttempt);
        // TryAssembly has already taken its pivots off the board, and finishing has not yet moved
        // or scaled it, so there is nothing to undo here.
        if (!placed) continue;
        FinishGenerating(board, *placed);
        const std::vector<std::string> problems = BuiltBoardProblems(board, *placed);
        if (problems.empty()) return;
        if (lastAttempt) {
            Engine::Log().warn("the generated board cannot be solved by hand: {}",
                               problems.front());
            return;
        }
        // Without this the next assembly would share the board with the rejected pieces.
        DestroyPivots(*placed);
        board.SetLocalPosition(startPosition);
        board.SetLocalScale(startScale);
    }
}

// Call it after FinishGenerating: it compares the board's outline with the places of the hint
// pieces, so the outline must already be drawn and the board fitted. Empty slots are passed over.
std::vector<std::string> GeneratePuzzle::BuiltBoardProblems(const Engine::GameObject& board,
                                                            const PlacedPieces& placedPieces) {
    std::vector<const Engine::GameObject*> hintPieces;
    for (const Engine::Ref<Engine::GameObject>& placed : placedPieces) {
        if (placed) hintPieces.push_back(placed.Get());
    }
    return BoardProblems(GetPolygonFromPiece(board), HintPlacesOf(hintPieces));
}

// `puzzlePieces` bounds the templates tried, not the pieces placed: if 5 are asked for, one
// template yields no piece and the others attach, 4 slots are filled. The bound is checked at the
// end of the loop body, so a request for 0 still tries one template. When none is returned, this
// assembly's pivots are already off the board.
std::optional<GeneratePuzzle::PlacedPieces> GeneratePuzzle::TryAssembly(Engine::GameObject& board,
                                                                        int puzzlePieces,
                                                                        bool lastAttempt) {
    PlacedPieces placed(pieces.size());
    piecesArea.assign(pieces.size(), 0.0f);
    currentIndex = 0;
    std::size_t filled = 0;
    for (std::size_t d = 0; d < pieces.size(); ++d) {
        // Drawn for each template tried, although only the first placed piece is turned by it. The
        // draw advances the shared random source, so skipping or moving it would shift the draws
        // that follow and change the figure a level number gives.
        const float startAngle = DrawStartAngle();
        const std::optional<PlacedPivot> made = InstantiatePiece(d, board);
        if (made) {
            const Area* area = made->piece->GetComponent<Area>();
            // Stored under the template's index, which currentIndex follows, so that AttachPiece
            // finds it there. A piece without an Area counts as 0.
            piecesArea[d] = area != nullptr ? area->area : 0.0f;
            if (filled == 0) {
                made->pivot->SetLocalRotation(startAngle);
            } else if (!AttachPiece(board, *made->pivot, *made->piece, placed)) {
                Discard(*made->pivot);
                if (lastAttempt) {
                    Engine::Log().warn("a piece could not be attached: the silhouette keeps {}",
                                       filled);
                    return placed;
                }
                DestroyPivots(placed);
                return std::nullopt;
            }
            // The slot index counts placed pieces, not templates, so a template that yields no
            // piece leaves no gap.
            placed[filled++] = made->piece;
        }
        if (static_cast<int>(d) + 1 >= puzzlePieces || d + 1 == pieces.size()) break;
        ++currentIndex;
    }
    return placed;
}

// The first draw keeps the angle at 0 from 0.5 upwards; below that, a second draw chooses the
// turn. The bands are uneven: a step of 3.1 or 2.2 gives 135, 1.5 gives 90 and 0.4 gives 45, so
// 135 covers twice the span of either other turn.
float GeneratePuzzle::DrawStartAngle() {
    if (_random.Value() >= 0.5f) return 0.0f;
    const float step = _random.Range(0.0f, 4.0f);
    if (step > 2.0f) return 135.0f;
    if (step > 1.0f) return 90.0f;
    if (step > 0.0f) return 45.0f;
    return 0.0f;
}

// Searches by moving the pivot and testing the piece's world outline, first against one anchor and
// then against the placed pieces. On success the pivot is left exactly where the piece fits. On
// failure it stays at the last place tried, and the caller has to discard it.
bool GeneratePuzzle::AttachPiece(Engine::GameObject& board, Engine::GameObject& pivot,
                                 const Engine::GameObject& piece,
                                 const PlacedPieces& placedPieces) {
    Engine::Ref<Engine::GameObject> anchor;
    Engine::Ref<Engine::PolygonCollider> anchorCollider;
    Polygon newPoly;
    Polygon anchorPoly;
    // Moving the pivot moves the piece, so its outline must be read again afterwards. The anchor's
    // outline is read once per choice, because placed pieces stay put during the search.
    const auto moveToNewAnchor = [&] {
        ResetPiece(anchor, anchorCollider, pivot, placedPieces);
        newPoly = GetPolygonFromPiece(piece);
        anchorPoly = anchor ? GetPolygonFromPiece(*anchor) : Polygon{};
    };
    moveToNewAnchor();
    float rotation = 0.0f;
    int tries = 0;
    int rejections = 0;
    const float pieceArea = PieceAreaAt(currentIndex);
    const float lastPieceArea = PieceAreaAt(currentIndex - 1);
    for (int round = 0; round < kMostSearchRounds && anchor; ++round) {
        if (tries >= kTriesBeforeNewAnchor) {
            moveToNewAnchor();
            tries = 0;
        }
        ContactVerdict verdict = AttachmentContact(newPoly, anchorPoly, pieceArea, lastPieceArea);
        // A proper shared edge can still come with one piece lying over the other. Downgrading the
        // verdict sends the pivot to another point as well as to the next angle.
        if (verdict == ContactVerdict::Candidate && Overlaps(newPoly, anchorPoly)) {
            verdict = ContactVerdict::NoContact;
        }
        if (verdict == ContactVerdict::Candidate) {
            if (!OverlapsAny(newPoly, placedPieces)) return true;
            moveToNewAnchor();
            if (rejections >= kMostRejections) return false;
            ++rejections;
            ++tries;
            // Skips the turn below, so the new anchor is first tried at the angle that has just
            // made contact.
            continue;
        }
        if (verdict == ContactVerdict::NoContact) {
            const Geometry::Vector2 point = RandomColliderPoint(*anchor, _random);
            pivot.SetPosition({point.x, point.y, board.Position().z});
        }
        rotation += kTurnStep;
        // The angles run 45, 90 and so on to 315, then 0 again. They carry on across a change of
        // anchor.
        if (rotation >= kFullTurn) rotation = 0.0f;
        pivot.SetLocalRotation(rotation);
        newPoly = GetPolygonFromPiece(piece);
    }
    return false;
}

// Requires the filled slots to lie at the front: with three filled, the index drawn must be 0, 1
// or 2. With none filled, both references are cleared and the pivot stays where it is, which also
// ends the loop in AttachPiece.
void GeneratePuzzle::ResetPiece(Engine::Ref<Engine::GameObject>& lastPiece,
                                Engine::Ref<Engine::PolygonCollider>& lastPieceCollider,
                                Engine::GameObject& pivot, const PlacedPieces& placedPieces) {
    const std::size_t filled = FilledSlots(placedPieces);
    if (filled == 0) {
        lastPiece.Reset();
        lastPieceCollider.Reset();
        return;
    }
    const int slot = _random.Range(0, static_cast<int>(filled));
    lastPiece = placedPieces[static_cast<std::size_t>(slot)];
    lastPieceCollider = lastPiece ? lastPiece->GetComponent<Engine::PolygonCollider>() : nullptr;
    if (!lastPiece) return;
    const Geometry::Vector2 point = RandomColliderPoint(*lastPiece, _random);
    pivot.SetPosition({point.x, point.y, 0.0f});
}

// An index outside the list reads as area 0, including the -1 that stands before the first
// template.
float GeneratePuzzle::PieceAreaAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= piecesArea.size()) return 0.0f;
    return piecesArea[static_cast<std::size_t>(index)];
}

// The slots hold the pieces, but what hangs on the board is each piece's parent, the pivot, so
// that is what gets discarded.
void GeneratePuzzle::DestroyPivots(const PlacedPieces& placedPieces) {
    for (const Engine::Ref<Engine::GameObject>& placed : placedPieces) {
        if (placed && placed->Parent() != nullptr) Discard(*placed->Parent());
    }
}

void GeneratePuzzle::Discard(Engine::GameObject& pivot) {
    // Destruction waits for the end of the frame, and the board's hint pieces are counted as
    // soon as it is ready, in this frame: a discarded pivot leaves the board at once.
    pivot.SetParent(nullptr, false);
    GetWorld().Destroy(pivot);
}
