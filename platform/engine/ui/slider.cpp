/*
 * Converts between a pointer position, a value and the anchors of the fill and handle. A press or
 * drag goes through SetFromPointer to SetValue, which constrains and stores the value, has
 * ShowValue move the parts, then notifies listeners if the value changed. Start, SetRange and
 * SetValueWithoutNotify take the same path without the event.
 */
#include "platform/engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/interface_layout.h"

namespace Engine {

namespace {

bool IsVertical(SliderDirection direction) {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool IsReversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// Sets the anchors of a part along the slider's axis, from `low` to `high` (fractions).
void SetAxisAnchors(GameObject& part, bool vertical, float low, float high) {
    RectTransform& rect = part.AddRect();
    if (vertical) {
        rect.anchorMin.y = low;
        rect.anchorMax.y = high;
    } else {
        rect.anchorMin.x = low;
        rect.anchorMax.x = high;
    }
}

}  // namespace

float Slider::Constrained(float value) const {
    // The bounds are sorted because std::clamp needs them in order, and a range may run downwards,
    // with the minimum above the maximum.
    const float clamped =
        std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares stored values, so with whole numbers a drag from 3 to 3.2 stays silent.
    if (value_ != before) onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrained(value);
    ShowValue();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it reads as 0. A downward range works too: 4 between
    // 10 and 0 gives 0.6.
    return maxValue_ == minValue_ ? 0.0f : (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetRange(float minValue, float maxValue, bool wholeNumbers) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    wholeNumbers_ = wholeNumbers;
    // Reapplies the current value, which may now lie outside the range, and moves the parts to
    // match.
    SetValueWithoutNotify(value_);
}

void Slider::SetParts(GameObject* fill, GameObject* handle) {
    fillRect_ = fill;
    handleRect_ = handle;
    ShowValue();
}

void Slider::OnPress(const Gesture& gesture) {
    // Interactability is decided at the press and holds for the whole drag.
    dragging_ = IsInteractable();
    if (dragging_) SetFromPointer(gesture.screenPosition);
}

void Slider::OnRelease(const Gesture& /*gesture*/) {
    dragging_ = false;
}

void Slider::OnTransform(const Gesture& gesture) {
    if (dragging_ && gesture.rotationDelta == 0.0f) SetFromPointer(gesture.screenPosition);
}

void Slider::SetFromPointer(Vector2 screenPosition) {
    const auto rect = Layout().CanvasRectOf(Owner());
    if (!rect) return;
    const Vector2 point = Layout().ScreenToCanvas(Owner(), screenPosition);
    const bool vertical = IsVertical(direction_);
    const float length = vertical ? rect->height : rect->width;
    if (length <= 0.0f) return;
    float t = std::clamp((vertical ? point.y - rect->y : point.x - rect->x) / length, 0.0f, 1.0f);
    if (IsReversed(direction_)) t = 1.0f - t;
    // On a rectangle from x 100 with width 400, a pointer at 200 gives 0.25; right to left that
    // becomes 0.75, so a range of 0 to 10 yields 7.5.
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::ShowValue() {
    const bool vertical = IsVertical(direction_);
    const bool reversed = IsReversed(direction_);
    const float t = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    // Reversed directions measure from the far end: at a quarter, the handle stands at 0.75 and
    // the fill spans 0.75 to 1.
    const float at = reversed ? 1.0f - t : t;
    if (GameObject* fill = fillRect_.Get())
        SetAxisAnchors(*fill, vertical, reversed ? at : 0.0f, reversed ? 1.0f : at);
    if (GameObject* handle = handleRect_.Get()) SetAxisAnchors(*handle, vertical, at, at);
}

}  // namespace Engine
