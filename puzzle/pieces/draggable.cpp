/*
 * Moves, turns and animates a single puzzle piece. Gestures are not acted on here but passed to
 * the PieceTouchHandler of the PieceTouches service, and dropped when there is none. The rotation
 * methods only set targetRotation, which Update then writes to the object. StartDrag must come
 * before ChangePosition and EndDrag, since it records the finger offset the one uses and the
 * sorting order the other puts back.
 */
#include "puzzle/pieces/draggable.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/animation/tweens.h"
#include "platform/engine/audio/audio_service.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/world.h"
#include "puzzle/geometry/closest_angle.h"
#include "puzzle/pieces/piece_touches.h"
#include "velmora/game_structure/game_manager.h"

namespace {

constexpr float kStepDegrees = 45.0f;
constexpr float kJumpSeconds = 0.15f;
constexpr float kJumpSwell = 0.15f;
constexpr std::string_view kJumpSound = "Audio/Effects/Game Jump";
// A resetting piece glides three times faster than the clock runs.
constexpr float kGlideSpeedUp = 3.0f;
constexpr float kGlideSmoothingSeconds = 1.0f;

// The cast cuts towards zero: 44.9 becomes 44 and -0.5 becomes 0.
int WholeDegrees(float degrees) {
    return static_cast<int>(degrees);
}

// One step of a critically damped spring from rest (smooth-damp with a zero start velocity).
Engine::Vector2 SmoothDampFromRest(Engine::Vector2 current, Engine::Vector2 target,
                                   float deltaSeconds) {
    // With a step of 0.05 (a 1/60 s frame, tripled) x is 0.1 and decay about 0.905, so a piece 100
    // units away ends about 99.54 away. Each call starts from rest again, so no velocity is kept
    // between frames.
    const float omega = 2.0f / kGlideSmoothingSeconds;
    const float x = omega * deltaSeconds;
    // The polynomial stands in for e^x, which makes decay close to e^-x.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Engine::Vector2 change = current - target;
    const Engine::Vector2 temp = change * (omega * deltaSeconds);
    Engine::Vector2 result = target + (change + temp) * decay;
    // Never past the target.
    if (Geometry::Dot(target - current, result - target) > 0.0f) result = target;
    return result;
}

float EffectVolume() {
    const auto* manager = Velmora::GameStructure::GameManager::Instance();
    return manager != nullptr ? manager->EffectAudioVolume() : 1.0f;
}

int PieceZoomLevel(Engine::World& world) {
    const PieceTouchHandler* touches = world.Service<PieceTouches>().Handler();
    return touches != nullptr ? touches->PieceZoomLevel()
                              : PieceTouchHandler::kDefaultPieceZoomLevel;
}

}  // namespace

// The result lies in 1 to 360, never 0: 350 + 15 gives 5, 10 - 30 gives 340, and a full turn gives
// 360. The % operator keeps the sign, hence the added 360. Fractions of a degree in delta are
// dropped.
int TwistedRotation(int rotation, float delta) {
    const int turned = (rotation + WholeDegrees(delta)) % 360;
    return turned <= 0 ? turned + 360 : turned;
}

int Draggable::ClosestAngle(float angle) {
    return ::ClosestAngle(angle);
}

void Draggable::StartDrag(Engine::Vector3 worldPosition) {
    isDragging = true;
    isSelected = true;
    const Engine::Vector3 position = Owner().Position();
    // Keeps the grabbed point under the finger: touched at x 5 with the piece at 3, the offset is
    // 2, and a finger at 6 later puts the piece at 4.
    offset = {worldPosition.x - position.x, worldPosition.y - position.y, 0.0f};
    Owner().SetAsFirstSibling();
    PlayEffect();
    ChangeSortOrder(true);
}

// Only the drag ends; isSelected stays set.
void Draggable::EndDrag() {
    isDragging = false;
    ChangeSortOrder(false);
}

