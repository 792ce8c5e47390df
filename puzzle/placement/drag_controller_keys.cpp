// The DragController's keyboard and gamepad side, and the board's undo, redo and reset.
#include <algorithm>

#include "platform/engine/animation/tweens.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rendering/line_renderer.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/view/navigation_input.h"
#include "platform/engine/world.h"
#include "puzzle/pieces/draggable.h"
#include "puzzle/pieces/fix_rotations.h"
#include "puzzle/pieces/piece.h"
#include "puzzle/pieces/piece_messages.h"
#include "puzzle/placement/drag_controller.h"
#include "velmora/game_structure/game_manager.h"

namespace {

using Engine::NavigationAction;
using Velmora::GameStructure::GameManager;

// The ring round the focused piece: a dark band under a light one, so that one of them stands
// out on every background and on every piece colour. Above a dragged piece.
constexpr float kRingOuterWidth = 0.14f;
// Centred on the same outline, the narrower band leaves 0.04 of the dark one showing on either
// side.
constexpr float kRingInnerWidth = 0.06f;
constexpr int kRingSortingOrder = Draggable::kDraggingSortingOrder + 1;
constexpr Engine::Color kRingOuterColor{0.05f, 0.05f, 0.1f, 0.9f};
constexpr Engine::Color kRingInnerColor{1.0f, 0.95f, 0.4f, 1.0f};
constexpr std::string_view kRingName = "FocusRing";

bool FixesRotation(const Engine::GameObject& piece) {
    const auto* fix = piece.GetComponent<FixRotations>();
    return fix != nullptr && fix->Enabled();
}

void SetFixRotations(Engine::GameObject& piece, bool enabled) {
    if (auto* fix = piece.GetComponent<FixRotations>()) fix->SetEnabled(enabled);
}

void ShowNormal(const Engine::GameObject& piece) {
    if (const auto* look = piece.GetComponent<Piece>()) look->ShowNormal();
}

Engine::LineRenderer& AddRing(Engine::GameObject& object, float width, Engine::Color color,
                              int order) {
    auto& line = object.AddComponent<Engine::LineRenderer>();
    line.SetWidth(width);
    line.SetColor(color);
    line.SetLoop(true);
    // Points are read in the object's own space, which ShowFocusRing needs since it passes the
    // collider's outline unconverted.
    line.SetUseWorldSpace(false);
    line.SetSortingOrder(order);
    return line;
}

}  // namespace

// Presses are handled before the stick, so a piece newly focused by a press is already the one the
// stick moves in the same frame. While paused, nothing is read or claimed.
void DragController::Update() {
    if (IsPaused()) return;
    auto& input = GetWorld().Service<Engine::NavigationInput>();
    const std::vector<Engine::NavigationPress> pressed = input.Pressed();
    if (!pressed.empty()) input.Claim();
    for (const Engine::NavigationPress& press : pressed) HandleNavigation(press);
    const Engine::Vector2 stick = input.Stick();
    // Scaling by frame time keeps the speed independent of the frame rate: full deflection for
    // 0.02 seconds moves the piece 0.08 units.
    if (stick.x != 0.0f || stick.y != 0.0f)
        MoveFocused(stick * (kStickSpeed * GetWorld().Clock().DeltaTime()));
}

void DragController::LateUpdate() {
    ShowFocusRing();
}

void DragController::HandleNavigation(const Engine::NavigationPress& press) {
    const float step = press.large ? kLargeStep : kSmallStep;
    switch (press.action) {
        case NavigationAction::Next:
            FocusNext(1);
            break;
        case NavigationAction::Previous:
            FocusNext(-1);
            break;
        case NavigationAction::Left:
            MoveFocused({-step, 0.0f});
            break;
        case NavigationAction::Right:
            MoveFocused({step, 0.0f});
            break;
        case NavigationAction::Up:
            MoveFocused({0.0f, step});
            break;
        case NavigationAction::Down:
            MoveFocused({0.0f, -step});
            break;
        case NavigationAction::TurnCounterClockwise:
            TurnFocused(1);
            break;
        case NavigationAction::TurnClockwise:
            TurnFocused(-1);
            break;
        case NavigationAction::Press:
            if (keyHeld_) {
                DropFocused();
            } else {
                // With nothing focused, the press first picks a piece and then lifts it. On a busy
                // board the focus is still set, but nothing is lifted.
                if (!keyFocus_) FocusNext(1);
                if (keyFocus_ && !Busy()) Lift(*keyFocus_);
            }
            break;
        case NavigationAction::Undo:
            Undo();
            break;
        case NavigationAction::Redo:
            Redo();
            break;
        case NavigationAction::Reset:
            ResetToTray();
            break;
        case NavigationAction::Pause:
            break;  // the level's
    }
}

