#pragma once
// Turns raw pointer events into gestures on the object under the pointer.
//
// One gesture at a time, started by the first pointer down and followed by at most one more
// finger; further pointers are ignored until every pointer of the gesture is up. The target is
// chosen once, by the hit test at the first pointer's press point, and every gesture event of
// that touch goes to it; a press on nothing (hit test 0) reports nothing until all are up.
//
//   quick click or touch   Press, Release, Tap
//   drag                   Press, Transform (every move once past the slop), ...,
//                          Release, TransformCompleted
//   two-finger twist       Press (first finger), Transform with the turn since the previous
//                          event at the fingers' middle, ..., Release, TransformCompleted
//   wheel over an object   Transform (notches x wheelDegreesPerNotch), TransformCompleted;
//                          no Press or Release, and ignored while a pointer is down
//   Escape                 Back
//
// Tap: the pointer goes up at most tapSeconds after it went down, never having moved farther
// than the slop from its press point, and no second finger joined. The slop is tapSlopPixels
// at 160 dots per inch, scaled by dotsPerInch / 160. When one of two twisting fingers lifts,
// the drag goes on with the other finger, so the reported position jumps to it.
#include <functional>
#include <vector>

#include "platform/input/gesture.h"
#include "platform/input/raw_event.h"

namespace Input {

struct GestureSettings {
    float dotsPerInch = 160.0f;
    double tapSeconds = 0.3;
    float tapSlopPixels = 8.0f;
    // One notch is one 45-degree step of a piece.
    float wheelDegreesPerNotch = 45.0f;
};

class GestureRecognizer {
public:
    using HitTest = std::function<TargetId(Geometry::Vector2 screenPoint)>;

    explicit GestureRecognizer(HitTest hitTest, GestureSettings settings = {});

    void Handle(const RawEvent& event);
    // The gestures recognised since the last call, in order.
    [[nodiscard]] std::vector<Gesture> TakeGestures();

    void SetDotsPerInch(float dotsPerInch) { settings_.dotsPerInch = dotsPerInch; }
    [[nodiscard]] bool IsTracking() const { return !fingers_.empty(); }

private:
    struct Finger {
        PointerId id;
        Geometry::Vector2 position;
    };

    void On(const PointerDown& down);
    void On(const PointerMoved& moved);
    void On(const PointerUp& up);
    void On(const WheelTurned& wheel);
    void On(const BackPressed& back);

    void Twist();
    void Emit(GestureKind kind, Geometry::Vector2 position, float rotationDelta = 0.0f);
    [[nodiscard]] Finger* Find(PointerId id);
    [[nodiscard]] float Slop() const;
    [[nodiscard]] float FingerAngle() const;

    HitTest hitTest_;
    GestureSettings settings_;
    std::vector<Gesture> gestures_;

    std::vector<Finger> fingers_;
    TargetId target_ = kNoTarget;
    Geometry::Vector2 pressPosition_;
    double pressTime_ = 0.0;
    bool transforming_ = false;
    bool twoFingers_ = false;
    float fingerAngle_ = 0.0f;
};

}  // namespace Input