void Draggable::ChangePosition(Engine::Vector2 screenPosition) {
    const Engine::CameraView camera = Engine::CameraView::Of(GetWorld());
    const Engine::Vector2 finger = camera.ScreenToWorld(screenPosition);
    const Engine::Vector3 current = Owner().Position();
    const Engine::Vector3 next{finger.x - offset.x, finger.y - offset.y, current.z};
    Owner().SetPosition(next);  // the outline is measured where the finger puts it
    Owner().SetPosition(next + KeepOnScreen(camera));
}

// Starts from the current position and not from a finger, so it needs no StartDrag and ignores
// offset.
void Draggable::MoveBy(Engine::Vector2 distance) {
    const Engine::CameraView camera = Engine::CameraView::Of(GetWorld());
    const Engine::Vector3 current = Owner().Position();
    const Engine::Vector3 next{current.x + distance.x, current.y + distance.y, current.z};
    Owner().SetPosition(next);
    Owner().SetPosition(next + KeepOnScreen(camera));
}

// The move that brings the outline back onto the screen, one correction per axis. It is
// measured on the farthest point beyond an edge, so that the whole piece comes back, not only
// the first of its points found outside.
Engine::Vector3 Draggable::KeepOnScreen(const Engine::CameraView& camera) const {
    const auto* outline = Owner().GetComponent<Engine::PolygonCollider>();
    if (outline == nullptr) return {};
    const Engine::Vector2 bottomLeft = camera.ScreenToWorld({0.0f, 0.0f});
    const Engine::Vector2 topRight =
        camera.ScreenToWorld({camera.ScreenWidth(), camera.ScreenHeight()});
    // Each bound starts at the opposite screen corner. An outline with no points therefore gives
    // no correction, and points beyond an edge still replace the starting value.
    Engine::Vector2 low = topRight;
    Engine::Vector2 high = bottomLeft;
    for (const Engine::Vector2 point : outline->WorldPath(0)) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // For edges 0 and 10, a piece spanning 8 to 12 moves by -2 and one spanning -3 to 1 moves by
    // 3. A piece too wide for the screen is aligned to the high edge, which is tested first.
    const auto correction = [](float lowest, float highest, float lowEdge, float highEdge) {
        if (highest > highEdge) return -(highest - highEdge);
        if (lowest < lowEdge) return lowEdge - lowest;
        return 0.0f;
    };
    return {correction(low.x, high.x, bottomLeft.x, topRight.x),
            correction(low.y, high.y, bottomLeft.y, topRight.y), 0.0f};
}

// Calls must alternate: a second active call in a row would save the dragging order as the
// default, and the piece would stay on it.
void Draggable::ChangeSortOrder(bool active) {
    if (!sprite) return;
    if (active) {
        defaultSortingOrder = sprite->SortingOrder();
        sprite->SetSortingOrder(kDraggingSortingOrder);
    } else {
        sprite->SetSortingOrder(defaultSortingOrder);
    }
}

void Draggable::PlayEffect() {
    const auto zoom = static_cast<float>(PieceZoomLevel(GetWorld()));
    // The swell is cut to whole units: zoom 100 swells to 115 and 110 to 126, while a zoom of 6 or
    // less does not swell at all.
    const float swollen = zoom + static_cast<float>(WholeDegrees(zoom * kJumpSwell));
    Engine::GameObject& piece = Owner();
    auto& tweens = GetWorld().Service<Engine::Tweens>();
    tweens.Play(Tween::Sequence(Engine::TweenTarget(piece))
                    .Append(Engine::Tracks::ScaleTo(piece, {swollen, swollen, swollen},
                                                    kJumpSeconds, Tween::Ease::OutBack))
                    .Append(Engine::Tracks::ScaleTo(piece, {zoom, zoom, zoom}, kJumpSeconds,
                                                    Tween::Ease::OutBack)));
    GetWorld().Service<Engine::AudioService>().PlayEffect(kJumpSound, EffectVolume());
}

// The wrap comes before the step, so 360 counts as 0 and the next angle asked for is 45, not 405.
void Draggable::RotateClockwise() {
    if (targetRotation >= 360) targetRotation = 0;
    targetRotation = ClosestAngle(static_cast<float>(targetRotation + 45));
}

