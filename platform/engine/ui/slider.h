#pragma once
// A value between a minimum and a maximum, set by pressing and dragging along the slider's
// rectangle. The fill object's rectangle reaches from the start to the value and the handle
// object's stands at the value (their anchors are set along the slider's direction).
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/event.h"
#include "platform/engine/ui/selectable.h"

namespace Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
public:
    static void DeclareSettings(Settings<Slider>& s) {
        DeclareSelectableSettings(s);
        s.Field("MinValue", &Slider::minValue_)
            .Field("MaxValue", &Slider::maxValue_)
            .Field("Value", &Slider::value_)
            .Field("WholeNumbers", &Slider::wholeNumbers_)
            .Field("Direction", &Slider::direction_)
            .Field("FillRect", &Slider::fillRect_)
            .Field("HandleRect", &Slider::handleRect_);
    }

    [[nodiscard]] float Value() const { return value_; }
    // Clamped (and rounded with whole numbers); fires value-changed when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float NormalizedValue() const;
    void SetRange(float minValue, float maxValue, bool wholeNumbers);
    void SetDirection(SliderDirection direction) { direction_ = direction; }
    void SetParts(GameObject* fill, GameObject* handle);

    [[nodiscard]] Event<float>& OnValueChanged() { return onValueChanged_; }

    void OnPress(const Gesture& gesture) override;
    void OnRelease(const Gesture& gesture) override;
    void OnTransform(const Gesture& gesture) override;

protected:
    void Start() override { SetValueWithoutNotify(value_); }

private:
    [[nodiscard]] float Constrained(float value) const;
    void SetFromPointer(Vector2 screenPosition);
    void ShowValue();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<GameObject> fillRect_;
    Ref<GameObject> handleRect_;
    Event<float> onValueChanged_;
    bool dragging_ = false;
};

}  // namespace Engine