// Leaves out destroyed and inactive pieces. Those on the board keep the order of the shared list,
// and without a tray container every piece counts as on the board.
std::vector<Engine::GameObject*> DragController::FocusOrder() const {
    std::vector<Engine::GameObject*> tray;
    std::vector<Engine::GameObject*> board;
    for (const auto& ref : *pieces) {
        Engine::GameObject* piece = ref.Get();
        if (piece == nullptr || !piece->ActiveInHierarchy()) continue;
        const bool inTray = piecesContainer && piece->IsChildOf(*piecesContainer);
        (inTray ? tray : board).push_back(piece);
    }
    // Tray pieces in the order the tray shows them, left to right, then top to bottom.
    std::stable_sort(tray.begin(), tray.end(), [](const auto* a, const auto* b) {
        // Higher y comes first. Rows are told apart by exact y, so only pieces at the very same
        // height are ordered by x.
        const Engine::Vector3 p = a->Position();
        const Engine::Vector3 q = b->Position();
        return p.y != q.y ? p.y > q.y : p.x < q.x;
    });
    tray.insert(tray.end(), board.begin(), board.end());
    return tray;
}

void DragController::FocusNext(int direction) {
    // Dropped before the order is built, because the drop can move the piece from the board to the
    // tray.
    if (keyHeld_) DropFocused();
    const std::vector<Engine::GameObject*> order = FocusOrder();
    if (order.empty()) return;
    const auto count = static_cast<int>(order.size());
    // Without a focus, the walk continues from the piece last selected, by touch for instance.
    Engine::GameObject* from = keyFocus_ ? keyFocus_.Get() : lastSelectedPiece.Get();
    const auto found = std::find(order.begin(), order.end(), from);
    // Used when the starting piece is not in the order: forward begins at the first piece,
    // backward at the last. Otherwise the index wraps: with 5 pieces, one back from 0 gives (-1 %
    // 5 + 5) % 5 = 4. The added count is needed because a C++ remainder keeps the minus sign.
    int next = direction > 0 ? 0 : count - 1;
    if (found != order.end())
        next = ((static_cast<int>(found - order.begin()) + direction) % count + count) % count;
    Focus(order[static_cast<std::size_t>(next)]);
}

// Focusing also selects, but clearing the focus leaves the selection alone; RestartGame therefore
// clears both.
void DragController::Focus(Engine::GameObject* piece) {
    keyFocus_ = piece;
    if (piece != nullptr) Select(piece);
}

// BeginStep comes first so that the starting board is captured before the parent, rotation or
// correct list changes. The lift itself is not recorded, which is what lets Undo put a held piece
// back.
void DragController::Lift(Engine::GameObject& piece) {
    BeginStep();
    if (hooks.TouchBegan) hooks.TouchBegan();
    Select(&piece);
    if (hintContainer && !piece.IsChildOf(*hintContainer)) piece.SetParent(hintContainer.Get());
    // Off while the piece is held, or the tray turn would override the turns made with the keys.
    SetFixRotations(piece, false);
    if (auto* draggable = piece.GetComponent<Draggable>()) {
        draggable->targetRotation = Draggable::ClosestAngle(piece.Rotation());
        draggable->StartDrag(piece.Position());
    }
    // Off the list, a held piece neither counts towards the solution nor blocks itself when it is
    // judged after the drop.
    RemoveFromCorrectPieceIfNeedle(piece);
    ReorderPieces(piece);
    keyHeld_ = &piece;
}

void DragController::MoveFocused(Engine::Vector2 move) {
    if (!keyFocus_) FocusNext(1);
    Engine::GameObject* piece = keyFocus_.Get();
    // A busy board prevents a new lift, but a piece already held can go on moving.
    if (piece == nullptr || (!keyHeld_ && Busy())) return;
    if (keyHeld_.Get() != piece) Lift(*piece);
    if (auto* draggable = piece->GetComponent<Draggable>()) draggable->MoveBy(move);
}

