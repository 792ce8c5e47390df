// The board side of the boosts: pieces animated into place, turned, or sent back to the tray.
#include <algorithm>
#include <string>

#include "platform/engine/animation/tweens.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "puzzle/pieces/draggable.h"
#include "puzzle/pieces/fix_rotations.h"
#include "puzzle/placement/drag_controller.h"

namespace {

constexpr std::string_view kSlotTag = "ContainerHint";
constexpr std::string_view kSlotSuffix = "Hint";

// Walks the whole subtree depth first, so slots nested at any depth are found, a parent before its
// children. The root `object` itself is not tested.
void CollectSlots(Engine::GameObject& object, std::vector<Engine::GameObject*>& slots) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::GameObject& child = *object.Child(i);
        if (child.CompareTag(kSlotTag)) slots.push_back(&child);
        CollectSlots(child, slots);
    }
}

void SetComponentsEnabled(Engine::GameObject& piece, bool enabled, bool fixRotations) {
    if (auto* draggable = piece.GetComponent<Draggable>()) draggable->SetEnabled(enabled);
    if (auto* fix = piece.GetComponent<FixRotations>(); fix != nullptr && fixRotations)
        fix->SetEnabled(enabled);
}

}  // namespace

// A piece and its hint are paired by equal names; the first match wins, and references whose
// object is gone are skipped.
Engine::GameObject* DragController::HintNamed(std::string_view name) const {
    for (const auto& hint : hintPieces)
        if (hint && hint->Name() == name) return hint.Get();
    return nullptr;
}

// Readies one piece for its animation. Running tweens are killed first so that they don't compete
// with the new ones. Draggable and FixRotations are both switched off, since each writes the
// rotation every frame and would overwrite the rotation track; CompleteBoost switches them on
// again as needed. A null `newParent` leaves the piece where it hangs.
void DragController::PrepareForBoost(Engine::GameObject& piece, Engine::GameObject* newParent) {
    BeginStep();
    GetWorld().Service<Engine::Tweens>().Kill(piece);
    if (auto* draggable = piece.GetComponent<Draggable>()) draggable->ChangeSortOrder(true);
    SetComponentsEnabled(piece, false, true);
    if (newParent != nullptr) piece.SetParent(newParent);
}

// Joins the tracks of all moves into one sequence, so every piece moves at once and CompleteBoost
// runs a single time for the whole boost. A move without a scale grows or shrinks to the board's
// zoom level; one without a position gets no move track and stays in place.
void DragController::PlayBoost(const std::vector<BoostMove>& moves, BoostCompletion completion) {
    Tween::Sequence sequence(Engine::TweenTarget(Owner()));
    PieceList moved;
    const auto zoom = static_cast<float>(pieceZoomLevel);
    for (const BoostMove& move : moves) {
        Engine::GameObject& piece = *move.piece;
        const Engine::Vector3 scale = move.scale.value_or(Engine::Vector3{zoom, zoom, zoom});
        sequence.Join(Engine::Tracks::ScaleTo(piece, scale, kBoostSeconds));
        if (move.position)
            sequence.Join(Engine::Tracks::MoveTo(piece, *move.position, kBoostSeconds));
        sequence.Join(Engine::Tracks::RotateTo(piece, move.rotation, kBoostSeconds));
        moved.emplace_back(piece);
    }
    // The callback runs later, so it holds a reference that turns empty if the controller is
    // destroyed meanwhile, and its own copy of the piece list.
    Engine::Ref<DragController> self = this;
    sequence.OnComplete([self, moved, completion] {
        if (self) self->CompleteBoost(moved, completion);
    });
    GetWorld().Service<Engine::Tweens>().Play(std::move(sequence));
}

void DragController::CompleteBoost(const PieceList& moved, BoostCompletion completion) {
    for (const auto& ref : moved) {
        Engine::GameObject* piece = ref.Get();
        // A piece may have been destroyed while the animation ran.
        if (piece == nullptr) continue;
        if (auto* draggable = piece->GetComponent<Draggable>()) {
            // The targets take over the landing place before Draggable is enabled; otherwise its
            // next update would turn the piece back to the angle it had before the boost. A piece
            // that lands at 89.9 degrees gets the step 90.
            draggable->targetPosition = piece->Position();
            draggable->targetRotation = Draggable::ClosestAngle(piece->Rotation());
            draggable->SetEnabled(true);
            draggable->ChangeSortOrder(false);
        }
        ReorderPieces(*piece);
        if (completion == BoostCompletion::CheckCorrectness && CorrectPiece(*piece))
            SetAsCorrectPiece(*piece);
        // With the other completions FixRotations stays off, so a piece now on the board shows
        // Draggable's angle instead of its tray angle.
        if (completion == BoostCompletion::RestoreTrayRotation)
            if (auto* fix = piece->GetComponent<FixRotations>()) fix->SetEnabled(true);
    }
    // Cleared only after every piece has settled, which keeps a second boost from starting on
    // half-moved pieces. The step is recorded once for the whole boost, and completion is checked
    // last.
    boosterUsing = false;
    RecordStep();
    if (completion == BoostCompletion::CheckCorrectness) CheckComplete();
}

