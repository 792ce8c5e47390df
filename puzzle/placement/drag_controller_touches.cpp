// The DragController's touch side: selecting, dragging, turning and returning pieces.
#include <algorithm>
#include <cstdlib>

#include "platform/engine/animation/tweens.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/world.h"
#include "puzzle/pieces/draggable.h"
#include "puzzle/pieces/fix_rotations.h"
#include "puzzle/pieces/piece.h"
#include "puzzle/pieces/piece_messages.h"
#include "puzzle/placement/board_touches.h"
#include "puzzle/placement/drag_controller.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/ui/dialogs/components/reset_pieces_message.h"

namespace {

using Velmora::GameStructure::GameManager;

constexpr float kReturnToTraySeconds = 0.15f;
// Pieces on the board are drawn above this order.
constexpr int kBoardPiecesBaseOrder = 20;

// Accepts null so that Select can pass the previous selection even when there was none; an object
// without a Piece component is left as it is.
void ShowNormal(const Engine::GameObject* piece) {
    if (piece == nullptr) return;
    if (const auto* look = piece->GetComponent<Piece>()) look->ShowNormal();
}

void SetFixRotations(Engine::GameObject& piece, bool enabled) {
    if (auto* fix = piece.GetComponent<FixRotations>()) fix->SetEnabled(enabled);
}

// Calling an empty std::function throws, so a hook that a board may leave unset is called through
// here.
void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace

// The containers are looked up with inactive objects included, so one that is hidden at the start
// is still found. Each may be missing afterwards, which is why the touch methods test them before
// use.
void DragController::Start() {
    Engine::World& world = GetWorld();
    hintContainer = world.Find("Hint", Engine::Inactive::Include);
    piecesContainer = world.Find("PiecesContainer", Engine::Inactive::Include);
    tapBox = world.Find("TapBox", Engine::Inactive::Include);
    if (tapBox) boardTouches_ = &tapBox->AddComponent<BoardTouches>();
    world.Service<PieceTouches>().Install(*this);
    // The handler captures this, so the subscription is held in a member and dropped in OnDestroy;
    // a message handled after that would reach a destroyed controller.
    resetPieces_ = GameManager::SafeSubscribe<Velmora::UI::Dialogs::Components::ResetPiecesMessage>(
        [this](const auto& /*message*/) {
            ResetToTray();
            return true;
        });
}

// Undoes Start: the subscription and the touch registration both refer to this controller and must
// go before it does. Of the tap box only the added component is destroyed, since the object itself
// belongs to the scene.
void DragController::OnDestroy() {
    resetPieces_.Reset();
    GetWorld().Service<PieceTouches>().Remove(*this);
    if (Engine::Component* touches = boardTouches_.Get()) GetWorld().Destroy(*touches);
    Singleton::OnDestroy();
}

// The old piece goes back to normal before the new one is highlighted. In the other order,
// selecting the same piece twice would leave it without its highlight. Null just clears the
// selection.
void DragController::Select(Engine::GameObject* piece) {
    ShowNormal(lastSelectedPiece.Get());
    lastSelectedPiece = piece;
    if (piece == nullptr) return;
    if (const auto* look = piece->GetComponent<Piece>()) look->ShowHighlight();
}

Draggable* DragController::SelectedDraggable() const {
    return lastSelectedPiece ? lastSelectedPiece->GetComponent<Draggable>() : nullptr;
}

void DragController::PieceTouchBegan(Engine::GameObject& piece, Engine::Vector2 screenPosition) {
    if (IsPaused()) return;
    // A finger takes over from the keys: another held piece is dropped first, the same one
    // goes on as a drag.
    if (keyHeld_ && keyHeld_.Get() != &piece) DropFocused();
    keyHeld_.Reset();
    Focus(nullptr);
    BeginStep();
    Call(hooks.TouchBegan);
    const Engine::Vector2 world = Engine::CameraView::Of(GetWorld()).ScreenToWorld(screenPosition);
    // Must be read before Select overwrites lastSelectedPiece. Read afterwards it would be true
    // for every press, and the first tap on a piece would already turn it.
    pressedSelectedPiece_ = lastSelectedPiece.Get() == &piece;
    Select(&piece);
    // A piece picked up from the tray becomes a child of the hint container. ReorderPieces looks
    // for the pieces to rise above there, and PieceTwisted takes membership as the sign that a
    // piece is out of the tray.
    if (hintContainer && !piece.IsChildOf(*hintContainer)) piece.SetParent(hintContainer.Get());
    SetFixRotations(piece, false);
    if (auto* draggable = piece.GetComponent<Draggable>()) {
        draggable->targetRotation = Draggable::ClosestAngle(piece.Rotation());
        draggable->StartDrag({world.x, world.y, 0.0f});
    }
    RemoveFromCorrectPieceIfNeedle(piece);
    ReorderPieces(piece);
}

// Hands on the raw screen position, unlike StartDrag, which is given world coordinates.
void DragController::PieceTouchMoved(Engine::GameObject& piece, Engine::Vector2 screenPosition) {
    if (IsPaused()) return;
    if (auto* draggable = piece.GetComponent<Draggable>())
        draggable->ChangePosition(screenPosition);
}

void DragController::PieceTouchEnded(Engine::GameObject& piece, Engine::Vector2 screenPosition) {
    if (IsPaused()) return;
    Release(piece, Engine::CameraView::Of(GetWorld()).ScreenToWorld(screenPosition));
}

// Ends a hold at a world position, with the piece's place, scale and rotation settled before
// CheckPiece judges it. RecordStep comes after the judging and closes the step that BeginStep
// opened on the press.
void DragController::Release(Engine::GameObject& piece, Engine::Vector2 world) {
    Call(hooks.TouchEnded);
    // The release point decides, not the piece's outline: a piece that hangs over the tray stays
    // on the board if the point itself is outside.
    if (IsOverTray(world)) {
        ReturnToTray(piece);
    } else {
        SettleJump(piece);
        GameManager::SafeQueueMessage(PieceMovedMessage(piece));
    }
    if (auto* draggable = piece.GetComponent<Draggable>()) {
        // A two-finger twist may have left the target between two steps, so it is snapped before
        // the drag ends.
        draggable->targetRotation =
            Draggable::ClosestAngle(static_cast<float>(draggable->targetRotation));
        draggable->EndDrag();
    }
    CheckPiece(piece, true);
    ReorderPieces(piece);
    RecordStep();
    CheckComplete();
}

// The drop area is the polygon collider on the parent of the pieces container. With the container,
// its parent or the collider missing the answer is false, and the release counts as one on the
// board.
bool DragController::IsOverTray(Engine::Vector2 world) const {
    if (!piecesContainer || piecesContainer->Parent() == nullptr) return false;
    const auto* dropArea = piecesContainer->Parent()->GetComponent<Engine::PolygonCollider>();
    return dropArea != nullptr && dropArea->OverlapPoint(world);
}

// A piece let go while it still swells from being picked up is judged at its board size.
void DragController::SettleJump(Engine::GameObject& piece) const {
    // The running tween has to stop first, or its next update would overwrite the scale set below.
    GetWorld().Service<Engine::Tweens>().Kill(piece);
    const auto zoom = static_cast<float>(pieceZoomLevel);
    piece.SetLocalScale({zoom, zoom, zoom});
}

// Uses piecesContainer without a test, so the caller must know that it exists. Release does,
// because IsOverTray is false without it.
void DragController::ReturnToTray(Engine::GameObject& piece) {
    SetFixRotations(piece, true);
    ShowNormal(&piece);
    // The slot is found by name: a piece called Square looks for SquareHint. Without a slot the
    // piece still changes parent and loses the selection, but is neither placed nor scaled here.
    const Engine::GameObject* slot = piecesContainer->FindChild(piece.Name() + "Hint");
    piece.SetParent(piecesContainer.Get());
    auto& tweens = GetWorld().Service<Engine::Tweens>();
    tweens.Kill(piece);
    if (slot != nullptr) {
        piece.SetPosition(slot->Position());
        tweens.Play(piece, Engine::Tracks::ScaleTo(piece, slot->LocalScale(), kReturnToTraySeconds,
                                                   Tween::Ease::OutBack));
    }
    // With the selection gone, taps and twists on the board no longer turn a piece that lies in
    // the tray.
    lastSelectedPiece.Reset();
}

void DragController::PieceTapped(Engine::GameObject& piece, Engine::Vector2 /*screenPosition*/) {
    if (IsPaused()) return;
    // Every tap comes after its own press, which selects the piece: a tap turns the piece only
    // when that press found it selected already, so the first tap on a piece just picks it up.
    if (lastSelectedPiece.Get() != &piece || !pressedSelectedPiece_) return;
    Turn(piece, 1);
}

void DragController::PieceTwisted(Engine::GameObject& piece, float degrees) {
    if (IsPaused()) return;
    auto* draggable = piece.GetComponent<Draggable>();
    if (draggable == nullptr) return;
    if (draggable->isDragging) {
        // Two fingers on a held piece turn it freely; letting go snaps it to a step.
        draggable->RotateInAngles(degrees, false);
        piece.SetRotation(static_cast<float>(draggable->targetRotation));
        return;
    }
    // In the tray a piece keeps its tray turn.
    if (!hintContainer || !piece.IsChildOf(*hintContainer)) return;
    // A small twist may yield no whole step yet; then nothing turns and no step is recorded.
    if (const int steps = draggable->TakeWheelSteps(degrees); steps != 0) Turn(piece, steps);
}

// Makes all the steps as one recorded turn: steps of -3 rotates counterclockwise three times, but
// queues one message and is judged once. BeginStep here pairs with RecordStep in JudgeTurn.
void DragController::Turn(Engine::GameObject& piece, int steps) {
    auto* draggable = piece.GetComponent<Draggable>();
    if (draggable == nullptr) return;
    BeginStep();
    for (int step = 0; step < std::abs(steps); ++step) {
        if (steps > 0) {
            RotatePiecesClockwise(*draggable);
        } else {
            draggable->RotateCounterClockwise();
        }
    }
    GameManager::SafeQueueMessage(PieceRotatedMessage(piece));
    JudgeTurn(piece);
    draggable->PlayEffect();
}

// The target rotation is applied to the object at once and the scale settled, so that CheckPiece
// sees the piece in its final pose and not halfway through an animation.
void DragController::JudgeTurn(Engine::GameObject& piece) {
    if (const auto* draggable = piece.GetComponent<Draggable>())
        piece.SetRotation(static_cast<float>(draggable->targetRotation));
    SettleJump(piece);
    RemoveFromCorrectPieceIfNeedle(piece);
    CheckPiece(piece, true);
    RecordStep();
    CheckComplete();
}

void DragController::boardTapped(const Engine::Gesture& /*gesture*/) {
    if (IsPaused()) return;
    if (lastSelectedPiece) Turn(*lastSelectedPiece, 1);
}

// Turns the selected piece freely while the gesture lasts. Nothing is judged or recorded until
// boardTransformCompleted snaps the angle and calls JudgeTurn.
void DragController::boardTransformed(const Engine::Gesture& gesture) {
    if (IsPaused()) return;
    Draggable* draggable = SelectedDraggable();
    if (draggable == nullptr) return;
    BeginStep();
    draggable->RotateInAngles(gesture.rotationDelta, false);
    // At once, so that a twist completed in the same frame snaps from where it turned to.
    lastSelectedPiece->SetRotation(static_cast<float>(draggable->targetRotation));
}

void DragController::boardTransformCompleted(const Engine::Gesture& /*gesture*/) {
    if (IsPaused()) return;
    Draggable* draggable = SelectedDraggable();
    if (draggable == nullptr) return;
    draggable->targetRotation = Draggable::ClosestAngle(lastSelectedPiece->Rotation());
    JudgeTurn(*lastSelectedPiece);
}

void DragController::RotatePiecesClockwise(Draggable& draggable) {
    draggable.RotateClockwise();
}

// Puts the piece one above the highest sorting order among the tagged direct children of the hint
// container. Orders 21 and 25 give 26; with no such child the result is 21. The piece's own order
// counts too when it is among them, so a second call lifts it from 26 to 27.
void DragController::ReorderPieces(Engine::GameObject& piece) const {
    int highest = kBoardPiecesBaseOrder;
    if (hintContainer) {
        for (std::size_t i = 0; i < hintContainer->ChildCount(); ++i) {
            const Engine::GameObject& child = *hintContainer->Child(i);
            if (!child.CompareTag("Piece")) continue;
            if (const auto* sprite = child.GetComponent<Engine::SpriteRenderer>())
                highest = std::max(highest, sprite->SortingOrder());
        }
    }
    if (auto* sprite = piece.GetComponent<Engine::SpriteRenderer>())
        sprite->SetSortingOrder(highest + 1);
}