// Three cases: a piece lying on the board turns in place, a held piece turns while held, and a
// tray piece is lifted first and then turned.
void DragController::TurnFocused(int steps) {
    if (!keyFocus_) FocusNext(1);
    Engine::GameObject* piece = keyFocus_.Get();
    if (piece == nullptr || (!keyHeld_ && Busy())) return;
    const bool onBoard = hintContainer && piece->IsChildOf(*hintContainer);
    if (keyHeld_.Get() != piece && onBoard) {
        // A piece lying on the board turns as a tap turns it, judged at once.
        Select(piece);
        Turn(*piece, steps);
        return;
    }
    // A held piece turns as a twist turns a held piece: judged when it is dropped.
    if (keyHeld_.Get() != piece) Lift(*piece);
    auto* draggable = piece->GetComponent<Draggable>();
    if (draggable == nullptr) return;
    for (int step = 0; step < std::abs(steps); ++step)
        steps > 0 ? draggable->RotateClockwise() : draggable->RotateCounterClockwise();
    piece->SetRotation(static_cast<float>(draggable->targetRotation));
    GameManager::SafeQueueMessage(PieceRotatedMessage(*piece));
}

void DragController::DropFocused() {
    Engine::GameObject* piece = keyHeld_.Get();
    if (piece == nullptr) return;
    // Cleared before Release, so code run by the release finds no piece held by the keys.
    keyHeld_.Reset();
    Release(*piece, piece->Position().XY());
}

// True while a boost runs or a piece is dragged by something other than the keys. The piece held
// by the keys is excluded, so a caller that must refuse it too, such as Redo, tests keyHeld_
// itself.
bool DragController::Busy() const {
    if (boosterUsing) return true;
    return std::any_of(pieces->begin(), pieces->end(), [this](const auto& ref) {
        const auto* draggable = ref ? ref->template GetComponent<Draggable>() : nullptr;
        return draggable != nullptr && draggable->isDragging && ref.Get() != keyHeld_.Get();
    });
}

// The ring is a child of the piece, in the piece's own space, so that it turns and moves with
// the piece however a frame turns it (a tray piece gets its tray turn back late in the frame).
void DragController::ShowFocusRing() {
    Engine::GameObject* piece = keyFocus_.Get();
    const auto* outline = piece != nullptr && piece->ActiveInHierarchy() && !IsPaused()
                              ? piece->GetComponent<Engine::PolygonCollider>()
                              : nullptr;
    if (outline == nullptr) {
        if (focusRing_) focusRing_->SetActive(false);
        return;
    }
    if (!focusRing_) {
        Engine::GameObject& ring = GetWorld().CreateObject(std::string(kRingName), piece);
        AddRing(ring, kRingOuterWidth, kRingOuterColor, kRingSortingOrder);
        Engine::GameObject& light = GetWorld().CreateObject("FocusRingLight", &ring);
        // A child of the dark band, so moving, hiding or reparenting that one carries the light
        // one along.
        AddRing(light, kRingInnerWidth, kRingInnerColor, kRingSortingOrder + 1);
        focusRing_ = &ring;
    }
    if (focusRing_->Parent() != piece) focusRing_->SetParent(piece, false);
    // The ring sits at its parent's origin, unturned and unscaled, because the outline points are
    // already in the piece's space.
    focusRing_->SetLocalPosition({});
    focusRing_->SetLocalRotation(0.0f);
    focusRing_->SetLocalScale({1.0f, 1.0f, 1.0f});
    focusRing_->SetActive(true);
    std::vector<Engine::Vector3> points;
    for (const Engine::Vector2 point : outline->Points()) points.emplace_back(point);
    for (auto* line : focusRing_->GetComponentsInChildren<Engine::LineRenderer>())
        line->SetPositions(points);
}

// Keeps transforms relative to each piece's parent, and the correct list with them, so that
// Restore can put both back without judging the pieces again.
BoardState DragController::Capture() const {
    BoardState state;
    for (const auto& ref : *pieces) {
        Engine::GameObject* piece = ref.Get();
        if (piece == nullptr) continue;
        PieceState kept{.piece = piece,
                        .parent = piece->Parent(),
                        .position = piece->LocalPosition(),
                        .rotation = piece->LocalRotation(),
                        .scale = piece->LocalScale(),
                        .trayRotation = FixesRotation(*piece)};
        // In the tray the piece shows its tray turn, whatever a frame set before.
        if (const auto* fix = piece->GetComponent<FixRotations>(); fix && fix->Enabled())
            kept.rotation = fix->rotation;
        if (const auto* draggable = piece->GetComponent<Draggable>())
            kept.targetRotation = draggable->targetRotation;
        if (const auto* sprite = piece->GetComponent<Engine::SpriteRenderer>())
            kept.sortingOrder = sprite->SortingOrder();
        // A piece on its way back to the tray is kept at the size it shrinks to.
        if (piecesContainer && piece->Parent() == piecesContainer.Get())
            if (const auto* slot = piecesContainer->FindChild(piece->Name() + "Hint"))
                kept.scale = slot->LocalScale();
        state.pieces.push_back(kept);
    }
    state.correct = correctPieces;
    return state;
}

