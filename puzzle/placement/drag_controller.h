#pragma once
// The board's controller: turns touches into selecting, dragging and turning pieces, judges a
// released piece (snaps it into exact contact and records it as correct), recognises the solved
// puzzle, and moves pieces for the boosts.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/view/gesture_receiver.h"
#include "puzzle/geometry/polygon.h"
#include "puzzle/pieces/piece_touches.h"
#include "puzzle/placement/board_history.h"
#include "puzzle/placement/level_play_hooks.h"
#include "velmora/messaging/subscription.h"
#include "velmora/scene_objects/singleton.h"

class Draggable;
class Piece;

namespace Engine {
struct NavigationPress;
}

using PieceList = std::vector<Engine::Ref<Engine::GameObject>>;

class DragController final : public Velmora::SceneObjects::Singleton<DragController>,
                             public PieceTouchHandler {
public:
    static constexpr std::string_view TypeNameFull = "DragController";
    // Time of every boost animation, seconds.
    static constexpr float kBoostSeconds = 1.0f;
    static constexpr float kTimeMachineSeconds = 60.0f;

    static void DeclareSettings(Engine::Settings<DragController>& s);

    // The uniform local scale of pieces on the board.
    int pieceZoomLevel = kDefaultPieceZoomLevel;

    // Selection; the three objects are looked up by name before the first frame.
    Engine::Ref<Engine::GameObject> lastSelectedPiece;
    Engine::Ref<Engine::GameObject> hintContainer;    // "Hint", the board object
    Engine::Ref<Engine::GameObject> piecesContainer;  // "PiecesContainer", the tray
    Engine::Ref<Engine::GameObject> tapBox;           // "TapBox"

    // The hint pieces (inactive included); as many as the puzzle needs correct pieces.
    std::vector<Engine::Ref<Piece>> hints;
    PieceList hintPieces;
    // The player pieces in play: the level play controller's own list, shared.
    std::shared_ptr<PieceList> pieces = std::make_shared<PieceList>();
    // In the order they became correct.
    PieceList correctPieces;
    bool boosterUsing = false;

    LevelPlayHooks hooks;

    // Touch entry points; all of them do nothing while the level is paused.
    void PieceTouchBegan(Engine::GameObject& piece, Engine::Vector2 screenPosition) override;
    void PieceTouchMoved(Engine::GameObject& piece, Engine::Vector2 screenPosition) override;
    void PieceTouchEnded(Engine::GameObject& piece, Engine::Vector2 screenPosition) override;
    void PieceTapped(Engine::GameObject& piece, Engine::Vector2 screenPosition) override;
    // A twist over a piece: a held piece turns freely until it is let go; the wheel over a piece
    // on the board turns it in 45-degree steps, counter-clockwise for positive degrees.
    void PieceTwisted(Engine::GameObject& piece, float degrees) override;
    [[nodiscard]] int PieceZoomLevel() const override { return pieceZoomLevel; }
    void boardTapped(const Engine::Gesture& gesture);
    void boardTransformed(const Engine::Gesture& gesture);
    void boardTransformCompleted(const Engine::Gesture& gesture);
    static void RotatePiecesClockwise(Draggable& draggable);
    // Puts the piece above every other piece on the board.
    void ReorderPieces(Engine::GameObject& piece) const;

    // Judging.
    void LoadPuzzle(std::shared_ptr<PieceList> activePieces);
    void CheckPiece(Engine::GameObject& piece, bool fixPosition);
    void CheckComplete();
    [[nodiscard]] bool CorrectPiece(const Engine::GameObject& piece) const;
    void SetAsCorrectPiece(Engine::GameObject& piece);
    [[nodiscard]] bool IsCorrectPiece(const Engine::GameObject& piece) const;
    void RemoveFromCorrectPieceIfNeedle(const Engine::GameObject& piece);
    [[nodiscard]] static Engine::GameObject* GetClosestPiece(const PieceList& hintPieces,
                                                             const Engine::GameObject& piece);
    bool CheckOverlapAndMoveToHintPiece(Engine::GameObject& piece);
    // The move that closes a gap of 0.02 to 0.2 between parallel edges of two closed outlines.
    [[nodiscard]] static Engine::Vector2 ClosestPointInSegment(const Polygon& points0,
                                                               const Polygon& points1);
    [[nodiscard]] std::vector<Engine::GameObject*> UnusedPieces() const;

    // Boosts: true when the boost started (and is to be consumed), false when it cannot run.
    bool SetUnusedPieceInCorrectPlace();
    bool ResolvePuzzle();
    bool MoveOutAndRotateCorrectPieces();
    bool TimeMachine();
    bool ResetWrongPieces();
    void RestartGame();

    // Keyboard and gamepad play. The focused piece is the one the keys move: chosen with
    // Next / Previous (tray pieces first, then those on the board), lifted by its first move or
    // turn, and dropped where it is, judged as a released drag.
    static constexpr float kSmallStep = 0.1f;  // world units, about ten pixels
    static constexpr float kLargeStep = 1.0f;
    static constexpr float kStickSpeed = 4.0f;  // world units a second at full deflection
    [[nodiscard]] std::vector<Engine::GameObject*> FocusOrder() const;
    [[nodiscard]] Engine::GameObject* FocusedPiece() const { return keyFocus_.Get(); }
    [[nodiscard]] Engine::GameObject* KeyHeldPiece() const { return keyHeld_.Get(); }
    void HandleNavigation(const Engine::NavigationPress& press);
    void FocusNext(int direction);
    void MoveFocused(Engine::Vector2 move);
    void TurnFocused(int steps);
    void DropFocused();

    // Undo and redo of the board's steps; false when there is nothing to do (or a piece is
    // held or a boost runs). Reset sends every piece back to its tray slot, as one step.
    bool Undo();
    bool Redo();
    bool ResetToTray();
    [[nodiscard]] const BoardHistory& History() const { return history_; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    enum class BoostCompletion { CheckCorrectness, RestoreTrayRotation, KeepAsIs };
    struct BoostMove {
        Engine::GameObject* piece;
        std::optional<Engine::Vector3> position;  // none: stays where it is
        float rotation;
        std::optional<Engine::Vector3> scale{};  // none: the board scale
    };

    [[nodiscard]] bool IsPaused() const { return hooks.IsPaused && hooks.IsPaused(); }
    void Select(Engine::GameObject* piece);
    void ReturnToTray(Engine::GameObject& piece);
    // A piece let go at a world point: back to the tray over it, judged on the board otherwise.
    void Release(Engine::GameObject& piece, Engine::Vector2 world);
    void Lift(Engine::GameObject& piece);
    void Focus(Engine::GameObject* piece);
    void ShowFocusRing();
    [[nodiscard]] BoardState Capture() const;
    void Restore(const BoardState& state);
    // Called before a step changes the board: the first one keeps the board as it started.
    void BeginStep();
    void RecordStep();
    [[nodiscard]] bool Busy() const;
    void SettleJump(Engine::GameObject& piece) const;
    // Turns a piece on the board by 45-degree steps, counter-clockwise for positive steps.
    void Turn(Engine::GameObject& piece, int steps);
    // A turn that has ended is judged as a drop would be: the piece may have turned onto its
    // place, or off the place it was counted on.
    void JudgeTurn(Engine::GameObject& piece);
    [[nodiscard]] Draggable* SelectedDraggable() const;
    [[nodiscard]] bool IsOverTray(Engine::Vector2 world) const;
    [[nodiscard]] Engine::GameObject* HintNamed(std::string_view name) const;
    void NudgeTowards(Engine::GameObject& piece, const Polygon& outline);

    [[nodiscard]] Engine::Vector3 RandomSpotOnBoard(float z) const;
    void PrepareForBoost(Engine::GameObject& piece, Engine::GameObject* newParent);
    void PlayBoost(const std::vector<BoostMove>& moves, BoostCompletion completion);
    void CompleteBoost(const PieceList& moved, BoostCompletion completion);

    Engine::Ref<Engine::Component> boardTouches_;
    Velmora::Messaging::Subscription resetPieces_;
    // Whether the piece pressed last was already the selected piece: only then does its tap turn
    // it.
    bool pressedSelectedPiece_ = false;
    Engine::Ref<Engine::GameObject> keyFocus_;
    Engine::Ref<Engine::GameObject> keyHeld_;
    Engine::Ref<Engine::GameObject> focusRing_;
    BoardHistory history_;
};