// From 0 the step is taken as 360 - 45 = 315, not as -45.
void Draggable::RotateCounterClockwise() {
    if (targetRotation <= 0) targetRotation = 360;
    targetRotation = ClosestAngle(static_cast<float>(targetRotation - 45));
}

// The meaning of angle depends on the flag: with fixedAngles it is the new rotation itself,
// otherwise a turn added to the current target.
void Draggable::RotateInAngles(float angle, bool fixedAngles) {
    targetRotation = fixedAngles ? ClosestAngle(angle) : TwistedRotation(targetRotation, angle);
}

// Small wheel movements add up until they fill a step. Two turns of 30 give no step and then one,
// with 15 left over; -100 from empty gives -2 steps and keeps -10.
int Draggable::TakeWheelSteps(float degrees) {
    pendingWheelDegrees_ += degrees;
    const int steps = static_cast<int>(pendingWheelDegrees_ / kStepDegrees);
    pendingWheelDegrees_ -= static_cast<float>(steps) * kStepDegrees;
    return steps;
}

// Starts the glide towards targetPosition but does not set it, so the caller has to provide that
// position.
void Draggable::ResetRotation(float rotation) {
    isResetting = true;
    targetRotation = WholeDegrees(rotation);
}

// The value is a time in seconds: a frame of 0.02 s gives 0.06 while resetting.
float Draggable::GetRotationSpeed() const {
    const float frame = GetWorld().Clock().DeltaTime();
    return isResetting ? frame * kGlideSpeedUp : frame;
}

PieceTouchHandler* Draggable::Touches() const {
    return GetWorld().Service<PieceTouches>().Handler();
}

void Draggable::OnPress(const Engine::Gesture& gesture) {
    if (auto* touches = Touches()) touches->PieceTouchBegan(Owner(), gesture.screenPosition);
}

void Draggable::OnRelease(const Engine::Gesture& gesture) {
    if (auto* touches = Touches()) touches->PieceTouchEnded(Owner(), gesture.screenPosition);
}

void Draggable::OnTap(const Engine::Gesture& gesture) {
    if (auto* touches = Touches()) touches->PieceTapped(Owner(), gesture.screenPosition);
}

// A piece follows only the finger that picked it up: the wheel sends transforms with no press.
void Draggable::OnTransform(const Engine::Gesture& gesture) {
    PieceTouchHandler* touches = Touches();
    if (touches == nullptr) return;
    // Twists are passed on without a drag, so the wheel can turn a piece nobody holds; only moves
    // require isDragging.
    if (gesture.rotationDelta != 0.0f) touches->PieceTwisted(Owner(), gesture.rotationDelta);
    if (isDragging) touches->PieceTouchMoved(Owner(), gesture.screenPosition);
}

void Draggable::Awake() {
    sprite = Owner().GetComponent<Engine::SpriteRenderer>();
}

void Draggable::Update() {
    // The rotation jumps to its target in one frame, while only the position glides.
    if (targetRotation != WholeDegrees(Owner().Rotation()))
        Owner().SetRotation(static_cast<float>(targetRotation));
    // Cleared before the glide is tested, so a piece picked up during a reset is not pulled away
    // from the finger.
    if (isDragging) isResetting = false;
    if (isResetting) GlideTowardsTarget();
}

void Draggable::GlideTowardsTarget() {
    const Engine::Vector3 position = Owner().Position();
    const float step = GetWorld().Clock().DeltaTime() * kGlideSpeedUp;
    const Engine::Vector2 next = SmoothDampFromRest(position.XY(), targetPosition.XY(), step);
    Owner().SetPosition({next.x, next.y, position.z});
    // Each step covers only part of the remaining distance, so the glide ends by tolerance and not
    // by exact arrival. The target's z is never used.
    if (Geometry::ApproximatelyEqual(next, targetPosition.XY())) isResetting = false;
}