// Moves one randomly chosen unused piece onto its hint. Returns false, with nothing moved, when no
// piece is unused, another boost is running or the piece has no hint.
bool DragController::SetUnusedPieceInCorrectPlace() {
    const std::vector<Engine::GameObject*> unused = UnusedPieces();
    if (unused.empty() || boosterUsing) return false;
    boosterUsing = true;
    // The integer Range must leave out its upper bound: three unused pieces need an index of 0, 1
    // or 2.
    Engine::GameObject& piece = *unused[static_cast<std::size_t>(
        GetWorld().Rand().Range(0, static_cast<int>(unused.size())))];
    const Engine::GameObject* hint = HintNamed(piece.Name());
    if (hint == nullptr) {
        // No animation starts here, so no CompleteBoost would clear the flag, and every later
        // boost would be refused.
        boosterUsing = false;
        return false;
    }
    PrepareForBoost(piece, hintContainer.Get());
    PlayBoost({{&piece, hint->Position(), hint->Rotation()}}, BoostCompletion::CheckCorrectness);
    return true;
}

// Goes through all pieces, not just the unused ones, so those already placed are animated onto
// their hints as well. Pieces without a hint stay as they are.
bool DragController::ResolvePuzzle() {
    if (pieces->empty() || boosterUsing) return false;
    boosterUsing = true;
    std::vector<BoostMove> moves;
    for (const auto& ref : *pieces) {
        Engine::GameObject* piece = ref.Get();
        const Engine::GameObject* hint = piece != nullptr ? HintNamed(piece->Name()) : nullptr;
        if (hint == nullptr) continue;
        PrepareForBoost(*piece, hintContainer.Get());
        moves.push_back({piece, hint->Position(), hint->Rotation()});
    }
    PlayBoost(moves, BoostCompletion::CheckCorrectness);
    return true;
}

// Gives every unused piece its hint's angle. Tray pieces also move to a random spot on the board,
// while pieces already on the board turn where they lie. KeepAsIs means none of them is judged on
// landing, even if one happens to lie correctly.
bool DragController::MoveOutAndRotateCorrectPieces() {
    const std::vector<Engine::GameObject*> unused = UnusedPieces();
    if (unused.empty() || boosterUsing) return false;
    boosterUsing = true;
    std::vector<BoostMove> moves;
    for (Engine::GameObject* piece : unused) {
        const Engine::GameObject* hint = HintNamed(piece->Name());
        if (hint == nullptr) continue;
        const bool inTray =
            piece->Parent() != nullptr && piece->Parent()->Name() == "PiecesContainer";
        if (inTray) {
            PrepareForBoost(*piece, hintContainer.Get());
            moves.push_back({piece, RandomSpotOnBoard(hint->Position().z), hint->Rotation()});
        } else {
            PrepareForBoost(*piece, nullptr);
            // The current scale is passed explicitly because a move without one would be scaled to
            // the zoom level.
            moves.push_back({piece, std::nullopt, hint->Rotation(), piece->LocalScale()});
        }
    }
    PlayBoost(moves, BoostCompletion::KeepAsIs);
    return true;
}

// The board's rectangle is the area the silhouette is fitted into, measured as the fit measures
// it; the spot is turned with the board and lies around the board's centre, where the fit puts
// the silhouette.
Engine::Vector3 DragController::RandomSpotOnBoard(float z) const {
    const Engine::GameObject* board = hintContainer.Get();
    const Engine::RectTransform* fitted = board != nullptr ? board->Rect() : nullptr;
    if (fitted == nullptr) return {0.0f, 0.0f, z};
    const Engine::RectTransform& rect = *fitted;
    const Engine::Vector2 size = rect.SizeDelta();
    // The rectangle's lower corner relative to its pivot: a size of 400 by 600 with the pivot at
    // (0.5, 0.5) gives (-200, -300), so x is drawn from -200 to 200 and y from -300 to 300.
    const Engine::Vector2 low{-rect.pivot.x * size.x, -rect.pivot.y * size.y};
    Engine::Random& random = GetWorld().Rand();
    const Engine::Vector2 local{random.Range(low.x, low.x + size.x),
                                random.Range(low.y, low.y + size.y)};
    const Engine::Vector2 spot = board->TransformDirection(local);
    return {spot.x, spot.y, z};
}

// Moves no piece, so it neither checks nor sets boosterUsing; without the hook it returns false.
bool DragController::TimeMachine() {
    if (!hooks.RemoveSecondsFromTime) return false;
    hooks.RemoveSecondsFromTime(kTimeMachineSeconds);
    return true;
}

// Sends unused pieces back to their tray slots. The loop runs over the slots, and a slot whose
// piece is not among the unused ones is skipped, so correctly placed pieces stay on the board.
bool DragController::ResetWrongPieces() {
    const std::vector<Engine::GameObject*> unused = UnusedPieces();
    if (unused.empty() || boosterUsing || !piecesContainer) return false;
    boosterUsing = true;
    std::vector<Engine::GameObject*> slots;
    CollectSlots(*piecesContainer, slots);
    std::vector<BoostMove> moves;
    for (const Engine::GameObject* slot : slots) {
        std::string name = slot->Name();
        // A slot called "SquareHint" belongs to the piece "Square"; a name without the suffix is
        // compared whole.
        if (name.ends_with(kSlotSuffix)) name.resize(name.size() - kSlotSuffix.size());
        const auto piece =
            std::find_if(unused.begin(), unused.end(),
                         [&name](const Engine::GameObject* p) { return p->Name() == name; });
        if (piece == unused.end()) continue;
        PrepareForBoost(**piece, piecesContainer.Get());
        // The slot's own scale replaces the default, which would leave the piece at board size in
        // the tray.
        moves.push_back({*piece, slot->Position(), slot->Rotation(), slot->LocalScale()});
    }
    PlayBoost(moves, BoostCompletion::RestoreTrayRotation);
    return true;
}
