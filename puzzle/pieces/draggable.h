#pragma once
// What makes a player piece movable: it follows the finger, shows its turn in 45-degree steps,
// glides back when reset, jumps when picked up, and passes its touches to the DragController.
#include <array>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/view/gesture_receiver.h"

class PieceTouchHandler;

class Draggable final : public Engine::Component, public Engine::GestureReceiver {
public:
    static constexpr std::array<int, 9> angles{0, 45, 90, 135, 180, 225, 270, 315, 360};
    // While dragged a piece is drawn above everything on the board.
    static constexpr int kDraggingSortingOrder = 9999;

    Engine::Ref<Engine::SpriteRenderer> sprite;  // taken when created
    int targetRotation = 0;                      // the z rotation shown, degrees
    Engine::Vector3 targetPosition;              // where a resetting piece glides to
    Engine::Vector3 offset;                      // touch point minus piece position, z = 0
    bool isDragging = false;
    bool isSelected = false;
    bool isResetting = false;
    int defaultSortingOrder = 0;  // restored after a drag

    [[nodiscard]] int angle() const { return targetRotation; }

    // The nearest of `angles`; ties go to the larger.
    [[nodiscard]] static int ClosestAngle(float angle);
    void SetStartAngle(float angle) { targetRotation = ClosestAngle(angle); }

    void StartDrag(Engine::Vector3 worldPosition);
    void EndDrag();
    // Follows the finger, kept on the screen.
    void ChangePosition(Engine::Vector2 screenPosition);
    // Moves by a world distance (a key's step), kept on the screen as a finger's move is.
    void MoveBy(Engine::Vector2 distance);
    void ChangeSortOrder(bool active);
    // Swells and settles back to the board scale, with the jump sound.
    void PlayEffect();

    void RotateClockwise();
    void RotateCounterClockwise();
    // Fixed: snaps to the nearest step; free: turns by the whole degrees of `angle`.
    void RotateInAngles(float angle, bool fixedAngles);

    // The whole 45-degree steps in a wheel's turn, positive counter-clockwise; the rest waits for
    // the next turn, so that a touchpad's small scrolls add up to a step.
    [[nodiscard]] int TakeWheelSteps(float degrees);

    void SetSelected(bool value) { isSelected = value; }
    void SetPosition(Engine::Vector3 position) { targetPosition = position; }
    void ResetRotation(float rotation);
    [[nodiscard]] float GetRotationSpeed() const;

    void OnPress(const Engine::Gesture& gesture) override;
    void OnRelease(const Engine::Gesture& gesture) override;
    void OnTap(const Engine::Gesture& gesture) override;
    void OnTransform(const Engine::Gesture& gesture) override;

protected:
    void Awake() override;
    void Update() override;

private:
    [[nodiscard]] PieceTouchHandler* Touches() const;
    [[nodiscard]] Engine::Vector3 KeepOnScreen(const Engine::CameraView& camera) const;
    void GlideTowardsTarget();

    float pendingWheelDegrees_ = 0.0f;
};

// The free turn of a twist: `rotation` plus the whole degrees of `delta`, kept within 1..360
// (a full turn reads 360, never 0).
[[nodiscard]] int TwistedRotation(int rotation, float delta);
