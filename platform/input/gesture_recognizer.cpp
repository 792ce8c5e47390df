/*
 * Runs a small state machine whose state is the list of tracked fingers: empty is idle, one finger
 * may tap or drag, and two twist. A first pointer down resets the flags and picks the target,
 * later moves update them, and the last pointer up reads them to choose the closing gestures.
 * Results collect in gestures_ until TakeGestures empties it. Events without a target are dropped
 * in one place, Emit, so the handlers track fingers the same way whether or not something was hit.
 */
#include "platform/input/gesture_recognizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Input {
namespace {

constexpr float kReferenceDotsPerInch = 160.0f;

float Degrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}

// Into (-180, 180], so a twist across the atan2 seam is a small turn.
float Wrapped(float degrees) {
    // Both angles come from atan2, so their difference stays within a full turn either way and one
    // correction is enough.
    if (degrees > 180.0f) {
        return degrees - 360.0f;
    }
    return degrees <= -180.0f ? degrees + 360.0f : degrees;
}

}  // namespace

GestureRecognizer::GestureRecognizer(HitTest hitTest, GestureSettings settings)
    : hitTest_(std::move(hitTest)), settings_(settings) {}

void GestureRecognizer::Handle(const RawEvent& event) {
    // Overload resolution picks the handler, so each alternative of RawEvent needs its own On.
    std::visit([this](const auto& e) { On(e); }, event);
}

std::vector<Gesture> GestureRecognizer::TakeGestures() {
    return std::exchange(gestures_, {});
}

void GestureRecognizer::On(const PointerDown& down) {
    if (fingers_.empty()) {
        fingers_.push_back({down.pointer, down.position});
        // Must come before Emit, which reads target_ to decide whether the Press is reported.
        target_ = hitTest_(down.position);
        pressPosition_ = down.position;
        pressTime_ = down.time;
        transforming_ = false;
        twoFingers_ = false;
        Emit(GestureKind::Press, down.position);
    } else if (fingers_.size() == 1 && Find(down.pointer) == nullptr) {
        fingers_.push_back({down.pointer, down.position});
        // Stays set after either finger lifts, which rules out a tap for the rest of the gesture.
        twoFingers_ = true;
        // The baseline for the first Twist; without it the first turn would be measured from an
        // older angle.
        fingerAngle_ = FingerAngle();
    }
}

void GestureRecognizer::On(const PointerMoved& moved) {
    Finger* finger = Find(moved.pointer);
    if (finger == nullptr) {
        return;
    }
    finger->position = moved.position;
    if (fingers_.size() == 2) {
        Twist();
        return;
    }
    // Compared with the press point, not the last position, so slow movement adds up. Once past
    // the slop, the drag continues even if the pointer returns.
    if (!transforming_ && Geometry::Distance(moved.position, pressPosition_) > Slop()) {
        transforming_ = true;
    }
    if (transforming_) {
        Emit(GestureKind::Transform, moved.position);
    }
}

void GestureRecognizer::Twist() {
    const float angle = FingerAngle();
    // Screen y points down, so a growing screen angle is a clockwise turn to the player.
    const float turn = -Wrapped(angle - fingerAngle_);
    fingerAngle_ = angle;
    transforming_ = true;
    Emit(GestureKind::Transform, (fingers_[0].position + fingers_[1].position) / 2.0f, turn);
}

void GestureRecognizer::On(const PointerUp& up) {
    const Finger* finger = Find(up.pointer);
    if (finger == nullptr) {
        return;
    }
    // Leaves finger dangling, so nothing after this may use it.
    std::erase_if(fingers_, [&up](const Finger& f) { return f.id == up.pointer; });
    if (!fingers_.empty()) {
        return;
    }
    Emit(GestureKind::Release, up.position);
    if (transforming_) {
        Emit(GestureKind::TransformCompleted, up.position);
    } else if (!twoFingers_ && up.time - pressTime_ <= settings_.tapSeconds &&
               Geometry::Distance(up.position, pressPosition_) <= Slop()) {
        Emit(GestureKind::Tap, up.position);
    }
}

void GestureRecognizer::On(const WheelTurned& wheel) {
    // The wheel overwrites target_, which would redirect the rest of a running touch.
    if (IsTracking()) {
        return;
    }
    target_ = hitTest_(wheel.position);
    Emit(GestureKind::Transform, wheel.position, wheel.notches * settings_.wheelDegreesPerNotch);
    Emit(GestureKind::TransformCompleted, wheel.position);
}

void GestureRecognizer::On(const BackPressed&) {
    // Bypasses Emit, which would drop the event or attach the last target.
    gestures_.push_back({GestureKind::Back, kNoTarget, {}, 0.0f});
}

void GestureRecognizer::Emit(GestureKind kind, Geometry::Vector2 position, float rotationDelta) {
    if (target_ != kNoTarget) {
        gestures_.push_back({kind, target_, position, rotationDelta});
    }
}

GestureRecognizer::Finger* GestureRecognizer::Find(PointerId id) {
    const auto found = std::find_if(fingers_.begin(), fingers_.end(),
                                    [id](const Finger& f) { return f.id == id; });
    return found == fingers_.end() ? nullptr : &*found;
}

float GestureRecognizer::Slop() const {
    // With 8 pixels at 320 dots per inch this gives 16.
    return settings_.tapSlopPixels * settings_.dotsPerInch / kReferenceDotsPerInch;
}

float GestureRecognizer::FingerAngle() const {
    const Geometry::Vector2 d = fingers_[1].position - fingers_[0].position;
    return Degrees(std::atan2(d.y, d.x));
}

}  // namespace Input