// Works in place and leaves the history and the focus untouched. Pieces destroyed since the
// capture are skipped, and a piece the state does not mention stays as it is.
void DragController::Restore(const BoardState& state) {
    auto& tweens = GetWorld().Service<Engine::Tweens>();
    keyHeld_.Reset();
    Select(nullptr);
    for (const PieceState& kept : state.pieces) {
        Engine::GameObject* piece = kept.piece.Get();
        if (piece == nullptr) continue;
        // A running animation would otherwise go on writing over the restored transform.
        tweens.Kill(*piece);
        // The parent is set first because the local values below are relative to it. If the kept
        // parent is gone, the piece stays under its present one.
        if (kept.parent && piece->Parent() != kept.parent.Get())
            piece->SetParent(kept.parent.Get(), false);
        piece->SetLocalPosition(kept.position);
        piece->SetLocalRotation(kept.rotation);
        piece->SetLocalScale(kept.scale);
        SetFixRotations(*piece, kept.trayRotation);
        if (auto* draggable = piece->GetComponent<Draggable>()) {
            draggable->targetRotation = kept.targetRotation;
            // Busy reads this flag; left set, it would block undo, redo and new lifts.
            draggable->isDragging = false;
            draggable->isResetting = false;
        }
        if (auto* sprite = piece->GetComponent<Engine::SpriteRenderer>())
            sprite->SetSortingOrder(kept.sortingOrder);
        ShowNormal(*piece);
    }
    correctPieces = state.correct;
}

// Takes effect once per history, until LoadPuzzle or RestartGame empties it. Call it before the
// first change, or the changed board would be kept as the start.
void DragController::BeginStep() {
    if (!history_.Started()) history_.Start(Capture());
}

void DragController::RecordStep() {
    BeginStep();
    history_.Record(Capture());
}

bool DragController::Undo() {
    if (IsPaused()) return false;
    // Cancelling a lift does not move through the history: the current entry predates the lift,
    // and a second Undo takes the step back.
    if (keyHeld_) {
        // A piece held by the keys goes back to where it was lifted from.
        if (const BoardState* lifted = history_.Current()) Restore(*lifted);
        keyHeld_.Reset();
        return true;
    }
    if (Busy()) return false;
    const BoardState* before = history_.Undo();
    if (before == nullptr) return false;
    Restore(*before);
    return true;
}

bool DragController::Redo() {
    if (IsPaused() || keyHeld_ || Busy()) return false;
    const BoardState* after = history_.Redo();
    if (after == nullptr) return false;
    Restore(*after);
    return true;
}

bool DragController::ResetToTray() {
    if (IsPaused() || Busy() || !piecesContainer) return false;
    if (keyHeld_) DropFocused();
    BeginStep();
    auto& tweens = GetWorld().Service<Engine::Tweens>();
    for (const auto& ref : *pieces) {
        Engine::GameObject* piece = ref.Get();
        if (piece == nullptr || piece->Parent() == piecesContainer.Get()) continue;
        // A piece's slot is the tray child named after it, so piece "A" belongs to "AHint".
        // Without a slot the piece still goes to the tray, but is given no position or size.
        const Engine::GameObject* slot = piecesContainer->FindChild(piece->Name() + "Hint");
        tweens.Kill(*piece);
        ShowNormal(*piece);
        piece->SetParent(piecesContainer.Get());
        if (slot != nullptr) {
            piece->SetPosition(slot->Position());
            piece->SetLocalScale(slot->LocalScale());
        }
        // Switched back on because lifting turned it off; the stored turn is also applied below,
        // so the piece shows it at once.
        SetFixRotations(*piece, true);
        if (const auto* fix = piece->GetComponent<FixRotations>())
            piece->SetLocalRotation(fix->rotation);
    }
    correctPieces.clear();
    Select(nullptr);
    // One record after the loop makes the return of all the pieces a single step for Undo.
    RecordStep();
    return true;
}
