#pragma once
// Components that take touches derive from GestureReceiver and override what they need.
// Positions are engine screen points (pixels from the bottom-left corner, y up); turn them
// into world points with CameraView::ScreenToWorld.
//   a quick click or tap   OnPress, OnRelease, OnTap
//   a drag                 OnPress, OnTransform..., OnRelease, OnTransformCompleted
//   a twist or the wheel   OnTransform with rotationDelta (degrees, counter-clockwise)...,
//                          OnTransformCompleted (the wheel sends no press or release)
#include "platform/engine/math.h"

namespace Engine {

struct Gesture {
    Vector2 screenPosition;
    float rotationDelta = 0.0f;
};

class GestureReceiver {
public:
    virtual ~GestureReceiver() = default;
    virtual void OnPress(const Gesture& /*gesture*/) {}
    virtual void OnRelease(const Gesture& /*gesture*/) {}
    virtual void OnTap(const Gesture& /*gesture*/) {}
    virtual void OnTransform(const Gesture& /*gesture*/) {}
    virtual void OnTransformCompleted(const Gesture& /*gesture*/) {}
};

}  // namespace Engine
